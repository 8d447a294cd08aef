/*
 * Fetches leaderboards through a cloud script, turns their rows into entries for display and keeps
 * the results per statistic in leaderboardCache. GetLeaderboardEntries is the path that fills this
 * cache, while CacheExpired judges the age of what it holds from the time stamped by BuildResults.
 * Reset times come from a separate backend call and have their own cache. The callbacks store into
 * the account, so it must still exist when an answer arrives.
 */
#include <algorithm>

#include "engine/core/lookup.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/items/game_profile.h"

namespace fw {
namespace {

using CombinedLeaderboard = GameEnginePlayerAccountGetCombinedLeadeboardResult;

/// Null for a player who has not scored.
LeaderboardEntryPtr ScoredEntry(const GameEnginePlayerAccount& account, const online::LeaderboardRow& row) {
    // A value of 0 counts as no score, just like a negative one, so such rows never become
    // entries.
    if (row.value <= 0) return nullptr;
    return std::make_shared<GameEnginePlayerAccountLeaderboardEntry>(account.BuildLeaderboardEntry(row));
}

LeaderboardResultsPtr BuildResults(const GameEnginePlayerAccount& account, const CombinedLeaderboard& lists) {
    auto results = std::make_shared<GameEnginePlayerAccountLeaderboardResults>();
    for (const online::LeaderboardRow& row : lists.Leaderboard.rows)
        if (LeaderboardEntryPtr entry = ScoredEntry(account, row)) results->entries.push_back(std::move(entry));
    // The player's entry needs exactly one row. With none or several it stays null, and so it does
    // when the single row has no score.
    if (lists.Player.rows.size() == 1) results->playerEntry = ScoredEntry(account, lists.Player.rows.front());
    results->nextReset = lists.Player.nextReset;
    // CacheExpired measures the age from this moment, in UTC on both sides.
    results->timeCached = DateTime::UtcNow();
    return results;
}

}  // namespace

void GameEnginePlayerAccount::InitializeLeaderboard() {
    leaderboardCache.clear();
    leaderboardCacheResetTime.clear();
}

GameEnginePlayerAccountLeaderboardEntry GameEnginePlayerAccount::BuildLeaderboardEntry(
    const online::LeaderboardRow& row) const {
    // Backend positions count from 0 and entries from 1, so row position 0 is shown as place 1.
    GameEnginePlayerAccountLeaderboardEntry entry{
        .playerID = row.playerId,
        .userDisplayName = row.displayName.empty() ? GuestName(row.playerId) : row.displayName,
        .value = row.value,
        .position = row.position + 1,
    };
    // Without a profile the avatar address and country stay empty and the rank stays 0, which
    // stands for unknown.
    if (!row.profile) return entry;

    entry.avatarURL = row.profile->avatarUrl;
    if (!row.profile->countryCodes.empty()) entry.countryCode = row.profile->countryCodes.front();
    const auto& statistics = row.profile->statistics;
    const auto xp =
        std::ranges::find(statistics, PlayerAccountProfile::kXpStatistic, &online::StatisticValue::StatisticName);
    // The rank is worked out from the experience statistic; a profile that lacks it keeps rank 0.
    if (xp != statistics.end()) entry.rank = GameProfile::Instance()->rankDefinition->xpToRank(xp->Value);
    return entry;
}

void GameEnginePlayerAccount::GetCombinedLeaderboardEntries(const std::string& statistic,
                                                            OnResult<CombinedLeaderboard> result, OnScriptError error) {
    if (ErrorOnInvalidState(error)) return;
    ExecuteCloudScript<CombinedLeaderboard>("GetCombinedLeaderboard", {{"StatisticName", statistic}}, std::move(result),
                                            std::move(error));
}

// A usable cached result is handed over before this method returns, without a request. The
// contains test is needed beside CacheExpired, which also answers false for a statistic that was
// never cached.
void GameEnginePlayerAccount::GetLeaderboardEntries(const std::string& statistic, bool useCached,
                                                    OnResult<LeaderboardResultsPtr> result, OnError error) {
    if (useCached && leaderboardCache.contains(statistic) && !CacheExpired(statistic))
        return CallIfSet(result, LeaderboardResultsPtr(leaderboardCache[statistic]));

    auto onLists = [this, statistic, result](const CombinedLeaderboard& lists) {
        const LeaderboardResultsPtr results = BuildResults(*this, lists);
        leaderboardCache[statistic] = results;
        CallIfSet(result, results);
    };
    GetCombinedLeaderboardEntries(statistic, onLists, std::move(error));
    UpdateLocalUserAvatar();
}

// Answers at once with what the cache holds. An expired result starts a refresh but is normally
// still returned, so callers see old entries until the new ones arrive. A statistic that was never
// fetched gives null and starts no request.
LeaderboardResultsPtr GameEnginePlayerAccount::GetCachedLeaderboardEntries(const std::string& statistic) {
    if (CacheExpired(statistic)) GetLeaderboardEntries(statistic, false);
    const LeaderboardResultsPtr* cached = FindValue(leaderboardCache, statistic);
    return cached ? *cached : nullptr;
}

void GameEnginePlayerAccount::ClearAndUpdateLederboard(const std::string& statistic) {
    // Erased before the request, so that readers of the cache don't get the old entries while the
    // new ones are on their way.
    leaderboardCache.erase(statistic);
    GetLeaderboardEntries(statistic, false);
}

bool GameEnginePlayerAccount::CacheExpired(const std::string& statistic) const {
    const LeaderboardResultsPtr* cached = FindValue(leaderboardCache, statistic);
    if (!cached || !(*cached)->timeCached) return false;
    // The limit itself is still fresh: with a maximum age of 60, a result expires after more than
    // 60 seconds, not at 60.
    return (DateTime::UtcNow() - *(*cached)->timeCached).TotalSeconds() > titleData->Network.LeaderboardMaxAge;
}

std::optional<DateTime> GameEnginePlayerAccount::GetCachedResetTime(const std::string& statistic) const {
    const DateTime* cached = FindValue(leaderboardCacheResetTime, statistic);
    return cached ? std::optional(*cached) : std::nullopt;
}

// Gives the cached time first and asks the backend only when that time is missing or already past.
// In the latter case the result callback can run twice, first with the old time and then with the
// new one, so it must tolerate that.
void GameEnginePlayerAccount::GetResetTime(const std::string& statistic, OnResult<std::optional<DateTime>> result,
                                           OnError error) {
    if (const std::optional<DateTime> cached = GetCachedResetTime(statistic)) {
        CallIfSet(result, cached);
        if (*cached > DateTime::UtcNow()) return;
    }
    if (ErrorOnInvalidState(error)) return;

    auto onResetTime = [this, statistic, result](const std::optional<DateTime>& resetTime) {
        // An empty answer reaches the caller but doesn't overwrite a time that is already cached.
        if (resetTime) leaderboardCacheResetTime[statistic] = *resetTime;
        CallIfSet(result, resetTime);
    };
    Adapter().GetLeaderboardResetTime(statistic, onResetTime, Formatting(std::move(error)));
}

}  // namespace fw
