/*
 * Translates between GameEngineAds and the network's state strings. A show request goes through a
 * check for a loaded advert and answers at once whether one started; what happens afterwards
 * arrives through the state handlers that the constructor registers. Those three handlers all end
 * in FollowAudioState, because sound has states of its own, apart from show and hide.
 * previousAudioVolume is both the stored volume and the mark that the game is muted.
 */
#include "game/services/ads/game_engine_ads_adapter_heyzap.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/foundation/game_engine.h"
#include "game/items/game_profile.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

constexpr int kNoStartOptions = 0;
constexpr std::string_view kInterstitial = "Interstitial";
constexpr std::string_view kRewarded = "Rewarded";

void ReportAdvert(std::string_view kind, std::string_view step, const std::string& tag) {
    // With neither a tag nor a location, a failed video request reads
    // "Ad:Rewarded:Miss:Location:Unknown".
    GameEngineAnalytics::Instance()->DesignEvent(fmt::format("Ad:{}:{}:Location:{}", kind, step, tag));
}

}  // namespace

GameEngineAdsAdapterHeyzap::GameEngineAdsAdapterHeyzap(GameEngineAds& ads)
    : ads(ads), network(Service<online::AdNetwork>()) {
    network.SetConsent(true);
    network.Start(GameEngine::buildConfiguration().adPublisherID, kNoStartOptions);
    network.Interstitial().onState.Add(this, &GameEngineAdsAdapterHeyzap::OnInterstitialState);
    network.RewardedVideo().onState.Add(this, &GameEngineAdsAdapterHeyzap::OnRewardedState);
    network.Offerwall().onState.Add(this, &GameEngineAdsAdapterHeyzap::OnOfferwallState);
    network.onOfferwallCurrency.Add(this, &GameEngineAdsAdapterHeyzap::OnOfferwallCurrency);
    if (GameProfile::Instance()->showAdTestView) {
        network.ShowTestSuite();
        network.ShowDebugLogs();
        network.ShowMediatedDebugLogs();
    }
    // Loading starts after the handlers are registered, so states raised by these first loads
    // reach them.
    Fetch();
    FetchOfferwall();
}

void GameEngineAdsAdapterHeyzap::Fetch() {
    // A unit that already has an advert is left alone, so this can be called after any miss or
    // hide.
    for (online::AdUnit* unit : {&network.RewardedVideo(), &network.Interstitial()})
        if (!unit->IsAvailable()) unit->Fetch();
}

bool GameEngineAdsAdapterHeyzap::ShowInterstitial() {
    return ShowOrFetch(network.Interstitial(), kInterstitial, ads.GetInterstitialRequestTag());
}

bool GameEngineAdsAdapterHeyzap::ShowRewardedVideo() {
    return ShowOrFetch(network.RewardedVideo(), kRewarded, ads.GetRewardedRequestTag());
}

bool GameEngineAdsAdapterHeyzap::ShowOrFetch(online::AdUnit& unit, std::string_view kind, const std::string& tag) {
    // Each attempt counts as a Request, and one that finds nothing loaded also as a Miss. Show is
    // reported later by the state handlers, when the network says the advert is up.
    ReportAdvert(kind, "Request", tag);
    if (unit.IsAvailable()) {
        unit.Show();
        return true;
    }
    ReportAdvert(kind, "Miss", tag);
    // This load serves a later request; the current one has already failed.
    Fetch();
    return false;
}

void GameEngineAdsAdapterHeyzap::ShowBanner(bool showOnTop, bool forceReload) {
    if (forceReload) network.DestroyBanner();
    showOptions.position = showOnTop ? "top" : "bottom";
    network.ShowBanner(showOptions);
    bannerVisible = true;
}

void GameEngineAdsAdapterHeyzap::HideBanner(bool destroy) {
    // Does nothing unless ShowBanner ran since the last hide, not even when `destroy` is set.
    if (!std::exchange(bannerVisible, false)) return;
    if (destroy)
        network.DestroyBanner();
    else
        network.HideBanner();
}

bool GameEngineAdsAdapterHeyzap::GetCurrentBannerDimensions(Rect& banner) {
    banner = bannerVisible ? network.BannerRect().value_or(Rect{}) : Rect{};
    // Negative sizes become 0, so a banner of 320 by -1 counts as taking up no room.
    banner.width = std::max(banner.width, 0.0f);
    banner.height = std::max(banner.height, 0.0f);
    return banner.width > 0 && banner.height > 0;
}

bool GameEngineAdsAdapterHeyzap::ShowOfferwall(const std::string& /*location*/) {
    if (!IsOfferwallAvailable()) {
        FetchOfferwall();
        return false;
    }
    network.offerwallOptions.closeAfterFirstClick = true;
    network.Offerwall().Show();
    return true;
}

void GameEngineAdsAdapterHeyzap::Update() {
    // Reacts to the key's release, and passes it on without checking whether an advert is open.
    if (GetInput().Keys().WentUp(Key::Escape)) network.OnBackPressed();
}

void GameEngineAdsAdapterHeyzap::OnInterstitialState(const std::string& state, const std::string& /*tag*/) {
    if (state == "show") {
        ReportAdvert(kInterstitial, "Show", ads.GetInterstitialRequestTag());
        ads.WillShowInterstitial();
    } else if (state == "hide") {
        ads.DidShowInterstitial();
        // The next adverts start loading before the hide listeners run, so a listener that asks
        // for one finds the load already requested.
        Fetch();
        ads.WillHideInterstitial();
    }
    FollowAudioState(state);
}

void GameEngineAdsAdapterHeyzap::OnRewardedState(const std::string& state, const std::string& /*tag*/) {
    // "hide" carries no verdict on the video; the waiting request is settled by one of the two
    // result states.
    const bool wasWatched = state == "incentivized_result_complete";
    if (state == "show") {
        ReportAdvert(kRewarded, "Show", ads.GetRewardedRequestTag());
        ads.WillShowInterstitial();
    } else if (state == "hide") {
        Fetch();
        ads.WillHideInterstitial();
    } else if (wasWatched || state == "incentivized_result_incomplete") {
        ads.RewardedInterstitialComplete(wasWatched);
        // Brings the sound back without waiting for "audio_finished". If that state follows, it
        // finds no stored volume and changes nothing.
        ResumeAudioListener();
    }
    FollowAudioState(state);
}

void GameEngineAdsAdapterHeyzap::OnOfferwallState(const std::string& state, const std::string& /*tag*/) {
    LogInfo("adState: {}", state);
    if (state == "show") {
        ads.WillShowOfferwall();
        GameEngineAnalytics::Instance()->DesignEvent("Ad:Offerwall:Show");
    } else if (state == "hide") {
        FetchOfferwall();
        ads.WillHideOfferwall();
    }
    FollowAudioState(state);
}

void GameEngineAdsAdapterHeyzap::OnOfferwallCurrency(const online::OfferwallCurrency& currency) {
    // RewardOfferwall uses up its handler on the first call, so a balance check without a gain
    // must not reach it.
    if (currency.change > 0) ads.RewardOfferwall(currency.currencyId, currency.currencyName, int(currency.change));
}

void GameEngineAdsAdapterHeyzap::FollowAudioState(const std::string& state) {
    if (state == "audio_starting") PauseAudioListener();
    if (state == "audio_finished") ResumeAudioListener();
}

void GameEngineAdsAdapterHeyzap::PauseAudioListener() {
    // A repeated start must not store the muted 0: from 0.8 the first call stores 0.8, the second
    // is skipped, and ResumeAudioListener gives back 0.8.
    if (!previousAudioVolume) previousAudioVolume = std::exchange(GetAudio().masterVolume, 0.0f);
}

void GameEngineAdsAdapterHeyzap::ResumeAudioListener() {
    // Taking the value out makes a second resume do nothing, so it cannot overwrite a volume set
    // in the meantime.
    if (const auto volume = std::exchange(previousAudioVolume, std::nullopt)) GetAudio().masterVolume = *volume;
}

}  // namespace fw
