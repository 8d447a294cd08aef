#pragma once

#include "engine/core/date_time.h"

namespace fw::online {

/// A rhythm of resets: at midnight UTC, for weeks the one before Monday. Its periods are numbered.
class Rhythm {
public:
    static constexpr Rhythm Daily() { return Rhythm(1); }
    static constexpr Rhythm Weekly() { return Rhythm(7); }

    int Days() const { return days; }
    int PeriodAt(DateTime time) const { return int((time.UnixSeconds() - kMondayUnixSeconds) / Seconds()); }
    DateTime Start(int period) const { return DateTime::FromUnixSeconds(kMondayUnixSeconds + period * Seconds()); }
    DateTime NextReset(DateTime time) const { return Start(PeriodAt(time) + 1); }

private:
    static constexpr int64_t kSecondsPerDay = 86'400;
    static constexpr int64_t kMondayUnixSeconds = 4 * kSecondsPerDay;

    explicit constexpr Rhythm(int days) : days(days) {}
    int64_t Seconds() const { return days * kSecondsPerDay; }

    int days;
};

}  // namespace fw::online
