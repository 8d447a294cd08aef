/*
 * Answers the present date from the system clock, or from a stored instant that only Advance
 * moves.
 */
#include "engine/core/clock.h"

#include <chrono>

#include "engine/core/run_local.h"

namespace fw {
namespace {

RunLocal<Clock> wallClock;

}  // namespace

DateTime Clock::UtcNow() const {
    if (virtualNow) return *virtualNow;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // The system clock counts from 1970, so its ticks are added to that date.
    return DateTime::FromUnixSeconds(0) + TimeSpan{sinceEpoch.count()};
}

void Clock::Advance(TimeSpan span) {
    if (virtualNow) virtualNow = *virtualNow + span;
}

Clock& WallClock() {
    return *wallClock;
}

}  // namespace fw
