#pragma once

#include "content/screens/menu_scene.h"

namespace fw::content {

// In the order in which they are added: the later ones open the first two.
void AddLoginPopup(MenuSceneParts& scene);
void AddProfileScreens(MenuSceneParts& scene);
void AddFriendsScreen(MenuSceneParts& scene);
void AddLeaderboardScreen(MenuSceneParts& scene);

}  // namespace fw::content
