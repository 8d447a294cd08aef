// Turning, leaning, and the moving parts of the model.

#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

// With kShownLeanFactor the model shows up to 30 degrees.
constexpr float kMaxLeanDegrees = 20;
/// The model and its fork show the lean this much larger.
constexpr float kShownLeanFactor = 1.5f;

float ClampLean(float lean) {
    return Clamp(lean, -kMaxLeanDegrees, kMaxLeanDegrees);
}

}  // namespace

// Moves rot3dnow towards the wanted heading rot3d by at most one step, then gives the body the
// same turn and poses the model. The old heading is kept first, because TurnBody works from the
// difference.
void Bike::Rotations() {
    // In the air the headings keep their running values, so that rot3dnow stays comparable with
    // inAirStartRot3d through a spin.
    if (!inAir) UnwindHeadings();
    const float turnStep = ChooseTurnStep() * Game::deltaTimeFactor();
    const float previousHeading = rot3dnow;
    if (std::abs(DeltaAngle(rot3dnow, rot3d)) >= turnStep)
        TurnAndLean(turnStep);
    else
        LeanOnTarget();
    TurnBody(previousHeading, turnStep);
    PoseModel();
}

// Brings rot3d within 180 degrees of zero and then moves rot3dnow by whole turns to lie near it.
// With rot3d at 190 and rot3dnow at 185, they become -170 and -175, still 5 degrees apart.
void Bike::UnwindHeadings() {
    while (rot3d > 180) rot3d -= 360;
    while (rot3d < -180) rot3d += 360;
    while (std::abs(rot3dnow - rot3d) > 180 && rot3dnow > 0) rot3dnow -= 360;
    while (std::abs(rot3dnow - rot3d) > 180 && rot3dnow < 0) rot3dnow += 360;
}

// Gives the degrees to turn in a step of normal length. On the ground speed makes turning slower:
// a rot3dspeedGround of 2 at 17 m/s gives 2 * (17 - 2.55) / 17 = 1.7, and a hard landing halves
// that to 0.85.
float Bike::ChooseTurnStep() {
    if (inAir) {
        // The first step in the air counts no turn and records the heading from which the flight
        // starts.
        inAirTurned = inAirPrev ? TurnedInAir() : 0;
        if (!inAirPrev) inAirStartRot3d = rot3dnow;
        return rot3dspeed = rot3dspeedAir;
    }
    constexpr float kSpeedResistance = 0.15f;
    rot3dspeed = isSkidBraking ? 2 * rot3dspeedGround : rot3dspeedGround;
    const float step = rot3dspeed * (maxSpeedTurningConst - kSpeedResistance * currentSpeed) / maxSpeedTurningConst;
    return stick->land == Stick::kHardLanding ? step / 2 : step;
}

// A turn in the positive direction leans towards negative leanover. A lean of more than 3 degrees
// to the wrong side is undone at double rate; after that the lean grows on the ground and fades to
// upright in the air.
void Bike::TurnAndLean(float turnStep) {
    constexpr float kWrongWayDegrees = 3;
    const float tf = Game::deltaTimeFactor();
    const float turn = DeltaAngle(rot3dnow, rot3d) > 0 ? 1 : -1;
    // During a flip the heading holds still, while the lean goes on changing.
    if (!doingBackflip && !doingFrontflip) rot3dnow += turn * turnStep;

    if (leanover * turn > kWrongWayDegrees)
        leanover -= turn * 2 * tf;
    else if (!inAir)
        leanover -= turn * tf;
    else if (std::abs(leanover) > tf)
        leanover -= Sign(leanover) * tf;
    leanover = ClampLean(leanover);
}

void Bike::LeanOnTarget() {
    constexpr float kSkidLeanAirSeconds = 0.2f, kLeastSlideDegrees = 10, kMostSlideDegrees = 160;
    const float tf = Game::deltaTimeFactor();
    if (skidVelocity != Vec3{} && timerInAir < kSkidLeanAirSeconds) {
        // The minus sign matches FollowHeading, where a heading of 90 degrees points along -z.
        // Sliding nearly along or against the heading leaves the lean as it is.
        const float slide = DeltaAngle(-std::atan2(skidVelocity.z, skidVelocity.x) * kRadToDeg, rot3dnow);
        if (std::abs(slide) > kLeastSlideDegrees && std::abs(slide) < kMostSlideDegrees)
            leanover = ClampLean(leanover + (slide > 0 ? -2 : 2) * tf);
    } else {
        // Less than one step is left, so the heading can take the target exactly without a visible
        // jump.
        rot3dnow = rot3d;
        leanover = MoveTowards(leanover, 0, tf);
    }
}

void Bike::TurnBody(float previousHeading, float turnStep) {
    constexpr float kFlipGain = 0.1f, kMaxFlipSpeed = 1.5f, kLeastFlipSpeed = 0.1f, kFlipFade = 0.9f;
    Node& node = GetNode();
    const float turned = DeltaAngle(previousHeading, rot3dnow);
    if (!inAir) {
        // Upside down in a loop a turn about the bike's own up axis changes the yaw the other way.
        const float steepTurn = Clamp(turned, -rot3dspeedGround, rot3dspeedGround) * Sign(node.Up().y);
        // On level ground the yaw is set against the heading itself, which removes any drift.
        // Elsewhere only this step's turn is added, as the Euler yaw is no reliable heading on a
        // steep or inverted bike.
        node.Rotate({0, horizontal ? DeltaAngle(node.EulerAngles().y, rot3dnow) : steepTurn, 0});
        return;
    }

    // Flip speed builds up by 0.1 a step to at most 1.5. Afterwards it fades by a tenth a step, so
    // the rotation runs on for about 25 steps before it drops below the threshold.
    if (doingBackflip || doingFrontflip) {
        const float gain = (doingBackflip ? kFlipGain : -kFlipGain) * Game::deltaTimeFactor();
        flipSpeed = Clamp(flipSpeed + gain, -kMaxFlipSpeed, kMaxFlipSpeed);
    } else {
        flipSpeed *= kFlipFade;
        node.Rotate({0, Clamp(turned, -turnStep, turnStep), 0});
    }
    if (std::abs(flipSpeed) > kLeastFlipSpeed) node.Rotate({0, 0, turnStep * flipSpeed});
}

void Bike::PoseModel() {
    constexpr float kCrankRestShare = 0.1f, kSlowestPedaling = 5, kFastestPedaling = 18;
    // Degrees a step for each m/s.
    constexpr float kCrankDrive = 1.1f, kCrankCreep = -0.1f, kWheelSpin = 2;
    const float tf = Game::deltaTimeFactor();
    const float shownLean = kShownLeanFactor * leanover;
    mesh->SetLocalEulerAngles({shownLean, 0, 0});
    // Until FindParts has run there are no parts to pose, and only the mesh node leans.
    if (!frame) return;
    fork->SetLocalEulerAngles(forkLocalRotation + Vec3{0, 0, shownLean});

    // In the air the crank eases back to its rest angle. At 10 m/s it turns 11 degrees a step when
    // pedaling and creeps back 1 degree when coasting.
    if (inAir)
        crankRotation = LerpAngle(crankRotation, 0, kCrankRestShare);
    else if (pedaling)
        crankRotation += tf * Clamp(currentSpeed, kSlowestPedaling, kFastestPedaling) * kCrankDrive;
    else
        crankRotation += tf * currentSpeed * kCrankCreep;
    const Quat crankTurn = AngleAxis(crankRotation, kRight);
    crank->SetLocalRotation(crankTurn);
    // Turning the pedals back by the crank's angle keeps them level as it goes round.
    pedalLeft->SetLocalRotation(Inverse(crankTurn));
    pedalRight->SetLocalRotation(Inverse(crankTurn));

    wheelRotation += tf * kWheelSpin * currentSpeed;
    wheelFront->SetLocalEulerAngles(wheelFrontLocalRotation + Vec3{wheelRotation, 0, 0});
    wheelBack->SetLocalRotation(AngleAxis(wheelRotation, kRight));
}

}  // namespace fw
