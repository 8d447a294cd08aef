#pragma once

#include "engine/scene/runtime.h"
#include "online/ad_network.h"

namespace fw::online {

/// Shows a short card, drawn by the run's AdPresenter, in place of an advert. It has no offerwall and no banners.
class LocalAdNetwork : public AdNetwork, public System, public Tracked {
public:
    static constexpr float kAdvertSeconds = 5;
    static constexpr float kBackKeyGraceSeconds = 0.5f;

    bool hasAdverts = true;  // when false every fetch fails

    void SetConsent(bool given) override { hasConsent = given; }
    void Start(const std::string& publisherId, int options) override;

    AdUnit& Interstitial() override { return interstitial; }
    AdUnit& RewardedVideo() override { return rewardedVideo; }
    AdUnit& Offerwall() override { return offerwall; }
    void RequestOfferwallCurrency(const std::string& currencyId) override;

    void ShowBanner(const BannerOptions&) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    std::optional<Rect> BannerRect() const override { return std::nullopt; }

    void ShowTestSuite() override;
    void ShowDebugLogs() override { logsStates = true; }
    void ShowMediatedDebugLogs() override { logsStates = true; }
    /// Closes the advert that is showing, unless it has only just begun.
    void OnBackPressed() override;

    bool IsShowing() const { return showing != nullptr; }
    void Run(Phase phase) override;

private:
    class Unit : public AdUnit {
    public:
        /// Without a kind there is never anything to fetch.
        Unit(LocalAdNetwork& network, std::optional<AdKind> kind) : network(network), kind(kind) {}

        bool IsAvailable() const override { return isFetched; }
        void Fetch() override;
        void Show() override;
        void Report(const std::string& state);

        LocalAdNetwork& network;
        const std::optional<AdKind> kind;
        bool isFetched = false;
    };

    void Begin(Unit& unit);
    void End(bool wasWatched);

    Unit interstitial{*this, AdKind::Interstitial};
    Unit rewardedVideo{*this, AdKind::RewardedVideo};
    Unit offerwall{*this, std::nullopt};
    Unit* showing = nullptr;
    int ticksLeft = 0;
    bool hasConsent = false;
    bool isStarted = false;
    bool logsStates = false;
};

}  // namespace fw::online
