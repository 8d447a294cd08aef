#include "game/services/engagement/game_engine_more_games.h"

#include <algorithm>

namespace fw {

void GameEngineMoreGames::OnSort() {
    std::ranges::stable_sort(definitions, std::greater(), &GameEngineMoreGamesDefinition::priority);
}

}  // namespace fw
