/*
 * Builds the clips for a rider on foot from key poses written out as numbers. Each clip derives
 * its poses from kAtEase or kSlumped, then strings them on a Move with the seconds that each step
 * takes, and mirrored poses supply the other side. The clips reach the animator graph singly or as
 * lists, where a clip's place in the list decides its number. Riders face +z, so a larger third
 * coordinate of a hand or foot lies further ahead.
 */
#include "content/animations/rider_clips.h"
#include "content/animations/rider_pose.h"

namespace fw::content::rider {
namespace {

const Pose kAtEase;
// Must stay below kAtEase: objects at namespace scope are initialized from the top of the file
// down, and this one copies the other.
const Pose kSlumped =
    kAtEase.Hips(0, -0.07f, -0.03f).Pelvis(4).Chest(26).Head(32).Hands({0.06f, -0.66f, 0.3f}).Feet({0.14f, 0, 0});

/// Two steps, each from the pose with the right foot ahead to the one in which the left foot passes.
AnimationClip Gait(float stepSeconds, const Pose& reaching, const Pose& passing) {
    // Four parts of half a step each make the cycle, so a step of 0.26 s gives a loop of 0.52 s.
    // Callers describe one side only; the second step is the first one mirrored.
    return Move(reaching)
        .To(stepSeconds / 2, passing, Ease::Linear)
        .To(stepSeconds / 2, reaching.Mirrored(), Ease::Linear)
        .To(stepSeconds / 2, passing.Mirrored(), Ease::Linear)
        .Loop(stepSeconds / 2, Ease::Linear);
}

AnimationClip StandUp(const Pose& lying, const Pose& halfway) {
    const Pose squatting = kAtEase.Hips(0, -0.55f, -0.15f).Pelvis(30).Chest(25).Hands({0.1f, -0.2f, 0.6f});
    // Callers supply only the first two poses. Squatting and standing are common to both ways of
    // getting up, so both end in kAtEase, ready for the idles that follow in the graph.
    return Move(lying).To(0.45f, halfway).To(0.4f, squatting).To(0.45f, kAtEase).Stop();
}

AnimationClip Breathe() {
    const Pose in = kAtEase.Hips(0.03f, -0.01f).Chest(-4, 0, 2).Head(-2, 6, -3).Hands({0.2f, -0.67f, 0.06f});
    const Pose out = kAtEase.Hips(0, -0.045f).Chest(4).Head(3);
    // The breath in leans to one side and the next one to the other, while the breath out between
    // them has no sideways part.
    return Move().To(0.8f, in).To(0.8f, out).To(0.8f, in.Mirrored()).Finish(0.8f);
}

AnimationClip Sigh() {
    const Pose thoughtful = kAtEase.Hips(0, -0.04f).Chest(12).Head(24).Hands(kBehindBack);
    return Move()
        .To(0.6f, kAtEase.Hips(0, 0).Chest(-8).Head(-14).Hands(kBehindBack))
        .To(0.5f, thoughtful)
        .Sway(1, 0.6f, thoughtful.Chest(12, 12).Head(24, 12))
        .Finish(0.6f);
}

AnimationClip LookAround() {
    const Pose peering =
        kAtEase.Hips(0.05f, -0.05f).Chest(10, 32).Head(-8, 24).RightHand({-0.02f, 0.46f, 0.36f}).LeftHand(kOnHip);
    // The second look negates the sideways numbers by hand. Mirrored() would also swap the arms,
    // and the raised right hand would change places with the one on the hip.
    return Move()
        .To(0.5f, peering)
        .Hold(0.5f)
        .To(0.8f, peering.Hips(-0.05f, -0.05f).Chest(10, -32).Head(-8, -24))
        .Hold(0.5f)
        .Finish(0.6f);
}

AnimationClip SideStretch() {
    const Pose bent = kAtEase.Hips(0.12f, -0.06f)
                          .Pelvis(0, 0, 8)
                          .Chest(0, 0, 26)
                          .Head(0, 0, 8)
                          .RightHand({0.04f, 0.72f, 0.05f})
                          .LeftHand(kOnHip);
    // Each side is reached first and then stretched further, from 26 to 34. On the second side the
    // chest is set before mirroring; set afterwards, it would bend back towards the first side.
    return Move()
        .To(0.6f, bent)
        .To(0.35f, bent.Chest(0, 0, 34))
        .To(0.8f, bent.Mirrored())
        .To(0.35f, bent.Chest(0, 0, 34).Mirrored())
        .Finish(0.6f);
}

AnimationClip HandsOnHips() {
    const Pose leaning = kAtEase.Hands(kOnHip).Hips(0.09f, -0.04f).Pelvis(0, 0, 6).Chest(-5, 8, -8).Head(-4, -14);
    return Move().To(0.5f, leaning).Hold(0.8f).To(0.7f, leaning.Mirrored()).Hold(0.8f).Finish(0.5f);
}

AnimationClip TapFoot() {
    const Pose waiting = kAtEase.Hips(-0.07f, -0.04f)
                             .Chest(-5)
                             .Head(0, 14, 6)
                             .LeftHand({-0.26f, -0.16f, 0.22f})
                             .RightHand({-0.26f, -0.24f, 0.2f})
                             .RightFoot({0.24f, 0, 0.2f});
    // The two alternating poses differ only in the right foot and a slight nod, so the rest of the
    // body keeps still.
    return Move()
        .To(0.5f, waiting)
        .Alternate(5, 0.2f, waiting.RightFoot({0.24f, 0.03f, 0.2f}, -30).Head(-3, 14, 6), waiting)
        .Finish(0.5f);
}

AnimationClip LoosenUp() {
    const Pose down = kAtEase.Hips(0, -0.12f).Chest(6).Hands({0.2f, -0.62f, 0.16f});
    const Pose up = kAtEase.Hands({0.28f, -0.56f, 0.05f}).Feet({0.18f, 0, 0}, 25).Airborne(0.09f).Head(0, 0, 12);
    Move move;
    move.To(0.25f, down);
    // Every leap lands in the pose from which the next one starts. Three rounds of two leaps at
    // 0.36 s take 2.16 s.
    for (int hop = 0; hop < 3; ++hop) move.Leap(0.36f, up, down).Leap(0.36f, up.Mirrored(), down);
    return move.Finish();
}

AnimationClip ScratchHead() {
    const Pose puzzled =
        kAtEase.Hips(-0.04f, -0.03f).Head(6, -12, -10).LeftHand(kOnHip).RightHand({0.2f, 0.48f, -0.08f});
    return Move()
        .To(0.55f, puzzled)
        .Alternate(5, 0.12f, puzzled.RightHand({0.16f, 0.57f, -0.04f}), puzzled)
        .Hold(0.3f)
        .Finish(0.6f);
}

AnimationClip KickTheDirt() {
    const Pose leaning = kSlumped.Hips(-0.06f, -0.05f);
    // Starts slumped rather than at ease, as Sob does. The foot swings from 0.3 behind to 0.36
    // ahead, and the body leans the same way in both poses.
    return Move(kSlumped)
        .Hold(0.3f)
        .Alternate(2, 0.42f, leaning.RightFoot({0.16f, 0.12f, -0.3f}, 45),
                   leaning.RightFoot({0.16f, 0.08f, 0.36f}, -15))
        .To(0.4f, kSlumped)
        .Sway(1, 0.35f, kSlumped.Head(32, 22))
        .Finish(0.4f);
}

AnimationClip Sob() {
    const Pose weeping = kSlumped.Hips(0, -0.1f, -0.05f).Hands({-0.05f, 0.2f, 0.44f}).Elbows({0.4f, -1, 0});
    // The sobs come from small changes to one pose: the chest goes from 26 to 19 while the hips
    // rise by 0.03.
    return Move(kSlumped)
        .To(0.5f, weeping)
        .Alternate(4, 0.13f, weeping.Chest(19).Hips(0, -0.07f, -0.05f), weeping)
        .To(0.5f, kSlumped.Chest(-14).Head(-32).Hands(kPalmUp))
        .Hold(0.4f)
        .Finish(0.6f);
}

AnimationClip Twist() {
    // Pelvis and chest turn in opposite directions, 32 against -55, which makes the twist. The
    // middle part keeps these turns and only sinks the hips from -0.14 to -0.42.
    const Pose twisted =
        kAtEase.Hips(0.06f, -0.14f).Pelvis(6, 32).Chest(6, -55).Head(0, 20).Hands({0.25f, -0.25f, 0.3f});
    return Move()
        .Sway(2, 0.2f, twisted)
        .Sway(2, 0.2f, twisted.Hips(0.06f, -0.42f, -0.08f))
        .Sway(2, 0.2f, twisted)
        .Finish();
}

AnimationClip RaiseTheRoof() {
    const Pose low = kAtEase.Hips(0, -0.2f).Hands({0.36f, 0.25f, 0.1f}).Head(8);
    const Pose high =
        kAtEase.Hips(0.14f, -0.03f).Chest(-6, 0, 10).Hands(kOverhead).Head(-14).LeftFoot({0.2f, 0.25f, 0.1f}, 30);
    Move move;
    // One bar is four moves of 0.2 s, with the second high pose mirrored; three bars last 2.4 s.
    for (int bar = 0; bar < 3; ++bar) move.To(0.2f, low).To(0.2f, high).To(0.2f, low).To(0.2f, high.Mirrored());
    return move.Finish();
}

AnimationClip Robot() {
    const Pose stiff = kAtEase.Hands({0.04f, -0.37f, 0.37f}).Elbows({0, -1, -1});
    const Pose signal = stiff.Chest(0, 40).Head(0, -40).RightHand({0.37f, 0.37f, 0}).Elbows({1, -1, 0});
    Move move;
    // Linear moves of 0.15 s, each followed by a 0.25 s halt, give the jerky look. Six poses take
    // 2.4 s.
    for (const Pose& pose : {stiff, signal, signal.Mirrored(), stiff.Pelvis(35).Hips(0, -0.08f, -0.15f),
                             stiff.Head(0, 60), stiff.Chest(0, -50)})
        move.To(0.15f, pose, Ease::Linear).Hold(0.25f);
    return move.Finish();
}

}  // namespace

AnimationClip Run() {
    const Pose running = kAtEase.Pelvis(10).Head(-12).Elbows({0.2f, -0.5f, -1});
    const Pose flying =
        running.Hips(0, 0.03f).Chest(8, 14).LeftHand({0, -0.1f, 0.42f}).RightHand({0.12f, -0.45f, -0.25f});
    // Both feet are off the ground in the reaching pose, at heights 0.25 and 0.45. In the passing
    // pose the right foot is down and the hips sink to take the weight.
    return Gait(0.26f, flying.RightFoot({0.1f, 0.25f, 0.6f}, -15).LeftFoot({0.1f, 0.45f, -0.65f}, 75),
                running.Hips(0, -0.13f)
                    .Chest(12)
                    .Hands({0.1f, -0.45f, 0.18f})
                    .RightFoot({0.1f, 0, -0.05f})
                    .LeftFoot({0.1f, 0.45f, -0.12f}, 55));
}

AnimationClip Walk() {
    const Pose striding =
        kAtEase.Hips(0, -0.11f).Chest(4, 10).LeftHand({0.1f, -0.56f, 0.38f}).RightHand({0.14f, -0.62f, -0.3f});
    // Unlike in Run, the feet stay close to the ground in the reaching pose. The hips are 0.11
    // lower there than in the passing pose, so the body rises and falls once a step.
    return Gait(0.3f, striding.RightFoot({0.11f, 0.02f, 0.46f}, -20).LeftFoot({0.11f, 0.06f, -0.46f}, 30),
                kAtEase.Chest(4).RightFoot({0.11f, 0, 0}).LeftFoot({0.11f, 0.2f, 0}, 20));
}

AnimationClip Stumble() {
    const Pose reeling = kAtEase.Hips(0, -0.12f, -0.1f)
                             .Pelvis(-12)
                             .Chest(-12, 15)
                             .Head(20)
                             .LeftHand(kOverhead)
                             .RightHand(kOutstretched)
                             .RightFoot({0.2f, 0.3f, 0.4f}, -25)
                             .LeftFoot({0.18f, 0, -0.25f});
    return Move().Sway(2, 0.17f, reeling).Finish();
}

AnimationClip ChearJump() {
    const Pose crouched = kAtEase.Hips(0, -0.34f, -0.1f).Pelvis(20).Chest(12).Head(-15).Hands({0.25f, -0.25f, 0.3f});
    const Pose star =
        kAtEase.Chest(-14).Head(-20).Hands({0.4f, 0.62f, 0.05f}).Feet({0.42f, 0.3f, -0.3f}, 55).Airborne(0.75f);
    // The crouch serves twice, to gather for the leap and to absorb the landing, which arrives
    // with the arms still overhead.
    return Move()
        .To(0.16f, crouched)
        .Leap(0.56f, star, kAtEase.Hands(kOverhead))
        .To(0.1f, crouched, Ease::Out)
        .Finish(0.18f);
}

AnimationClip StandUpBack() {
    const Pose sitting = kAtEase.Hips(0, -0.92f, -0.3f).Chest(20).Hands(kSwungBack).Feet({0.2f, 0, 0.2f}).Knees(kUp);
    // Lying is the sitting pose tipped back, with the hips at the same height, so the first move
    // raises the trunk without lifting the rider.
    return StandUp(sitting.Pelvis(-82).Chest(0).Hands(kOutstretched).Feet({0.2f, 0, 0.62f}, -70).Knees(kForward),
                   sitting);
}

AnimationClip StandUpFront() {
    const Pose prone =
        kAtEase.Hips(0, -0.92f).Pelvis(85).Head(-30).Hands({0.4f, 0.2f, 0.08f}).Feet({0.2f, 0.05f, -0.95f}, 90);
    // Halfway, the hips rise from -0.92 to -0.5 while the feet draw in from 0.95 to 0.5 behind.
    return StandUp(prone, prone.Hips(0, -0.5f).Pelvis(75).Hands(kAhead).Feet({0.2f, 0.05f, -0.5f}, 70));
}

std::vector<AnimationClip> Dances() {
    // The order is the numbering of DanceAnimation: 1 is Twist, 3 is Robot.
    return {Twist(), RaiseTheRoof(), Robot()};
}

std::vector<AnimationClip> Idles() {
    // The calm ones must come first, and kCalmIdleCount must match their number. KickTheDirt and
    // Sob, the two that start slumped, stand at places 8 and 9, beyond the random choice.
    return {Breathe(), Sigh(),     LookAround(),  SideStretch(), HandsOnHips(),
            TapFoot(), LoosenUp(), ScratchHead(), KickTheDirt(), Sob()};
}

}  // namespace fw::content::rider
