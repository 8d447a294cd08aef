#pragma once

// The way into a race and out of it. The level map is added first; the other two link themselves to it.

#include "content/screens/menu_scene.h"

namespace fw::content {

inline constexpr Vec2 kLevelCardSize{268, 372};

void AddLevelMap(MenuSceneParts& scene);
void AddLobby(MenuSceneParts& scene);
void AddMatchResult(MenuSceneParts& scene);

/// The template "PanelLevelNode".
void BuildLevelCard(Node& node);

void RegisterMatchScreens();

}  // namespace fw::content
