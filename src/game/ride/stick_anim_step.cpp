/*
 * Carries the rider's current action on by one physics step. Anim picks the step function from the
 * counters; with none set, the rider heads for runTo or takes a resting pose. The step functions
 * move pos3d, and when an animation has ended they clear its counter or start another action, so a
 * later step finds its way back to the idle branch. A built body and its animator are needed
 * throughout.
 */
#include "engine/animation/animator.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

using State = Stick::AnimationState;

// Speeds are metres a step.
constexpr float kWalkSpeed = 0.07f, kRunSpeed = 0.1f, kStumbleSpeed = 0.05f, kChearJumpSpeed = 0.025f;
constexpr float kSpeedInertia = 4;  // the old speed's weight against the wanted one
constexpr float kChearJumpSeconds = 0.8f;
constexpr float kArrivalDistance = 0.1f;  // m
constexpr float kStableSpeed = 1;         // m/s; below it the rider sits still
constexpr float kWaitUnitsPerSecond = 100;

constexpr float kFootHeight = 0.1f, kHeadRadius = 0.3f;  // m
constexpr float kGroundCorrection = 0.5f;                // of the error, each step

constexpr AnimatorName kDances[Stick::kDanceCount] = {"Dancing1", "Dancing2", "Dancing3"};

}  // namespace

void Stick::Anim() {
    // The order of these tests is the priority, with a crash above everything else.
    if (faint != 0) return StepCrash();
    if (trip > 0) return StepStumble();
    if (standup != 0) return StepStandUp();
    if (chearJump != 0) return StepChearJump();
    if (dance != 0) return StepDance();
    if (waitMs != 0) return StepWait();
    if (jump != 0) return StepJump();
    if (land != 0) return StepLanding();
    // A tutor action has no step of its own and lasts until another action clears the counter.
    if (tutor != 0) return;

    runDir = Normalized(ToRunTarget());
    if (const float distance = Length(ToRunTarget()); distance > kArrivalDistance && !dontMove)
        return StepTowardsTarget(distance);
    ChooseRestingPose();
    curSpeed = 0;
    // ChooseRestingPose can return without clearing any counter, so run is cleared here.
    run = 0;
}

float Stick::GroundError() const {
    // The head counts as well, less its radius, so that an upside-down rider is not sunk into the
    // ground.
    const float lowest =
        std::min({animatedCharacter->transformLeftFoot->Position().y,
                  animatedCharacter->transformRightFoot->Position().y, Head().Position().y - kHeadRadius});
    // Half the error is returned: a lowest point at 0.3 m gives -0.1, which moves the rider down
    // gradually instead of with a jolt.
    return (kFootHeight - lowest) * kGroundCorrection;
}

Vec2 Stick::ToRunTarget() const {
    return {runTo.x - pos3d.x, runTo.z - pos3d.z};
}

void Stick::StepAlongRunDir() {
    pos3d += Vec3{runDir.x, 0, runDir.y} * (curSpeed * Game::deltaTimeFactor());
}

void Stick::StepStumble() {
    // Moves before the speed is set, so the first step still uses the speed the rider had when
    // tripping.
    StepAlongRunDir();
    curSpeed = kStumbleSpeed;
    pos3d.y += GroundError();
    if (!IsAnimationRunning(State::Stumble)) trip = 0;
}

// The request was for StandUp, which is not the name of either state, so only the animator can tell.
void Stick::StepStandUp() {
    pos3d.y += GroundError();
    if (!IsAnimationRunning(kStandUpBack, false) && !IsAnimationRunning(kStandUpFront, false)) doStand();
}

void Stick::StepChearJump() {
    // Unlike the other moves on foot this one skips GroundError, which would pull the rider down
    // in mid-jump.
    if (timer <= kChearJumpSeconds) {
        curSpeed = kChearJumpSpeed;
        StepAlongRunDir();
    } else if (!IsAnimationRunning(State::ChearJump)) {
        doStand();
    }
}

void Stick::StepDance() {
    pos3d.y += GroundError();
    // Types outside 1 to 3 are clamped, which keeps the table index valid.
    const int number = Clamp(dance, 1, kDanceCount);
    const AnimatorName& state = kDances[number - 1];
    if (CanResetAnimation(state)) animator->SetInteger(NameOf(State::DanceAnimation), 0);
    if (IsAnimationRunning(state, false)) return;
    doStand();
    // The dances follow in a circle: 1, 2, 3, then 3 % 3 + 1 = 1 again.
    doDance(number % kDanceCount + 1);
}

void Stick::StepWait() {
    // The wait is measured in hundredths of a second, so a waitMs of 150 lasts 1.5 s.
    if (timer * kWaitUnitsPerSecond > float(waitMs)) waitMs = 0;
}

void Stick::StepJump() {
    // A risen jump, like a pump, is then held until another action clears it.
    if (jump == kJumpRising && !IsAnimationRunning(State::JumpUp)) jump = kJumpRisen;
}

void Stick::StepLanding() {
    if (!IsAnimationRunning(land == kHardLanding ? State::HardLanding : State::JumpLand)) doBikeSit(false);
}

void Stick::StepTowardsTarget(float distance) {
    pos3d.y += GroundError();
    const bool walks = dontRun && !dontWalk;
    const State gait = walks ? State::Walk : State::Run;
    // If the gait is not playing, the recorded state is changed so that the next request differs
    // from it.
    if (!IsAnimationRunning(gait)) animationState = State::Stand;
    SetAnimationState(gait);

    // A weighted mean smooths the speed. Running from rest with a factor of 1 gives 0.1 / 5 =
    // 0.02, then (0.1 + 0.08) / 5 = 0.036.
    curSpeed = ((walks ? kWalkSpeed : kRunSpeed) * speed + kSpeedInertia * curSpeed) / (kSpeedInertia + 1);
    StepAlongRunDir();
    // The distance was measured before the move, so a step longer than it has overshot; the rider
    // is put on the target, keeping its height.
    if (distance < curSpeed) pos3d = {runTo.x, pos3d.y, runTo.z};
    doRun();
}

void Stick::ChooseRestingPose() {
    if (!isRiding) return doStand();
    if (bike->inAir) return doBikeAir();
    // On the step after the bike lands no new pose is requested, so the last one stays.
    if (bike->inAirPrev) return;
    if (stretchLeg != kNoLeg) return doBikeStretchLegs();
    doBikeSit(bike->currentSpeed < kStableSpeed);
}

}  // namespace fw
