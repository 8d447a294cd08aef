#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/tour.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"

namespace fw::drive {
namespace {

const std::vector<std::string> kConfigurations = {"desktop", "touch", "tv", "debug"};

/// The screens that a build lacks, on the leg that shows them in the others.
const struct {
    std::string configuration, leg, screen;
} kLacks[] = {
    {"tv", "race", "Joypad"},                                   // no touch, so no stick and buttons on the screen
    {"debug", "events", "MenuOnlineChallenges_notifications"},  // push notifications are on: nothing asks for them
};

struct Leg {
    std::string configuration, name;
};

void PrintTo(const Leg& leg, std::ostream* out) {
    *out << leg.configuration << ' ' << leg.name;
}

std::vector<Leg> EveryLegOfEveryBuild() {
    std::vector<Leg> legs;
    for (const std::string& configuration : kConfigurations)
        for (const std::string& name : TourLegs(configuration)) legs.push_back({configuration, name});
    return legs;
}

/// A leg of its own for each case, so that they run side by side.
class EveryLeg : public testing::TestWithParam<Leg> {
    LogCapture log;
};

// The race is paused as each build lets a player, and the offer that the debug build puts up by itself is closed.
TEST_P(EveryLeg, IsWalkedToItsEndAndSavesEachScreen) {
    const auto& [configuration, name] = GetParam();
    const TempFolder folder;
    DriveOptions options;
    options.game.config = configuration;
    Json tour;
    try {
        tour = RunTour(options, folder.Path(), name);
    } catch (const StepFailure& failure) {
        FAIL() << failure.what();
    }
    EXPECT_EQ(std::exchange(CaughtExceptions(), {}), std::vector<std::string>{});

    const auto shots = tour["shots"].get<std::vector<std::string>>();
    EXPECT_FALSE(shots.empty());
    for (const std::string& shot : shots) EXPECT_TRUE(exists(folder.Path() / (shot + ".png"))) << shot;
    for (const auto& lack : kLacks) {
        if (lack.leg != name) continue;
        const bool lacked = lack.configuration == configuration;
        EXPECT_EQ(std::ranges::count(shots, lack.screen), lacked ? 0 : 1) << lack.screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, EveryLeg, testing::ValuesIn(EveryLegOfEveryBuild()), [](const auto& leg) {
    std::string name = leg.param.configuration + "_" + leg.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace fw::drive
