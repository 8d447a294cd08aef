#pragma once

#include "content/screens/menu_scene.h"

namespace fw::content {

void AddRewardPopup(MenuSceneParts& scene);
void AddOfferPopup(MenuSceneParts& scene);
void AddNotificationPopup(MenuSceneParts& scene);
void AddMessageCenter(MenuSceneParts& scene);
/// After the main menu, which leads to it.
void AddMoreGamesMenu(MenuSceneParts& scene);

/// The template of a promotion's view.
void BuildNewsfeedMenu(Node& root);

}  // namespace fw::content
