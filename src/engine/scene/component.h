#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/game_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

namespace fw {

class Collider;
class Node;
struct Contact;

/// The hooks that run in passes over the whole scene.
enum class Hook { Start, PhysicsStep, Update, LateUpdate, BeforeDraw };

/// A piece of behaviour or data on a node. Made by Node::Add, which is also where it learns its node: a constructor
/// only sets fields. Until its tree is attached to the scene no hook runs, so a builder may wire it in any order.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *ownNode; }

    /// The component's own switch. A disabled one gets no start, step or update, but keeps its timers and routines.
    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene: the time between OnEnable and OnDisable.
    bool IsRunning() const { return runningNow; }

    /// Removes this component alone at the end of the tick, or after `delay` scaled seconds.
    void DestroyComponent(float delay = 0);
    /// Runs the start hook now unless it has run, for a caller that cannot wait for it.
    void EnsureStarted();

    /// Timers count scaled time, go on while the node is inactive, and never fire in the tick that set them. A delay
    /// of 0 fires in the next tick even at time scale 0. Several may share a name.
    void After(std::string_view name, float delay, std::function<void()> callback);
    /// Throws unless the period is positive.
    void Every(std::string_view name, float firstDelay, float period, std::function<void()> callback);
    bool HasTimer(std::string_view name) const;
    void CancelTimer(std::string_view name);
    void CancelAllTimers();

    /// Runs the routine up to its first wait. It stops when the node is deactivated, and does not start on an
    /// inactive one.
    void StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Replaces this component's tween of that name. Tweens go on while the node is inactive.
    void StartTween(std::string_view name, Tween tween);
    bool HasTween(std::string_view name) const;
    void StopTween(std::string_view name);

    // Sent by the physics world to the components of both sides.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    /// Once, inside the call that first makes the node active in the scene, even while disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while running, before the first step or update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Just before a frame is drawn, and only then: for poses that nothing but the picture reads. It must not change
    /// the game, which runs the same whether it is drawn or not.
    virtual void OnBeforeDraw() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. The tree is still whole, and handles into it still answer.
    virtual void OnDestroy() {}

    /// The node or one of its ancestors has a new parent. Only in the scene, after OnCreate.
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved among its siblings. Only in the scene, after OnCreate.
    virtual void OnChildrenChanged() {}
    /// The node's world pose is changing for the first time since it was last read, after Node::ReportMoves. Only
    /// take note: reading or setting a pose in here is too early.
    virtual void OnMoved() {}

    /// The window was minimised or restored. Reaches created components of active nodes.
    virtual void OnAppPause(bool /*paused*/) {}
    /// Reaches every created component before anything is destroyed.
    virtual void OnAppQuit() {}
    /// A named message to every active node (Scene::Broadcast).
    virtual void OnBroadcast(std::string_view /*message*/) {}

    /// The place within a pass: lower runs first, and equals run in the order of their creation hooks.
    virtual int Order(Hook) const { return 0; }

private:
    friend class Node;
    friend class Scene;
    friend class HookList;

    static constexpr uint8_t Bit(Hook hook) { return uint8_t(1 << int(hook)); }

    /// The passes that T takes part in, so that a tick costs nothing for a component without behaviour.
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Inherited = void (Component::*)();
        uint8_t hooks = 0;
        if (!requires { requires std::same_as<decltype(&T::OnStart), Inherited>; }) hooks |= Bit(Hook::Start);
        if (!requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; })
            hooks |= Bit(Hook::PhysicsStep);
        if (!requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; }) hooks |= Bit(Hook::Update);
        if (!requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }) hooks |= Bit(Hook::LateUpdate);
        if (!requires { requires std::same_as<decltype(&T::OnBeforeDraw), Inherited>; }) hooks |= Bit(Hook::BeforeDraw);
        return hooks;
    }

    /// Runs whichever of OnCreate, OnEnable and OnDisable the node's and the component's switches call for.
    void Synchronize();
    void RunHook(Hook hook);
    void CallGuarded(void (Component::*hook)());
    void RunDestroyHooks();

    Node* ownNode = nullptr;
    uint64_t creationIndex = 0;  // 0 until OnCreate
    uint8_t overriddenHooks = 0;
    uint8_t listedHooks = 0;
    bool switchedOn = true;
    bool runningNow = false;
    bool startHookRan = false;
    bool beingDestroyed = false;
};

}  // namespace fw
