/*
 * Runs the game tick by tick and turns exceptions that its frame loop caught into StepFailures.
 * Wait, WaitUntil and Boot all go through Tick, so the check and `afterTick` reach each of their
 * ticks.
 */
#include "drive/session.h"

#include "engine/scene/game_time.h"
#include "game/foundation/game_engine_quality.h"

namespace fw::drive {

Session::Session(const DriveOptions& options)
    : quality(options.quality),
      exceptionsSeen(CaughtExceptions().size()),
      game({.options = options.game,
            .seed = options.seed,
            .clock = Clock(options.now),
            .audio = options.audio,
            .firstScene = options.firstScene}) {
    Boot();
}

void Session::Tick(int count) {
    for (int tick = 0; tick < count && !Runtime::Current().IsQuitRequested(); ++tick) {
        game.Tick();
        FailOnNewExceptions();
        if (afterTick) afterTick();
    }
}

void Session::Wait(float seconds) {
    Tick(TicksIn(seconds));
}

bool Session::WaitUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // A timeout of 0 still tests the condition once. The count also falls when the game has quit,
    // which ends the loop.
    for (int ticksLeft = TicksIn(timeoutSeconds); !condition(); --ticksLeft) {
        if (ticksLeft <= 0) return false;
        Tick();
    }
    return true;
}

void Session::Restart() {
    game.Restart();
    Boot();
}

void Session::FailOnNewExceptions() {
    const auto& caught = CaughtExceptions();
    // Marked as seen before the throw, so that each is reported at most once. Going from 2 to 4
    // throws with entry 2, and the next call starts at 4.
    const size_t firstNew = std::exchange(exceptionsSeen, caught.size());
    if (firstNew < caught.size()) throw StepFailure("the frame loop caught: " + caught[firstNew]);
}

void Session::Boot() {
    Tick();
    if (quality) GameEngineQuality::Instance()->SetQualityLevel(int(*quality));
    Tick();
}

int TicksIn(float seconds) {
    return RoundToInt(double(seconds) * kTicksPerSecond);
}

}  // namespace fw::drive
