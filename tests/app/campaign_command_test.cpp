/*
 * Lets RunCampaign and RunRace play real levels and checks the JSON they return. A change to the
 * levels, the prizes or the bike prices can therefore break these tests.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/campaign.h"
#include "drive/race_commands.h"
#include "engine/core/log.h"

namespace fw::drive {
namespace {

class CampaignCommandTest : public testing::Test {
    LogCapture log;
};

TEST_F(CampaignCommandTest, ANewPlayerWinsTheFirstLevelsThroughTheMenusAndBuysTheBikeThatTheyAskFor) {
    const Json run = RunCampaign({}, {.until = "4"});
    ASSERT_EQ(run["ok"], true) << run;
    for (const char* key : {"1", "2", "3", "4"}) EXPECT_GE(run["levels"][key]["wins"], 1) << key << run;
    // As many wins as races means that none was lost on the way.
    EXPECT_EQ(run["races"], run["wins"]) << run;
    EXPECT_EQ(run["spins"], 1) << run;
    // Starry Pasture asks for the second bike, which the start money and two prizes pay for.
    ASSERT_FALSE(run["purchases"].empty()) << run;
    EXPECT_EQ(run["purchases"][0]["bike"], "mudlark");
    EXPECT_EQ(run["purchases"][0]["beforeLevel"], "3");
    EXPECT_GE(run["coins"], 0);
}

TEST_F(CampaignCommandTest, ARiderWhoNeverJumpsOrPumpsBeatsTheFirstAttackerButNotTheLast) {
    const auto wins = [](const char* key, PilotSkill skill) {
        const Json race = RunRace({}, {.key = key, .skill = skill, .opponentAttacks = true});
        EXPECT_EQ(race["finished"], true) << race;
        return race["won"] == true;
    };
    EXPECT_TRUE(wins("1", PilotSkill::Plain));
    // The same level is lost here and won below, with nothing but the pilot's skill changed.
    EXPECT_FALSE(wins("24", PilotSkill::Plain));
    EXPECT_TRUE(wins("24", PilotSkill::Expert));
}

}  // namespace
}  // namespace fw::drive
