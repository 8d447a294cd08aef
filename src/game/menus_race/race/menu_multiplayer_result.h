#pragma once

#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

/// A plain result of a race. No scene holds one: MenuMatchResult shows the results.
class MenuMultiplayerResult : public Menu {
public:
    Handle<ui::Label> labelLocalScore, labelOpponentName, labelOpponentScore, labelResult;
};

}  // namespace fw
