#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_name.h"
#include "engine/animation/clip.h"

namespace fw {

class Animator;

/// Where an animator stands in one state.
struct AnimatorStateInfo {
    uint32_t nameHash = 0;
    float normalizedTime = 0;  // in lengths of the clip; it goes on past 1, looping or not

    bool IsName(AnimatorName name) const { return nameHash == name.hash; }
};

/// Code attached to a state or to a machine. Every animator has its own instance. It is only ever called from the
/// animator's update, and may do anything to the animator and its node, including destroying them.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// When the transition into the state begins, before its first values are written.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// Each tick after the values are written, until a transition out of the state begins.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    /// When the transition out of the state ends.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
    /// Before the machine reads its selector.
    virtual void OnMachineEnter(Animator&) {}
};

struct TransitionCondition {
    std::string parameter;
    int value = 1;
};

/// A bool that is true, or a trigger that is set.
inline TransitionCondition IsTrue(std::string parameter) {
    return {std::move(parameter), 1};
}
inline TransitionCondition IsFalse(std::string parameter) {
    return {std::move(parameter), 0};
}
inline TransitionCondition Equals(std::string parameter, int value) {
    return {std::move(parameter), value};
}

/// The `from` of a transition that may be taken from everywhere.
inline constexpr const char* kAnyState = "";

struct TransitionDefinition {
    std::string from;                       // a state, a machine (each of its states) or kAnyState
    std::string to;                         // a state or a machine
    std::vector<TransitionCondition> when;  // all must hold; taking the transition consumes their triggers
    std::optional<float> exitTime;          // not before this normalized time
    float fade = 0;                         // s
    /// From any state only. Without it a request for where the animator already is, or is fading to, is consumed and
    /// changes nothing; one for the state that it is fading out of waits for the fade to end.
    bool restarts = false;
};

/// The states, transitions and parameters that any number of animators share. Add parameters and states before what
/// names them; an unknown or repeated name throws.
///
///     auto graph = std::make_shared<AnimatorGraph>();
///     graph->AddTrigger("Flare").AddState("Idle").AddState("Flaring", flareClip);
///     graph->AddTransition({.from = "Idle", .to = "Flaring", .when = {IsTrue("Flare")}});
///     graph->AddTransition({.from = "Flaring", .to = "Idle", .exitTime = 1});
class AnimatorGraph {
public:
    // Parameters begin as false and 0.
    AnimatorGraph& AddBool(AnimatorName name) { return AddParameter(name, false); }
    AnimatorGraph& AddInteger(AnimatorName name) { return AddParameter(name, false); }
    AnimatorGraph& AddTrigger(AnimatorName name) { return AddParameter(name, true); }

    /// The first state is the default. A state leaves alone whatever its clip has no track for.
    AnimatorGraph& AddState(AnimatorName name, AnimationClip clip = AnimationClip());
    /// A group of states. Entering it picks the member that the integer parameter `selector` indexes, clamped.
    AnimatorGraph& AddMachine(AnimatorName name, AnimatorName selector, const std::vector<std::string>& members);
    /// At most one is taken on parameters per tick: those from any state come first, then the order of adding decides.
    AnimatorGraph& AddTransition(const TransitionDefinition& definition);

    /// Gives every animator a T, made from these arguments, on that state or machine.
    template <class T, class... Args>
    AnimatorGraph& AddBehaviour(AnimatorName stateOrMachine, Args... args) {
        return AddBehaviourMaker(stateOrMachine, [=] { return std::make_unique<T>(args...); });
    }

    /// The names of the states, in the order of adding.
    std::vector<std::string> StateNames() const;
    const AnimationClip& ClipOf(AnimatorName state) const { return states[StateIndex(state)].clip; }

private:
    friend class Animator;

    using BehaviourMaker = std::function<std::unique_ptr<StateBehaviour>()>;

    struct Parameter {
        uint32_t hash;
        bool isTrigger;
    };
    struct Condition {
        size_t parameter;
        int value;
    };
    struct Transition {
        size_t to;
        std::vector<Condition> when;
        std::optional<float> exitTime;
        float fade;
        bool restarts;
    };
    /// A machine is a state with members.
    struct State {
        std::string name;
        uint32_t hash = 0;
        AnimationClip clip;
        std::vector<size_t> trackChannels;  // by track of the clip
        std::vector<Transition> transitions;
        std::vector<size_t> behaviours;  // into behaviourMakers
        std::vector<size_t> members;
        size_t selector = 0;
    };

    AnimatorGraph& AddParameter(AnimatorName name, bool isTrigger);
    AnimatorGraph& AddBehaviourMaker(AnimatorName stateOrMachine, BehaviourMaker maker);
    size_t InternChannel(const AnimationChannel& channel);
    size_t ParameterIndex(AnimatorName name) const;
    size_t StateIndex(AnimatorName name) const;
    /// Whether `state` is `stateOrMachine` or one of its members.
    bool IsWithin(size_t state, size_t stateOrMachine) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    std::vector<AnimationChannel> channels;
    std::vector<BehaviourMaker> behaviourMakers;
};

}  // namespace fw
