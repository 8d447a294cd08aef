#include "content/animations/rider_clips.h"
#include "content/animations/rider_pose.h"
#include "content/models/rider_skeleton.h"

namespace fw::content::rider {
namespace {

constexpr float kSeatedHeight = 0.42f;  // m: the saddle, and the flesh on it
constexpr float kGaze = 0.8f;           // the share of the trunk's bow that the head takes back

/// Leaning to the handlebar by `bow` degrees, with the hips that far up and forwards from the saddle.
Pose Riding(float bow, float up = 0, float forwards = 0) {
    return Pose()
        .Whole(0, 90)
        .Hips(0, kSeatedHeight - kPelvisHeight + up, forwards)
        .Pelvis(bow * 0.55f)
        .Chest(bow * 0.45f)
        .Head(-bow * kGaze)
        .Hands({0.16f, -0.1f, 0.55f})
        .Elbows({0.7f, -0.7f, -0.1f})
        .Knees({0.12f, 0.8f, 0.8f})
        .Feet({0.2f, -0.36f, 0.16f}, 18);
}

/// Moves of the whole bike are the physics' business: the rider only throws the weight into them.
AnimationClip Trick(const Pose& throwing) {
    return Move(Riding(35)).Snap(0.25f, throwing).To(0.45f, Riding(60, 0.02f, -0.15f)).Finish(0.3f);
}

}  // namespace

AnimationClip BikeSit() {
    return Move(Riding(45)).To(0.25f, Riding(49, 0.012f)).Loop(0.25f);
}

AnimationClip BikeSitStable() {
    const Pose ready = Riding(24);
    return Move(ready)
        .To(0.9f, Riding(28, -0.01f))
        .To(0.6f, ready.Head(-16, 35, 4))
        .Hold(0.5f)
        .To(0.5f, Riding(28, -0.01f))
        .Loop(0.9f);
}

AnimationClip BikeAir() {
    return Move(Riding(34, 0, -0.16f).Elbows({1, -0.2f, 0})).To(0.5f, Riding(40, 0.02f, -0.22f)).Loop(0.5f);
}

AnimationClip BikeStretchLegs() {
    const Pose turning = Riding(36, 0, 0.03f).Elbows({1, -0.2f, 0});
    return Move(turning.Feet({0.55f, -0.15f, 0.65f}, -25)).To(0.2f, turning.Feet({0.6f, -0.1f, 0.62f}, -32)).Loop(0.2f);
}

AnimationClip JumpDown() {
    return Move(Riding(72, -0.03f, -0.14f).Elbows({1, -0.5f, -0.4f}))
        .To(0.2f, Riding(75, -0.04f, -0.15f).Elbows({1, -0.5f, -0.4f}))
        .Loop(0.2f);
}

AnimationClip JumpUp() {
    return Move(Riding(62, -0.03f, -0.08f))
        .To(0.14f, Riding(14, 0.24f, 0.16f), Ease::Out)
        .To(0.21f, Riding(32, 0.14f, -0.04f))
        .Stop();
}

AnimationClip JumpAir() {
    const Pose tucked = Riding(48, -0.02f, -0.26f).Knees({0.45f, 0.8f, 0.8f});
    return Move(tucked).To(0.4f, tucked.Pelvis(26, -14, 6).Chest(18, 12).Head(-40, 10)).Loop(0.5f);
}

AnimationClip JumpLand() {
    return Move(Riding(40)).To(0.1f, Riding(68, -0.09f, -0.12f).Head(-30), Ease::Out).Finish(0.2f);
}

AnimationClip HardLanding() {
    const Pose flattened = Riding(84, -0.12f, -0.16f).Head(-5).Elbows({1, 0, -0.4f}).Knees({0.7f, 0.8f, 0.8f});
    const Pose dazed = Riding(40).Head(-25, 22, 14);
    return Move(Riding(40))
        .To(0.09f, flattened, Ease::Out)
        .Hold(0.1f)
        .To(0.16f, dazed)
        .To(0.12f, dazed.Head(-25, -22, -14))
        .Finish(0.13f);
}

AnimationClip TrickBackflip() {
    return Trick(Riding(8, 0.05f, 0.1f).Head(-45));
}

AnimationClip TrickFrontflip() {
    return Trick(Riding(80, 0.15f, 0.1f).Head(20));
}

}  // namespace fw::content::rider
