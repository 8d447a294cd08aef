#pragma once

#include "engine/animation/animator_graph.h"

namespace fw {

/// On a menu animator's open state: runs the menu's two open hooks.
class GameEngineMenuAnimationBehaviourOpen final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    bool didOpen = false;
};

/// On its close state: runs the two close hooks.
class GameEngineMenuAnimationBehaviourClose final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;
};

}  // namespace fw
