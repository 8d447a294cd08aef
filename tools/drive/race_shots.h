#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace fw {
class Game;
}

namespace fw::drive {

/// Saves numbered pictures of a race: each step of the intro, the ride every few seconds, crashes, finish and podium.
class RaceShots {
public:
    explicit RaceShots(std::filesystem::path folder);

    /// Once a tick.
    void Watch(const Game& game);

private:
    /// Takes the picture once the moment has lasted that long, and again each `periodSeconds` if that is positive.
    void When(bool holds, const std::string& moment, float delaySeconds, float periodSeconds = 0);

    std::filesystem::path folder;
    std::map<std::string, int> ticksInMoment;
    int taken = 0;
};

}  // namespace fw::drive
