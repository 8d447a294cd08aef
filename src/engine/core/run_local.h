#pragma once

#include <utility>

namespace fw {

/// A variable of static lifetime that returns to its first value when the runtime shuts down.
class RunState {
public:
    static void ResetAll();

    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

protected:
    RunState();
    virtual ~RunState();

private:
    virtual void ResetForNextRun() = 0;
};

/// A static field that does not outlive its run: `static inline RunLocal<bool> anySpinnerActive;`.
template <class T>
class RunLocal final : RunState {
public:
    RunLocal() = default;
    explicit RunLocal(T first) : value(first), first(std::move(first)) {}

    RunLocal& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void ResetForNextRun() override { value = first; }

    T value{};
    T first{};
};

}  // namespace fw
