#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/scene/component.h"

namespace fw {

/// Runs an AnimatorGraph on its node's subtree, once a tick between the updates and the late updates, whether or not
/// anything is drawn.
///
/// No call into it runs a behaviour or an event, or writes a value: all that happens in its next update.
/// Disabling it freezes state, parameters and values. Deactivating its node is ResetToDefault().
/// A name that the graph does not have throws; without a graph every call does nothing.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> sharedGraph = nullptr);

    float speed = 1;            // not below 0
    bool unscaledTime = false;  // keeps running at time scale 0
    /// Asked for this tick's goals after the clips have posed the skeleton. Every weight begins at 0.
    std::function<void(IkGoals&)> onInverseKinematics;

    const std::shared_ptr<const AnimatorGraph>& Graph() const { return graph; }
    /// Starts over in the new graph's default state.
    void SetGraph(std::shared_ptr<const AnimatorGraph> sharedGraph);
    void SetAvatar(std::shared_ptr<const Avatar> skeleton);
    /// Looks the animated nodes up anew, after the subtree has changed. State and parameters stay.
    void Rebind();
    /// Back to the start of the default state with all parameters cleared. No exit behaviour runs.
    void ResetToDefault();

    // A parameter reads back at once.
    bool GetBool(AnimatorName name) const { return GetInteger(name) != 0; }
    void SetBool(AnimatorName name, bool value) { SetInteger(name, value); }
    int GetInteger(AnimatorName name) const;
    void SetInteger(AnimatorName name, int value);
    /// A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(AnimatorName name) { SetInteger(name, 1); }
    void ResetTrigger(AnimatorName name) { SetInteger(name, 0); }

    /// Makes the state current at once, also when it already is.
    void Play(AnimatorName state, float normalizedTime = 0);
    /// Fades to the state over that many seconds, unless the animator is in it or on its way there.
    void CrossFade(AnimatorName state, float duration);

    /// During a cross-fade this is still the state being left.
    AnimatorStateInfo CurrentState() const;
    bool IsInState(AnimatorName state) const { return CurrentState().IsName(state); }
    bool IsInTransition() const { return fade.has_value(); }

private:
    class DeactivationWatch;
    class Updater;

    using Transition = AnimatorGraph::Transition;

    /// One stay in a state.
    struct Visit {
        size_t state = 0;
        double time = 0;  // s
        bool entered = false;
    };
    struct Fade {
        Visit source;
        bool sourceIsFrozen = false;  // it was itself a blend, which `fadeFrom` keeps
        float duration = 0;
        float elapsed = 0;
    };
    /// What one channel of the graph drives here.
    struct Binding {
        Handle<Node> node;
        Handle<Component> component;
        std::optional<Vec4> value;     // the last one written
        std::optional<Vec4> fadeFrom;  // what the running cross-fade blends from
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Update();
    /// False once a callback has stopped the animator or sent it elsewhere.
    bool IsUndisturbed() const { return IsRunning() && !redirected; }
    bool Holds(const Transition& transition) const;
    void Consume(const Transition& transition);
    const Transition* FindRequestedTransition();
    const Transition* FindTimedTransition() const;
    void Take(const Transition& transition);
    size_t ChooseMember(size_t machine);
    size_t PlayableState(AnimatorName state) const;
    void MoveTo(size_t state, float fadeDuration);
    void EndFade();
    void Advance(float seconds);
    void DeliverExitsAndEnter();
    template <class Call>
    void CallBehaviours(size_t state, Call call);
    void CallEvents(double from, double to);
    AnimatorStateInfo InfoOf(const Visit& stay) const;

    void BindChannels();
    void WritePose();
    void Write(size_t channel, Vec4 value);
    float ClipTime(const Visit& stay) const;

    std::shared_ptr<const AnimatorGraph> graph;
    std::shared_ptr<const Avatar> avatar;
    std::vector<int> parameters;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<Binding> bindings;
    IkRig rig;

    Visit visit;  // of the newest state: during a cross-fade, its target
    std::optional<Fade> fade;
    std::vector<Visit> pendingExits;
    bool isBound = false;
    bool isListed = false;
    bool redirected = false;
};

}  // namespace fw
