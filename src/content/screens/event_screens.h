#pragma once

// The online events. They are added after the social screens, which they open.

#include "content/screens/menu_scene.h"

namespace fw {
class MenuOnlineChallenges;
}

namespace fw::content {

inline constexpr Color kEventColor = Color::Hex(0x7F52E6);

void AddEventsScreen(MenuSceneParts& scene);
void AddChallengePopup(MenuSceneParts& scene);

/// The five side views, each of which fills the stage.
void AddEventViews(MenuOnlineChallenges& menu, Node& stage);

// The templates, each named after its class.
void BuildEventCard(Node& node);
void BuildCollectionTile(Node& node);
void BuildHistoryRow(Node& node);
void BuildPrizeRow(Node& node);

void RegisterEventScreens();

}  // namespace fw::content
