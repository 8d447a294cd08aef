/*
 * Turns real time into ticks of fixed length and shows a picture once enough of them have gone by.
 * Each pass pumps the window's events, asks the pacer how many ticks are due and runs them. The
 * pacer carries the remainder over, so each stretch of time must reach it just once. A minimised
 * window holds the loop in an inner wait, and a request to quit ends both.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/scene/game_time.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// A frame this early or late still gets one tick. Without it the jitter of a 60 Hz display would make frames of no
/// tick and of two.
constexpr double kSlackTicks = 0.25;

int TicksPerPicture() {
    const int frameRate = GetScreen().targetFrameRate;
    // Rounds down, and a target above the tick rate still gives one tick a picture.
    return frameRate > 0 ? Clamp(kTicksPerSecond / frameRate, 1, TickPacer::kMostTicksPerFrame) : 1;
}

void WaitWhileMinimised(Window& window, const LoopCallbacks& callbacks) {
    const Runtime& runtime = Runtime::Current();
    callbacks.setInBackground(true);
    while (window.IsMinimised() && !runtime.IsQuitRequested()) {
        window.WaitForEvents();
        window.PumpEvents();
    }
    // After a request to quit, the callbacks are left in the background state.
    if (!runtime.IsQuitRequested()) callbacks.setInBackground(false);
}

}  // namespace

int TickPacer::Advance(double seconds) {
    // Time beyond the cap is dropped, so a long stall is not followed by a burst of catching up.
    owedTicks = std::min(owedTicks + seconds * kTicksPerSecond, kMostTicksPerFrame + kSlackTicks);
    if (owedTicks < 1 - kSlackTicks) return 0;

    // With 0.8 owed one tick runs and -0.2 carries over; with 2.1 one runs and 1.1 stays; from
    // 2.25 on, all whole ticks run.
    const int ticks = owedTicks < 2 + kSlackTicks ? 1 : int(owedTicks);
    owedTicks -= ticks;
    return ticks;
}

double TickPacer::SecondsUntilNextTick() const {
    return std::max(0.0, (1 - owedTicks) / kTicksPerSecond);
}

void RunMainLoop(Window& window, const LoopCallbacks& callbacks) {
    const Runtime& runtime = Runtime::Current();
    TickPacer pacer;
    int undrawnTicks = 0;
    auto last = SteadyClock::now();
    auto lastPicture = last;

    while (!runtime.IsQuitRequested()) {
        window.PumpEvents();
        if (window.IsMinimised()) {
            WaitWhileMinimised(window, callbacks);
            // Leaves the time spent minimised out of what the pacer is owed.
            last = SteadyClock::now();
            continue;
        }

        const auto now = SteadyClock::now();
        const int due = pacer.Advance(Duration(now - std::exchange(last, now)).count());
        if (due == 0) std::this_thread::sleep_for(Duration(pacer.SecondsUntilNextTick()));
        for (int tick = 0; tick < due && !runtime.IsQuitRequested(); ++tick) callbacks.tick();

        undrawnTicks += due;
        if (undrawnTicks >= TicksPerPicture()) {
            undrawnTicks = 0;
            window.ShowFrame();
            GetScreen().frameSeconds = float(Duration(now - std::exchange(lastPicture, now)).count());
        }
    }
}

}  // namespace fw
