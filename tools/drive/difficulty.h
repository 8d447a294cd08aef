#pragma once

#include "drive/session.h"
#include "engine/core/json.h"

namespace fw::drive {

/// The difficulty curve: every map level with opponents, ridden by a plain pilot and by the expert against an opponent
/// who always attacks, once for each seed from 1 to `seeds`.
Json RunDifficulty(const DriveOptions& options, int seeds);

}  // namespace fw::drive
