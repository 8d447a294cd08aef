/*
 * Rides races through RunRace and checks the JSON it returns. The level keys come from
 * levels.json, so a new level gets its own test without a change here, while the count in the last
 * test has to be raised by hand. Other tests cover the input devices, the repeatability of a race
 * and an unknown key.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/race_commands.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace fw::drive {
namespace {

class RaceCommandTest : public testing::Test {
    LogCapture log;
};

std::vector<std::string> KeysOfEveryLevel() {
    std::vector<std::string> keys;
    for (const DataValue& level : DataValue::Load("levels.json").Elements("levels"))
        keys.push_back(level.Get<std::string>("key"));
    return keys;
}

class EveryLevel : public RaceCommandTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryLevel, IsRiddenToItsSummaryAndNobodyGetsStuck) {
    constexpr float kLongestStallSeconds = 10;
    const Json race = RunRace({}, {.key = GetParam()});
    EXPECT_EQ(race["finished"], true) << race;
    for (const Json& rider : race["riders"]) EXPECT_LT(rider["longestStall"], kLongestStallSeconds) << race;
}

// The keys are read while the tests are registered, before a fixture exists. They also become test
// names, so a key has to be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(KeysOfEveryLevel()),
                         [](const auto& level) { return level.param; });

TEST_F(RaceCommandTest, EachDeviceRidesARaceAndTheTutorialToTheEnd) {
    for (const RideDevice device : {RideDevice::Keyboard, RideDevice::Gamepad, RideDevice::Touch}) {
        for (const char* key : {"1", "Tutorial"}) {
            const Json race = RunRace({}, {.key = key, .device = device, .training = true});
            EXPECT_EQ(race["finished"], true) << int(device) << race;
        }
    }
}

TEST_F(RaceCommandTest, TheSeedAloneDecidesARaceWhetherOrNotItIsDrawn) {
    const DriveOptions small{.game = {.width = 320, .height = 180}, .quality = GraphicsPreset::Low};
    for (const char* key : {"1", "6", "Tutorial"}) {
        SCOPED_TRACE(key);
        const TempFolder shots;
        // The undrawn run sets the hash that the drawn one has to repeat.
        const Json hash = RunRace(small, {.key = key})["stateHash"];
        EXPECT_EQ(RunRace(small, {.key = key, .shotsFolder = shots.Path()})["stateHash"], hash);
        EXPECT_TRUE(exists(shots.Path() / "01_fly_by.png"));

        DriveOptions reseeded = small;
        ++reseeded.seed;
        // This would also fail on a hash that is the same for every race.
        EXPECT_NE(RunRace(reseeded, {.key = key})["stateHash"], hash);
    }
}

TEST_F(RaceCommandTest, ListsTheMapAndRefusesAnUnknownLevel) {
    const Json levels = ListLevels({})["levels"];
    EXPECT_EQ(levels.size(), 24u);
    EXPECT_EQ(levels[2]["mode"], "Stars_Challenge");
    EXPECT_THROW(RunRace({}, {.key = "99"}), StepFailure);
}

}  // namespace
}  // namespace fw::drive
