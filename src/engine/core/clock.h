#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace fw {

/// The date as the game sees it: the machine's, or a virtual one that moves only with the ticks.
class Clock {
public:
    Clock() = default;
    explicit Clock(DateTime virtualStart) : virtualNow(virtualStart.ToUtc()) {}

    bool IsVirtual() const { return virtualNow.has_value(); }
    DateTime UtcNow() const;
    /// Moves a virtual clock; the machine's clock cannot be moved.
    void Advance(TimeSpan span);

private:
    std::optional<DateTime> virtualNow;
};

/// The running game's clock. Main thread only.
Clock& WallClock();

}  // namespace fw
