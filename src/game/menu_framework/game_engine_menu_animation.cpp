/*
 * Translates animator states into menu hooks. Entering the open state begins the opening and its
 * first complete play ends it; entering and leaving the close state begin and end the closing. The
 * menu must sit on the animator's node.
 */
#include "game/menu_framework/game_engine_menu_animation.h"

#include "engine/animation/animator.h"
#include "game/menu_framework/game_engine_menu.h"

namespace fw {
namespace {

GameEngineMenu& MenuOf(const Animator& animator) {
    return animator.GetNode().Require<GameEngineMenu>();
}

}  // namespace

void GameEngineMenuAnimationBehaviourOpen::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    didOpen = false;
    animator.SetBool("DidOpen", false);
    MenuOf(animator).RunOnMenuOpen();
}

void GameEngineMenuAnimationBehaviourOpen::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // Updates go on after the animation has reached 1, so didOpen limits the opened hook to one
    // run per entry.
    if (state.normalizedTime < 1 || didOpen) return;
    didOpen = true;
    animator.SetBool("DidOpen", true);
    MenuOf(animator).RunOnMenuOpened();
}

void GameEngineMenuAnimationBehaviourClose::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    MenuOf(animator).RunOnMenuClose();
}

void GameEngineMenuAnimationBehaviourClose::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    MenuOf(animator).RunOnMenuClosed();
}

}  // namespace fw
