/*
 * Rides each level that has opponents many times over and gathers wins and finishing times as
 * JSON. RunDifficulty takes the level keys from the level list, then runs one race per level,
 * pilot skill and seed through RunRace. From each answer it keeps the player's time and the best
 * time among the opponents.
 */
#include "drive/difficulty.h"

#include <nlohmann/json.hpp>

#include "drive/race_commands.h"
#include "game/items/game_profile.h"
#include "game/items/level_definition.h"

namespace fw::drive {
namespace {

/// The first opponent home, or null when none finished before the race was called.
Json OpponentsBest(const Json& race) {
    // Starts as null, so the first finished opponent is taken without a comparison. Rider 0 is the
    // player, so the search starts at 1: opponents' times of null, 64 and 62.5 give 62.5.
    Json best;
    const Json& riders = race["riders"];
    for (size_t i = 1; i < riders.size(); ++i)
        if (!riders[i]["time"].is_null() && (best.is_null() || riders[i]["time"] < best)) best = riders[i]["time"];
    return best;
}

std::vector<std::string> LevelsWithOpponents(const DriveOptions& options) {
    std::vector<std::string> keys;
    // The loop walks a reference into this value, so it is kept in a local that outlives the loop.
    const Json listed = ListLevels(options);
    for (const Json& level : listed["levels"]) {
        const std::string mode = level["mode"];
        if (mode == "RaceBattle" || mode == "BossBattle" || mode == "GangBattle") keys.push_back(level["key"]);
    }
    return keys;
}

}  // namespace

// Runs levels * 2 * seeds races one after another, so 10 levels with 5 seeds take 100. With no
// seeds, each row holds zero wins and empty lists.
Json RunDifficulty(const DriveOptions& options, int seeds) {
    Json levels = Json::array();
    for (const std::string& key : LevelsWithOpponents(options)) {
        Json row = {{"key", key}};
        for (const PilotSkill skill : {PilotSkill::Plain, PilotSkill::Expert}) {
            Json ridden = {{"wins", 0}, {"times", Json::array()}, {"opponentTimes", Json::array()}};
            for (int seed = 1; seed <= seeds; ++seed) {
                // A fresh copy for each race, in which only the seed differs. Both skills ride the
                // same seeds, so their results can be compared seed by seed.
                DriveOptions race = options;
                race.seed = uint64_t(seed);
                const Json answer = RunRace(race, {.key = key, .skill = skill, .opponentAttacks = true});
                ridden["wins"] = int(ridden["wins"]) + (answer["won"] == true);
                // A null is stored like any other time, which keeps both lists in step with the
                // seeds: entry 0 belongs to seed 1 in each.
                ridden["times"].push_back(answer["riders"][0]["time"]);
                ridden["opponentTimes"].push_back(OpponentsBest(answer));
            }
            row[skill == PilotSkill::Plain ? "plain" : "expert"] = ridden;
        }
        levels.push_back(row);
    }
    return {{"ok", true}, {"seeds", seeds}, {"levels", levels}};
}

}  // namespace fw::drive
