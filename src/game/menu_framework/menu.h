#pragma once

#include "game/menu_framework/game_engine_menu.h"

namespace fw {

/// The base of the game's own screens, popups and dialogs. It gives the focus highlight the game's look.
class Menu : public GameEngineMenu {
public:
    /// The focus frame's colour. The kit draws it in this colour from the start, for a control outside any menu.
    static constexpr Color kFocusColor{0.5149762f, 0.9338235f, 0.9196733f, 1};

    void OnMenuOpening() override;
};

}  // namespace fw
