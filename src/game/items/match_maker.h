#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace fw {

class JsonRecord;
class LevelDefinition;
struct NetworkPlayer;

/// The player's results on one level.
struct LevelCounter {
    int lvl = 0;
    int atw = 0;
    int won = 0;
    int lost = 0;
    int gaveup = 0;
    std::string his;  // the first 20 results: "W" won, "-" lost, "x" given up

    int Played() const { return won + lost + gaveup; }
    void Read(const JsonRecord& record);
};

/// Invents the computer opponents of a level, and decides from the player's history there whether the race is steered
/// towards a win, a close finish or a loss. Made afresh wherever it is needed; its decisions never change.
class MatchMaker {
public:
    static constexpr int humanNo = 1;
    static constexpr int botNo = 2;
    static constexpr int kLevelSlots = 60;
    static constexpr int kLongestAttemptCycle = 99;

    /// A `testRank` of -1 is the player's rank, and no level is the profile's selected one.
    explicit MatchMaker(int testRank = -1, const LevelDefinition* level = nullptr);

    int rank = 0;
    int bikeIndexHuman = 0;
    int bikeIndexBot = 0;

    void LoadLevelCounters();
    int GetLevelPlayCounter() const { return CurrentCounter().Played(); }
    int GetLevelWonCounter() const { return CurrentCounter().won; }

    void IncreaseLevelWonCounter();
    void IncreaseLevelLostCounter();
    void IncreaseLevelGaveUpCounter(bool validAttempt);
    void EndTraining(bool success);

    /// Ask ShouldWin before ShouldBeClose: it may settle both.
    bool ShouldWin(int playerNo);
    bool ShouldBeClose(int playerNo);
    bool ShouldLose(int playerNo) { return !ShouldWin(playerNo) && !ShouldBeClose(playerNo); }

    /// Both become the network manager's opponent, and fill the opponents' slots of the profile.
    std::shared_ptr<NetworkPlayer> CreateBot(SpritePtr defaultProfilePicture);
    std::shared_ptr<NetworkPlayer> CreateBossOrGang(bool gang);

    static int GetLevelBikeIndex(const LevelDefinition& level);
    /// The number of races for which a new bike still earns its owner help.
    static void SetPurchasedWinCounter(int count);
    static void DecreasePurchasedWinCounter();

private:
    static int PurchasedWinCounter();

    bool HasCounterSlot() const;
    /// A fresh one for a level never raced, or without a slot.
    LevelCounter CurrentCounter() const;
    LevelCounter RecordResult(int LevelCounter::*count, char mark);
    void RecordFailure(int LevelCounter::*count, char mark, const std::string& missedWinEvent);

    bool DecideWin();
    bool IsOnLosingStreak(const LevelCounter& counter) const;
    bool HasWeakerBike() const;

    /// How far the opponent's rank and bike may stray, which grows with the player's rank.
    int Spread() const { return rank / 10 + 1; }
    int DrawBotRank();
    void ChooseBotBike();

    const LevelDefinition* selectedLevel = nullptr;
    int selectedLevelNo = 0;
    std::vector<std::optional<LevelCounter>> levelCounter;
    std::optional<bool> shouldWin;  // both for the local player
    std::optional<bool> shouldBeClose;
};

}  // namespace fw
