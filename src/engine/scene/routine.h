#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fw {

/// What a routine can await. Every wait lasts at least until the next tick.
struct Wait {
    std::function<bool()> isOver;
};

/// Also passes at time scale 0.
Wait NextFrame();
Wait Seconds(float scaledSeconds);
Wait UnscaledSeconds(float seconds);
Wait Until(std::function<bool()> condition);

/// A coroutine that a component runs across ticks (Component::StartRoutine). It can await a Wait or another Routine.
/// Write it as a method with parameters by value: references and lambda captures do not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on if the wait is over, and answers whether there is more to come. Lets the routine's exception out.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool isNeeded = true;

        bool await_ready() const noexcept { return !isNeeded; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    Pause await_transform(Wait next);
    Pause await_transform(Routine inner);

    Wait wait;
    std::exception_ptr failure;
};

}  // namespace fw
