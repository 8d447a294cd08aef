/*
 * Starts the rider's actions. A start clears the shared counters, sets the counter of the new
 * action if it has one, and usually requests an animation; Anim later reads the counters to carry
 * the action on. Clearing first is what keeps two actions from running at once. The riding poses
 * are refused while faint is non-zero, but doStand and the tutor actions are not and so clear
 * faint too.
 */
#include "engine/scene/node.h"
#include "game/race/game.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

using State = Stick::AnimationState;

constexpr float kTurnStepOnFoot = 10;  // degrees a step
constexpr float kGruntPauseSeconds = 1;
constexpr float kGruntNearDistance = 15;  // m
constexpr float kStumbleDistance = 2;     // m
constexpr int kTutorSuccessCount = 4;

}  // namespace

void Stick::ClearCounters() {
    run = faint = standup = chearJump = dance = trip = waitMs = chear = jump = land = trick = tutor = 0;
}

void Stick::BeginAction() {
    resetStats(true);
}

void Stick::resetStats(bool resetTimer) {
    ClearCounters();
    if (resetTimer) timer = 0;
}

void Stick::doRiding() {
    doBikeSit(true);
    // Set even if faint made doBikeSit refuse the pose.
    isRiding = true;
}

void Stick::doBikeSit(bool stable) {
    if (faint != 0) return;
    // Leaves the timer alone, unlike BeginRidingPose, so repeated calls from ChooseRestingPose do
    // not restart it here.
    ClearCounters();
    SetAnimationState(stable ? State::BikeSitStable : State::BikeSit);
}

void Stick::BeginRidingPose(AnimationState state) {
    if (faint != 0) return;
    BeginAction();
    SetAnimationState(state);
}

void Stick::doBikeAir() {
    BeginRidingPose(State::BikeAir);
}

void Stick::doBikeStretchLegs() {
    BeginRidingPose(State::BikeStretchLegs);
}

void Stick::doJumpAir() {
    BeginRidingPose(State::JumpAir);
}

void Stick::doPump() {
    if (jump == kPumping || faint != 0) return;
    BeginRidingPose(State::JumpDown);
    // Must follow BeginRidingPose, which clears every counter.
    jump = kPumping;
    // The sound needs more than a second since the last one, so a pump after 0.8 s is silent and
    // does not restart that timer.
    if (isGirl || timerLastPump <= kGruntPauseSeconds) return;
    Game::PlayRecordableAudioClip(audioClipPump, GetNode().Position(), 1, kGruntNearDistance);
    timerLastPump = 0;
}

void Stick::doJumpUp() {
    if (jump == kJumpRising || faint != 0) return;
    BeginRidingPose(State::JumpUp);
    jump = kJumpRising;
}

void Stick::doJumpLand(bool hardLanding) {
    // The first landing wins: a soft one is not raised to a hard one, nor the reverse, until land
    // is cleared.
    if (land != 0 || faint != 0) return;
    BeginRidingPose(hardLanding ? State::HardLanding : State::JumpLand);
    land = hardLanding ? kHardLanding : kLanding;
}

void Stick::doStand() {
    isRiding = false;
    BeginAction();
    rot3dspeed = kTurnStepOnFoot;
    SetAnimationState(State::Stand);
}

void Stick::doRun() {
    // StepTowardsTarget calls this on every step, and the test of run keeps the timer from being
    // reset each time.
    if (faint != 0 || run != 0) return;
    BeginAction();
    run = 1;
    rot3dspeed = kTurnStepOnFoot;
}

bool Stick::canRun() const {
    return faint == 0 && standup == 0 && chearJump == 0 && trip == 0 && active;
}

void Stick::doChearJump() {
    if (!canRun()) return;
    BeginAction();
    chearJump = 1;
    // Only the wanted heading turns at random; the movement still goes towards runTo.
    rot3d += float(Game::rnd(-180, 180));
    rot3dspeed = kTurnStepOnFoot;
    runDir = Normalized(ToRunTarget());
    SetAnimationState(State::ChearJump);
}

void Stick::doChear(int type) {
    if (type == 0)
        doChearJump();
    else
        doDance(type);
}

void Stick::doDance(int type) {
    // A running dance must be cleared before another can start, which is why StepDance calls
    // doStand first.
    if (dance != 0) return;
    BeginAction();
    dance = type;
    SetAnimationState(State::DanceAnimation, type);
}

void Stick::doTrip(bool /*randomType*/) {
    if (trip > 0) return;
    BeginAction();
    trip = 1;
    // The y of runDir holds z. At x = 5 with runDir (1, 0), the target is x = 3, so the new runDir
    // points backwards.
    runTo = {pos3d.x - kStumbleDistance * runDir.x, 0, pos3d.z - kStumbleDistance * runDir.y};
    runDir = Normalized(ToRunTarget());
    SetAnimationState(State::Stumble);
}

void Stick::doTutorTalkAndIdle() {
    BeginAction();
    tutor = kTutorTalking;
    // With the last request forgotten, TutorIdle differs from the recorded state even on a repeat.
    animationState = State::Unknown;
    SetAnimationState(State::TutorIdle);
}

void Stick::doTutorSuccess(int success) {
    BeginAction();
    tutor = kTutorPleased;
    animationState = State::Unknown;
    // Relies on the four success states being consecutive: 3 gives TutorSuccess3. Other values
    // start the action without requesting an animation.
    if (success >= 1 && success <= kTutorSuccessCount)
        SetAnimationState(State(int(State::TutorSuccess1) + success - 1));
}

void Stick::doTutorDisappointed() {
    BeginAction();
    tutor = kTutorDisappointed;
    SetAnimationState(State::TutorDisappointed);
}

}  // namespace fw
