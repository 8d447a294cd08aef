#include "game/items/level_definition.h"

#include "engine/core/text.h"

namespace fw {

std::string ToString(LevelMode mode) {
    switch (mode) {
        case LevelMode::RaceBattle: return "RaceBattle";
        case LevelMode::BossBattle: return "BossBattle";
        case LevelMode::Stars_Challenge: return "Stars_Challenge";
        case LevelMode::Trials_Challenge: return "Trials_Challenge";
        case LevelMode::GangBattle: return "GangBattle";
    }
    return std::to_string(int(mode));
}

std::string LevelDefinition::Key() const {
    return ReplaceAll(name, kNamePrefix, "");
}

}  // namespace fw
