#pragma once

// The screens that the menu scene begins with, in the order in which they are added.

#include "content/screens/menu_scene.h"

namespace fw::content {

Background& AddBackground(Node& layer);
MenuHeader& AddHeaderBar(Node& layer);
void AddMainMenu(MenuSceneParts& scene);
void AddGameModeMenu(MenuSceneParts& scene);
void AddOptionsMenu(MenuSceneParts& scene);

}  // namespace fw::content
