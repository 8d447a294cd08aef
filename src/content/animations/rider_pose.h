#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace fw::content::rider {

/// A rider's pose, told the way one would describe it: where hips, hands and feet are, and how the trunk is turned.
/// It begins as standing at ease, and each method answers a changed copy.
///
/// Angles are degrees: the first bows forwards, the second turns to the right, the third tilts to the left.
/// For hands and feet x counts outwards, so that one vector serves both sides.
class Pose {
public:
    /// Metres from standing upright: to the right, up, forwards.
    Pose Hips(float x, float y, float z = 0) const { return With(&Pose::hips, {x, y, z}); }
    Pose Pelvis(float bow, float turn = 0, float tilt = 0) const { return With(&Pose::pelvis, {bow, turn, tilt}); }
    Pose Chest(float bow, float turn = 0, float tilt = 0) const { return With(&Pose::chest, {bow, turn, tilt}); }
    Pose Head(float bow, float turn = 0, float tilt = 0) const { return With(&Pose::head, {bow, turn, tilt}); }

    /// Metres from the shoulder along the chest's axes. An arm reaches 0.74; the body's middle is at x = -0.16.
    Pose LeftHand(Vec3 place) const { return With(&Pose::leftHand, place); }
    Pose RightHand(Vec3 place) const { return With(&Pose::rightHand, place); }
    Pose Hands(Vec3 place) const { return LeftHand(place).RightHand(place); }
    /// The way the elbows and the knees point.
    Pose Elbows(Vec3 direction) const { return With(&Pose::elbows, direction); }
    Pose Knees(Vec3 direction) const { return With(&Pose::knees, direction); }

    /// Metres from the spot on the ground between the feet, and the degrees by which the toes point down.
    Pose LeftFoot(Vec3 place, float toes = 0) const;
    Pose RightFoot(Vec3 place, float toes = 0) const;
    Pose Feet(Vec3 place, float toes = 0) const { return LeftFoot(place, toes).RightFoot(place, toes); }

    /// Turns the whole figure about its hips, feet and all. Whole turns count.
    Pose Whole(float bow, float turn = 0, float tilt = 0) const { return With(&Pose::whole, {bow, turn, tilt}); }
    /// Lifts the whole figure off the ground.
    Pose Airborne(float height) const;
    /// With left and right exchanged.
    Pose Mirrored() const;

private:
    friend class Move;

    Pose With(Vec3 Pose::*part, Vec3 value) const;
    static Pose Blend(const Pose& from, const Pose& to, float t);

    Vec3 hips{0, -0.02f, 0};
    Vec3 pelvis, chest, head, whole;
    Vec3 leftHand{0.15f, -0.69f, 0.07f}, rightHand = leftHand;
    Vec3 leftFoot{0.18f, 0, 0}, rightFoot = leftFoot;
    Vec3 elbows{0.7f, -0.5f, -0.5f};
    Vec3 knees{0.2f, 0.3f, 1};
    Vec2 toes;  // left, right
};

/// Places for a hand.
inline constexpr Vec3 kOnHip{0.07f, -0.47f, 0.04f};
inline constexpr Vec3 kOverhead{0.3f, 0.67f, 0.06f};
inline constexpr Vec3 kOutstretched{0.73f, 0.04f, 0.04f};
inline constexpr Vec3 kAhead{-0.02f, 0.04f, 0.73f};
inline constexpr Vec3 kBehindBack{-0.1f, -0.5f, -0.2f};
inline constexpr Vec3 kSwungBack{0.18f, -0.5f, -0.46f};
inline constexpr Vec3 kAtChest{-0.06f, -0.1f, 0.24f};
inline constexpr Vec3 kPalmUp{0.42f, -0.2f, 0.32f};

/// Poses in time, which become a clip. Every step takes its duration in seconds.
class Move {
public:
    explicit Move(const Pose& start = {}) : first(start) {}

    Move& To(float duration, const Pose& pose, Ease ease = Ease::InOut);
    /// Gets there with a little overshoot.
    Move& Snap(float duration, const Pose& pose) { return To(duration, pose, Ease::OutBack); }
    Move& Hold(float duration);
    /// Goes to `a` and then to `b`, that many times.
    Move& Alternate(int times, float durationEach, const Pose& a, const Pose& b);
    /// The same between a pose and its mirror image.
    Move& Sway(int times, float durationEach, const Pose& pose);
    /// Up to `top` and down to `landing`, as a thrown thing goes.
    Move& Leap(float duration, const Pose& top, const Pose& landing);

    /// These two add a last step, back to the first pose.
    AnimationClip Finish(float duration = 0.35f);
    AnimationClip Loop(float duration, Ease ease = Ease::InOut);
    /// Ends on the last pose.
    AnimationClip Stop() const { return Bake(Playback::Once); }

private:
    struct Step {
        float end;  // s
        Pose pose;
        Ease ease;
    };

    float Length() const { return steps.empty() ? 0 : steps.back().end; }
    Pose At(float time) const;
    /// With hands and head a moment behind the trunk, which is what makes a move look loose.
    Pose LooseAt(float time, Playback playback) const;
    static std::vector<Quat> BoneRotations(const Pose& pose);
    AnimationClip Bake(Playback playback) const;

    Pose first;
    std::vector<Step> steps;
};

}  // namespace fw::content::rider
