/*
 * Switches off the nodes that this variant does without, and replaces or extends the controller's
 * spawn points.
 */
#include "game/race/sub_level.h"

#include "engine/scene/node.h"
#include "game/race/spawn_point.h"

namespace fw {

void SubLevel::DeactivateAtStart() {
    for (const Handle<Node>& node : deactivateAtStart) node->SetActive(false);
}

void SubLevel::AddSpawnPoints(SpawnPointController& spc) {
    if (!replaceSpawnPoints.empty()) {
        spc.spawnPoints = replaceSpawnPoints;
    } else if (!additionalSpawnPoints.empty()) {
        // The points move under the controller first, because CollectSpawnPoints searches from its
        // node downwards.
        for (const Handle<SpawnPoint>& point : additionalSpawnPoints) point->GetNode().SetParent(&spc.GetNode());
        spc.CollectSpawnPoints();
    }
}

}  // namespace fw
