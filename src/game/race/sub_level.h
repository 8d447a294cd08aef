#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

class SpawnPoint;
class SpawnPointController;

/// One variant of a level's track, and what it changes in the rest of the level.
class SubLevel : public Component {
public:
    std::vector<Handle<Node>> deactivateAtStart;
    std::vector<Handle<SpawnPoint>> additionalSpawnPoints;
    std::vector<Handle<SpawnPoint>> replaceSpawnPoints;  // if there are any, the additional ones are not used

    void DeactivateAtStart();
    void AddSpawnPoints(SpawnPointController& spc);
};

}  // namespace fw
