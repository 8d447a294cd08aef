#include <algorithm>

#include "online/backend_json.h"
#include "online/local/server/boards.h"
#include "online/local/server/opponents.h"
#include "online/local/server/profiles.h"
#include "online/local/server/scripts/scripts.h"

namespace fw::online::scripts {
namespace {

constexpr int kResultLost = 0;
constexpr int kResultWon = 2;
constexpr int kTopRows = 100;
constexpr size_t kHistoryLength = 20;

constexpr const char* kLastReportNote = "last race report";
constexpr const char* kPotToDoubleNote = "pot to double";
constexpr const char* kHighestRankNote = "highest rank";
constexpr const char* kRewardsDueNote = "rewards due";

std::string HistoryNote(const LevelRule& level) {
    return "history " + level.name;
}

const LevelRule& LevelNamed(const ScriptCall& call, std::string_view key) {
    const LevelRule* level = call.player.tables.FindLevel(call.Text(key));
    if (!level) throw ScriptFailure("UnknownLevel", "There is no such level");
    return *level;
}

/// The game tests for the key, not its value, so it is there only to refuse.
bool RefuseIfTooPoor(ScriptCall& call) {
    if (call.Text("Currency") != kCoins) throw ScriptFailure("WrongCurrency", "Fees are paid in coins");
    const bool isTooPoor = call.player.Balance(kCoins) < call.Int("Fee");
    if (isTooPoor) call.answer["InsufficientFunds"] = true;
    return isTooPoor;
}

bool IsRightFee(const ScriptCall& call) {
    const int fee = call.Int("Fee");
    if (call.arguments.contains("Level")) {
        const LevelRule& level = LevelNamed(call, "Level");
        return fee == level.trainingFee || fee == level.fee;
    }
    const LevelRule& level = LevelNamed(call, "Event");
    return fee == (level.isRaceBattle ? level.fee : 0);
}

/// The reward waits for the evaluation, or for the next login should that never arrive.
void OweReward(Player& player, const Reward& reward) {
    Json due = player.Note(kRewardsDueNote);
    due.push_back(Json::array({reward.id, reward.title, reward.description, reward.amounts}));
    player.SetNote(kRewardsDueNote, due);
}

void AddExperience(Player& player, int xp) {
    const Json highest = player.Note(kHighestRankNote);
    const int rewardedRank = std::max(player.Rank(), highest.is_null() ? 0 : highest.get<int>());
    player.AddToStatistic("XP", xp);
    const int rank = player.Rank();
    if (rank <= rewardedRank) return;

    Reward reward{.id = "RankUp", .title = "RANK UP!", .description = fmt::format("You reached rank {}.", rank)};
    const LeagueRule& league = player.tables.LeagueOf(rank);
    if (&league != &player.tables.LeagueOf(rewardedRank))
        reward.description += fmt::format(" Welcome to the {} league!", league.name);
    for (int reached = rewardedRank + 1; reached <= rank; ++reached)
        for (const auto& [currency, amount] : player.tables.Rank(reached).reward) reward.amounts[currency] += amount;
    OweReward(player, reward);
    player.SetNote(kHighestRankNote, rank);
}

void PayPot(Player& player, const LevelRule& level, int pot) {
    if (pot == 0) return;
    player.Credit({{kCoins, pot}});
    player.AddToStatistic("WonCoinsTotal", pot);
    player.SetNote(kPotToDoubleNote, pot);

    for (const std::string& board : player.tables.openTournaments) boards::AddScore(player, board, pot);
    boards::AddScore(player, player.tables.LeagueOf(player.Rank()).board, pot);
    if (!level.eventBoard.empty()) boards::AddScore(player, level.eventBoard, pot);
}

void RewardFirstChallengeWin(Player& player, const LevelRule& level) {
    const std::string note = "mastered " + level.name;
    if (!level.isChallenge || !player.Note(note).is_null()) return;
    player.SetNote(note, true);
    OweReward(player, {.id = "Challenge",
                       .title = "CHALLENGE COMPLETE!",
                       .description = fmt::format("You mastered {}.", level.name),
                       .amounts = player.tables.challengeReward});
}

/// The report names the opponent as the lobby showed him; older games leave out his rank, which is near the level's.
Rival RememberOpponent(ScriptCall& call, const LevelRule& level) {
    const Json* rank = FindMember(call.arguments, "OpponentRank");
    return opponents::Remember(call.player, profiles::CleanName(call.OptionalText("OpponentName")),
                               call.OptionalText("OpponentCountry"), rank ? call.Int("OpponentRank") : level.rank,
                               level.prize);
}

void AddToHistory(ScriptCall& call, const LevelRule& level, bool won) {
    const Rival opponent = RememberOpponent(call, level);
    const Json game = {{"Name", opponent.name},
                       {"ID", opponent.id},
                       {"Country", opponent.country},
                       {"Avatar", opponent.avatarUrl},
                       {"Result", won ? kResultWon : kResultLost},
                       {"Score", won ? 1 : 0},
                       {"ScoreOp", won ? 0 : 1}};

    Json games = Json::array({game});
    for (const Json& earlier : call.player.Note(HistoryNote(level))) {
        if (games.size() < kHistoryLength)
            games.push_back(earlier);
        else
            opponents::Forget(call.player, earlier["ID"].get<std::string>());
    }
    call.player.SetNote(HistoryNote(level), games);
}

void SettleRace(ScriptCall& call, const LevelRule& level) {
    Player& player = call.player;
    const bool won = call.Int("Result") == kResultWon;
    const int levelXp = won ? level.xpWin : level.xpLose;
    player.SetNote(kPotToDoubleNote, nullptr);
    player.AddToStatistic(won ? "Wins" : "Loses", 1);
    if (won) RewardFirstChallengeWin(player, level);
    AddExperience(player, std::clamp(call.Int("XP"), std::min(levelXp, 0), levelXp));
    if (won) PayPot(player, level, std::clamp(call.Int("Pot"), 0, level.prize));

    if (level.eventBoard.empty()) return;
    if (won) player.AddToStatistic("WonEvents", 1);
    AddToHistory(call, level, won);
}

}  // namespace

void PrepareStartEvent(ScriptCall& call) {
    if (!RefuseIfTooPoor(call)) call.answer["DisableDisconnectRefunds"] = true;
}

void StartEvent(ScriptCall& call) {
    if (RefuseIfTooPoor(call)) return;
    if (!IsRightFee(call)) throw ScriptFailure("WrongFee", "That is not the level's fee");
    call.player.Debit(kCoins, call.Int("Fee"));
    call.player.SetNote(kLastReportNote, nullptr);
    call.AnswerInventory();
}

// A report needs no start, since a restarted race sends none. But the same report twice without a start between is
// one race.
void FinishedEvent(ScriptCall& call) {
    const LevelRule& level = LevelNamed(call, "Event");
    const Json report = DumpJson(call.arguments);
    const bool isRepeat = call.player.Note(kLastReportNote) == report;
    const bool counts = !call.Bool("XPLoss");
    if (counts && !isRepeat) SettleRace(call, level);
    call.player.SetNote(kLastReportNote, report);
    call.AnswerInventory();
    call.AnswerStatistics();
}

void FinishedEventEvaluate(ScriptCall& call) {
    HandOverRaceRewards(call.player);
    call.AnswerInventory();
    call.AnswerNotifications();
}

void HandOverRaceRewards(Player& player) {
    for (const Json& due : player.Note(kRewardsDueNote))
        player.AddReward({due[0], due[1], due[2], DecodeAmounts(due[3]).value()});
    player.SetNote(kRewardsDueNote, nullptr);
}

void DoubleWonCoins(ScriptCall& call) {
    Player& player = call.player;
    if (const Json pot = player.Note(kPotToDoubleNote); !pot.is_null())
        player.Credit({{kCoins, std::min(pot.get<int>(), player.tables.doubleCoinsMaxPot)}});
    player.SetNote(kPotToDoubleNote, nullptr);
    call.AnswerInventory();
}

void GetEventCollections(ScriptCall& call) {
    call.answer["EventCollections"] = profiles::EventCollections(call.player.transaction);
}

void GetCombinedLeaderboard(ScriptCall& call) {
    const std::string statistic = call.Text("StatisticName");
    call.answer["Leaderboard"] = EncodeLeaderboard(boards::Top(call.player.transaction, statistic, kTopRows));
    call.answer["Player"] = EncodeLeaderboard(boards::OwnRow(call.player, statistic));
    call.answer["Location"] = call.player.Data()["Location"].value;
}

void GetEventHistory(ScriptCall& call) {
    const Json games = call.player.Note(HistoryNote(LevelNamed(call, "Event")));
    call.answer["Games"] = games.is_null() ? Json::array() : games;
}

}  // namespace fw::online::scripts
