#pragma once

#include "game/menu_framework/game_engine_menu.h"

namespace fw {

/// The base of the game's own screens, popups and dialogs. It gives the focus highlight the game's look.
class Menu : public GameEngineMenu {
public:
    void OnMenuOpening() override;
};

}  // namespace fw
