/*
 * Translates the rider's animation states into names the animator understands, and answers whether
 * an animation is running. SetAnimationState records the requested state, withdraws the triggers
 * left over from earlier requests and then fires the new one. The queries compare that recorded
 * state with what the animator reports, since the animator lags behind a request. Taunts and tutor
 * gestures are recognised by name alone and leave the recorded state untouched.
 */
#include <span>

#include "engine/animation/animator.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

using State = Stick::AnimationState;

/// The animator takes a moment to follow a request.
constexpr float kGraceSeconds = 0.3f;

constexpr AnimatorName kUnknownName = "Unknown";
/// From DanceAnimation on, in the order of the states.
constexpr AnimatorName kStateNames[] = {
    "DanceAnimation",    "StandUp",   "None",          "Stand",         "Run",           "Walk",
    "Stumble",           "ChearJump", "BikeSit",       "BikeSitStable", "BikeAir",       "BikeStretchLegs",
    "JumpDown",          "JumpUp",    "JumpLand",      "JumpAir",       "TrickBackflip", "TrickFrontflip",
    "HardLanding",       "TutorIdle", "TutorSuccess1", "TutorSuccess2", "TutorSuccess3", "TutorSuccess4",
    "TutorDisappointed", "End"};
// Catches a state added without its name, or the reverse. It compares lengths, so two swapped
// names would still compile.
static_assert(std::size(kStateNames) == int(State::End) - int(State::DanceAnimation) + 1);

constexpr AnimatorName kTaunts[Stick::kTauntCount] = {"Taunt 1",  "Taunt 2",  "Taunt 3",  "Taunt 4",  "Taunt 5",
                                                      "Taunt 6",  "Taunt 7",  "Taunt 8",  "Taunt 9",  "Taunt 10",
                                                      "Taunt 11", "Taunt 12", "Taunt 13", "Taunt 14", "Taunt 15",
                                                      "Taunt 16", "Taunt 17", "Taunt 18", "Taunt 19", "Taunt 20"};
constexpr AnimatorName kTutorGestures[] = {"TutorTalking",  "TutorDisappointed", "TutorIdle1",    "TutorIdle2",
                                           "TutorIdle3",    "TutorIdle4",        "TutorIdle5",    "TutorIdle6",
                                           "TutorSuccess1", "TutorSuccess2",     "TutorSuccess3", "TutorSuccess4",
                                           "TutorSuccess5"};

// Looks at the animator's current state, read once for the whole list. Without an animator the
// answer is false.
bool IsInOneOf(const Animator* animator, std::span<const AnimatorName> states) {
    if (!animator) return false;
    const AnimatorStateInfo current = animator->CurrentState();
    return std::any_of(states.begin(), states.end(), [&](const AnimatorName& state) { return current.IsName(state); });
}

}  // namespace

// The table starts at DanceAnimation, so the index is the distance from it: DanceAnimation gives 0
// and End the last entry. A state outside that range, such as the Unknown that Reset stores, would
// index out of bounds and gets the fallback name instead.
const AnimatorName& Stick::NameOf(AnimationState state) {
    const bool isListed = state >= State::DanceAnimation && state <= State::End;
    return isListed ? kStateNames[int(state) - int(State::DanceAnimation)] : kUnknownName;
}

// Repeating the recorded state does nothing, so calling this every frame does not fire the trigger
// again. Without an animator the state is not recorded either.
void Stick::SetAnimationState(AnimationState newState, int param) {
    if (newState == animationState || !animator) return;
    animationState = newState;
    resetTriggers();

    if (newState == State::DanceAnimation) {
        // A dance is chosen by an integer parameter, not a trigger. Any other new state sets it
        // back to 0 through resetTriggers.
        animator->SetInteger(NameOf(newState), param);
    } else if (newState == State::StandUp) {
        const AnimatorName name = param == 1 ? kStandUpBack : kStandUpFront;
        animator->SetTrigger(name);
        // Play enters the state directly, besides the trigger. doStandUp passes 1 for a rider
        // lying on the back.
        animator->Play(name);
    } else if (animator->IsInTransition() && (newState == State::JumpLand || newState == State::HardLanding)) {
        // A landing that comes during a transition is played directly instead of through its
        // trigger.
        animator->Play(NameOf(newState));
    } else {
        animator->SetTrigger(NameOf(newState));
    }
}

void Stick::resetTriggers() {
    if (!animator) return;
    // Starts at Stand, so DanceAnimation, StandUp and None are left out, and stops before End.
    for (int state = int(State::Stand); state < int(State::End); ++state) animator->ResetTrigger(NameOf(State(state)));
    animator->SetInteger(NameOf(State::DanceAnimation), 0);
}

void Stick::doTaunt(int taunt) {
    if (!animator) return;
    animator->SetInteger("TauntAnimation", taunt);
    animator->SetTrigger("Taunt");
}

bool Stick::IsAnimationRunning(AnimationState state) const {
    return IsAnimationRunning(NameOf(state), true);
}

// With the check, a settled animator must have been asked for this very animation. After that, the
// grace time answers true whatever the animator says: at timer 0.1 the request counts as running,
// from 0.3 on the animator has to be in the state.
bool Stick::IsAnimationRunning(AnimatorName anim, bool checkAnimationState) const {
    if (!animator) return false;
    if (checkAnimationState && !animator->IsInTransition() && getHash(NameOf(animationState)) != getHash(anim))
        return false;
    return timer < kGraceSeconds || animator->IsInState(anim);
}

// Stricter than IsAnimationRunning: no grace time, and a transition in progress gives false.
bool Stick::CanResetAnimation(AnimatorName anim) const {
    return animator && !animator->IsInTransition() && animator->IsInState(anim);
}

bool Stick::IsTauntRunning() const {
    return IsInOneOf(animator, kTaunts);
}

bool Stick::IsTutorRunning() const {
    return IsInOneOf(animator, kTutorGestures);
}

}  // namespace fw
