/*
 * Plays a shared state graph on a node: each tick takes transitions, advances the clocks, writes
 * the pose, then calls events and behaviours. The updater drives this in the Animate phase, while
 * Play and CrossFade only record the new state through MoveTo and raise `redirected`. A callback
 * may do the same or stop the animator, so the steps check IsUndisturbed and leave the rest to a
 * later tick. States that were left wait in `pendingExits`, whose exits are delivered before the
 * new state is entered.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

/// Keeps a clip that is a whole number of ticks long from taking one more through rounding.
constexpr float kEndToleranceSeconds = 1e-5f;

}  // namespace

/// A disabled animator hears nothing of its node's deactivation, so a companion that is always enabled listens.
class Animator::DeactivationWatch : public Component {
public:
    explicit DeactivationWatch(Animator& animator) : animator(animator) {}

private:
    void OnDisable() override {
        if (animator) animator->ResetToDefault();
    }

    // A handle, because the animator may be gone before its companion is disabled.
    Handle<Animator> animator;
};

/// Updates the running animators, in the order in which they began to run.
class Animator::Updater : public System {
public:
    void Add(Animator& animator) {
        if (!std::exchange(animator.isListed, true)) animators.emplace_back(animator);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animate) return;
        // Callbacks may add animators, whose turn comes in the next tick.
        for (size_t i = 0, count = animators.size(); i < count; ++i) {
            Animator* animator = animators[i];
            if (animator && animator->IsRunning()) Guarded("animator", [&] { animator->Update(); });
        }
        // Removal waits until the loop is over, so that the indices stay valid. Clearing
        // `isListed` lets a later OnEnable add the animator again, at the end; one that is stopped
        // and restarted between two runs keeps its place.
        std::erase_if(animators, [](const Handle<Animator>& animator) {
            if (animator) animator->isListed = animator->IsRunning();
            return !animator || !animator->isListed;
        });
    }

private:
    std::vector<Handle<Animator>> animators;
};

Animator::Animator(std::shared_ptr<const AnimatorGraph> sharedGraph) {
    SetGraph(std::move(sharedGraph));
}

void Animator::OnCreate() {
    GetNode().Add<DeactivationWatch>(*this);
}

void Animator::OnEnable() {
    Service<Updater>().Add(*this);
}

void Animator::OnDisable() {
    rig.Relax();
}

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> sharedGraph) {
    // Thrown before anything changes, so the old graph stays in use. A graph needs at least one
    // state because a fresh Visit points at state 0.
    if (sharedGraph && sharedGraph->states.empty()) throw std::invalid_argument("Animator: the graph has no states");
    graph = std::move(sharedGraph);
    parameters.assign(graph ? graph->parameters.size() : 0, 0);
    bindings.assign(graph ? graph->channels.size() : 0, {});
    behaviours.clear();
    if (graph)
        for (const auto& make : graph->behaviourMakers) behaviours.push_back(make());
    Rebind();
    ResetToDefault();
}

void Animator::SetAvatar(std::shared_ptr<const Avatar> skeleton) {
    avatar = std::move(skeleton);
    Rebind();
}

void Animator::Rebind() {
    isBound = false;
}

// The fresh visit is not yet entered, so the default state's OnStateEnter runs in the next update.
// Raising `redirected` makes an update that is under way give up the rest of its tick.
void Animator::ResetToDefault() {
    std::fill(parameters.begin(), parameters.end(), 0);
    visit = {};
    fade.reset();
    pendingExits.clear();
    redirected = true;
}

int Animator::GetInteger(AnimatorName name) const {
    return graph ? parameters[graph->ParameterIndex(name)] : 0;
}

void Animator::SetInteger(AnimatorName name, int value) {
    if (graph) parameters[graph->ParameterIndex(name)] = value;
}

void Animator::Play(AnimatorName state, float normalizedTime) {
    if (!graph) return;
    MoveTo(PlayableState(state), 0);
    // Must follow MoveTo, which starts a new visit at time 0. Half of a 2 s clip gives 1 s; a
    // negative time counts as 0.
    visit.time = std::max(normalizedTime, 0.0f) * graph->states[visit.state].clip.Length();
    redirected = true;
}

void Animator::CrossFade(AnimatorName state, float duration) {
    if (!graph) return;
    const size_t target = PlayableState(state);
    // During a fade `visit` is already the target, so this covers both being there and being on
    // the way. Fading back to the source is still possible.
    if (target == visit.state) return;
    MoveTo(target, duration);
    redirected = true;
}

size_t Animator::PlayableState(AnimatorName state) const {
    const size_t index = graph->StateIndex(state);
    if (!graph->states[index].members.empty())
        throw std::invalid_argument("Animator: only a transition can enter the machine " + graph->states[index].name);
    return index;
}

AnimatorStateInfo Animator::CurrentState() const {
    return graph ? InfoOf(fade ? fade->source : visit) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::InfoOf(const Visit& stay) const {
    const AnimatorGraph::State& state = graph->states[stay.state];
    return {state.hash, float(stay.time / state.clip.Length())};
}

void Animator::Update() {
    if (!graph) return;
    const auto keptAlive = graph;  // a callback may replace it
    // Requests made between ticks are already recorded in `visit` and `fade`. From here on the
    // flag reports only what this tick's callbacks do.
    redirected = false;

    if (const Transition* requested = FindRequestedTransition()) Take(*requested);
    DeliverExitsAndEnter();
    if (!IsUndisturbed()) return;

    const double before = visit.time;
    Advance(std::max(speed, 0.0f) * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
    WritePose();
    CallEvents(before, visit.time);
    CallBehaviours(visit.state, [&](StateBehaviour& behaviour) { behaviour.OnStateUpdate(*this, InfoOf(visit)); });
    if (!IsUndisturbed()) return;

    // Checked after the clock has moved, so a clip that ends in this tick hands over in this tick.
    // The new state's first pose is written in the next one.
    if (const Transition* timed = FindTimedTransition()) Take(*timed);
    DeliverExitsAndEnter();
}

bool Animator::Holds(const Transition& transition) const {
    for (const auto& condition : transition.when)
        if (parameters[condition.parameter] != condition.value) return false;
    return !transition.exitTime || InfoOf(visit).normalizedTime >= *transition.exitTime;
}

void Animator::Consume(const Transition& transition) {
    for (const auto& condition : transition.when)
        if (graph->parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0;
}

const Animator::Transition* Animator::FindRequestedTransition() {
    for (const Transition& transition : graph->anyStateTransitions) {
        if (!Holds(transition)) continue;
        if (transition.restarts) return &transition;
        if (graph->IsWithin(visit.state, transition.to))
            Consume(transition);
        else if (!fade || fade->source.state != transition.to)
            return &transition;
    }
    // Those with an exit time are left to FindTimedTransition, after the clock has advanced.
    for (const Transition& transition : graph->states[visit.state].transitions)
        if (!transition.exitTime && Holds(transition)) return &transition;
    return nullptr;
}

const Animator::Transition* Animator::FindTimedTransition() const {
    for (const Transition& transition : graph->states[visit.state].transitions)
        if (transition.exitTime && Holds(transition)) return &transition;
    return nullptr;
}

void Animator::Take(const Transition& transition) {
    // Comes before OnMachineEnter, so that a trigger set in there survives for a later transition.
    Consume(transition);
    const size_t target = graph->states[transition.to].members.empty() ? transition.to : ChooseMember(transition.to);
    if (!redirected) MoveTo(target, transition.fade);
}

size_t Animator::ChooseMember(size_t machine) {
    CallBehaviours(machine, [&](StateBehaviour& behaviour) { behaviour.OnMachineEnter(*this); });
    // The callback may have replaced the graph, so `machine` must not be looked up again. Take
    // ignores the value returned here.
    if (redirected) return visit.state;
    const AnimatorGraph::State& state = graph->states[machine];
    // With three members a selector of 7 picks the last and -1 the first.
    return state.members[size_t(Clamp(parameters[state.selector], 0, int(state.members.size()) - 1))];
}

// Leaves the current state by fade or by cut. If A is fading to B when a fade to C begins, A's
// exit is queued at once, B becomes the new source, and its exit waits until that fade ends. A
// state that was never entered gets no exit.
void Animator::MoveTo(size_t state, float fadeDuration) {
    const bool interrupts = fade.has_value();
    if (interrupts) EndFade();
    if (fadeDuration > 0) {
        fade = Fade{visit, interrupts, fadeDuration};
        // The last written values may themselves be a mix of two states, so starting from them
        // avoids a jump.
        for (Binding& binding : bindings) binding.fadeFrom = binding.value;
    } else if (visit.entered) {
        pendingExits.push_back(visit);
    }
    visit = {state};
}

void Animator::EndFade() {
    if (fade->source.entered) pendingExits.push_back(fade->source);
    fade.reset();
}

void Animator::Advance(float seconds) {
    const float length = graph->states[visit.state].clip.Length();
    visit.time += seconds;
    // A 1 s clip at 0.999995 s counts as finished, so an exit time of 1 holds and an event at the
    // end fires without another tick.
    if (visit.time < length && visit.time > length - kEndToleranceSeconds) visit.time = length;

    if (!fade) return;
    fade->source.time += seconds;
    fade->elapsed += seconds;
    if (fade->elapsed > fade->duration - kEndToleranceSeconds) EndFade();
}

void Animator::DeliverExitsAndEnter() {
    while (!pendingExits.empty() && IsUndisturbed()) {
        const Visit left = pendingExits.front();
        // Removed before the call, because the callback may queue further exits or clear the list.
        pendingExits.erase(pendingExits.begin());
        CallBehaviours(left.state, [&](StateBehaviour& behaviour) { behaviour.OnStateExit(*this, InfoOf(left)); });
    }
    if (visit.entered || !IsUndisturbed()) return;
    // Set before the call, so that if OnStateEnter moves on at once, this state still gets its
    // exit.
    visit.entered = true;
    CallBehaviours(visit.state, [&](StateBehaviour& behaviour) { behaviour.OnStateEnter(*this, InfoOf(visit)); });
}

template <class Call>
void Animator::CallBehaviours(size_t state, Call call) {
    if (!IsUndisturbed()) return;
    for (const size_t index : graph->states[state].behaviours) {
        // Shares ownership during the call, since the callback may set another graph and thereby
        // clear `behaviours`.
        const auto behaviour = behaviours[index];
        call(*behaviour);
        if (!IsUndisturbed()) return;
    }
}

// An event is due in [from, to), so one at time 0 fires in the first tick; one at the very end, as that is reached.
void Animator::CallEvents(double from, double to) {
    if (!IsUndisturbed()) return;
    const AnimationClip& clip = graph->states[visit.state].clip;
    if (clip.Events().empty()) return;

    // A tick may span the seam of a loop. In a 1 s loop going from 0.9 to 1.1, cycles 0 and 1 are
    // searched, and an event at 0.05 is due at 1.05. Without looping only cycle 0 counts, so
    // nothing repeats.
    const int firstCycle = clip.Loops() ? FloorToInt(from / clip.Length()) : 0;
    const int lastCycle = clip.Loops() ? FloorToInt(to / clip.Length()) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : clip.Events()) {
            const double time = double(cycle) * clip.Length() + event.time;
            const bool isDue = event.time < clip.Length() ? from <= time && time < to : from < time && time <= to;
            if (isDue && IsUndisturbed()) event.call(GetNode());
        }
    }
}

}  // namespace fw
