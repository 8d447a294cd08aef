#pragma once

#include "content/kit/screens.h"

namespace fw {
class GameEngineMoreGamesMenu;
class MenuMessageCenter;
}  // namespace fw

namespace fw::content {

// Each adds its menu to the scene, and enters it in the manager's slot if there is one for it.
void AddRewardPopup(const kit::MenuScene& scene);
void AddOfferPopup(const kit::MenuScene& scene);
void AddNotificationPopup(const kit::MenuScene& scene);
MenuMessageCenter& AddMessageCenter(const kit::MenuScene& scene);
GameEngineMoreGamesMenu& AddMoreGamesMenu(const kit::MenuScene& scene);

// The screens that lie above every scene, as templates' builders.
void BuildNewsfeedMenu(Node& root);
void BuildInterstitialCanvas(Node& root);
void BuildRewardedCanvas(Node& root);
void BuildBannerCanvas(Node& root);

}  // namespace fw::content
