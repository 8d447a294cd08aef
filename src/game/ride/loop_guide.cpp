/*
 * Lists the bikes inside the trigger and, on each physics step, nudges those that ride with ground
 * contact back towards the middle of a track that drifts sideways.
 */
#include "game/ride/loop_guide.h"

#include "game/ride/bike.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

/// Lower than this a bike may be passing under the loop rather than riding it.
constexpr float kLeastHeightMetres = 0.3f;
constexpr float kEdgeClearanceMetres = 1.5f;
constexpr float kSlideSpeed = 12;  // m/s

}  // namespace

void LoopGuide::OnTriggerEnter(Collider& other) {
    if (Bike* bike = other.GetNode().GetInParents<Bike>()) bikes.emplace_back(bike);
}

void LoopGuide::OnTriggerExit(Collider& other) {
    const Bike* leaving = other.GetNode().GetInParents<Bike>();
    std::erase_if(bikes, [leaving](const Bike* bike) { return bike == leaving; });
}

void LoopGuide::OnPhysicsStep() {
    for (const Bike* bike : bikes)
        if (bike && bike->stick->isRiding && bike->hasGroundContact()) KeepOnTrack(bike->GetNode());
}

void LoopGuide::KeepOnTrack(Node& bike) const {
    const Vec3 place = GetNode().ToLocal(bike.Position());
    // Share of the round: 0 at the foot, 0.25 halfway up, 0.5 at the top, where a sideShift of 6
    // puts the middle 3 m aside.
    const float turn = Repeat(std::atan2(place.x, radius - place.y) * kRadToDeg, 360) / 360;
    const float aside = place.z - sideShift * turn;
    if (place.y < kLeastHeightMetres || std::abs(aside) > width / 2) return;

    const float freedom = std::max(width / 2 - kEdgeClearanceMetres, 0.0f);
    // A width of 5 leaves 1 m of freedom, so a bike 1.4 m aside goes back 0.4 m, over several
    // steps if need be.
    const float slide = MoveTowards(0, Clamp(aside, -freedom, freedom) - aside, kSlideSpeed * Time::Delta());
    bike.SetPosition(bike.Position() + GetNode().Forward() * slide);
}

}  // namespace fw
