#include "online/local/server/rivals.h"

#include <algorithm>
#include <cmath>

namespace fw::online::rivals {
namespace {

/// How far a rival's form in one period strays from their average.
constexpr float kFormSpread = 0.6f;
constexpr int kXpPerCareerWin = 110;

/// A stream that depends on nothing but the text (FNV-1a).
Random StreamOf(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return Random(hash);
}

}  // namespace

int Score(const Rival& rival, const BoardRule& board, int period, DateTime time) {
    if (rival.rank < board.rivalRankFrom || rival.rank >= board.rivalRankTo) return 0;
    Random random = StreamOf(fmt::format("{} {} {}", rival.id, board.statistic, period));
    if (!random.Chance(board.rivalTurnout)) return 0;

    const double days = std::clamp((time - board.rhythm.Start(period)).TotalDays(), 0.0, double(board.rhythm.Days()));
    const double form = random.Real(1 - kFormSpread, 1 + kFormSpread);
    // The first win comes at once, so that a fresh board is never bare.
    const int wins = 1 + int(rival.winsPerDay * board.rivalEffort * form * days);
    return wins * board.pot.value_or(rival.usualPot);
}

int Experience(const ServerTables& tables, const Rival& rival) {
    const int from = tables.Rank(rival.rank).xpRequired;
    const bool isTopRank = rival.rank == int(tables.ranks.size());
    return isTopRank ? from : StreamOf(rival.id).Int(from, tables.Rank(rival.rank + 1).xpRequired);
}

namespace {

/// What the boards show of a rider's races in their current periods.
struct BoardFigures {
    int wins = 0;
    int eventWins = 0;
    int coins = 0;
};

bool IsEventBoard(const ServerTables& tables, const BoardRule& board) {
    return std::ranges::any_of(tables.levels,
                               [&](const LevelRule& level) { return level.eventBoard == board.statistic; });
}

/// A won race counts on the daily, weekly and league boards at once, and an event race on its own board as well. So a
/// rider has won at least what any one board shows, and at least what all event boards show together.
BoardFigures OnTheBoards(const Transaction& transaction, const Rival& rival) {
    BoardFigures shown;
    int eventCoins = 0;
    for (const BoardRule& board : transaction.tables.boards) {
        const int coins = Score(rival, board, board.rhythm.PeriodAt(transaction.now), transaction.now);
        if (coins == 0) continue;
        const int wins = coins / board.pot.value_or(rival.usualPot);
        shown.wins = std::max(shown.wins, wins);
        shown.coins = std::max(shown.coins, coins);
        if (!IsEventBoard(transaction.tables, board)) continue;
        shown.eventWins += wins;
        eventCoins += coins;
    }
    shown.wins = std::max(shown.wins, shown.eventWins);
    shown.coins = std::max(shown.coins, eventCoins);
    return shown;
}

/// The career before the current periods follows from the rider's experience; the boards' figures come on top.
CombinedInfo Career(const Transaction& transaction, const Rival& rival, const BoardFigures& lately) {
    Random random = StreamOf("career " + rival.id);
    const auto share = [&](int whole, float from, float to) {
        return int(std::lround(float(whole) * random.Real(from, to)));
    };
    const int xp = Experience(transaction.tables, rival);
    const int earlierWins = 1 + xp / kXpPerCareerWin;
    const int wins = earlierWins + lately.wins;

    CombinedInfo profile{
        .accountInfo = {.playerId = rival.id, .displayName = rival.name, .avatarUrl = rival.avatarUrl}};
    for (const CurrencyRule& currency : transaction.tables.currencies) profile.balances[currency.code] = 0;
    profile.balances[kCoins] = share(rival.usualPot, 2, 9);
    profile.balances[kCash] = share(rival.rank, 1, 3);
    profile.userData["Location"] = {rival.country, transaction.now, DataPermission::Public};
    profile.statistics = {{"XP", xp},
                          {"Wins", wins},
                          {"Loses", share(wins, 0.3f, 0.9f)},
                          {"WonEvents", share(earlierWins, 0.05f, 0.25f) + lately.eventWins},
                          {"WonCoinsTotal", share(earlierWins, 0.5f, 0.8f) * rival.usualPot + lately.coins},
                          {"WonDailyTournaments", share(earlierWins, 0, 0.02f)},
                          {"WonWeeklyTournaments", share(earlierWins, 0, 0.004f)},
                          {"WonLeagueTournaments", share(earlierWins, 0, 0.015f)}};
    return profile;
}

}  // namespace

CombinedInfo Profile(const Transaction& transaction, const Rival& rival) {
    return Career(transaction, rival, OnTheBoards(transaction, rival));
}

CombinedInfo OffBoardProfile(const Transaction& transaction, const Rival& rider) {
    return Career(transaction, rider, {});
}

}  // namespace fw::online::rivals
