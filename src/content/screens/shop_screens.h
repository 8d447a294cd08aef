#pragma once

// The shop and the wheel of fortune.

#include "content/screens/menu_scene.h"

namespace fw::content {

void AddShop(MenuSceneParts& scene);
void AddWheelOfFortune(MenuSceneParts& scene);

/// Adds a second, smaller line below a screen's title.
ui::Label& Subtitle(Menu& menu);

/// Registers each card under the name of its class.
void RegisterShopCards();

}  // namespace fw::content
