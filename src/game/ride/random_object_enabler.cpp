/*
 * Hides a list of scene nodes when created, then shows a random number of them, drawn from a
 * shrinking copy of the list.
 */
#include "game/ride/random_object_enabler.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace fw {

void RandomObjectEnabler::OnCreate() {
    int amount = GameRandom().Int(minAmount, maxAmount + 1);
    for (const Handle<Node>& object : sceneObjects) object->SetActive(false);

    // Each pick leaves the copy, so an amount above the list's size simply shows everything.
    for (auto candidates = sceneObjects; amount > 0 && !candidates.empty(); --amount) {
        const auto chosen = candidates.begin() + GameRandom().Int(0, int(candidates.size()));
        (*chosen)->SetActive(true);
        candidates.erase(chosen);
    }
}

}  // namespace fw
