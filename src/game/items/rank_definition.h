#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/items/data_asset.h"

namespace fw {

struct PlayerAccountTitleDataTournamentConfiguration;

struct Rank {
    int xpRequired = 0;  // the total at which the rank begins
    int relativeXpRequiredForNextRank = 0;
};

struct League {
    int rankTo = 0;  // the league holds the ranks below this
    SpritePtr sprite;
    std::string name;
};

struct RankInfo {
    int rank = 0;
    int xpRelativeToRank = 0;
    int xpRequiredForNextRank = 0;            // the rank's span; 0 at the top
    double xpRequiredForNextRankPercent = 0;  // the share of the span done, 0..1
    const League* league = nullptr;
};

/// Turns experience into ranks, and ranks into leagues.
class RankDefinition : public DataAsset {
public:
    std::vector<League> leagues;  // ascending, never empty

    /// By rank number; at least two.
    const std::vector<Rank>& ranks() const { return _ranks; }
    /// Rebuilds the table from each rank's span. A first span of 0 makes the ranks begin at 1.
    void SetSpans(const std::vector<int>& spans);
    /// The same from the title data's "XP", if it has one.
    void UpdateRankDefinition();

    int maxRank() const { return int(_ranks.size()) - 1; }
    int xpToRank(int xp) const;
    int xpRelativeToRank(int xp) const;
    int xpRequiredForNextRank(int xp) const;
    const League& GetLeague(int rank) const;
    RankInfo GetRankInfo(int xp) const;
    /// The local player's, or null. It belongs to the title data, which the next login replaces.
    PlayerAccountTitleDataTournamentConfiguration* GetTournamentForLeague() const;

private:
    static constexpr size_t kFewestRanks = 2;

    std::vector<Rank> _ranks = std::vector<Rank>(kFewestRanks);
};

}  // namespace fw
