#pragma once

#include <functional>

namespace fw {

class Window;

/// Turns real time into fixed ticks.
class TickPacer {
public:
    /// A machine that falls further behind slows the game down.
    static constexpr int kMostTicksPerFrame = 6;

    /// The number of ticks to run now that this much more time has passed.
    int Advance(double seconds);
    /// The time to sleep until a tick is due.
    double SecondsUntilNextTick() const;

private:
    double owedTicks = 0;
};

struct LoopCallbacks {
    std::function<void()> tick;
    std::function<void(bool inBackground)> setInBackground;
};

/// Runs the ticks that are due and then draws once, until the runtime is asked to quit. A minimised window stands
/// still.
void RunMainLoop(Window& window, const LoopCallbacks& callbacks);

}  // namespace fw
