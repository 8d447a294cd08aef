#pragma once

#include <optional>

#include "game/services/ads/game_engine_ads_adapter.h"
#include "online/ad_network.h"

namespace fw {

class GameEngineAds;

/// Drives the advertising network: keeps adverts loaded, mutes the game while one plays, and turns the network's
/// states into the ad layer's notifications and into analytics.
class GameEngineAdsAdapterHeyzap final : public GameEngineAdsAdapter, public Tracked {
public:
    /// Starts the network. `ads` owns the adapter.
    explicit GameEngineAdsAdapterHeyzap(GameEngineAds& ads);

    bool ShowInterstitial() override;
    bool ShowRewardedVideo() override;
    void ShowBanner(bool showOnTop, bool forceReload) override;
    void HideBanner(bool destroy) override;
    bool GetCurrentBannerDimensions(Rect& banner) override;
    bool IsRewardedVideAvailable() override { return network.RewardedVideo().IsAvailable(); }
    void FetchRewardedVideo() override { Fetch(); }
    void FetchOfferwall() override { network.Offerwall().Fetch(); }
    bool IsOfferwallAvailable() override { return network.Offerwall().IsAvailable(); }
    bool ShowOfferwall(const std::string& location) override;
    void CheckOfferwall(const std::string& currency) override { network.RequestOfferwallCurrency(currency); }
    void Update() override;

private:
    void Fetch();
    bool ShowOrFetch(online::AdUnit& unit, std::string_view kind, const std::string& tag);

    void OnInterstitialState(const std::string& state, const std::string& tag);
    void OnRewardedState(const std::string& state, const std::string& tag);
    void OnOfferwallState(const std::string& state, const std::string& tag);
    void OnOfferwallCurrency(const online::OfferwallCurrency& currency);

    void FollowAudioState(const std::string& state);
    void PauseAudioListener();
    void ResumeAudioListener();

    GameEngineAds& ads;
    online::AdNetwork& network;
    std::optional<float> previousAudioVolume;  // held while an advert mutes the game
    bool bannerVisible = false;
    online::BannerOptions showOptions;
};

}  // namespace fw
