#pragma once

#include <filesystem>

#include "drive/session.h"
#include "engine/core/json.h"

namespace fw::drive {

struct MonkeyOptions {
    float minutes = 1;             // of game time
    float failRate = 0;            // the share of backend requests that fail
    std::filesystem::path record;  // unless empty, gets every line before it runs
};

/// The `monkey` command. It plays in script lines, so `run` repeats a recording exactly. It stops at an exception, and
/// when the game has left the player nothing to do for too long; the answer then ends with the last lines.
Json RunMonkey(const DriveOptions& options, const MonkeyOptions& monkey);

}  // namespace fw::drive
