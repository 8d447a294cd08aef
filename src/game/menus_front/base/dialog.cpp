/*
 * Clears the captions on creation, so that when the dialog opens only the buttons its caller has
 * labelled appear; every button then goes through Press.
 */
#include "game/menus_front/base/dialog.h"

#include "game/foundation/game_engine_audio.h"
#include "game/menu_framework/menu_manager.h"

namespace fw {

void Dialog::OnCreate() {
    Menu::OnCreate();
    labelButtonLeft->SetText("");
    labelButtonRight->SetText("");
    labelButtonMiddle->SetText("");
    panelButtonMiddle->SetActive(false);
}

void Dialog::OnMenuOpen() {
    panelButtonLeft->SetActive(!labelButtonLeft->Text().empty());
    panelButtonRight->SetActive(!labelButtonRight->Text().empty());
    panelButtonMiddle->SetActive(!labelButtonMiddle->Text().empty());
    Menu::OnMenuOpen();
}

void Dialog::Press(const Callback& callback, bool staysOpen) {
    // Two presses in one frame must not pop the menu beneath as well.
    if (IsClosing) return;
    GameEngineAudio::Instance()->Click();
    // The pop comes before the callback, so that a menu pushed by the callback is not the one
    // popped.
    if (!dontCloseOnButtonClick && !staysOpen) menuManager->PopMenu(false);
    if (callback) callback(*this);
}

// Each flag that is set presses its button, in this order; with none set, nothing happens.
void Dialog::OnCloseClicked() {
    if (onCloseIsLeft) OnLeftButtonClicked();
    if (onCloseIsRight) OnRightButtonClicked();
    if (onCloseIsMiddle) OnMiddleButtonClicked();
}

}  // namespace fw
