/*
 * Answers two commands in JSON: a list of the free ride levels, and one level ridden by the pilot.
 * RunRace selects the level, adjusts the profile and loads, in that order, and then hooks a log
 * and perhaps a camera to the session's ticks before the pilot starts. The answer joins the
 * pilot's result and the game's own verdict with what the log has gathered.
 */
#include "drive/race_commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/level_start.h"
#include "drive/pilot.h"
#include "drive/race_log.h"
#include "drive/race_shots.h"
#include "drive/stopwatch.h"
#include "game/account/multiplayer_result.h"
#include "game/items/game_profile.h"
#include "game/items/level_definition.h"
#include "game/items/match_maker.h"
#include "game/race/game.h"
#include "game/race/global.h"

namespace fw::drive {
namespace {

// 12.346 becomes 12.35. It is worked out in double, because a float's nearest value would print
// with a tail of digits.
double Hundredths(float seconds) {
    return std::round(double(seconds) * 100) / 100;
}

// A rider without a finish gets a null time.
Json RidersOf(const RaceLog& log) {
    Json riders = Json::array();
    for (const RaceLog::Rider& rider : log.riders) {
        riders.push_back({{"slot", rider.slot},
                          {"time", rider.time ? Json(Hundredths(*rider.time)) : Json()},
                          {"crashes", rider.crashes},
                          {"respawns", rider.respawns},
                          {"longestStall", Hundredths(rider.longestStall)}});
    }
    return riders;
}

}  // namespace

Json ListLevels(DriveOptions options) {
    options.firstScene.clear();
    const Session session(options);
    Json levels = Json::array();
    for (const LevelDefinition* level : GameProfile::Instance()->levelDefinitions) {
        if (!level->isFreeRideLevel) continue;
        levels.push_back({{"key", level->Key()},
                          {"mode", ToString(level->levelMode)},
                          {"scene", level->sceneName},
                          {"rounds", level->rounds}});
    }
    return {{"levels", levels}};
}

Json RunRace(DriveOptions options, const RaceOptions& race) {
    constexpr float kPodiumSeconds = 4;
    options.firstScene.clear();
    Session session(options);
    const LevelDefinition& level =
        SelectLevel(session, race.key, race.training ? GameMode::Training : GameMode::RaceBattle);
    GameProfile& profile = *GameProfile::Instance();
    // Written in either case, so that an earlier true does not linger. This and the bike are set
    // before the level loads.
    profile.testCPUWin = race.opponentAttacks;
    if (race.opponentAttacks && level.levelMode == LevelMode::RaceBattle)
        profile.selectedBike[MatchMaker::botNo] = MatchMaker::GetLevelBikeIndex(level);
    LoadSelectedLevel(session);
    const Game& game = *Global::global()->game;

    RaceLog log;
    std::optional<RaceShots> shots;
    if (!race.shotsFolder.empty()) shots.emplace(race.shotsFolder);
    // Hooked up after the load, so the ticks of loading are not in the log.
    session.afterTick = [&] {
        log.Note(game);
        if (shots) shots->Watch(game);
    };

    const Stopwatch stopwatch;
    Pilot pilot(session, race.device);
    pilot.interfere = ShortcomingsOf(race.skill);
    // A tutorial ends in a dialog, which IsDone does not recognise. IsDone is repeated here
    // because RideUntil answers with this condition alone, even when it stopped for the other
    // reason.
    const bool finished = pilot.RideUntil(
        [&] { return pilot.IsDone() || (game.tutorStep == Game::kTutorialCompleted && game.tutorDialogVisible); });
    // The hash goes out as text, since many JSON readers cannot hold 64 bits in a number.
    Json answer = {{"finished", finished},
                   {"won", GameProfile::Instance()->multiplayerResult->win},
                   {"meantToWin", game.matchMaker->ShouldWin(MatchMaker::humanNo)},
                   {"ticks", log.ticks},
                   {"wallSeconds", stopwatch.Seconds()},
                   {"stateHash", fmt::format("{:016x}", log.stateHash)},
                   {"riders", RidersOf(log)}};
    // The answer is already made, so these seconds add pictures but no ticks and no change of
    // hash.
    if (shots) session.Wait(kPodiumSeconds);
    return answer;
}

}  // namespace fw::drive
