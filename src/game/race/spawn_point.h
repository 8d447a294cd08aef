#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// A place where a racer who has left the course comes back.
class SpawnPoint : public Component {};

class SpawnPointController : public Component {
public:
    std::vector<Handle<SpawnPoint>> spawnPoints;

    /// Takes the active points at and below this node.
    void CollectSpawnPoints();
    /// Measured in x and z. Zero when there are none.
    Vec3 GetClosestSpawnPoint(Vec3 position) const;

private:
    void OnCreate() override { CollectSpawnPoints(); }
};

}  // namespace fw
