#pragma once

#include <string>
#include <vector>

#include "game/items/game_engine_item_definition.h"

namespace fw {

class LevelDefinition;

enum class GameMode { Training, Tutorial, RaceBattle };

/// What the game knows of an online event. Its fee, prize and experience come with its EventConfiguration.
class EventDefinition : public DataAsset {
public:
    std::string eventID;
    std::string eventName;
    GameMode eventGameMode = GameMode::RaceBattle;
    SpritePtr spriteLogo;
    LevelDefinition* levelDefinition = nullptr;
};

class GameModeDefinition : public GameEngineItemDefinition {
public:
    GameMode gameMode = GameMode::Training;
    std::string suffix;  // follows the event's label in a challenge request
    SpritePtr gameModeBadge;
    std::vector<EventDefinition*> eventDefinitions;
};

}  // namespace fw
