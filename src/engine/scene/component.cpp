/*
 * Moves a component through its life and shields the engine from exceptions in its hooks.
 * Synchronize compares the switches of component and node with runningNow and runs the hooks for
 * the difference; RunHook serves the scene's passes, and RunDestroyHooks ends it all. Timers,
 * routines and tweens live in the Scheduler service, filed under the component and a name.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace fw {

void Component::SetEnabled(bool enabled) {
    if (switchedOn == enabled) return;
    switchedOn = enabled;
    // Before creation the flag is just stored, and Synchronize reads it later. This also lets a
    // constructor call SetEnabled while ownNode is still null.
    if (creationIndex != 0) Synchronize();
}

void Component::DestroyComponent(float delay) {
    GetScene().doomed.push_back({nullptr, this, Time::Now() + delay});
}

void Component::EnsureStarted() {
    // The flag is set before the hook runs, so components that start each other from OnStart do
    // not loop.
    if (!std::exchange(startHookRan, true)) CallGuarded(&Component::OnStart);
}

void Component::After(std::string_view name, float delay, std::function<void()> callback) {
    Service<Scheduler>().timers.Add(*this, name, {Time::Now() + delay, 0, std::move(callback)});
}

void Component::Every(std::string_view name, float firstDelay, float period, std::function<void()> callback) {
    // Written as a negation so that NaN is refused too.
    if (!(period > 0)) throw std::invalid_argument(fmt::format("timer \"{}\" needs a positive period", name));
    Service<Scheduler>().timers.Add(*this, name, {Time::Now() + firstDelay, period, std::move(callback)});
}

bool Component::HasTimer(std::string_view name) const {
    return Service<Scheduler>().timers.Has(*this, name);
}
void Component::CancelTimer(std::string_view name) {
    Service<Scheduler>().timers.Cancel(*this, name);
}
void Component::CancelAllTimers() {
    Service<Scheduler>().timers.CancelAll(*this);
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    if (!ownNode->IsActiveInScene()) {
        LogWarning("{}: no routine starts on the inactive node {}", TypeName(typeid(*this)), ownNode->Path());
        return;
    }
    Scheduler::Advance(Service<Scheduler>().routines.Add(*this, name, std::move(routine)));
}

void Component::StopRoutine(std::string_view name) {
    Service<Scheduler>().routines.Cancel(*this, name);
}
void Component::StopAllRoutines() {
    Service<Scheduler>().routines.CancelAll(*this);
}

void Component::StartTween(std::string_view name, Tween tween) {
    StopTween(name);
    Service<Scheduler>().tweens.Add(*this, name, {std::move(tween)});
}

bool Component::HasTween(std::string_view name) const {
    return Service<Scheduler>().tweens.Has(*this, name);
}
void Component::StopTween(std::string_view name) {
    Service<Scheduler>().tweens.Cancel(*this, name);
}

void Component::Synchronize() {
    if (beingDestroyed) return;
    if (creationIndex == 0) {
        if (!ownNode->IsActiveInScene()) return;
        // Set before the hook, so a nested Synchronize cannot create twice. Counting from 1 keeps
        // 0 free to mean not created.
        creationIndex = ++GetScene().componentsCreated;
        CallGuarded(&Component::OnCreate);
    }

    // Read afresh: the creation hook may have switched off or destroyed its own node.
    const bool shouldRun = switchedOn && !beingDestroyed && ownNode->IsActiveInScene();
    // Stands before the early return because a disabled component may still have routines when its
    // node goes inactive.
    if (!ownNode->IsActiveInScene()) StopAllRoutines();
    if (shouldRun == runningNow) return;

    // Changed before the hook, so that a hook which flips a switch re-enters with the current
    // state.
    runningNow = shouldRun;
    if (shouldRun) GetScene().Enlist(*this);
    CallGuarded(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(Hook hook) {
    if (hook == Hook::Start) return EnsureStarted();
    // A component enabled after the Start pass gets no steps or updates until its start hook has
    // run. Types without OnStart have the flag set from the beginning.
    if (!startHookRan) return;
    if (hook == Hook::PhysicsStep) return CallGuarded(&Component::OnPhysicsStep);
    if (hook == Hook::BeforeDraw) return CallGuarded(&Component::OnBeforeDraw);
    CallGuarded(hook == Hook::Update ? &Component::OnUpdate : &Component::OnLateUpdate);
}

// Reports a std::exception and carries on; anything else thrown passes through. Flags set before
// the call stay set when the hook fails.
void Component::CallGuarded(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        ReportException(fmt::format("{} on {}", TypeName(typeid(*this)), ownNode->Path()), exception);
    }
}

void Component::RunDestroyHooks() {
    // Destruction may call this twice for one component, and the second call must do nothing. The
    // flag also makes Synchronize ignore switches flipped by the two hooks below.
    if (std::exchange(beingDestroyed, true)) return;
    if (std::exchange(runningNow, false)) CallGuarded(&Component::OnDisable);
    if (creationIndex != 0) CallGuarded(&Component::OnDestroy);
}

}  // namespace fw
