/*
 * Asks the server whether adverts may run, leaves the showing to the adapter and routes the
 * outcome back to whoever asked. A rewarded video goes from ShowRewardedVideo through the server's
 * answer to PlayVideo, then waits in OnRewardedComplete until RewardedInterstitialComplete brings
 * the result, and a watched one passes through ConfirmVideo. Offerwall rewards wait in
 * OnOfferwallComplete in the same way. Both handlers are taken out before they run, so each hears
 * one result. The requested tags are kept for the adapter, which reads them back for its reports.
 */
#include "game/services/ads/game_engine_ads.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_storage.h"
#include "game/foundation/game_extensions.h"
#include "game/menu_framework/game_engine_menu.h"
#include "game/services/ads/game_engine_ads_adapter_heyzap.h"

namespace fw {
namespace {

using GameEngineDictionaryExtensions::TryGetValue;
using VideoResult = GameEngineAdsRewardedVideoResult;

constexpr float kOfferwallCheckSeconds = 5;
constexpr const char* kNoVideoText = "No video available currently, please try again later...";
constexpr float kNoVideoTextSeconds = 2;

std::string TagOrLocation(const std::string& tag) {
    if (!tag.empty()) return tag;
    const std::string& location = GameEngine::Instance()->location();
    return location.empty() ? "Unknown" : location;
}

}  // namespace

void GameEngineAds::OnCreate() {
    // The member is set only after the adapter's constructor returns, so until then calls here
    // that test `adapter` find it null and do nothing.
    adapter = std::make_unique<GameEngineAdsAdapterHeyzap>(*this);
    Every("CheckOfferwall", kOfferwallCheckSeconds, kOfferwallCheckSeconds, [this] { CheckOfferwall(); });
}

void GameEngineAds::OnUpdate() {
    if (adapter) adapter->Update();
}

void GameEngineAds::ShouldShowInterstitial(const std::string& location,
                                           std::function<void(bool rewarded)> onShowInterstitial,
                                           std::function<void()> onShouldNotShowInterstitial) {
    if (location.empty()) return;
    PlayerAccount& account = *PlayerAccount::Instance();
    // An unusable account counts as a refusal, so the caller can still go on without the advert.
    if (account.ErrorOnInvalidState()) return CallIfSet(onShouldNotShowInterstitial);

    const GameEngineStorage& storage = *GameEngineStorage::Instance();
    account.ExecuteCloudScript(
        "ShouldShowInterstitial",
        {{"Tag", location}, {"SessionTime", storage.playedSecondsSession()}, {"PlayTime", storage.playedSeconds()}},
        [=](const Json& answer) {
            // A missing field reads as false, so an advert needs an explicit Show from the server.
            if (TryGetValue<bool>(answer, "Show").value_or(false))
                CallIfSet(onShowInterstitial, TryGetValue<bool>(answer, "Rewarded").value_or(false));
            else
                CallIfSet(onShouldNotShowInterstitial);
        },
        [=](const auto&) { CallIfSet(onShouldNotShowInterstitial); });
}

bool GameEngineAds::ShowInterstitial(const std::string& tag) {
    // The rewarded tag is replaced too, so one left by an earlier video does not outlast this
    // request.
    requestedTagRewarded = requestedTagInterstitial = tag;
    return adapter && adapter->ShowInterstitial();
}

void GameEngineAds::DidShowInterstitial() {
    PlayerAccount& account = *PlayerAccount::Instance();
    if (account.IsUserLoggedIn()) account.ExecuteCloudScript("DidShowInterstitial", {{"Tag", TagOrLocation({})}});
}

void GameEngineAds::ShowRewardedVideo(GameEngineMenu& menu, const std::string& requestTag,
                                      std::function<void()> onFinished, OnVideoDone onDone) {
    // Bundled by value because the video's result comes long after this call has returned; each
    // lambda below carries its own copy.
    const VideoRequest request{menu, requestTag, std::move(onFinished), std::move(onDone)};
    const auto refuse = [request](VideoResult result, const GameEnginePlayerAccountErrorExecuteCloudScript* error) {
        request.menu->UpdateSpinner(kNoVideoText, kNoVideoTextSeconds);
        CallIfSet(request.onDone, result, error);
    };
    const auto onAnswer = [this, request, refuse](const Json& answer) {
        // Only an explicit NoInventory refuses here; an answer without that field goes on to the
        // video.
        if (TryGetValue<bool>(answer, "NoInventory").value_or(false))
            refuse(VideoResult::NoVideo, nullptr);
        else
            PlayVideo(request);
    };
    const auto onError = [refuse](const auto& error) { refuse(VideoResult::Error, &error); };

    // Shown before the request goes out, so the answer finds a spinner to hide or to turn into the
    // refusal text.
    menu.ShowSpinner();
    PlayerAccount::Instance()->ExecuteCloudScript("RequestRewardedVideo", {{"Tag", requestTag}}, menu.Bind(onAnswer),
                                                  menu.Bind(onError));
}

void GameEngineAds::PlayVideo(const VideoRequest& request) {
    // Must be set before the adapter is asked, because the adapter reads it through
    // GetRewardedRequestTag for its analytics.
    requestedTagRewarded = request.tag;
    request.menu->HideSpinner();
    *OnRewardedComplete = request.menu->Bind([this, request](bool completed) {
        if (completed)
            ConfirmVideo(request);
        else
            CallIfSet(request.onDone, VideoResult::Aborted, nullptr);
    });
    // The handler above is in place before the video can start, so no result can arrive ahead of
    // it.
    if (adapter && adapter->ShowRewardedVideo()) return;

    request.menu->ShowSpinner(kNoVideoText, kNoVideoTextSeconds);
    CallIfSet(request.onDone, VideoResult::NoVideo, nullptr);
}

void GameEngineAds::ConfirmVideo(const VideoRequest& request) {
    // An error ends the same way: the player has watched, and the caller claims the reward itself.
    const auto finish = request.menu->Bind([request](const auto& /*answerOrError*/) {
        request.menu->HideSpinner();
        CallIfSet(request.onFinished);
        CallIfSet(request.onDone, VideoResult::Finished, nullptr);
    });
    request.menu->ShowSpinner("PROCESSING...");
    PlayerAccount::Instance()->ExecuteCloudScript("RewardedVideoWatched", {{"Tag", requestedTagRewarded}}, finish,
                                                  finish);
}

void GameEngineAds::RewardedInterstitialComplete(bool didComplete) {
    // Emptied before the call, so a second report does nothing, and a handler that starts another
    // video does not have its new handler wiped.
    CallIfSet(std::exchange(*OnRewardedComplete, nullptr), didComplete);
}

void GameEngineAds::FetchRewardedVideo() {
    if (adapter) adapter->FetchRewardedVideo();
}

void GameEngineAds::FetchOfferwall() {
    if (adapter) adapter->FetchOfferwall();
}

bool GameEngineAds::ShowOfferwall(OnOfferwallReward action) {
    if (!adapter) return false;
    *OnOfferwallComplete = std::move(action);
    // The reward handler is already set at this point, and is cleared again below if nothing
    // opens.
    if (adapter->ShowOfferwall(GameEngine::Instance()->location())) return true;

    LogInfo("GameEngineAds: no offerwall available");
    *OnOfferwallComplete = nullptr;
    return false;
}

void GameEngineAds::CheckOfferwall() {
    // pauseOfferwall starts as true, so the timer's checks do nothing until it is cleared.
    if (pauseOfferwall || !adapter || !PlayerAccount::Instance()->IsUserLoggedIn()) return;
    adapter->CheckOfferwall("cn");
    adapter->CheckOfferwall("ca");
}

void GameEngineAds::RewardOfferwall(const std::string& currencyID, const std::string& currencyName, int amount) {
    CallIfSet(std::exchange(*OnOfferwallComplete, nullptr), currencyID, currencyName, amount);
}

bool GameEngineAds::GetCurrentBannerDimensions(Rect& banner) const {
    // Cleared first, so that without an adapter the caller gets an empty rectangle and not its old
    // values.
    banner = {};
    return adapter && adapter->GetCurrentBannerDimensions(banner);
}

std::string GameEngineAds::GetInterstitialRequestTag() const {
    return TagOrLocation(requestedTagInterstitial);
}

std::string GameEngineAds::GetRewardedRequestTag() const {
    return TagOrLocation(requestedTagRewarded);
}

std::string GameEngineAds::GetTimeStringFor(float seconds) {
    constexpr float kMinute = 60, kHour = 3600;
    const bool inHours = seconds >= kHour;
    // 5400 s is 1.5 hours and gives "2 hours", 9000 s is 2.5 and also gives "2 hours", 3599 s is
    // still "60 minutes", and 20 s rounds to 0 and is lifted to "1 minute".
    const long count = std::max(1L, std::lrint(seconds / (inHours ? kHour : kMinute)));  // halves go to even
    return fmt::format("{} {}{}", count, inHours ? "hour" : "minute", count == 1 ? "" : "s");
}

}  // namespace fw
