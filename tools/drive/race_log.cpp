/*
 * Sums up a race from one Note per tick, which hashes the poses and compares each rider with his
 * last sighting. Riders and sightings are matched by index, so the racers must keep their order.
 */
#include "drive/race_log.h"

#include <bit>

#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw::drive {

void RaceLog::Note(const Game& game) {
    const std::vector<PlayerBiker*> racers = game.Racers();
    riders.resize(racers.size());
    sightings.resize(racers.size());
    ++ticks;
    for (size_t i = 0; i < racers.size(); ++i) {
        HashPose(racers[i]->bike->GetNode());
        HashPose(racers[i]->stick->GetNode());
        Follow(game, *racers[i], riders[i], sightings[i]);
    }
}

void RaceLog::HashPose(const Node& node) {
    constexpr uint64_t kFnvPrime = 0x100000001B3;
    const Vec3 position = node.Position();
    const Quat rotation = node.Rotation();
    // Hashes the exact bits, so even the smallest drift between two runs shows.
    for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
        stateHash = (stateHash ^ std::bit_cast<uint32_t>(value)) * kFnvPrime;
}

void RaceLog::Follow(const Game& game, const PlayerBiker& racer, Rider& rider, Sighting& last) {
    constexpr float kTeleportMetres = 2;
    Sighting now{.position = racer.bike->GetNode().Position(),
                 .down = racer.stick->HasCrashed(),
                 .progress = game.starsToCollect > 0 ? racer.starsCount : racer.racepointCount};
    rider.slot = racer.playerNo;
    // The first of these three finishes to occur sets the time, which then stays.
    if (!rider.time && racer.timeFinish > 0) rider.time = racer.timeFinish;
    if (!rider.time && game.starsToCollect > 0 && racer.starsCount == game.starsToCollect) rider.time = racer.time;
    if (!rider.time && game.tutorStep == Game::kTutorialCompleted) rider.time = Time::SinceSceneLoad();

    // A lesson's start is no respawn, and the wait for it no stall.
    const bool betweenLessons = game.isTutor && (game.tutorTimerPrepare > 0 || game.life == 0);
    if (game.isGameRunning() && !rider.time && !betweenLessons) {
        // Counts the change from up to down, so lying there for ten ticks is one crash.
        rider.crashes += now.down && !last.down;
        rider.respawns += Distance(now.position, last.position) > kTeleportMetres;
        // Measured before the reset, so the tick that brings progress still belongs to the stall.
        rider.longestStall = std::max(rider.longestStall, float(last.ticksSinceProgress + 1) * kTickSeconds);
        if (now.progress == last.progress) now.ticksSinceProgress = last.ticksSinceProgress + 1;
    }
    // Also kept outside the race, with a count of 0, so that a wait adds to no stall.
    last = now;
}

}  // namespace fw::drive
