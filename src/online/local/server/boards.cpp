/*
 * Ranks players and rivals together on boards that start afresh each period. AddScore adds to the
 * player's row for the current period and notes when that row falls due; PayPrizes later claims
 * the due rows and turns each place into a reward in the inventory. No rank is stored: Top, OwnRow
 * and the prizes build the whole standing again from the scores table and the rivals' computed
 * scores. Places count from 0 everywhere except in the text of a prize.
 */
#include "online/local/server/boards.h"

#include <algorithm>

#include "online/local/server/accounts.h"
#include "online/local/server/refusal.h"
#include "online/local/server/rivals.h"

namespace fw::online::boards {
namespace {

// A ranked entry without name or profile, so that those are looked up only for the rows that are
// sent.
struct Standing {
    std::string playerId;
    int value = 0;
};

// Throws rather than returning null, so callers use the result unchecked. The reference points
// into the server tables.
const BoardRule& BoardNamed(const Transaction& transaction, const std::string& statistic) {
    const BoardRule* board = transaction.tables.FindBoard(statistic);
    if (!board) throw Refusal("StatisticName", "There is no such leaderboard.");
    return *board;
}

/// Best first. Among equals a player is ahead of a rival, and of a player who got there later.
std::vector<Standing> Standings(Transaction& transaction, const BoardRule& board, int period) {
    std::vector<Standing> standings;
    for (const SqlRow& row : transaction.database.Run(
             "SELECT player, value FROM scores WHERE board = ? AND period = ? ORDER BY reached, player",
             {board.statistic, period}))
        standings.push_back({row[0].Text(), row[1].Int()});
    // Rivals are appended after the players, which puts them behind on a tie. One with a score of
    // 0 is left out.
    for (const Rival& rival : transaction.tables.rivals)
        if (const int score = rivals::Score(rival, board, period, transaction.now))
            standings.push_back({rival.id, score});
    // The sort compares values only and must be stable, since the order of insertion settles ties.
    // With 500 each, a player who got there at 10:00 precedes one from 11:00, and both precede a
    // rival.
    std::ranges::stable_sort(standings, std::greater(), &Standing::value);
    return standings;
}

/// From 0; one past the last for a player who is not there.
size_t PlaceOf(const std::vector<Standing>& standings, const std::string& playerId) {
    return size_t(std::ranges::find(standings, playerId, &Standing::playerId) - standings.begin());
}

LeaderboardRow RowOf(Transaction& transaction, const Standing& standing, size_t place) {
    LeaderboardRow row{.playerId = standing.playerId, .position = int(place), .value = standing.value};
    // Rivals come from the tables, not from accounts, so they have to be caught before the account
    // is read below.
    if (const Rival* rival = transaction.tables.FindRival(standing.playerId)) {
        row.displayName = rival->name;
        row.profile = {rival->avatarUrl, {rival->country}, {{"XP", rivals::Experience(transaction.tables, *rival)}}};
        return row;
    }

    const Player player(transaction, standing.playerId);
    const AccountInfo account = accounts::Describe(player);
    row.displayName = account.displayName;
    row.profile = {account.avatarUrl, {}, {{"XP", player.Statistic("XP")}}};
    const UserDataRecord location = player.Data()["Location"];
    // The country is shown only when the player's own record is marked public.
    if (location.permission == DataPermission::Public) row.profile->countryCodes = {location.value};
    return row;
}

// The version is the current period's number, and callers read the standings of that same number,
// so header and rows agree.
Leaderboard EmptyBoard(const Transaction& transaction, const BoardRule& board) {
    return {.nextReset = board.rhythm.NextReset(transaction.now), .version = board.rhythm.PeriodAt(transaction.now)};
}

std::string Ordinal(size_t number) {
    constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    // 11 to 13 take "th" in every hundred: 112 gives 112 % 100 / 10 = 1, so "112th", while 22
    // gives 2 and becomes "22nd".
    const bool isTeen = number % 100 / 10 == 1;
    return fmt::format("{}{}", number, kSuffixes[isTeen || number % 10 > 3 ? 0 : number % 10]);
}

// Expects a period that has ended, since the place is worked out now and not revisited. A win is
// counted even on a board whose prize is empty.
void PayPrize(Player& player, const BoardRule& board, int period) {
    const size_t place = PlaceOf(Standings(player.transaction, board, period), player.id);
    if (place == 0 && !board.winStatistic.empty()) player.AddToStatistic(board.winStatistic, 1);

    // With three prizes, place 2 takes the last of them and place 3 gets the consolation.
    const bool isPlaced = place < board.prizes.size();
    const CurrencyAmounts& prize = isPlaced ? board.prizes[place] : board.consolation;
    if (prize.empty()) return;
    player.AddReward({.id = board.statistic,
                      .title = place == 0 ? "CHAMPION!" : (isPlaced ? "YOU WON A PRIZE!" : "THANKS FOR RIDING!"),
                      .description = fmt::format("{}: you finished {}.", board.title, Ordinal(place + 1)),
                      .amounts = prize});
}

}  // namespace

void AddScore(Player& player, const std::string& statistic, int coins) {
    const Rhythm rhythm = BoardNamed(player.transaction, statistic).rhythm;
    // The due time is set by the first score of a period and left alone by later ones. The sum is
    // capped at the largest int, because it is read back as one, and each addition renews the time
    // that decides ties.
    player.Db().Run(
        "INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
        "SET value = min(value + excluded.value, 0x7fffffff), reached = excluded.reached",
        {statistic, rhythm.PeriodAt(player.Now()), player.id, coins, player.Now(), rhythm.NextReset(player.Now())});
}

void PayPrizes(Player& player) {
    // The update clears the due time and returns the rows in one statement, so a second call finds
    // nothing to pay. The scores themselves stay, because other players' places in that period
    // still depend on them.
    for (const SqlRow& row :
         player.Db().Run("UPDATE scores SET pays_at = NULL WHERE player = ? AND pays_at <= ? RETURNING board, period",
                         {player.id, player.Now()}))
        if (const BoardRule* board = player.tables.FindBoard(row[0].Text())) PayPrize(player, *board, row[1].Int());
}

Leaderboard Top(Transaction& transaction, const std::string& statistic, int maxRows) {
    const BoardRule& board = BoardNamed(transaction, statistic);
    Leaderboard top = EmptyBoard(transaction, board);
    // The number of rows so far serves as the next place. A limit of 0 or less gives a board
    // without rows.
    for (const Standing& standing : Standings(transaction, board, top.version))
        if (int(top.rows.size()) < maxRows) top.rows.push_back(RowOf(transaction, standing, top.rows.size()));
    return top;
}

Leaderboard OwnRow(Player& player, const std::string& statistic) {
    const BoardRule& board = BoardNamed(player.transaction, statistic);
    Leaderboard own = EmptyBoard(player.transaction, board);
    const std::vector<Standing> standings = Standings(player.transaction, board, own.version);
    const size_t place = PlaceOf(standings, player.id);
    // A player without a score gets the place after the last: with 12 standings, that is position
    // 12.
    own.rows = {RowOf(player.transaction, place < standings.size() ? standings[place] : Standing{player.id}, place)};
    return own;
}

}  // namespace fw::online::boards
