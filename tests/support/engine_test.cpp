/*
 * Runs each test from the same seed and date and moves time only by ticking, so that results
 * repeat.
 */
#include "support/engine_test.h"

#include <iostream>

#include <gmock/gmock.h>

namespace fw {

EngineTest::EngineTest() {
    // The list outlives a single test, so leftovers of an earlier one would fail this one.
    CaughtExceptions().clear();
    runtime.emplace(RuntimeSettings{Random(1), Clock(DateTime::FromUtc({2026, 3, 4, 12}))});
}

EngineTest::~EngineTest() {
    // Ends the runtime first, so that exceptions caught during shut-down count too.
    runtime.reset();
    EXPECT_THAT(CaughtExceptions(), testing::IsEmpty());
    if (HasFailure())
        for (const LogCapture::Line& line : log.Lines()) std::cerr << "log: " << line.message << '\n';
}

void EngineTest::Tick(int count) {
    for (int i = 0; i < count; ++i) Runtime::Current().Tick();
}

void EngineTest::RunFor(float seconds) {
    Tick(RoundToInt(seconds * kTicksPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // Checks before the first tick and again after the last, so a timeout of 0 still tests once.
    for (int left = RoundToInt(timeoutSeconds * kTicksPerSecond); !condition(); --left) {
        if (left == 0) return false;
        Tick();
    }
    return true;
}

void EngineTest::RestartRuntime(uint64_t seed) {
    // Copied before the runtime that is being replaced goes away.
    const Clock clock = WallClock();
    runtime.reset();
    runtime.emplace(RuntimeSettings{Random(seed), clock});
}

}  // namespace fw
