#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace fw::online {

/// One kind of advert that covers the screen.
class AdUnit {
public:
    /// A state and a tag, in a later tick than their cause. A fetch ends in "available" or "fetch_failed".
    /// A showing goes "show", "audio_starting", "audio_finished", "hide"; a rewarded video has
    /// "incentivized_result_complete" or "incentivized_result_incomplete" before "audio_finished".
    Event<const std::string&, const std::string&> onState;

    virtual ~AdUnit() = default;

    virtual bool IsAvailable() const = 0;
    virtual void Fetch() = 0;
    /// Uses up the fetched advert; "failed" without one.
    virtual void Show() = 0;
};

struct BannerOptions {
    std::string position = "bottom";  // or "top"
};

struct OfferwallOptions {
    bool closeAfterFirstClick = false;
};

/// What the player has earned on the offerwall since the last question.
struct OfferwallCurrency {
    std::string transactionId;
    std::string currencyId;
    std::string currencyName;
    float change = 0;
};

/// The advertising network. Found as `Service<online::AdNetwork>()`.
class AdNetwork {
public:
    Event<const OfferwallCurrency&> onOfferwallCurrency;
    OfferwallOptions offerwallOptions;  // read when the offerwall is shown

    virtual ~AdNetwork() = default;

    virtual void SetConsent(bool given) = 0;
    /// Nothing can be fetched before this.
    virtual void Start(const std::string& publisherId, int options) = 0;

    virtual AdUnit& Interstitial() = 0;
    virtual AdUnit& RewardedVideo() = 0;
    virtual AdUnit& Offerwall() = 0;
    virtual void RequestOfferwallCurrency(const std::string& currencyId) = 0;

    virtual void ShowBanner(const BannerOptions& options) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    /// In screen pixels.
    virtual std::optional<Rect> BannerRect() const = 0;

    virtual void ShowTestSuite() = 0;
    virtual void ShowDebugLogs() = 0;
    virtual void ShowMediatedDebugLogs() = 0;
    virtual void OnBackPressed() = 0;
};

enum class AdKind { Interstitial, RewardedVideo };

/// Draws the adverts of a network that has no screens of its own. Install one as the run's `AdPresenter`;
/// without one an advert passes unseen.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    /// Puts a card above everything, which swallows all input. The network keeps the time and ends it with Dismiss().
    /// The card calls `close` when the player closes it early.
    virtual void Present(AdKind kind, float seconds, std::function<void()> close) = 0;
    virtual void Dismiss() = 0;
};

}  // namespace fw::online
