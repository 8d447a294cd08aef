#pragma once

#include "game/menu_framework/game_engine_navigatable_content.h"

namespace fw {

/// A move down from the one leads to the other, and a move up leads back.
inline void LinkVertically(ui::Selectable& upper, ui::Selectable& lower) {
    GameEngineNavigatableContent::SetNavigationDown(upper.GetNode(), &lower);
    GameEngineNavigatableContent::SetNavigationUp(lower.GetNode(), &upper);
}

}  // namespace fw
