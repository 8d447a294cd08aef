#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "game/items/data_asset.h"

namespace fw {

enum class LevelMode { RaceBattle, BossBattle, Stars_Challenge, Trials_Challenge, GangBattle };

/// The enumerator's name, which the level map shows.
std::string ToString(LevelMode mode);

/// One level. Its asset name is kNamePrefix and its key in the title data.
class LevelDefinition : public DataAsset {
public:
    static constexpr std::string_view kNamePrefix = "LevelDefinition";

    std::string levelName;
    LevelMode levelMode = LevelMode::RaceBattle;
    std::string sceneName;
    int subLevelNo = 0;
    int rounds = 1;
    int boss = 0;      // an index into the profile's riders
    int bossBike = 0;  // a bike number, from 1
    SpritePtr logo;
    SpritePtr inlay;
    bool isFreeRideLevel = false;  // on the level map
    bool isTrainingLevel = false;
    bool isOfflineLevel = false;

    // The title data overwrites these.
    int levelNo = 0;  // the slot in the player's level counters
    int rank = 0;     // open from this rank
    int bike = 0;     // the bike number that also opens it, and that its opponent rides; 0 is none
    int atw = 0;      // attempts to win: the cycle of the match maker's help
    int fee = 0;
    int feeTraining = 0;
    int prize = 0;
    int xpWin = 0;
    int xpLose = 0;
    float AIwiderTurn = 0;
    float AIturningFactor = 0;
    int AImistakes = 0;  // 0 to 3
    bool disabled = false;

    /// The asset name without its prefix.
    std::string Key() const;
    /// Stars or trials, which are ridden alone.
    bool IsChallenge() const {
        return levelMode == LevelMode::Stars_Challenge || levelMode == LevelMode::Trials_Challenge;
    }
};

}  // namespace fw
