/*
 * Loads the tables and answers lookups by key, by experience and by rank. The lookups by key scan
 * a list and return a pointer into it, or null when no row matches, so the pointer lasts only as
 * long as the tables it came from. RankOf and LeagueOf use a binary search and depend on lists in
 * ascending order.
 */
#include "online/local/server/server_tables.h"

#include <algorithm>

#include <fmt/format.h>

#include "online/local/server/table_reader.h"

namespace fw::online {
namespace {

template <class Row, class KeyOf>
const Row* Find(const std::vector<Row>& rows, std::string_view key, KeyOf keyOf) {
    // If a key occurs twice, the first row wins.
    const auto row = std::ranges::find(rows, key, keyOf);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

ServerTables ServerTables::Load() {
    return TableReader().ReadAll();
}

const CurrencyRule* ServerTables::FindCurrency(std::string_view code) const {
    return Find(currencies, code, &CurrencyRule::code);
}

const Goods* ServerTables::FindGoods(std::string_view itemId) const {
    return Find(goods, itemId, [](const Goods& row) -> const std::string& { return row.entry.ItemId; });
}

const OfferRule* ServerTables::FindOffer(std::string_view itemId) const {
    return Find(offers, itemId, &OfferRule::id);
}

const LevelRule* ServerTables::FindLevel(std::string_view name) const {
    return Find(levels, name, &LevelRule::name);
}

const BoardRule* ServerTables::FindBoard(std::string_view statistic) const {
    return Find(boards, statistic, &BoardRule::statistic);
}

const Rival* ServerTables::FindRival(std::string_view playerId) const {
    return Find(rivals, playerId, &Rival::id);
}

int ServerTables::RankOf(int xp) const {
    // Counts the ranks whose requirement is met: with 0, 100 and 250, an xp of 100 gives rank 2.
    // Anything below the first requirement is still rank 1.
    return std::max(1, int(std::ranges::upper_bound(ranks, xp, {}, &RankRule::xpRequired) - ranks.begin()));
}

const LeagueRule& ServerTables::LeagueOf(int rank) const {
    // Finds the first league whose rankTo lies above the rank: with 5 and 10, rank 5 is in the
    // second league, and ranks from 10 on stay in the last. There must be at least one league.
    const auto league = std::ranges::upper_bound(leagues, rank, {}, &LeagueRule::rankTo);
    return league == leagues.end() ? leagues.back() : *league;
}

std::string ServerTables::PictureUrl(std::string_view picture) const {
    return fmt::format("http://{}.{}/pictures/{}.png", title.bucket, title.hostDomain, picture);
}

}  // namespace fw::online
