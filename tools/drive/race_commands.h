#pragma once

#include <filesystem>
#include <string>

#include "drive/pilot_skill.h"
#include "drive/ride_controls.h"
#include "drive/session.h"
#include "engine/core/json.h"

namespace fw::drive {

/// The map's levels, in order.
Json ListLevels(DriveOptions options);

struct RaceOptions {
    std::string key;
    std::filesystem::path shotsFolder;  // empty: no pictures
    RideDevice device = RideDevice::Gamepad;
    PilotSkill skill = PilotSkill::Expert;
    bool training = false;
    /// The opponent always races to win, on the level's bike, whatever the match maker would have him do.
    bool opponentAttacks = false;
};

/// Has the pilot ride a level from its intro to its summary.
Json RunRace(DriveOptions options, const RaceOptions& race);

/// Rides a level in a window, drawing every tick, for that many wall seconds of racing.
Json RunBench(DriveOptions options, const std::string& key, float seconds);

}  // namespace fw::drive
