#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace fw {

/// One past race of an event, with its opponent.
class HistoryEntry : public Component {
public:
    Color colorWin, colorLose, colorDraw;
    Required<ui::Image> imageBackground;
    Required<ui::Label> textResult, labelName, labelScore;
    Handle<ui::Image> imageProfile;
    Required<ui::Button> buttonViewProfile;

    std::string playerID;
    std::string avatarURL;  // empty for an opponent without a picture

    /// `result` is 0 for a loss, 1 for a draw and 2 for a win. Any other shows only the score.
    void SetResult(int result, int score, int scoreOp);
    void UpdateProfile();
};

}  // namespace fw
