/*
 * Puts the promoted games in order, highest priority first. The sort is stable, so games of equal
 * priority keep their listed order.
 */
#include "game/services/engagement/game_engine_more_games.h"

#include <algorithm>

namespace fw {

void GameEngineMoreGames::OnSort() {
    std::ranges::stable_sort(definitions, [](const auto& a, const auto& b) { return SortArray(a, b) < 0; });
}

int GameEngineMoreGames::SortArray(const GameEngineMoreGamesDefinition& a, const GameEngineMoreGamesDefinition& b) {
    if (a.priority == b.priority) return 0;
    return a.priority > b.priority ? -1 : 1;
}

}  // namespace fw
