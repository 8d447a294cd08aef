#pragma once

#include <gmock/gmock.h>

#include "drive/level_start.h"
#include "drive/pilot.h"
#include "drive/session.h"
#include "engine/core/log.h"
#include "game/race/game.h"
#include "game/ride/player_biker.h"

namespace fw {

/// A real level with all its screens, played through the driver. An exception in the frame loop fails the test.
class RaceTest : public testing::Test {
protected:
    /// A battle of two laps whose first attempt is meant to be won.
    static constexpr const char* kFirstLevel = "1";

    RaceTest() { Boot(); }
    ~RaceTest() override;

    void Boot(drive::DriveOptions options = {});
    /// Leaves the level at the beginning of its intro.
    void Load(const std::string& key, GameMode mode = GameMode::RaceBattle);
    void LoadSelected();
    /// Loads the level and plays it up to the start signal.
    void Start(const std::string& key, GameMode mode = GameMode::RaceBattle);
    bool RideUntil(const std::function<bool()>& condition);
    static bool Shows(std::string_view text);
    bool WaitForText(std::string_view text);
    /// Runs lines of the driver's scripts.
    void Play(std::initializer_list<const char*> lines);
    /// Has a racer pass the gates that remain, without riding.
    void FinishAt(PlayerBiker& racer, float time);

    LogCapture log;
    std::optional<drive::Session> session;
    Handle<Game> game;
    Handle<PlayerBiker> local, opponent;
};

}  // namespace fw
