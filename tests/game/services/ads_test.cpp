/*
 * Runs rewarded videos, interstitials and the offerwall through the game's ad layer against a
 * local ad network, and checks the waiting-time text. The fixture opens the main menu in its
 * constructor, so its tests start with a menu whose interactability they can watch. The tests
 * share the audio volume, the injected faults and the simulated clock. A video case therefore
 * prepares its fault first, starts the video, and then advances time to see what was given back.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "game/services/ads/ad_canvases.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/at_main_menu_test.h"
#include "online/local/local_ad_network.h"

namespace fw {
namespace {

using Result = GameEngineAdsRewardedVideoResult;

class AdsTest : public AtMainMenuTest {
protected:
    AdsTest() { OpenMainMenu(); }

    static GameEngineAds& Ads() { return *GameEngineAds::Instance(); }
    static online::LocalAdNetwork& Network() { return Service<online::LocalAdNetwork>(); }
};

TEST_F(AdsTest, EveryEndOfAVideoGivesTheMenuAndTheVolumeBack) {
    const struct {
        const char* name;
        std::function<void()> before, meanwhile;
        Result expected;
    } cases[] = {
        {"watched", {}, {}, Result::Finished},
        {"closed early", {}, [] { Network().OnBackPressed(); }, Result::Aborted},
        {"request failed", [] { Faults().FailNext("RequestRewardedVideo"); }, {}, Result::Error},
        {"report failed",
         [] {
             Faults().FailNext("RewardedVideoWatched");
             // Outlives this case: the video at hand still plays, but the next case prepares
             // nothing itself and ends in NoVideo only because of this line. The two must keep
             // their order.
             Network().hasAdverts = false;
         },
         {},
         Result::Finished},
        {"none fetched", {}, {}, Result::NoVideo},
    };
    GetAudio().masterVolume = 0.4f;
    for (const auto& [name, before, meanwhile, expected] : cases) {
        SCOPED_TRACE(name);
        // A video is on screen for these two results only. The others must leave the volume alone
        // and show the message within the first second.
        const bool plays = expected == Result::Finished || expected == Result::Aborted;
        std::vector<Result> results;
        bool finished = false;
        CallIfSet(before);
        Ads().ShowRewardedVideo(
            *Manager().menuMain, "Test", [&] { finished = true; },
            [&](Result result, const auto*) { results.push_back(result); });

        RunFor(1);
        EXPECT_EQ(GetAudio().masterVolume == 0, plays);
        EXPECT_EQ(Shows("No video available currently, please try again later..."), !plays);
        CallIfSet(meanwhile);
        RunFor(online::LocalAdNetwork::kAdvertSeconds);
        // Comparing the whole list also catches a second callback for the same video.
        EXPECT_EQ(results, std::vector{expected});
        EXPECT_EQ(finished, expected == Result::Finished);
        EXPECT_EQ(GetAudio().masterVolume, 0.4f);
        EXPECT_TRUE(Manager().menuMain->IsInteractable());
    }
}

TEST_F(AdsTest, TheTestAdvertsRestoreTheVolumeThatTheyFound) {
    // Starting from 0 shows that a player's own mute survives the adverts. A fixed restore value
    // would pass for one of the two volumes at most.
    for (const float volume : {0.0f, 0.5f}) {
        GetAudio().masterVolume = volume;
        auto& interstitial = Ads().templateInterstitialCanvas.Instantiate();
        EXPECT_EQ(GetAudio().masterVolume, 0);
        EXPECT_FALSE(Manager().menuMain->IsInteractable());
        interstitial.OnClick();
        Ads().templateRewardedCanvas.Instantiate().OnClickComplete();
        Ads().templateRewardedCanvas.Instantiate().OnClickAbort();
        EXPECT_EQ(GetAudio().masterVolume, volume);
        EXPECT_TRUE(Manager().menuMain->IsInteractable());
    }
}

TEST_F(AdsTest, TheOfferwallPaysWholeGainsOnce) {
    struct OpenOfferwall : GameEngineAdsAdapter {
        bool ShowOfferwall(const std::string&) override { return true; }
    };
    // The replaced adapter is held until the test ends, not destroyed here.
    const auto listening = std::exchange(Ads().adapter, std::make_unique<OpenOfferwall>());
    std::vector<int> paid;
    Ads().ShowOfferwall([&](const auto&, const auto&, int amount) { paid.push_back(amount); });
    // 0 and -3 are no gain, 2.9 pays 2 because the fraction is dropped, and 7 comes after the one
    // payment, so it adds nothing.
    for (const float change : {0.0f, -3.0f, 2.9f, 7.0f}) Network().onOfferwallCurrency.Raise({.change = change});
    EXPECT_EQ(paid, std::vector{2});
}

TEST(WaitingTime, RoundsHalvesToEven) {
    // 90 s is 1.5 minutes and 150 s is 2.5, and both round to 2. 5400 s is 1.5 hours and gives 2.
    // Zero still reads as one minute.
    const std::pair<float, const char*> cases[] = {
        {0, "1 minute"}, {90, "2 minutes"}, {150, "2 minutes"}, {3600, "1 hour"}, {5400, "2 hours"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameEngineAds::GetTimeStringFor(seconds), text);
}

}  // namespace
}  // namespace fw
