#pragma once

#include "online/backend.h"
#include "online/local/server/scripts/script_call.h"

namespace fw::online::scripts {

/// A script that fails changes nothing, and its failure is part of the result.
ScriptResult Run(Player& player, const ScriptRequest& request);
bool Exists(std::string_view name);

// account_scripts.cpp
void PlayerLogin(ScriptCall& call);
void PlayerMaintenance(ScriptCall& call);
void VerifyUserDisplayName(ScriptCall& call);
void AccountOffline(ScriptCall& call);
void GrantItem(ScriptCall& call);
void ConsumeReward(ScriptCall& call);

// race_scripts.cpp
void PrepareStartEvent(ScriptCall& call);
void StartEvent(ScriptCall& call);
void FinishedEvent(ScriptCall& call);
void FinishedEventEvaluate(ScriptCall& call);
void DoubleWonCoins(ScriptCall& call);
void GetEventCollections(ScriptCall& call);
void GetCombinedLeaderboard(ScriptCall& call);
void GetEventHistory(ScriptCall& call);
/// Turns what races have earned since the last evaluation into rewards.
void HandOverRaceRewards(Player& player);

// wheel_scripts.cpp
void UpdateSpins(ScriptCall& call);
void RewardSpin(ScriptCall& call);
void UpdateSpinsVideoWatched(ScriptCall& call);

// engagement_scripts.cpp
void CheckForNotifications(ScriptCall& call);
void CompleteNotification(ScriptCall& call);
void ShowOffer(ScriptCall& call);
void IsOfferCompleted(ScriptCall& call);
void PerformOffer(ScriptCall& call);
void SendPushNotification(ScriptCall& call);
void ShouldShowInterstitial(ScriptCall& call);
void DidShowInterstitial(ScriptCall& call);
void RequestRewardedVideo(ScriptCall& call);
void RewardedVideoWatched(ScriptCall& call);

}  // namespace fw::online::scripts
