#pragma once

#include "game/menu_framework/menu.h"

namespace fw {

/// A menu from which the player can leave the level.
class RaceExitMenu : public Menu {
protected:
    /// Loads the menu scene in the next frame.
    static void Leave();
    static void Restart();
};

}  // namespace fw
