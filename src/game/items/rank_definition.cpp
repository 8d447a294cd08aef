/*
 * Builds the table of ranks from the experience each one spans, and looks ranks and leagues up in
 * it. SetSpans turns the spans into running totals, and xpToRank walks those totals; the other
 * experience lookups go through it, so they agree on where a rank begins.
 */
#include "game/items/rank_definition.h"

#include <algorithm>
#include <limits>

#include "game/account/player_account.h"

namespace fw {

void RankDefinition::SetSpans(const std::vector<int>& spans) {
    constexpr int kTopRankSpan = 10'000'000;

    if (spans.size() < kFewestRanks) {
        // Two blank ranks keep the lookups within the table when too few spans arrive.
        _ranks.assign(kFewestRanks, {});
        return;
    }
    _ranks.clear();
    int64_t total = 0;
    for (const int span : spans) {
        // A rank begins at the sum of the spans before it. Spans of 0, 100 and 200 begin at 0, 0
        // and 100, so 50 points are rank 1. The 64-bit total is capped to fit an int.
        _ranks.push_back({int(std::min<int64_t>(total, std::numeric_limits<int>::max())), span});
        total += span;
    }
    _ranks.back().relativeXpRequiredForNextRank = kTopRankSpan;
}

void RankDefinition::UpdateRankDefinition() {
    if (const auto& spans = PlayerAccount::Instance()->titleData->XP) SetSpans(*spans);
}

int RankDefinition::xpToRank(int xp) const {
    int rank = 0;
    while (rank < maxRank() && xp >= _ranks[rank + 1].xpRequired) ++rank;
    return rank;
}

int RankDefinition::xpRelativeToRank(int xp) const {
    return xp - _ranks[xpToRank(xp)].xpRequired;
}

int RankDefinition::xpRequiredForNextRank(int xp) const {
    return _ranks[xpToRank(xp)].relativeXpRequiredForNextRank;
}

// The first match wins, which is why the leagues must ascend. Ranks past the last rankTo stay in
// the last league.
const League& RankDefinition::GetLeague(int rank) const {
    for (const League& league : leagues)
        if (rank < league.rankTo) return league;
    return leagues.back();
}

RankInfo RankDefinition::GetRankInfo(int xp) const {
    const int rank = xpToRank(xp);
    RankInfo info{.rank = rank, .xpRelativeToRank = xpRelativeToRank(xp), .league = &GetLeague(rank)};
    if (rank < maxRank()) {
        info.xpRequiredForNextRank = xpRequiredForNextRank(xp);
        info.xpRequiredForNextRankPercent = double(info.xpRelativeToRank) / info.xpRequiredForNextRank;
    } else {
        info.xpRequiredForNextRankPercent = 1;
    }
    return info;
}

PlayerAccountTitleDataTournamentConfiguration* RankDefinition::GetTournamentForLeague() const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    return account.titleData->Tournaments.ForLeague(GetRankInfo(account.userProfile->xp()).league->name);
}

}  // namespace fw
