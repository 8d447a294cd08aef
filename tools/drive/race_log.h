#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace fw {
class Game;
class Node;
class PlayerBiker;
}  // namespace fw

namespace fw::drive {

/// How a race went, from watching it tick by tick.
class RaceLog {
public:
    struct Rider {
        int slot = 0;
        std::optional<float> time;
        int crashes = 0;
        int respawns = 0;
        float longestStall = 0;  // s from one racepoint, or star, to the next
    };

    int ticks = 0;
    uint64_t stateHash = 0xCBF29CE484222325;  // of every rider's pose at every tick
    std::vector<Rider> riders;

    void Note(const Game& game);

private:
    /// A rider as the last tick left him.
    struct Sighting {
        Vec3 position;
        bool down = false;
        int progress = 0;
        int ticksSinceProgress = 0;
    };

    void HashPose(const Node& node);
    static void Follow(const Game& game, const PlayerBiker& racer, Rider& rider, Sighting& last);

    std::vector<Sighting> sightings;
};

}  // namespace fw::drive
