/*
 * Chooses an idle animation on entering a state machine, with a separate draw when the node's
 * Stick is sad.
 */
#include "game/ride/idle_state_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr int kDownhearted = 1, kSulking = 8, kSobbing = 9;
constexpr float kDownheartedChance = 0.25f;

int DrawSadIdle() {
    if (GameRandom().Chance(kDownheartedChance)) return kDownhearted;
    // The remaining 0.75 is split evenly, so 8 and 9 each come up with 0.375.
    return GameRandom().Chance(0.5f) ? kSulking : kSobbing;
}

}  // namespace

void IdleStateBehaviour::OnMachineEnter(Animator& animator) {
    const Stick* stick = animator.GetNode().Get<Stick>();
    animator.SetInteger(parameterName, stick && stick->isSad ? DrawSadIdle() : GameRandom().Int(0, int(states.size())));
}

}  // namespace fw
