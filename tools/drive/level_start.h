#pragma once

#include <string>

#include "game/items/game_mode_definition.h"

namespace fw::drive {

class Session;

/// Does what the menus would, without them and without a fee: logs in if it can, selects the level with the bike that
/// it asks for, and makes its opponents. The tutorial is always ridden as the tutorial.
const LevelDefinition& SelectLevel(Session& session, const std::string& key, GameMode mode = GameMode::RaceBattle);

/// Loads the selected level's scene, and ticks until it has started.
void LoadSelectedLevel(Session& session);

}  // namespace fw::drive
