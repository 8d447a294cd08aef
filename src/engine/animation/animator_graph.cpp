/*
 * Builds the graph that animators share, turning names into indices as it goes. Parameters, states
 * and channels are kept in lists that only grow, so an index stays valid once it is handed out.
 * Names are resolved when they are used, so whatever a call refers to must have been added before
 * it.
 */
#include "engine/animation/animator_graph.h"

#include <stdexcept>

#include <fmt/format.h>

namespace fw {
namespace {

// Returns the size of the list when nothing matches. Only hashes are compared, so two names with
// the same hash count as the same.
template <class List>
size_t Find(const List& list, AnimatorName name) {
    size_t index = 0;
    while (index < list.size() && list[index].hash != name.hash) ++index;
    return index;
}

[[noreturn]] void Refuse(std::string_view reason, AnimatorName name) {
    throw std::invalid_argument(fmt::format("AnimatorGraph: {} '{}'", reason, name.text));
}

}  // namespace

AnimatorGraph& AnimatorGraph::AddParameter(AnimatorName name, bool isTrigger) {
    if (Find(parameters, name) < parameters.size()) Refuse("repeated parameter", name);
    parameters.push_back({name.hash, isTrigger});
    return *this;
}

AnimatorGraph& AnimatorGraph::AddState(AnimatorName name, AnimationClip clip) {
    if (Find(states, name) < states.size()) Refuse("repeated state", name);
    State& state = states.emplace_back(State{std::string(name.text), name.hash, std::move(clip)});
    // Entry i is the channel of track i. Tracks of different states that drive the same channel
    // get the same index, and so share one binding in an animator.
    for (const AnimationTrack& track : state.clip.Tracks()) state.trackChannels.push_back(InternChannel(track.channel));
    return *this;
}

AnimatorGraph& AnimatorGraph::AddMachine(AnimatorName name, AnimatorName selector,
                                         const std::vector<std::string>& members) {
    if (members.empty()) Refuse("no states in the machine", name);
    std::vector<size_t> indices;
    for (const std::string& member : members) {
        indices.push_back(StateIndex(member));
        if (!states[indices.back()].members.empty()) Refuse("a machine inside the machine", name);
    }
    const size_t selectorIndex = ParameterIndex(selector);
    // Comes after the members and the selector are resolved, so a refused call leaves the graph as
    // it was.
    AddState(name);
    states.back().members = std::move(indices);
    states.back().selector = selectorIndex;
    return *this;
}

AnimatorGraph& AnimatorGraph::AddTransition(const TransitionDefinition& definition) {
    Transition transition{StateIndex(definition.to), {}, definition.exitTime, definition.fade, definition.restarts};
    for (const TransitionCondition& condition : definition.when)
        transition.when.push_back({ParameterIndex(condition.parameter), condition.value});

    if (definition.from == kAnyState) {
        anyStateTransitions.push_back(std::move(transition));
        return *this;
    }
    const size_t from = StateIndex(definition.from);
    // A transition from a machine is copied to the machine and each of its members, so an animator
    // need only look at its current state's own list.
    for (size_t state = 0; state < states.size(); ++state)
        if (IsWithin(state, from)) states[state].transitions.push_back(transition);
    return *this;
}

AnimatorGraph& AnimatorGraph::AddBehaviourMaker(AnimatorName stateOrMachine, BehaviourMaker maker) {
    // The size before the push is the index that the new maker gets. An unknown name throws first,
    // before anything is stored.
    states[StateIndex(stateOrMachine)].behaviours.push_back(behaviourMakers.size());
    behaviourMakers.push_back(std::move(maker));
    return *this;
}

std::vector<std::string> AnimatorGraph::StateNames() const {
    std::vector<std::string> names;
    // Machines are left out, as an animator never stays in one.
    for (const State& state : states)
        if (state.members.empty()) names.push_back(state.name);
    return names;
}

size_t AnimatorGraph::InternChannel(const AnimationChannel& channel) {
    const size_t index = size_t(std::find(channels.begin(), channels.end(), channel) - channels.begin());
    if (index == channels.size()) channels.push_back(channel);
    return index;
}

size_t AnimatorGraph::ParameterIndex(AnimatorName name) const {
    const size_t index = Find(parameters, name);
    if (index == parameters.size()) Refuse("unknown parameter", name);
    return index;
}

size_t AnimatorGraph::StateIndex(AnimatorName name) const {
    const size_t index = Find(states, name);
    if (index == states.size()) Refuse("unknown state", name);
    return index;
}

// One level is enough, because AddMachine refuses a machine as a member. For a plain state this is
// mere equality.
bool AnimatorGraph::IsWithin(size_t state, size_t stateOrMachine) const {
    const std::vector<size_t>& members = states[stateOrMachine].members;
    return state == stateOrMachine || std::find(members.begin(), members.end(), state) != members.end();
}

}  // namespace fw
