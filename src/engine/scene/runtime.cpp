/*
 * Owns the services of one run and drives them through each tick. Services sit in a list that
 * fixes their order of destruction, and in a table of slots, one per type, that makes lookup
 * quick; those that are also systems are called in every phase. Tick alternates these phases with
 * the scene's hook passes. Other threads reach the run only through the mailbox, which is emptied
 * at the start of a tick.
 */
#include "engine/scene/runtime.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace fw {
namespace {

Runtime* current = nullptr;

/// A tick is no whole number of clock ticks; measuring from the start keeps the virtual clock from drifting.
TimeSpan LengthOfTick(int64_t frame) {
    // The division rounds down, and the remainder shows up in later ticks: with 100 clock ticks
    // and 60 game ticks to the second, the first three would last 1, 2 and 2, together the exact
    // 5.
    const auto startOf = [](int64_t tick) { return tick * TimeSpan::kTicksPerSecond / kTicksPerSecond; };
    return {startOf(frame) - startOf(frame - 1)};
}

}  // namespace

struct Runtime::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> callbacks;

    // Callbacks are taken out under the lock but run without it, so one of them may post again
    // without a deadlock; its post waits for the next batch.
    std::vector<std::function<void()>> TakeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(callbacks, {});
    }
};

Runtime::Runtime(RuntimeSettings settings) : mailbox(std::make_unique<Mailbox>()) {
    if (current) throw std::logic_error("a runtime is already running");
    current = this;
    GameRandom() = settings.random;
    WallClock() = settings.clock;
    // The scene and the scheduler go in first and so are destroyed last, after the services that
    // may use them.
    Install(std::make_shared<Scene>());
    Install(std::make_shared<Scheduler>());
}

Runtime::~Runtime() {
    quitting = true;
    Find<Scene>()->NotifyQuit();
    Find<Scene>()->Clear();
    mailbox->TakeAll();

    // These are bare pointers into the services, so they go before their owners do.
    systems.clear();
    while (!services.empty()) {
        // The service leaves the list and its slot before it is destroyed at the end of the loop
        // body. Its destructor can still find services installed earlier, but not itself.
        const auto [slot, service] = std::move(services.back());
        services.pop_back();
        slots[slot] = nullptr;
    }
    // Drops what the services posted on their way out.
    mailbox->TakeAll();
    RunState::ResetAll();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Tick() {
    Scene& scene = *Find<Scene>();
    const int physicsSteps = Time::BeginTick();
    WallClock().Advance(LengthOfTick(Time::Frame()));

    DeliverPosted();
    RunPhase(Phase::Deliveries);
    RunPhase(Phase::Input);
    RunPhase(Phase::UiEvents);

    for (int step = 0; step < physicsSteps; ++step) {
        // RunPass would run these starts too, but only after the physics flag is set; here they
        // still run outside the step.
        scene.RunPendingStarts();
        Time::SetInPhysicsStep(true);
        scene.RunPass(Hook::PhysicsStep);
        RunPhase(Phase::Simulate);
        Time::SetInPhysicsStep(false);
    }

    scene.RunPass(Hook::Update);
    Find<Scheduler>()->Run();
    // Components made by updates, timers or routines get their start before the animation phase,
    // not after it.
    scene.RunPendingStarts();
    RunPhase(Phase::Animate);
    scene.RunPass(Hook::LateUpdate);
    RunPhase(Phase::Effects);
    scene.EndTick();
    RunPhase(Phase::Layout);
}

void Runtime::RunPhase(Phase phase) {
    // By index: a system may bring another into being.
    for (size_t i = 0; i < systems.size(); ++i) Guarded("system", [&] { systems[i]->Run(phase); });
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) Find<Scene>()->NotifyPause(value);
}

void Runtime::RequestQuit(int status) {
    quitRequested = true;
    // The first status other than 0 sticks: requests with 0, 3 and 5 exit with 3.
    if (exitStatus == 0) exitStatus = status;
}

void Runtime::Post(std::function<void()> callback) {
    const std::lock_guard lock(mailbox->mutex);
    mailbox->callbacks.push_back(std::move(callback));
}

void Runtime::DeliverPosted() {
    for (const auto& callback : mailbox->TakeAll()) Guarded("delivery", callback);
}

size_t Runtime::NewSlot() {
    // Shared by all runtimes of the process, so a type keeps its slot from one run to the next.
    static size_t count = 0;
    return count++;
}

void Runtime::Adopt(size_t slot, std::shared_ptr<void> service, System* system) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = service.get();
    services.emplace_back(slot, std::move(service));
    // One object may be installed under several interfaces.
    if (system && std::ranges::find(systems, system) == systems.end()) systems.push_back(system);
}

void Runtime::ThrowNotInstalled(const std::type_info& type) {
    throw std::logic_error("no " + TypeName(type) + " is installed");
}

}  // namespace fw
