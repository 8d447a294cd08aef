/*
 * Runs the two menus that end a race and times what their buttons do. Each click handler plays the
 * click sound and then calls the base class's Leave or Restart. Under autoplay the training
 * summary presses one of its own buttons after a random wait, while the multiplayer summary uses a
 * timer to bring up its back button.
 */
#include "game/menus_race/race/menu_summary.h"

#include "engine/core/random.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/game_profile.h"

namespace fw {
namespace {

constexpr float kPodiumSeconds = 4;
constexpr float kAutoplayLeastDelay = 2;    // s
constexpr float kAutoplayLongestDelay = 7;  // s

}  // namespace

void MenuSummary::OnMenuOpened() {
    Menu::OnMenuOpened();
    if (!Autoplay::Instance()->isAutoplayActive) return;
    const auto press = GameRandom().Chance(0.5f) ? &MenuSummary::OnBackToMenuClicked : &MenuSummary::OnRestartClicked;
    After("Autoplay", GameRandom().Real(kAutoplayLeastDelay, kAutoplayLongestDelay), Bind(press));
}

void MenuSummary::OnRestartClicked() {
    GameEngineAudio::Instance()->Click(true);
    Restart();
}

void MenuSummary::OnBackToMenuClicked() {
    GameEngineAudio::Instance()->Click(true);
    Leave();
}

void MenuSummaryMultiplayer::OnMenuOpen() {
    Menu::OnMenuOpen();
    // A debug build has the button at once; otherwise it stays hidden until the timer fires after
    // four seconds.
    buttonBack->GetNode().SetActive(GameProfile::Instance()->isDebugBuild);
    After("ShowBackToMenuButton", kPodiumSeconds, [this] { ShowBackToMenuButton(); });
}

void MenuSummaryMultiplayer::ShowBackToMenuButton() {
    buttonBack->GetNode().SetActive(true);
    // Till now the focus could only go to the taunt, and a gamepad's A would taunt in place of going on.
    const Node* selected = GameEngineInput::selectedObject();
    // No selection counts as being on this menu. A selected node outside initialSelectables keeps
    // the focus.
    const bool onTheMenu = !selected || std::ranges::any_of(initialSelectables, [selected](const auto& candidate) {
        return candidate && &candidate->GetNode() == selected;
    });
    if (IsOpen() && onTheMenu) FocusInitialSelectable();
}

void MenuSummaryMultiplayer::OnBackToMenuClicked() {
    // Leave only queues the exit on the HUD, so the button goes first and cannot be clicked again
    // meanwhile.
    buttonBack->GetNode().SetActive(false);
    GameEngineAudio::Instance()->Click(true);
    Leave();
}

}  // namespace fw
