/*
 * Blanks the captions and hides the big picture for the caller to fill in, and runs both buttons
 * through one Press.
 */
#include "game/menus_front/base/dialog_image_and_text.h"

#include "game/foundation/game_engine_audio.h"
#include "game/menu_framework/menu_manager.h"

namespace fw {

void DialogImageAndText::OnCreate() {
    Menu::OnCreate();
    labelButtonLeft->SetText("");
    labelButtonRight->SetText("");
    bigImage->GetNode().SetActive(false);
}

void DialogImageAndText::Press(const std::function<void()>& callback, bool closes) {
    GameEngineAudio::Instance()->Click();
    // Popping first keeps a menu that the callback pushes.
    if (closes) menuManager->PopMenu(false);
    if (callback) callback();
}

}  // namespace fw
