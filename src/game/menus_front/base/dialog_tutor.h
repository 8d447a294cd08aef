#pragma once

#include <string>
#include <vector>

#include "game/menus_front/base/dialog.h"

namespace fw {

/// The teacher's dialog, whose lines fade in one after another. Each child of `contentRect` is a TutorialText.
class DialogTutor : public Dialog {
public:
    std::string rightButtonText, leftButtonText;  // kept for the template; the captions are in the labels
    bool alreadyShown = false;                    // the buttons appear at once
    bool enableBackToMenuButton = false;          // the left button is shown whatever its caption
    std::vector<std::string> texts;
    Required<ui::Image> image;

    void OnMenuOpen() override;
    void ShowButtons();

private:
    /// Answers the number of lines that say something.
    int FillRows();
};

}  // namespace fw
