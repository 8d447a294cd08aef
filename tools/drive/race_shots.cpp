/*
 * Follows a race tick by tick and saves a picture once a moment of it has lasted long enough.
 * Watch turns the game's state into named conditions, and When counts for each name the ticks in a
 * row that it has held. The name is both the key of that count and part of the file's name, so
 * each condition needs its own.
 */
#include "drive/race_shots.h"

#include <fmt/format.h>

#include "drive/session.h"
#include "engine/render/frame.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw::drive {

RaceShots::RaceShots(std::filesystem::path shotsFolder) : folder(std::move(shotsFolder)) {
    std::filesystem::create_directories(folder);
}

void RaceShots::Watch(const Game& game) {
    const int intro = game.intro;
    When(intro == Game::kFlyBy, "fly_by", 1);
    When(intro >= Game::kOpponentCloseUp && intro < Game::kLocalCloseUp, "opponent", 3.3f);
    When(intro >= Game::kLocalCloseUp && intro < Game::kIntroOver, "rider", 3.3f);
    When(game.tutorDialogVisible, "teacher", 1.3f);
    When(intro == Game::kCountdown && game.global->playersReady && !game.tutorDialogVisible, "countdown", 1.4f);
    When(game.isGameRunning(), "race", 0.3f, 3);
    When(game.localPlayerBiker->stick->HasCrashed(), "crash", 0.4f);
    When(game.localPlayerBiker->timeFinish > 0 || game.end != 0, "finish", 0.9f);
    When(game.endRun == Game::kCelebrate, "podium", 1.2f);
}

void RaceShots::When(bool holds, const std::string& moment, float delaySeconds, float periodSeconds) {
    int& ticks = ticksInMoment[moment];
    // A break starts the count again, so a second crash gets its own picture. A delay has to come
    // to at least one tick, or `late` would be 0 while the moment does not hold.
    ticks = holds ? ticks + 1 : 0;
    const int late = ticks - TicksIn(delaySeconds);
    if (late == 0 || (late > 0 && periodSeconds > 0 && late % TicksIn(periodSeconds) == 0))
        CaptureFrame()->SavePng(folder / fmt::format("{:02}_{}.png", ++taken, moment));
}

}  // namespace fw::drive
