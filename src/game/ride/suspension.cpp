/*
 * Poses a swing arm or fork leg so that the modelled wheel sits as near as possible to the physics
 * wheel. One number, the offset from the rest pose, describes the pose: an angle or a slide,
 * depending on rotating. OnUpdate lets FindBestOffset try a range of offsets and applies the best
 * through Pose. The rest pose is captured in OnCreate, so that has to come first.
 */
#include "game/ride/suspension.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/ride/bike.h"

namespace fw {
namespace {

constexpr float kCompressedDegrees = 10, kCompressedMetres = -0.1f;
constexpr float kSearchDegrees = 50, kSearchMetres = 0.4f;
constexpr int kTrials = 100, kTrialsInHighQuality = 200;

/// The search strides while the wheel is far from where it should be.
int StrideAt(float distance) {
    constexpr float kCloseMetres = 0.01f, kNearMetres = 0.1f;
    // Counted in trials, and at least 1, so the search always ends.
    if (distance < kCloseMetres) return 1;
    return distance < kNearMetres ? 10 : 20;
}

}  // namespace

void Suspension::OnCreate() {
    orgRotation = GetNode().LocalEulerAngles();
    orgPosition = GetNode().LocalPosition();
    swing = EulerTurns(orgRotation, {true, false, false});
}

void Suspension::SetMaxPos() {
    Pose(rotating ? kCompressedDegrees : kCompressedMetres);
}

void Suspension::OnUpdate() {
    // A kinematic bike shows the rest pose. One that is not kinematic and did not move keeps its
    // last pose, which saves the search.
    if (bike->rigid->isKinematic)
        Pose(0);
    else if (bike->DidMove())
        Pose(FindBestOffset());
}

// Offsets are added to the stored rest pose, not the current one, so errors don't build up over
// the frames. A sliding part keeps its rest rotation here, and a rotating one its rest position in
// PositionAt.
Quat Suspension::RotationAt(float offset) const {
    return swing(orgRotation + Vec3{rotating ? offset : 0, 0, 0});
}

Vec3 Suspension::PositionAt(float offset) const {
    return orgPosition + Vec3{0, 0, rotating ? 0 : offset};
}

void Suspension::Pose(float offset) {
    GetNode().SetLocalRotation(RotationAt(offset));
    GetNode().SetLocalPosition(PositionAt(offset));
}

float Suspension::FindBestOffset() const {
    // Trying the poses out in the parent's space spares moving the nodes for each.
    const Vec3 target = GetNode().Parent()->ToLocal(wheelCollider->WorldPosition());
    // The wheel in this part's own space, so it can be carried along with each pose tried.
    const Vec3 arm = GetNode().ToLocal(wheel->Position());
    const int trials = bike->suspensionQualityHigh ? kTrialsInHighQuality : kTrials;
    const float range = rotating ? kSearchDegrees : kSearchMetres;

    float best = 0, bestDistance = INFINITY;
    for (int trial = 0; trial < trials;) {
        // Centred on the rest pose: 100 trials over 50 degrees run from -25 to 24.5 in steps of
        // 0.5. High quality halves the step.
        const float offset = range * (float(trial) / float(trials) - 0.5f);
        const float distance = Distance(target, PositionAt(offset) + RotationAt(offset) * arm);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = offset;
        }
        // At 0.1 m or more off, 20 trials are skipped, which is 10 degrees at normal quality;
        // within 1 cm each one is tried.
        trial += StrideAt(distance);
    }
    return best;
}

}  // namespace fw
