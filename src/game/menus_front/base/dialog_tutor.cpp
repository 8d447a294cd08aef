/*
 * Lays the texts out over the rows of the dialog, staggers their fades and holds the left and
 * right buttons back for a time that grows with the number of spoken lines. A dialog already shown
 * skips the wait for the buttons.
 */
#include "game/menus_front/base/dialog_tutor.h"

#include "game/menu_framework/menu_manager.h"
#include "game/race/tutorial_text.h"

namespace fw {
namespace {

constexpr float kSecondsBetweenLines = 0.5f;
constexpr float kButtonDelayPerLine = 0.33f;  // s

}  // namespace

void DialogTutor::OnMenuOpen() {
    // The base call shows the buttons by their captions, so hiding them has to come after it.
    Dialog::OnMenuOpen();
    const int spokenLines = FillRows();
    if (alreadyShown) return ShowButtons();

    panelButtonLeft->SetActive(false);
    panelButtonRight->SetActive(false);
    After("ShowButtons", float(spokenLines) * kButtonDelayPerLine, [this] { ShowButtons(); });
}

int DialogTutor::FillRows() {
    const std::vector<Node*> rows = contentRect->GetNode().Children();
    for (Node* row : rows) row->SetActive(false);

    int spokenLines = 0;
    for (size_t i = 0; i < std::min(rows.size(), texts.size()); ++i) {
        auto& line = rows[i]->Require<TutorialText>();
        // Empty texts keep their row but add no delay: "A", "", "B" get 0, 0.5 and 0.5 s, and the
        // buttons follow after 0.66 s.
        line.fadeInDelay = float(spokenLines) * kSecondsBetweenLines;
        line.labelText->SetText(texts[i]);
        line.backgroundImage->SetEnabled(!texts[i].empty());
        rows[i]->SetActive(true);
        if (!texts[i].empty()) ++spokenLines;
    }
    return spokenLines;
}

void DialogTutor::ShowButtons() {
    panelButtonLeft->SetActive(enableBackToMenuButton || !labelButtonLeft->Text().empty());
    panelButtonRight->SetActive(!labelButtonRight->Text().empty());
    // The focus was given while the buttons were hidden, and a gamepad would stay on the menu beneath.
    if (menuManager && menuManager->CurrentMenu.Get() == this) FocusInitialSelectable();
}

}  // namespace fw
