/*
 * Sets up and refreshes the control slots and decides which on-screen parts are drawn; resets and
 * releases act on the current slot alone.
 */
#include "game/race/joypad.h"

#include "engine/scene/node.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_storage.h"
#include "game/race/game.h"

namespace fw {

void Joypad::OnCreate() {
    for (size_t slot = 0; slot < data.size(); ++slot) data[slot].indexPlayer = int(slot);
    data.front().joypadVisuals = this;
    // Slots 0 to 3 keep their own number, and this replaces the 4 that the loop gave the last
    // slot.
    data.back().indexPlayer = JoypadData::kNoPlayer;
    Reset();
    UpdateControls();
}

void Joypad::OnUpdate() {
    data.front().UpdateData();
    data.back().UpdateData();
}

void Joypad::Reset() {
    Current().Reset();
    ignoreInput = false;
}

void Joypad::ReleaseAll() {
    SetJoyL({});
    SetJoyR({});
    ButtonReset(JoypadData::kAllButtons, false);
}

void Joypad::ReleaseAllAfterAMenu() {
    ReleaseAll();
    Current().buttonsLeftAMenu = true;
}

void Joypad::UpdateControls() {
    if (*Game::playbackModeActive)
        showControls = false;
    else
        hasTouch = GameEngineStorage::Instance()->plist.getBool("ShowControls", GameEngineInput::hasTouch());
    showControlsRight = true;
}

void Joypad::UpdateVisuals() const {
    // A connected gamepad hides the drawn controls without changing showControls, so a later call
    // can bring them back once it is unplugged.
    const bool shown = showControls && !GameEngineInput::Instance()->IsControllerConnected();
    joyBack->SetActive(shown && hasTouch);
    joyBackR->SetActive(false);
    joyButtonsR->SetActive(shown && showControlsRight && !showButton3);
}

}  // namespace fw
