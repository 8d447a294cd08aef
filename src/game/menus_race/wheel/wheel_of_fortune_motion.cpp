// How the wheel turns and brakes, and how its knobs knock the stick.

#include "engine/core/random.h"
#include "game/foundation/game_engine_math.h"
#include "game/menus_race/wheel/wheel_of_fortune.h"

namespace fw {
namespace {

constexpr auto Map = GameEngineMath::ScaleValueWithSourceClamped;

constexpr float kStepTime = 1.0f / 60;  // s
constexpr float kLoopSpeed = 300;       // degrees/s; above it single clicks become a rattle
constexpr float kAcceleration = 175, kBrakeSpeedStart = 200, kBrakeSpeedEnd = 30;  // degrees/s²

/// One step of braking, which eases off as it goes. The plan and the motion share it, so they agree to the last bit.
void Brake(float& speed, float& brake) {
    // The brake starts at 200 and loses 0.75 a step, or 1.05 once the speed is down to 45. The
    // first step from 450 thus leaves 446.67 degrees/s and a brake of 199.25. The floor of 30
    // keeps the speed falling, without which the loop in PlanBraking might not end.
    constexpr float kCreepingSpeed = 45, kEasing = 0.75f, kEasingWhileCreeping = 1.05f;
    speed -= brake * kStepTime;
    brake = std::max(brake - (speed > kCreepingSpeed ? kEasing : kEasingWhileCreeping), kBrakeSpeedEnd);
}

}  // namespace

void WheelOfFortune::Reset() {
    rotationZ = lastEndRotation = overRotation = speed = timeSinceLastKnobSound = 0;
    // At zero rotation the first pie is under the stick, so the last target must be 0 as well.
    lastSpinTarget = 0;
    wheel->SetLocalRotation({});
}

// Goes idle without passing through EndRotation, so no prize is claimed.
void WheelOfFortune::Stop() {
    audioSourceKnob->Stop();
    audioSourceTurn->Stop();
    speed = 0;
    wheelState = WheelState::Idle;
}

void WheelOfFortune::StartRotation() {
    constexpr int kLeastTopSpeed = 450, kTopSpeedRange = 100;
    constexpr float kWholeTurns = 4 * 360, kJitter = 9;  // degrees
    maxSpeed = float(GameRandom().Int(kLeastTopSpeed, kLeastTopSpeed + kTopSpeedRange));
    brakeSpeed = kBrakeSpeedStart;
    // Needs `maxSpeed`, from which the braking distance is worked out.
    PlanBraking();

    // Counts the pies from the last target forward to the new one, and stores the new one in the
    // same step. From 10 to 2 the difference is -8, which modulo 12 gives 4 pies, or 120 degrees
    // on top of the four whole turns.
    const int pies = Modulo(spinTarget - std::exchange(lastSpinTarget, spinTarget), kPieCount);
    destinationRotation =
        lastEndRotation - overRotation + kWholeTurns + kPieAngle * float(pies) + GameRandom().Real(-kJitter, kJitter);
    sinHelper = 0;
    speed = 1;
    wheelState = WheelState::Accelerating;
    audioSourceTurn->Play();
}

// Rehearses the braking to learn its length. Like the motion, it brakes first and then adds the
// distance, and the step that brings the speed to zero or below adds none. `brakeSteps` ends up as
// the number of calls to Brake.
void WheelOfFortune::PlanBraking() {
    float plannedSpeed = maxSpeed, brake = kBrakeSpeedStart;
    rotationNeededToSlowDown = 0;
    Brake(plannedSpeed, brake);
    for (brakeSteps = 1; plannedSpeed > 0; ++brakeSteps) {
        rotationNeededToSlowDown += plannedSpeed * kStepTime;
        Brake(plannedSpeed, brake);
    }
}

void WheelOfFortune::OnUpdate() {
    timeSinceLastKnobSound += Time::UnscaledDelta();
    if (wheelState != WheelState::Idle) AdvanceSpeed();
    // Asked again because AdvanceSpeed may just have ended the spin, after which the wheel must
    // not move.
    if (wheelState != WheelState::Idle) {
        rotationZ -= speed * kStepTime;
        wheel->SetLocalEulerAngles({0, 0, rotationZ});
    }
    MoveStick();
}

void WheelOfFortune::AdvanceSpeed() {
    // StartBrakingIfDue changes the state itself. In the frame where it does, the first braking
    // step follows at once, as the plan assumes.
    if (wheelState == WheelState::SlowDown || StartBrakingIfDue()) {
        Brake(speed, brakeSpeed);
        if (--brakeSteps < 1 && speed <= 0) EndRotation();
    } else if (wheelState == WheelState::Accelerating) {
        speed = std::min(speed + kAcceleration * kStepTime, maxSpeed);
        if (speed == maxSpeed) wheelState = WheelState::Running;
    }
}

// The plan counts from the top speed, so a wheel that has not reached it yet jumps to it.
bool WheelOfFortune::StartBrakingIfDue() {
    const float brakingPoint = destinationRotation - rotationNeededToSlowDown;
    if (std::abs(rotationZ) < brakingPoint) return false;
    // Puts the wheel back on the exact point. At 550 degrees/s one frame covers about 9 degrees,
    // and that overshoot would otherwise be carried into the landing.
    rotationZ = -brakingPoint;
    speed = maxSpeed;
    wheelState = WheelState::SlowDown;
    return true;
}

void WheelOfFortune::EndRotation() {
    speed = 0;
    wheelState = WheelState::Idle;
    audioSourceTurn->Stop();
    lastEndRotation = std::abs(rotationZ);
    overRotation = lastEndRotation - destinationRotation;
    ShowPrize();
}

// Needs at least one pie in `wheelPies`, since the result of the search is dereferenced.
float WheelOfFortune::AngleToNearestKnob() const {
    const Vec2 pivot = stick->Position();
    const auto knobOf = [](const WheelPie* pie) { return Vec2(pie->imageKnob->GetNode().Position()); };
    const auto distance = [&](const WheelPie* pie) { return Distance(pivot, knobOf(pie)); };
    return GameEngineMath::AngleFromToD(pivot, knobOf(*std::ranges::min_element(wheelPies, {}, distance)));
}

void WheelOfFortune::MoveStick() {
    constexpr float kTouchAngle = -114, kReleaseAngle = -35;  // a knob presses the stick between the two
    constexpr float kLeastWobbleAngle = 48, kWildestSpeed = 400;
    constexpr float kRattleSeconds = 0.075f;
    const float wobbleSpeed = wheelState == WheelState::Running ? kLoopSpeed : 280;
    const float knobAngle = AngleToNearestKnob();

    if (speed > wobbleSpeed) {
        sinHelper += kStepTime;
        // Brings the sine from -1..1 to 0..1, so the stick swings between 48 degrees and an upper
        // limit that grows with the speed.
        const float swing = (std::sin(Map(speed, wobbleSpeed, kWildestSpeed, 70, 80) * sinHelper) + 1) / 2;
        rotationStick = Lerp(kLeastWobbleAngle, Map(speed, wobbleSpeed, kWildestSpeed, 65, 75), swing);
    } else if (knobAngle > kTouchAngle && knobAngle < kReleaseAngle) {
        // One click for each knob: playing it clears `allowKnobSound`, which is set again once the
        // stick is free.
        if (speed < kLoopSpeed && allowKnobSound) PlayKnobSound();
        rotationStick =
            Map(knobAngle, kTouchAngle, kReleaseAngle, Map(speed, 0, 200, 0, 45), Map(speed, 0, wobbleSpeed, 60, 65));
    } else {
        rotationStick = std::max(rotationStick - Map(speed, 0, 250, 7.5f, 4.5f), 0.0f);
        allowKnobSound = true;
    }

    // Knobs are 30 degrees apart, so at 450 degrees/s they pass every 0.067 s; the rattle is held
    // to one sound in 0.075 s.
    if (speed >= wobbleSpeed && timeSinceLastKnobSound >= kRattleSeconds) PlayKnobSound();
    audioSourceKnob->pitch = Map(speed, 0, kLoopSpeed, 1, 1.025f);
    stick->SetLocalEulerAngles({0, 0, rotationStick});
}

void WheelOfFortune::PlayKnobSound() {
    audioSourceKnob->Play();
    timeSinceLastKnobSound = 0;
    allowKnobSound = false;
}

}  // namespace fw
