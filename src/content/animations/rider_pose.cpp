/*
 * Turns a list of timed key poses into a skeletal clip. A Move collects steps; baking samples them
 * at even times, lets hands and head trail a little, solves arms and legs from the places of hands
 * and feet, and writes one key per bone for each sample. Poses are values: their methods return
 * changed copies, so one pose can serve many steps.
 */
#include "content/animations/rider_pose.h"

#include "content/models/rider_skeleton.h"

namespace fw::content::rider {
namespace {

constexpr float kKeysPerSecond = 30;
constexpr float kHandLagSeconds = 0.025f;
constexpr float kHeadLagSeconds = 0.05f;
constexpr float kToeOutAngle = 9;
constexpr float kLeft = -1, kRightSide = 1;

// Limbs are given with x pointing outwards, so the same numbers fit both sides. A negative x
// reaches across the body.
Vec3 OnSide(Vec3 outwards, float side) {
    return {outwards.x * side, outwards.y, outwards.z};
}

/// Unlike Lerp it follows an ease past 1.
template <class T>
T Mix(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Round the shoulder rather than through it.
Vec3 MixAlongArc(Vec3 from, Vec3 to, float t) {
    // Halfway between {0.5, 0, 0} and {0, 0, 0.5} a straight blend would be just 0.35 from the
    // shoulder and bend the elbow; the arc keeps 0.5. Parallel directions give no axis, and then
    // only the length blends.
    const Vec3 axis = Normalized(Cross(from, to));
    const Vec3 direction = axis == Vec3() ? from : AngleAxis(Angle(from, to) * t, axis) * from;
    return Normalized(direction) * Mix(Length(from), Length(to), t);
}

struct LimbRotations {
    Quat upper, lower;
};

/// Folds two bones of one length so that they end at `target`, with the joint between them towards `pole`.
/// `foldSign` is 1 for a knee, which lies at the bones' front, and -1 for an elbow.
LimbRotations FoldLimb(Vec3 target, Vec3 pole, float boneLength, float foldSign) {
    const Vec3 along = Normalized(target);
    const Vec3 aside = Normalized(pole - along * Dot(pole, along));
    // Half the distance over one bone is the cosine of the angle at the root. A target one bone
    // away gives acos(0.5) = 60 degrees and a joint bent by 120. Beyond two bones the limb stays
    // straight and falls short.
    const float lean = std::acos(std::min(Length(target) / (2 * boneLength), 1.0f));
    const Vec3 upperBone = along * std::cos(lean) + aside * std::sin(lean);
    const Vec3 jointSide = aside * std::cos(lean) - along * std::sin(lean);
    return {LookRotation(jointSide * foldSign, -upperBone), Euler(2 * lean * kRadToDeg * foldSign, 0, 0)};
}

}  // namespace

Pose Pose::With(Vec3 Pose::*part, Vec3 value) const {
    Pose pose = *this;
    pose.*part = value;
    return pose;
}

Pose Pose::LeftFoot(Vec3 place, float pitch) const {
    Pose pose = With(&Pose::leftFoot, place);
    pose.toes.x = pitch;
    return pose;
}

Pose Pose::RightFoot(Vec3 place, float pitch) const {
    Pose pose = With(&Pose::rightFoot, place);
    pose.toes.y = pitch;
    return pose;
}

Pose Pose::Airborne(float height) const {
    Pose pose = *this;
    for (Vec3* part : {&pose.hips, &pose.leftFoot, &pose.rightFoot}) part->y += height;
    return pose;
}

Pose Pose::Mirrored() const {
    Pose pose = *this;
    pose.hips.x = -hips.x;
    // Pitch is the same on both sides; turn and roll change sign. Elbows and knees need nothing,
    // as they count outwards.
    for (Vec3* angles : {&pose.pelvis, &pose.chest, &pose.head, &pose.whole}) *angles *= Vec3{1, -1, -1};
    std::swap(pose.leftHand, pose.rightHand);
    std::swap(pose.leftFoot, pose.rightFoot);
    std::swap(pose.toes.x, pose.toes.y);
    return pose;
}

Pose Pose::Blend(const Pose& from, const Pose& to, float t) {
    Pose pose;
    for (const auto part : {&Pose::hips, &Pose::pelvis, &Pose::chest, &Pose::head, &Pose::whole, &Pose::leftFoot,
                            &Pose::rightFoot, &Pose::elbows, &Pose::knees})
        pose.*part = Mix(from.*part, to.*part, t);
    for (const auto hand : {&Pose::leftHand, &Pose::rightHand}) pose.*hand = MixAlongArc(from.*hand, to.*hand, t);
    pose.toes = Mix(from.toes, to.toes, t);
    return pose;
}

Move& Move::To(float duration, const Pose& pose, Ease ease) {
    // Steps store the time at which they end, counted from the start of the move, so they must be
    // added in order.
    steps.push_back({Length() + duration, pose, ease});
    return *this;
}

Move& Move::Hold(float duration) {
    return To(duration, steps.empty() ? first : steps.back().pose);
}

Move& Move::Alternate(int times, float durationEach, const Pose& a, const Pose& b) {
    // Takes 2 * times * durationEach and ends in `b`.
    for (int i = 0; i < times; ++i) To(durationEach, a).To(durationEach, b);
    return *this;
}

Move& Move::Sway(int times, float durationEach, const Pose& pose) {
    return Alternate(times, durationEach, pose, pose.Mirrored());
}

Move& Move::Leap(float duration, const Pose& top, const Pose& landing) {
    // Slowing on the way up and gathering speed on the way down, as under gravity.
    return To(duration / 2, top, Ease::Out).To(duration / 2, landing, Ease::In);
}

AnimationClip Move::Finish(float duration) {
    return To(duration, first).Bake(Playback::Once);
}

AnimationClip Move::Loop(float duration, Ease ease) {
    // The last step returns to the first pose, so the wrap doesn't jump.
    return To(duration, first, ease).Bake(Playback::Loop);
}

Pose Move::At(float time) const {
    const Pose* from = &first;
    float start = 0;
    for (const Step& step : steps) {
        if (time <= step.end)
            return Pose::Blend(*from, step.pose, Eased(step.ease, InverseLerp(start, step.end, time)));
        from = &step.pose;
        start = step.end;
    }
    return *from;
}

Pose Move::LooseAt(float time, Playback playback) const {
    // A loop wraps the earlier time round: with 0.5 s, the hands at 0 are those of 0.475, just as
    // at the end, so the seam stays closed.
    auto earlier = [&](float lag) {
        return At(playback == Playback::Loop ? Repeat(time - lag, Length()) : time - lag);
    };
    const Pose arms = earlier(kHandLagSeconds);
    return At(time).LeftHand(arms.leftHand).RightHand(arms.rightHand).With(&Pose::head, earlier(kHeadLagSeconds).head);
}

std::vector<Quat> Move::BoneRotations(const Pose& pose) {
    std::vector<Quat> bones(kBoneCount);
    const Quat pelvis = Euler(pose.pelvis);
    bones[kPelvis] = Euler(pose.whole) * pelvis;
    bones[kSpine] = Euler(pose.chest);
    bones[kHead] = Euler(pose.head);

    auto poseArm = [&](Bone upper, Vec3 hand, float side) {
        const LimbRotations arm = FoldLimb(OnSide(hand, side), OnSide(pose.elbows, side), kArmBoneLength, -1);
        bones[upper] = arm.upper;
        bones[upper + 1] = arm.lower;
    };
    auto poseLeg = [&](Bone upper, Vec3 foot, float toes, float side) {
        // Feet are given on the ground, free of the hips' shift and the pelvis' tilt. Taking both
        // out here keeps them planted while the body moves.
        const Vec3 fromPelvis = OnSide(foot, side) + kUp * (kAnkleHeight - kPelvisHeight) - pose.hips;
        const Vec3 target = Inverse(pelvis) * fromPelvis - kBones[upper].offset;
        const LimbRotations leg = FoldLimb(target, OnSide(pose.knees, side), kLegBoneLength, 1);
        bones[upper] = leg.upper;
        bones[upper + 1] = leg.lower;
        // Undoes the leg's rotations, so the sole keeps its own pitch however the knee bends.
        bones[upper + 2] = Inverse(pelvis * leg.upper * leg.lower) * Euler(toes, side * kToeOutAngle, 0);
    };
    poseArm(kLeftArm, pose.leftHand, kLeft);
    poseArm(kRightArm, pose.rightHand, kRightSide);
    poseLeg(kLeftHips, pose.leftFoot, pose.toes.x, kLeft);
    poseLeg(kRightHips, pose.rightFoot, pose.toes.y, kRightSide);
    return bones;
}

AnimationClip Move::Bake(Playback playback) const {
    // Rounded up, so keys are never sparser than the rate and the last falls on the end: 0.34 s
    // gives 11 intervals. The length must be above 0, as it's divided by this.
    const int lastKey = CeilToInt(Length() * kKeysPerSecond);
    Keys<Vec3> positions;
    std::array<Keys<Quat>, kBoneCount> rotations;
    for (int key = 0; key <= lastKey; ++key) {
        const float time = Length() * float(key) / float(lastKey);
        const Pose pose = LooseAt(time, playback);
        // Only the turn about the vertical carries the hips' shift along; in a somersault the
        // height stays upright.
        positions.push_back({time, Euler(0, pose.whole.y, 0) * pose.hips + kBones[kPelvis].offset});
        const std::vector<Quat> bones = BoneRotations(pose);
        for (size_t bone = 0; bone < kBoneCount; ++bone) rotations[bone].push_back({time, bones[bone]});
    }

    AnimationClip clip(Length(), playback);
    clip.Position(kBones[kPelvis].name, positions);
    // The hand bones get no track, since no pose sets their rotations.
    for (size_t bone = 0; bone < kBoneCount; ++bone)
        if (bone != kLeftHand && bone != kRightHand) clip.Rotation(kBones[bone].name, rotations[bone]);
    return clip;
}

}  // namespace fw::content::rider
