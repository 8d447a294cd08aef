#pragma once

#include "engine/scene/node.h"

namespace fw::content {

/// Makes a scene that has a course playable: it adds the race controller, the cameras, the prizes and the screens.
void AddRaceRig(Node& scene);

/// Registers a level scene for each course, under the course's name.
void RegisterLevels();

}  // namespace fw::content
