#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "game/foundation/game_engine_singleton.h"
#include "game/services/ads/game_engine_ads_adapter.h"

namespace fw {

class GameEngineBannerCanvas;
class GameEngineInterstitialCanvas;
class GameEngineMenu;
class GameEngineRewardedCanvas;
struct GameEnginePlayerAccountErrorExecuteCloudScript;

enum class GameEngineAdsRewardedVideoResult { Aborted, Error, NoVideo, Finished };

/// Interstitials at the server's pace, rewarded videos with the server's leave, and word to the rest of the game when
/// an advert covers the screen. Any callback may be empty.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    /// The error is null unless the result is Error.
    using OnVideoDone =
        std::function<void(GameEngineAdsRewardedVideoResult, const GameEnginePlayerAccountErrorExecuteCloudScript*)>;
    using OnOfferwallReward =
        std::function<void(const std::string& currencyID, const std::string& currencyName, int amount)>;

    static constexpr TemplateAttribute kTemplate{};

    /// Around anything that covers the screen: an interstitial, a rewarded video or a newsfeed promotion.
    static inline StaticEvent<> OnShowInterstitial;
    static inline StaticEvent<> OnHideInterstitial;
    static inline StaticEvent<> OnShowOfferwall;
    static inline StaticEvent<> OnHideOfferwall;

    /// Stand-ins for adverts, which need no network.
    Template<GameEngineBannerCanvas> templateBannerCanvas;
    Template<GameEngineInterstitialCanvas> templateInterstitialCanvas;
    Template<GameEngineRewardedCanvas> templateRewardedCanvas;

    std::unique_ptr<GameEngineAdsAdapter> adapter;
    bool pauseOfferwall = true;

    /// Asks the server. An empty location calls neither callback.
    void ShouldShowInterstitial(const std::string& location, std::function<void(bool rewarded)> onShowInterstitial,
                                std::function<void()> onShouldNotShowInterstitial = {});
    /// Answers whether one started.
    bool ShowInterstitial(const std::string& tag);

    /// The menu's spinner covers the waits and tells the player when there is no video. `onFinished` runs only for a
    /// video that was watched to its end, and `onDone` last of all. Neither runs once the menu is destroyed.
    void ShowRewardedVideo(GameEngineMenu& menu, const std::string& requestTag, std::function<void()> onFinished,
                           OnVideoDone onDone = {});
    bool IsRewardedVideoAvailable() const { return adapter && adapter->IsRewardedVideAvailable(); }
    void FetchRewardedVideo();

    void FetchOfferwall();
    bool IsOfferwallAvailable() const { return adapter && adapter->IsOfferwallAvailable(); }
    bool ShowOfferwall(OnOfferwallReward action);
    void CheckOfferwall();

    bool GetCurrentBannerDimensions(Rect& banner) const;
    /// The game shows no banner, so there is never one to hide.
    void ForceHideBanner(bool /*forceHide*/) {}

    // What adverts report.
    void WillShowInterstitial() { OnShowInterstitial.Raise(); }
    void WillHideInterstitial() { OnHideInterstitial.Raise(); }
    void DidShowInterstitial();
    void RewardedInterstitialComplete(bool didComplete);
    void WillShowOfferwall() { OnShowOfferwall.Raise(); }
    void WillHideOfferwall() { OnHideOfferwall.Raise(); }
    void RewardOfferwall(const std::string& currencyID, const std::string& currencyName, int amount);

    /// The placement that was last asked for, else the location, else "Unknown".
    std::string GetInterstitialRequestTag() const;
    std::string GetRewardedRequestTag() const;

    /// "2 hours" or "5 minutes", and never less than "1 minute".
    static std::string GetTimeStringFor(float seconds);

private:
    struct VideoRequest {
        Handle<GameEngineMenu> menu;
        std::string tag;
        std::function<void()> onFinished;
        OnVideoDone onDone;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void PlayVideo(const VideoRequest& request);
    void ConfirmVideo(const VideoRequest& request);

    /// One handler each, which a later request replaces.
    static inline RunLocal<std::function<void(bool completed)>> OnRewardedComplete;
    static inline RunLocal<OnOfferwallReward> OnOfferwallComplete;

    std::string requestedTagInterstitial;
    std::string requestedTagRewarded;
};

}  // namespace fw
