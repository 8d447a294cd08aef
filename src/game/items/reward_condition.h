/*
 * Holds what must happen before an item unlocks, and how far the current run has come.
 */
#pragma once

#include <string>

namespace fw {

class GameEngineItemDefinition;

// The numbers are written out, so a new entry does not shift the others.
enum class RewardConditionType {
    NoCondition = 0,
    LikeFacebook = 1,
    LikeTwitter = 2,
    WatchVideo = 3,
    RateApp = 100,
    TestCondition1 = 101,
    TestCondition2 = 102,
    TestCondition3 = 103,
    GamesPlayed = 104,
    TutorialStarted = 105,
    TutorialFinished = 106,
    OpenedRewardMenu = 107,
    OpenedTrainingMenu = 108,
};

/// What unlocks an item in play.
struct RewardCondition {
    GameEngineItemDefinition* item = nullptr;
    RewardConditionType rewardConditionType = RewardConditionType::NoCondition;
    std::string unlockDescriptionText;
    int valueRequired = 0;
    int valueCurrent = 0;  // starts again in every run

    // Replaces the progress and does not add to it, so pass the whole value.
    void Sync(int value) { valueCurrent = value; }
};

}  // namespace fw
