#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace fw {

/// The points of a tick at which systems run, in order. The components' hooks fall between them.
enum class Phase {
    Deliveries,  // answers from outside services
    Input,       // devices are read
    UiEvents,    // pointer and navigation events; then start hooks
    Simulate,    // once per physics step, after OnPhysicsStep; then OnUpdate, timers and routines
    Animate,     // animators and inverse kinematics; then OnLateUpdate
    Effects,     // particles, trails and sound; then deferred destroys and scene changes
    Layout,
};

/// A service that takes part in the tick.
class System {
public:
    virtual ~System() = default;
    /// Called for every phase, in the order in which the systems were installed.
    virtual void Run(Phase phase) = 0;
};

struct RuntimeSettings {
    Random random;  // becomes GameRandom()
    Clock clock;    // becomes WallClock()
};

/// One run of the game: its services, its scene and the tick that drives them. One exists at a time.
/// Destroying it quits: everyone is told, the scene is destroyed, then the services, and all RunState is reset.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when there is none.
    static Runtime& Current();
    static bool Exists();

    /// Advances the game by 1/60 s.
    void Tick();

    /// Tells the components that the app went to the background or came back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

    /// Asks whoever runs the loop to end it.
    void RequestQuit(int status = 0);
    bool IsQuitRequested() const { return quitRequested; }
    int ExitStatus() const { return exitStatus; }
    /// True once the runtime has begun to shut down.
    bool IsQuitting() const { return quitting; }

    /// Runs a callback at the start of the next tick, in the order of posting, whatever the time scale. Any thread
    /// may post, but only the main thread may copy or drop a callback that holds handles.
    void Post(std::function<void()> callback);

    /// Makes `service` the run's T. A service that is a System joins the tick. Services end in reverse order.
    template <class T>
    T& Install(std::shared_ptr<T> service);
    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);

private:
    struct Mailbox;

    static size_t NewSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    void Adopt(size_t slot, std::shared_ptr<void> service, System* system);
    void RunPhase(Phase phase);
    void DeliverPosted();

    std::vector<void*> slots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> services;  // with their slots, in the order of installing
    std::vector<System*> systems;
    std::unique_ptr<Mailbox> mailbox;
    int exitStatus = 0;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
};

template <class T>
T& Runtime::Install(std::shared_ptr<T> service) {
    T& installed = *service;
    System* system = nullptr;
    if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(&installed);
    Adopt(SlotOf<T>(), std::move(service), system);
    return installed;
}

/// The run's one T. It is made on first use if it can be; otherwise it must have been installed.
template <class T>
T& Service() {
    Runtime& runtime = Runtime::Current();
    if (T* service = runtime.Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>)
        return runtime.Install(std::make_shared<T>());
    else
        Runtime::ThrowNotInstalled(typeid(T));
}

}  // namespace fw
