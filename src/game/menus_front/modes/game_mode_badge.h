#pragma once

#include <string>

#include "engine/ui/label.h"

namespace fw {

/// The promotion on a game-mode button: a text from the title data, with a countdown to its end.
class GameModeBadge : public Component {
public:
    std::string id;  // its key in the title data's "GameMode"
    Required<ui::Label> labelText;

    /// Shows the promotion, or hides the badge when there is none.
    void Configure();
};

}  // namespace fw
