/*
 * Keeps a flat list of spawn points, filled at creation and rebuilt whole by CollectSpawnPoints,
 * and searches it for the nearest one.
 */
#include "game/race/spawn_point.h"

#include "engine/scene/node.h"

namespace fw {

void SpawnPointController::CollectSpawnPoints() {
    const std::vector<SpawnPoint*> found = GetNode().GetAllInChildren<SpawnPoint>();
    spawnPoints.assign(found.begin(), found.end());
}

Vec3 SpawnPointController::GetClosestSpawnPoint(Vec3 position) const {
    // Height is left out of the distance. Of equally near points the first in the list wins.
    const auto closest = std::ranges::min_element(spawnPoints, {}, [position](const Handle<SpawnPoint>& point) {
        const Vec3 offset = point->GetNode().Position() - position;
        return Length(Vec2{offset.x, offset.z});
    });
    return closest == spawnPoints.end() ? Vec3{} : (*closest)->GetNode().Position();
}

}  // namespace fw
