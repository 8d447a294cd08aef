/*
 * Tracks for two sides whether a pickup is taken, shows the state of the side that showSelf
 * selects, and orders pickups by position.
 */
#include "game/ride/multiplier.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace fw {

void Multiplier::OnStart() {
    collectedSelf = collectedOpponent = false;
    showSelf = true;
    UpdateState();
}

void Multiplier::UpdateState() {
    GetNode().SetActive(!(showSelf ? collectedSelf : collectedOpponent));
    // While the opponent's state is shown, the pickup may be visible, but its collider stays off
    // so that nothing can touch it.
    GetNode().Require<SphereCollider>().SetEnabled(showSelf && !collectedSelf);
}

int Multiplier::Collected(bool self) {
    (self ? collectedSelf : collectedOpponent) = true;
    UpdateState();
    return multiplier;
}

int MultiplierSorter::Compare(const Multiplier& m1, const Multiplier& m2) {
    const Vec3 first = m1.GetNode().Position(), second = m2.GetNode().Position();
    for (int axis = 0; axis < Vec3::length(); ++axis)
        if (first[axis] != second[axis]) return first[axis] > second[axis] ? -1 : 1;
    return 0;
}

}  // namespace fw
