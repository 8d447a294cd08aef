#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/foundation/game_engine_singleton.h"
#include "game/foundation/platform_specific.h"

namespace fw {

struct GameEngineMoreGamesDefinition {
    std::string gameName;
    int priority = 0;                    // higher sorts first
    PlatformSpecificString storeLink;    // without one the game is not shown
    PlatformSpecificString trailerLink;  // optional
    SpritePtr previewSprite;
};

/// The maker's other games, in the order in which they are promoted.
class GameEngineMoreGames : public GameEngineSingleton<GameEngineMoreGames> {
public:
    static constexpr TemplateAttribute kTemplate{};

    std::vector<GameEngineMoreGamesDefinition> definitions;

    /// For whoever fills the list; the menu takes it as it is.
    void OnSort();
    /// -1 when `a` goes first, that is has the higher priority; 0 for equal priorities.
    static int SortArray(const GameEngineMoreGamesDefinition& a, const GameEngineMoreGamesDefinition& b);
};

}  // namespace fw
