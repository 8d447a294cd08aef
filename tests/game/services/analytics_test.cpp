/*
 * Sends one fixed batch of analytics calls under different launch configurations and compares what
 * arrives at a local sink. Each restart gives a fresh game, so the analytics instance is fetched
 * again after it.
 */
#include <gmock/gmock.h>

#include "game/foundation/defs.h"
#include "game/game_test.h"
#include "game/items/game_profile.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "online/local/local_analytics_sink.h"

namespace fw {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public GameTest {
protected:
    static std::deque<std::string> SendOneOfEach() {
        GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
        analytics.DesignEvent("Ad:Show");
        analytics.EndProgressionEvent("Race", "One", true, Defs::kNoValueInt);
        // The negative change is expected as a sink of 50, and the # in the name as a space.
        analytics.VirtualCurrencyChanged(-50, "CN", nullptr, "", "Fee#1");
        // Of these four calls one event is expected: 0 and 4 are dropped, and the repeated 1 is
        // sent once.
        for (const int index : {0, 1, 1, 4}) analytics.SetCustomDimension(index, "Guest");
        return Service<online::LocalAnalyticsSink>().Events();
    }
};

TEST_F(AnalyticsTest, TheProfilesSwitchesDecideWhatIsSent) {
    EXPECT_THAT(SendOneOfEach(), ElementsAre("design Ad:Show", "progression complete Race/One",
                                             "resource sink CN 50 Unspecified/Fee 1", "dimension 1 Guest"));
    RestartAs("debug");
    EXPECT_THAT(SendOneOfEach(), ElementsAre("progression complete Race/One"));
    RestartAs("desktop");
    // Set after the restart, which would otherwise bring a new profile, and before the first event
    // goes out.
    GameProfile::Instance()->disableAnalytics = true;
    EXPECT_THAT(SendOneOfEach(), testing::IsEmpty());
}

TEST_F(AnalyticsTest, OnlyAReleaseBuildStartsTheSink) {
    const struct {
        const char* configuration;
        bool starts;
    } cases[] = {{"desktop", true}, {"tv", true}, {"debug", false}};
    for (const auto& [configuration, starts] : cases) {
        RestartAs(configuration);
        // Called for its effect alone: the sink's state means something only once the instance has
        // been asked for.
        GameEngineAnalytics::Instance();
        EXPECT_EQ(Service<online::LocalAnalyticsSink>().IsStarted(), starts) << configuration;
    }
}

}  // namespace
}  // namespace fw
