/*
 * Clips for the tutor: talking, disappointment, and two sets to pick from, for idling and for the
 * pupil's success. They share one resting pose with the hands behind the back; each Move starts in
 * it and Finish returns to it. So the clips can follow one another in any order without a jump, as
 * long as a new one does the same.
 */
#include "content/animations/rider_clips.h"
#include "content/animations/rider_pose.h"

namespace fw::content::rider {
namespace {

// Alike on both sides, so that Mirrored and Sway change only what a clip adds to it.
const Pose kTeaching = Pose().Chest(-3).Hands(kBehindBack).Feet({0.14f, 0, 0});

AnimationClip RockOnHeels() {
    // Hips and feet have to move together: forwards the heels lift with a pitch of 24, backwards
    // the toes lift with -14. Four steps of 0.65 s take 2.6 s.
    return Move(kTeaching)
        .Alternate(2, 0.65f, kTeaching.Hips(0, 0.04f, 0.07f).Chest(-7).Feet({0.14f, 0.06f, 0}, 24),
                   kTeaching.Hips(0, -0.02f, -0.07f).Chest(4).Feet({0.14f, 0.01f, 0}, -14))
        .Finish(0.5f);
}

AnimationClip TwirlMoustache() {
    const Pose musing = kTeaching.Head(-8, 10, 6).RightHand({0.08f, 0.24f, 0.3f}).Elbows({0.5f, -1, -0.3f});
    return Move(kTeaching)
        .To(0.6f, musing)
        .Alternate(4, 0.2f, musing.RightHand({0.15f, 0.29f, 0.27f}), musing)
        .Finish(0.6f);
}

AnimationClip WatchTheTrack() {
    // Chest and head turn by 30 degrees each, so the look sweeps from about 60 on one side to 60
    // on the other when mirrored.
    const Pose following = kTeaching.Chest(8, -30).Head(-6, -30);
    return Move(kTeaching).To(0.6f, following).Hold(0.3f).To(1.3f, following.Mirrored()).Hold(0.3f).Finish(0.6f);
}

AnimationClip Nod() {
    const Pose listening = kTeaching.LeftHand({-0.26f, -0.22f, 0.2f}).RightHand({-0.14f, 0.1f, 0.26f}).Head(0, 0, -8);
    // The nod repeats the tilt of -8, so that only the pitch moves.
    return Move(kTeaching).To(0.6f, listening).Alternate(3, 0.3f, listening.Head(14, 0, -8), listening).Finish(0.6f);
}

AnimationClip StraightenHat() {
    const Pose reaching = kTeaching.Hands({0.2f, 0.54f, 0.06f}).Head(6);
    // The hands stay still while the head tilts by 9 degrees to either side between them, which
    // looks like the hat being shifted.
    return Move(kTeaching)
        .To(0.7f, reaching)
        .Sway(2, 0.25f, reaching.Head(6, 0, 9))
        .To(0.3f, reaching.Head(-6))
        .Finish(0.7f);
}

AnimationClip BendKnees() {
    const Pose down = kTeaching.Hips(0, -0.42f, -0.14f).Pelvis(14).Hands(kAhead).Knees({0.6f, 0.3f, 1});
    return Move(kTeaching).Alternate(2, 0.6f, down, kTeaching.Hands(kOnHip)).Finish(0.5f);
}

AnimationClip Applaud() {
    const Pose apart = kTeaching.Hands({0.14f, -0.05f, 0.42f}).Head(-6);
    // The hands are apart at 0.14 outwards and cross slightly inwards to -0.08 to meet; five claps
    // of 0.28 s.
    return Move(kTeaching)
        .To(0.3f, apart)
        .Alternate(5, 0.14f, apart.Hands({-0.08f, -0.03f, 0.46f}).Head(4).Hips(0, -0.05f), apart)
        .Finish(0.4f);
}

AnimationClip PumpFist() {
    const Pose raised = kTeaching.LeftHand(kOnHip).RightHand({0.2f, 0.5f, 0.3f}).Chest(-8).Head(-10);
    // Taken from the raised pose, so the left hand stays on the hip while the fist comes down and
    // the right knee up to it.
    const Pose pulled = raised.RightHand({0.05f, -0.12f, 0.3f})
                            .Hips(0, -0.14f)
                            .Chest(16, -12)
                            .Head(8)
                            .RightFoot({0.14f, 0.35f, 0.2f}, 30);
    return Move(kTeaching)
        .To(0.3f, raised)
        .Snap(0.25f, pulled)
        .To(0.3f, raised)
        .Snap(0.25f, pulled)
        .Hold(0.4f)
        .Finish(0.5f);
}

AnimationClip Hooray() {
    const Pose cheering = kTeaching.Hands(kOverhead).Hips(0.08f, -0.03f).Chest(-8, 0, -14).Head(-14);
    return Move(kTeaching).To(0.25f, kTeaching.Hips(0, -0.2f).Hands(kAtChest)).Sway(3, 0.26f, cheering).Finish(0.45f);
}

AnimationClip ClickHeels() {
    const Pose down = kTeaching.Hips(0, -0.24f).Chest(10).Hands(kPalmUp);
    // The roll of 24 degrees tips the whole body, and the feet with it, so the heels meet off to
    // one side. Knees pointing outwards open the legs into a diamond. Mirrored turns the roll
    // round for the second click.
    const Pose up =
        kTeaching.Whole(0, 0, 24).Hands({0.55f, 0.45f, 0}).Feet({0.07f, 0.25f, 0}).Knees({1, 0, 0.4f}).Airborne(0.4f);
    return Move(kTeaching).To(0.25f, down).Leap(0.55f, up, down).Leap(0.55f, up.Mirrored(), down).Finish(0.4f);
}

AnimationClip PresentThePupil() {
    // The chest turns by 20 and the head back by 18, so the tutor points aside but still faces the
    // front.
    const Pose presenting = kTeaching.Hips(0.08f, -0.12f)
                                .Chest(14, 20)
                                .Head(-10, -18)
                                .RightHand({0.5f, 0, 0.5f})
                                .LeftHand({-0.2f, -0.1f, 0.6f});
    return Move(kTeaching).Snap(0.45f, presenting).Hold(1).Finish(0.55f);
}

}  // namespace

AnimationClip TutorTalking() {
    // The insisting pose below is derived from this one and keeps the left hand on the hip; the
    // open one starts afresh from the resting pose, to free both hands.
    const Pose explaining = kTeaching.RightHand(kPalmUp).LeftHand(kOnHip).Chest(2, 12).Head(-4, -8, 6);
    const Pose insisting = explaining.RightHand({0.28f, 0.34f, 0.3f}).Chest(8, -6).Head(-8, 4, -5);
    const Pose open = kTeaching.Hands({0.52f, -0.08f, 0.34f}).Chest(-7).Head(-6);
    return Move(kTeaching)
        .To(0.4f, explaining)
        .Alternate(2, 0.22f, explaining.RightHand({0.3f, -0.1f, 0.44f}).Head(7, -8, 6), explaining)
        .Snap(0.35f, insisting)
        .Alternate(2, 0.17f, insisting.RightHand({0.26f, 0.2f, 0.44f}).Head(4, 4, -5), insisting)
        .To(0.35f, kTeaching.Hands({0, -0.2f, 0.4f}).Head(8))
        .Snap(0.4f, open)
        .Hold(0.3f)
        .Finish(0.5f);
}

AnimationClip TutorDisappointed() {
    const Pose dismayed = kTeaching.Hands({0.17f, 0.42f, 0.06f}).Chest(-12).Head(-18);
    const Pose resigned = kTeaching.Hands(kOnHip).Hips(0, -0.05f).Chest(16).Head(24, 26);
    // The head first sinks straight down to 24, then shakes between 26 and -26. Mirrored keeps the
    // pitch, so it stays bowed throughout.
    return Move(kTeaching)
        .Snap(0.35f, dismayed)
        .Hold(0.45f)
        .To(0.45f, resigned.Head(24))
        .Sway(2, 0.24f, resigned)
        .Finish(0.5f);
}

// Each call bakes the clips again, here and in the set below, so the result is worth keeping.
std::vector<AnimationClip> TutorIdles() {
    return {RockOnHeels(), TwirlMoustache(), WatchTheTrack(), Nod(), StraightenHat(), BendKnees()};
}

std::vector<AnimationClip> TutorSuccesses() {
    return {Applaud(), PumpFist(), Hooray(), ClickHeels(), PresentThePupil()};
}

}  // namespace fw::content::rider
