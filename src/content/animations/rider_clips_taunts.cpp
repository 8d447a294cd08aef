/*
 * Twenty taunts for the rider, each built from whole-body key poses and baked into a clip. A taunt
 * derives its poses from the shared ones below, changing just the parts that differ, and then
 * chains timed steps on a Move that starts in the default pose. Finish leads back to that starting
 * pose; the two moves that end a full turn round use Stop instead. Taunts() hands out the clips in
 * a fixed order that outside data relies on.
 */
#include "content/animations/rider_clips.h"
#include "content/animations/rider_pose.h"

namespace fw::content::rider {
namespace {

// The two poses below copy this one, so it has to stay above them: constants of one file are
// initialised in the order they are written.
const Pose kAtEase;
const Pose kAstride = kAtEase.Hips(0, -0.12f).Feet({0.36f, 0, 0});
const Pose kWoundUp = kAtEase.Hips(0, -0.38f, -0.14f).Pelvis(26).Chest(14).Head(-20).Hands(kSwungBack);

AnimationClip Wave() {
    // Out is the second pose of the Alternate, so the hand swings in and comes back out four
    // times, 0.36 s a wave, and the last stroke leaves it outside.
    const Pose out =
        kAtEase.Hips(0.06f, -0.03f).Chest(-3, 0, 6).Head(-4, 0, -8).LeftHand(kOnHip).RightHand({0.58f, 0.42f, 0.1f});
    return Move()
        .To(0.3f, out)
        .Alternate(4, 0.18f, out.RightHand({0.2f, 0.6f, 0.14f}).Chest(-3, 0, 12), out)
        .Finish(0.4f);
}

AnimationClip Salute() {
    // Hips at 0 put the pelvis at the skeleton's own height, for standing to attention.
    const Pose attention = kAtEase.Hips(0, 0).Chest(-8).Head(-4).Hands({0.07f, -0.73f, 0}).Feet({0.1f, 0, 0});
    const Pose saluting = attention.RightHand({0.1f, 0.46f, 0.22f}).Elbows({1, 0, 0});
    // The stamp is made of two steps: the right foot goes up to 0.48, then Ease::In brings it down
    // with gathering speed. The salute starts only once the foot is on the ground.
    return Move()
        .To(0.3f, attention.RightFoot({0.12f, 0.48f, 0.3f}, 20))
        .To(0.12f, attention, Ease::In)
        .Snap(0.25f, saluting)
        .Hold(0.6f)
        .Snap(0.22f, saluting.RightHand({0.48f, 0.4f, 0.4f}).Head(-6, 0, -10))
        .Hold(0.3f)
        .Finish(0.4f);
}

AnimationClip KickUpDust() {
    // Turned away by 140 degrees, with the head twisted further round to look back over the
    // shoulder.
    const Pose turned = kAtEase.Whole(0, 140).Hips(0, -0.12f).Pelvis(28).Chest(8, 20).Head(-25, 60).Hands(kOnHip);
    const Pose kicking = turned.Hips(0, -0.07f, 0.05f).RightFoot({0.16f, 0.5f, -0.7f}, 100);
    Move move;
    // The top of the leap has half the turn, 70 of the 140 degrees, so the body turns evenly in
    // both halves of the jump.
    move.Leap(0.36f, kAtEase.Whole(0, 70).Airborne(0.18f), turned);
    for (int kick = 0; kick < 2; ++kick) {
        move.To(0.14f, kicking, Ease::Out).To(0.2f, turned);
        move.To(0.14f, turned.LeftFoot({0.16f, 0.5f, -0.7f}, 100), Ease::Out).To(0.2f, turned);
    }
    // The way back also passes 70, and it lands with no turn left. Finish then has only the crouch
    // to undo.
    return move.Leap(0.36f, kAtEase.Whole(0, 70).Airborne(0.18f), kAtEase.Hips(0, -0.12f)).Finish(0.25f);
}

AnimationClip SquatKicks() {
    const Pose folded =
        kAtEase.LeftHand({-0.24f, 0.02f, 0.34f}).RightHand({-0.24f, -0.08f, 0.34f}).Elbows({1, 0, 0.3f});
    // The kicks below inherit these folded arms and the deep crouch, so a change here shows in the
    // whole dance.
    const Pose squatting = folded.Hips(0, -0.56f, -0.08f).Feet({0.13f, 0, 0}).Knees({0.4f, 1, 1});
    const Pose kicking = squatting.RightFoot({0.4f, 0.5f, 0.82f}, -65).Chest(-4);
    Move move;
    move.To(0.3f, squatting);
    // The legs change over in the air: each leap rises in the plain squat and lands with the other
    // leg out. Airborne lifts hips and feet alike, from -0.56 to -0.4 and from 0 to 0.16, so the
    // legs stay as folded as on the ground. Four leaps of 0.34 s make 1.36 s.
    for (int bar = 0; bar < 2; ++bar)
        move.Leap(0.34f, squatting.Airborne(0.16f), kicking).Leap(0.34f, squatting.Airborne(0.16f), kicking.Mirrored());
    return move.To(0.15f, squatting).Snap(0.3f, kAtEase.Hands({0.55f, 0.48f, 0}).Head(-14)).Hold(0.25f).Finish();
}

AnimationClip TapTheWatch() {
    // Both hands are measured from their own shoulders, and a negative x reaches across the body.
    // The right one thus hovers 0.24 above the left wrist and taps down to 0.14 above it.
    const Pose reading = kAtEase.Hips(-0.05f, -0.03f)
                             .Chest(6, -8)
                             .Head(26, -10)
                             .LeftHand({-0.12f, -0.12f, 0.42f})
                             .RightHand({-0.14f, 0.12f, 0.42f});
    // The head and the raised hand change together: the head shakes between 16 and -16 degrees
    // while the hand wags from side to side, three times in 1.02 s.
    const Pose scolding =
        kAtEase.Hips(0.05f, -0.05f, -0.06f).Chest(16).LeftHand(kOnHip).Head(-16, 16).RightHand({0.3f, 0.3f, 0.42f});
    return Move()
        .To(0.35f, reading)
        .Alternate(3, 0.12f, reading.RightHand({-0.18f, 0.02f, 0.42f}), reading)
        .Alternate(3, 0.17f, scolding, scolding.Head(-16, -16).RightHand({0.04f, 0.32f, 0.48f}))
        .Finish(0.4f);
}

AnimationClip Flex() {
    // Hands, elbows and feet are alike on both sides here, so mirroring this pose does nothing but
    // swing the head from 45 to -45 degrees.
    const Pose biceps = kAstride.Chest(-8).Hands({0.3f, 0.26f, 0.02f}).Elbows({1, -0.4f, 0}).Head(4, 45);
    const Pose crab =
        kAstride.Hips(0, -0.26f, -0.08f).Chest(26).Head(-28).Hands({-0.06f, -0.36f, 0.36f}).Elbows({1, 0.2f, 0});
    // Only the left arm is stretched out, and the head turns by -45 to look along it. The hips
    // shift the other way as a counterweight.
    const Pose archer = kAstride.Hips(0.16f, -0.22f)
                            .Chest(-6, 0, -14)
                            .Head(-16, -45)
                            .RightHand({0.28f, 0.24f, 0.04f})
                            .LeftHand({0.56f, 0.48f, 0});
    return Move()
        .To(0.25f, kAstride.Hands(kOutstretched))
        .Snap(0.25f, biceps)
        .To(0.45f, biceps.Mirrored())
        .Snap(0.3f, crab)
        .Hold(0.3f)
        .Snap(0.3f, archer)
        .Hold(0.45f)
        .Finish();
}

AnimationClip Backflip() {
    // Airborne adds its height to the hips and feet already set, so it has to come after Feet; a
    // foot placed later would be back at ground level.
    const Pose takeOff = kAtEase.Hands(kOverhead).Head(-25).Whole(-35).Feet({0.12f, 0, 0}, 45).Airborne(0.35f);
    const Pose tucked =
        kAtEase.Chest(28).Head(15).Hands({0.06f, -0.3f, 0.42f}).Feet({0.13f, 0.68f, 0.22f}, 40).Knees({0.2f, 1, 1});
    // From the landing on, the poses keep the full turn of -360. It looks the same as 0, but
    // angles are blended as plain numbers, so a pose with 0 would unwind the somersault.
    const Pose landed = kWoundUp.Hands(kAhead).Whole(-360);
    // The turn runs one way through -35, -110, -200, -290 and -360 while the height follows an arc
    // of 0.35, 0.8, 0.92, 0.62 and 0. The steps in the air are Linear, since an ease in each would
    // make the spin falter at every key. Stop ends the clip at -360; Finish would blend to the
    // first pose and spin the rider back.
    return Move()
        .To(0.4f, kWoundUp)
        .To(0.14f, takeOff, Ease::In)
        .To(0.13f, tucked.Whole(-110).Airborne(0.8f), Ease::Linear)
        .To(0.13f, tucked.Whole(-200).Airborne(0.92f), Ease::Linear)
        .To(0.13f, tucked.Whole(-290).Airborne(0.62f), Ease::Linear)
        .To(0.12f, kAtEase.Hands(kAhead).Whole(-360), Ease::Linear)
        .To(0.14f, landed, Ease::Out)
        .Snap(0.35f, kAtEase.Whole(-360).Chest(-12).Head(-12).Hands({0.48f, 0.55f, 0}))
        .Hold(0.45f)
        .To(0.35f, kAtEase.Whole(-360))
        .Stop();
}

AnimationClip ShadowBox() {
    // A boxer's stance with the left foot in front. The head turns against the chest, here 18 and
    // -16, in the jab 42 and -38, in the cross -40 and 36, so the eyes stay on the opponent within
    // a few degrees.
    const Pose guard = kAtEase.Hips(0, -0.14f)
                           .Chest(12, 18)
                           .Head(0, -16)
                           .Hands({-0.02f, 0.08f, 0.36f})
                           .Elbows({0.3f, -1, 0})
                           .LeftFoot({0.22f, 0, 0.24f})
                           .RightFoot({0.24f, 0, -0.22f});
    const Pose jab = guard.Hips(0, -0.12f, 0.1f).Chest(16, 42).Head(0, -38).LeftHand({0.42f, 0.22f, 0.58f});
    const Pose cross = guard.Hips(0, -0.14f, 0.14f).Chest(18, -40).Head(0, 36).RightHand({0.42f, 0.24f, 0.58f});
    const Pose uppercut = guard.Chest(-12, -30).Head(-20).RightHand({0.1f, 0.66f, 0.3f}).Airborne(0.22f);
    // The duck sets both feet level because Sway mirrors the pose, which swaps the feet: with the
    // staggered stance the rider would change legs halfway. The low step after it winds up the
    // uppercut, whose leap lands in the guard again.
    return Move()
        .To(0.3f, guard)
        .Alternate(2, 0.12f, jab, guard)
        .To(0.13f, cross, Ease::Out)
        .To(0.2f, guard)
        .Sway(1, 0.2f, guard.Hips(0.16f, -0.3f).Chest(24, 0, -16).Feet({0.24f, 0, 0}))
        .To(0.15f, guard.Hips(0, -0.36f).Chest(28, 30).RightHand({0.1f, -0.4f, 0.1f}))
        .Leap(0.44f, uppercut, guard)
        .Finish();
}

AnimationClip RunOnTheSpot() {
    // The body is turned by 50 degrees and the head by -45, so the rider runs sideways on but
    // looks almost straight ahead.
    const Pose sprinting = kAtEase.Whole(0, 50)
                               .Chest(10)
                               .Head(-8, -45)
                               .Elbows({0.2f, -0.5f, -1})
                               .LeftHand({0, 0, 0.42f})
                               .RightHand({0.12f, -0.45f, -0.2f})
                               .RightFoot({0.12f, 0.55f, 0.28f}, 30);
    const Pose beckoning =
        kAtEase.Hips(0, -0.1f, -0.06f).Chest(14, -16).Head(-14, 14).LeftHand(kOnHip).RightHand({0.25f, 0.05f, 0.66f});
    // Mirrored swaps the arms and legs for the next stride, but it also negates the turns. Whole
    // and Head are set again after it, or the body would flip between 50 and -50 degrees every
    // 0.12 s.
    return Move()
        .Alternate(5, 0.12f, sprinting, sprinting.Mirrored().Whole(0, 50).Head(-8, -45))
        .Alternate(2, 0.22f, beckoning, beckoning.Chest(-6, -16).RightHand({0.16f, 0.22f, 0.24f}))
        .Finish(0.4f);
}

AnimationClip Clap() {
    // Alike on both sides, so it can lead into the clap on the left as well as the one on the
    // right.
    const Pose apart = kAtEase.Hips(0, -0.14f).Hands({0.4f, 0.05f, 0.4f});
    const Pose together = kAtEase.Hips(0.08f, -0.02f).Chest(-6, 24, -8).Head(-10, -15).Hands({-0.08f, 0.4f, 0.52f});
    Move move;
    // A bar is two claps to one side and two to the other. Each clap takes 0.26 s, so the eight of
    // them last 2.08 s.
    for (int bar = 0; bar < 2; ++bar)
        move.Alternate(2, 0.13f, apart, together).Alternate(2, 0.13f, apart, together.Mirrored());
    return move.Finish(0.4f);
}

AnimationClip AirGuitar() {
    const Pose playing = kAstride.Hips(0, -0.24f)
                             .Chest(-14, -14)
                             .Head(-14)
                             .LeftHand({0.5f, 0.08f, 0.34f})
                             .RightHand({-0.08f, -0.26f, 0.28f});
    // The trunk drops and the strumming hand goes down with it, from -0.26 to -0.52, so each nod
    // of the head is also a stroke on the strings.
    const Pose banging = playing.Chest(14, -14).Head(28).RightHand({-0.02f, -0.52f, 0.26f});
    Move move;
    move.To(0.3f, playing).Alternate(4, 0.13f, banging, playing);
    // Windmills with the right arm: out, up, across the front and down, 0.36 s a turn. Hands move
    // along the shorter arc round the shoulder, so the points must lie less than half a turn apart
    // to fix the direction. Linear keeps the speed even from point to point. The first point
    // spells out Vec3 because the list's type is deduced from it.
    for (int turn = 0; turn < 2; ++turn)
        for (const Vec3& hand :
             {Vec3{0.7f, -0.1f, 0.15f}, {0.25f, 0.66f, 0.2f}, {-0.25f, 0.1f, 0.62f}, {0.05f, -0.62f, 0.3f}})
            move.To(0.09f, playing.RightHand(hand), Ease::Linear);
    return move.Snap(0.25f, playing.Hips(0, -0.42f, 0.14f).Chest(-34).Head(-26).RightHand(kOverhead))
        .Hold(0.3f)
        .Finish();
}

AnimationClip Chicken() {
    const Pose hen = kAtEase.Hips(0, -0.26f, -0.16f)
                         .Pelvis(34)
                         .Chest(-8)
                         .Head(-30)
                         .Hands({0.04f, -0.12f, 0.15f})
                         .Elbows({0.4f, -1, -0.5f})
                         .Knees({0.8f, 0.3f, 1});
    // The hands stay where they are against the shoulders; the wings beat because the elbows'
    // direction swings from down to up and outwards.
    const Pose flapping = hen.Hips(0, -0.14f, -0.16f).Elbows({1, 0.6f, -0.2f});
    const Pose strutting = flapping.Pelvis(34, 20).RightFoot({0.2f, 0.35f, 0.15f}, 40);
    // Pecking adds up to 58 + 18 + 5 = 81 degrees of forward pitch, against 34 - 8 - 30 = -4 in
    // the hen's pose, where the head is about level.
    return Move()
        .To(0.25f, hen)
        .Alternate(2, 0.14f, strutting, hen)
        .Alternate(2, 0.14f, strutting.Mirrored(), hen)
        .Alternate(2, 0.16f, hen.Pelvis(58).Chest(18).Head(5), flapping)
        .Finish(0.4f);
}

AnimationClip Facepalm() {
    const Pose startled = kAtEase.Chest(-14).Head(-12).Hands({0.4f, 0.2f, 0.25f});
    const Pose hiding = kAtEase.Hips(0, -0.07f)
                            .Chest(16)
                            .Head(20)
                            .LeftHand(kOnHip)
                            .RightHand({-0.12f, 0.3f, 0.44f})
                            .Elbows({0.5f, -1, 0});
    // Ease::In makes the hand hit the face at speed. The head is then shaken by turning the chest,
    // because the hand is placed from the shoulder and so goes round with the face instead of
    // sliding over it.
    return Move()
        .Snap(0.25f, startled)
        .To(0.18f, hiding, Ease::In)
        .Alternate(2, 0.2f, hiding.Chest(16, 12), hiding.Chest(16, -12))
        .Snap(0.35f, kAtEase.Hips(0, -0.08f).Hands({0.46f, 0, 0.2f}).Head(0, 0, 18).Elbows({0.3f, -1, 0}))
        .Hold(0.45f)
        .Finish(0.4f);
}

AnimationClip CraneKick() {
    // The weight is on the left leg: the hips move to -0.06, close to the left foot, which stands
    // at -0.08.
    const Pose crane = kAtEase.Hips(-0.06f, -0.08f)
                           .Hands({0.52f, 0.4f, 0.1f})
                           .Elbows({0.4f, 1, 0})
                           .LeftFoot({0.08f, 0, 0})
                           .RightFoot({0.12f, 0.55f, 0.28f}, 55);
    // The leap changes legs: the left one, which carried the weight, kicks, and the right one is
    // drawn up. Airborne adds 0.4 to both, which takes the kicking foot from 1.35 to 1.75.
    const Pose kicking = kAtEase.Whole(0, 45)
                             .Pelvis(-22)
                             .Head(16)
                             .Hands({0.55f, -0.35f, -0.25f})
                             .LeftFoot({0.12f, 1.35f, 0.88f}, -70)
                             .RightFoot({0.1f, 0.35f, -0.1f}, 50)
                             .Airborne(0.4f);
    const Pose bowing = kAtEase.Hands({-0.08f, -0.08f, 0.3f}).Feet({0.11f, 0, 0});
    return Move()
        .To(0.5f, crane)
        .To(0.45f, crane.Hips(-0.06f, -0.24f).Hands({0.45f, 0.52f, 0.1f}))
        .Leap(0.52f, kicking, kAstride.Hips(0, -0.26f).Hands(kPalmUp))
        .To(0.35f, bowing)
        .To(0.35f, bowing.Hips(0, -0.03f, -0.1f).Pelvis(28).Head(12))
        .Finish(0.4f);
}

AnimationClip Wobble() {
    // The rolls add up to 16 + 18 - 24 = 10 degrees, so the head stays much more upright than the
    // tipping trunk.
    const Pose teetering = kAtEase.Hips(-0.08f, -0.1f)
                               .Pelvis(0, 0, 16)
                               .Chest(6, 0, 18)
                               .Head(10, 0, -24)
                               .LeftHand({0.66f, -0.2f, 0.1f})
                               .RightHand({0.62f, 0.35f, 0})
                               .LeftFoot({0.07f, 0, 0})
                               .RightFoot({0.62f, 0.4f, 0}, 20);
    const Pose level = kAtEase.Hips(0, -0.14f).Hands(kOutstretched).Head(18).Feet({0.07f, 0, 0});
    const Pose flailing = teetering.Chest(-8, 0, 26).LeftHand({0.6f, 0.3f, -0.2f}).RightHand({0.66f, -0.1f, 0.25f});
    // Each side is reached through the level pose, as if balance were found and lost again. At the
    // end only the arms trade heights and the trunk rocks, six steps of 0.14 s on the left leg.
    return Move()
        .To(0.3f, level)
        .To(0.3f, teetering)
        .To(0.25f, level)
        .To(0.25f, teetering.Mirrored())
        .To(0.2f, level)
        .Alternate(3, 0.14f, teetering, flailing)
        .Finish(0.4f);
}

AnimationClip NodOff() {
    const Pose yawning =
        kAtEase.Hips(0, 0).Chest(-16, 0, 6).Head(-26).LeftHand(kOverhead).RightHand({-0.1f, 0.38f, 0.28f});
    // The head hangs 30 degrees to the side on top of the chest's 14. The next step sinks deeper
    // from here over 0.8 s with Ease::In, slow at first, so that the start out of sleep comes as a
    // jolt.
    const Pose asleep = kAtEase.Hips(-0.06f, -0.1f)
                            .Chest(8, 0, -14)
                            .Head(12, 0, -30)
                            .RightHand({0.2f, 0.08f, 0.12f})
                            .LeftHand({-0.48f, 0.04f, 0.22f})
                            .Elbows({0.2f, -1, 0.4f});
    return Move()
        .To(0.55f, yawning)
        .Hold(0.3f)
        .To(0.5f, asleep)
        .To(0.8f, asleep.Hips(-0.1f, -0.26f).Chest(20, 0, -24), Ease::In)
        .Snap(0.2f, kAtEase.Hands({0.5f, 0.1f, 0.1f}).Chest(-8).Airborne(0.06f))
        .Finish(0.5f);
}

AnimationClip RevUp() {
    const Pose cruising = kAstride.Whole(0, 30)
                              .Hips(0, -0.36f, -0.12f)
                              .Chest(14)
                              .Head(-14)
                              .Hands({0.22f, 0.04f, 0.6f})
                              .Knees({0.6f, 0.3f, 1});
    // The front wheel's rise is told by the trunk: pelvis and chest lean back by 22 + 12 = 34
    // degrees, and the hips push forwards from -0.12 to 0.14.
    const Pose wheelie = cruising.Hips(0, -0.3f, 0.14f).Pelvis(-22).Chest(-12).Head(10).Hands({0.22f, 0.3f, 0.62f});
    // Only the right hand twists the throttle, four times at 0.16 s each, with a slight bob of the
    // hips. The single Alternate after it is a bend to one side and then to the other.
    return Move()
        .To(0.35f, cruising)
        .Alternate(4, 0.08f, cruising.Hips(0, -0.33f, -0.12f).RightHand({0.22f, 0.13f, 0.54f}), cruising)
        .Alternate(1, 0.35f, cruising.Chest(14, 16, -28), cruising.Chest(14, -16, 28))
        .Snap(0.35f, wheelie)
        .To(0.35f, wheelie.LeftHand(kOverhead))
        .Finish(0.4f);
}

AnimationClip Bow() {
    const Pose flourish =
        kAtEase.Chest(-10).Head(-10).RightHand({0.5f, 0.52f, 0.05f}).LeftHand({0.5f, -0.4f, 0}).Feet({0.12f, 0, 0});
    // Hips go back by 0.2 as the trunk comes down, to balance it over the feet. The left foot
    // slides behind the right one, its heel raised by a pitch of 35.
    const Pose bowing = flourish.Hips(0, -0.16f, -0.2f)
                            .Pelvis(48)
                            .Chest(22)
                            .Head(10)
                            .RightHand({-0.22f, -0.25f, 0.22f})
                            .LeftHand({0.6f, -0.1f, -0.4f})
                            .LeftFoot({0, 0.1f, -0.42f}, 35);
    // After the bow both hands meet in front of the face and are flung wide, as for a blown kiss.
    return Move()
        .To(0.4f, flourish)
        .To(0.45f, bowing)
        .Hold(0.4f)
        .To(0.45f, kAtEase.Hands({-0.06f, 0.24f, 0.36f}).Head(4))
        .Snap(0.35f, kAtEase.Hands({0.6f, 0.32f, 0.26f}).Chest(-10).Head(-12))
        .Hold(0.3f)
        .Finish();
}

AnimationClip NumberOne() {
    const Pose beating =
        kAstride.Chest(-14, 8).Head(-16).LeftHand(kAtChest).RightHand({0.2f, 0, 0.42f}).Elbows({1, -0.1f, 0});
    const Pose skywards =
        kAstride.Hips(0.06f, -0.07f).Chest(-8, 0, 12).Head(-24, 14).LeftHand(kOnHip).RightHand({0.3f, 0.68f, 0.06f});
    // Sway swaps the arms, so the fists beat the chest in turn, six beats of 0.11 s. Its first
    // step is the pose already reached, which gives a short rest before the drumming.
    return Move()
        .To(0.25f, beating)
        .Sway(3, 0.11f, beating)
        .To(0.2f, kAstride.Hips(0, -0.34f).Chest(20).Hands(kAtChest))
        .Snap(0.25f, skywards)
        .Alternate(2, 0.2f, skywards.RightHand({0.3f, 0.45f, 0.08f}).Hips(0.06f, -0.15f), skywards)
        .Finish(0.4f);
}

AnimationClip Disco() {
    const Pose up = kAstride.Hips(-0.16f, -0.1f)
                        .Pelvis(0, 0, -10)
                        .Chest(-4, 0, 8)
                        .Head(-18, 28)
                        .LeftHand(kOnHip)
                        .RightHand({0.5f, 0.54f, 0.08f});
    // Built from the upper pose, so the left hand stays on the hip and the feet stay put while the
    // hips cross over from -0.16 to 0.16.
    const Pose down =
        up.Hips(0.16f, -0.2f).Pelvis(0, 0, 10).Chest(14, -24).Head(18, -16).RightHand({-0.36f, -0.52f, 0.36f});
    const Pose spinning = kAtEase.Hands(kAtChest).Feet({0.08f, 0.04f, 0}, 20);
    // The feet are placed in the frame that Whole turns, so they spin along with the body. All
    // later poses keep the 360 degrees and Stop ends there, because going back to 0 would spin the
    // rider the other way.
    return Move()
        .Alternate(3, 0.23f, up, down)
        .To(0.15f, spinning)
        .To(0.45f, spinning.Whole(0, 360))
        .Snap(0.22f, up.Whole(0, 360))
        .Hold(0.3f)
        .To(0.35f, kAtEase.Whole(0, 360))
        .Stop();
}

}  // namespace

// The phrases of data/chat_packs.json name these by their place, from 1.
std::vector<AnimationClip> Taunts() {
    // Wave is 1, Backflip 7 and Disco 20. A new taunt belongs at the end: put in between, it would
    // shift the ones after it to other phrases. The clips are baked anew on each call.
    return {Wave(),      Salute(),       KickUpDust(), SquatKicks(), TapTheWatch(), Flex(),     Backflip(),
            ShadowBox(), RunOnTheSpot(), Clap(),       AirGuitar(),  Chicken(),     Facepalm(), CraneKick(),
            Wobble(),    NodOff(),       RevUp(),      Bow(),        NumberOne(),   Disco()};
}

}  // namespace fw::content::rider
