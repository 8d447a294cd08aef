#pragma once

#include <string>

#include "engine/core/math.h"

namespace fw {

/// What the ad layer asks of an advertising network. The base has no adverts at all.
class GameEngineAdsAdapter {
public:
    virtual ~GameEngineAdsAdapter() = default;

    /// Each answers whether an advert started.
    virtual bool ShowInterstitial() { return false; }
    virtual bool ShowRewardedVideo() { return false; }

    virtual void ShowBanner(bool /*showOnTop*/, bool /*forceReload*/) {}
    virtual void HideBanner(bool /*destroy*/) {}
    /// Answers whether a banner takes up any room.
    virtual bool GetCurrentBannerDimensions(Rect& banner) {
        banner = {};
        return false;
    }

    virtual bool IsRewardedVideAvailable() { return false; }
    virtual void FetchRewardedVideo() {}

    virtual void FetchOfferwall() {}
    virtual bool IsOfferwallAvailable() { return false; }
    virtual bool ShowOfferwall(const std::string& /*location*/) { return false; }
    virtual void CheckOfferwall(const std::string& /*currency*/) {}

    /// Called every frame.
    virtual void Update() {}
};

}  // namespace fw
