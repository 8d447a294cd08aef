/*
 * Builds courses and checks that they can be ridden. The first test loads each named course alone
 * and compares it with the levels that use it and with the ground under its spawn points. The
 * second hands AddCourse broken JSON and looks for the reason in the error. The third rides a race
 * on a course of obstacles, with the pilot at the controls and a log noting each tick.
 */
#include <fmt/format.h>

#include "content/courses/course.h"
#include "content/courses/route.h"
#include "drive/level_start.h"
#include "drive/pilot.h"
#include "drive/race_log.h"
#include "drive/session.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/game_test.h"
#include "game/items/game_profile.h"
#include "game/items/level_definition.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/spawn_point.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"
#include "game/ride/star.h"
#include "game/ride/zones.h"

namespace fw::content {
namespace {

using CoursesTest = GameTest;

// Each box is tested in its own space, so turned boxes work as well. A point is inside when its
// distance from the center is below half the size on all three axes: in a box 4 wide, 1.9 from the
// center is inside and 2, on the face, is not.
bool IsOffCourse(Vec3 position) {
    return std::ranges::any_of(GetScene().FindAll<BoxCollider>(), [position](const BoxCollider* box) {
        const Vec3 offset = glm::abs(box->GetNode().ToLocal(position) - box->Center());
        return box->Material().name == zone::kFallOffCube && glm::all(glm::lessThan(offset, box->Size() / 2.0f));
    });
}

TEST_F(CoursesTest, EveryCourseSuitsItsLevelsAndPutsRidersBackOnFirmGround) {
    for (const std::string& name : CourseNames()) {
        SCOPED_TRACE(name);
        GetScene().Register("Bare", [&](Node& scene) { AddCourse(scene, name); });
        LoadScene("Bare");
        ASSERT_EQ(GetScene().FindAll<CheckpointController>().size(), 1u);
        const bool hasGates = GetScene().Find<CheckpointController>()->mandatoryCheckpointCount > 0;
        // Exactly one of the two holds: a course has mandatory gates or it has stars.
        EXPECT_NE(hasGates, GetScene().Find<Star>() != nullptr);

        for (const LevelDefinition* level : GameProfile::Instance()->levelDefinitions) {
            if (level->sceneName != name) continue;
            EXPECT_EQ(hasGates, level->levelMode != LevelMode::Stars_Challenge);
            // More than one round needs a route that is closed.
            EXPECT_TRUE(level->rounds == 1 || GetScene().Find<Route>()->closed);
        }
        for (const SpawnPoint* point : GetScene().FindAll<SpawnPoint>()) {
            const Vec3 position = point->GetNode().Position();
            // Something solid must lie within 1 below the point, and the place 0.3 below it must
            // not be in a fall-off box.
            EXPECT_TRUE(Physics().Raycast(position, -kUp, 1) && !IsOffCourse(position - kUp * 0.3f))
                << position.x << ", " << position.z;
        }
    }
}

TEST_F(CoursesTest, ABadFileIsRefusedWithItsNameAndTheReason) {
    // A lap with two slots: `feature` goes on the first straight, 90 m long from x 0 to 90, and
    // `corner` into the next point, where the default only fills the place after the comma. With a
    // radius of 70 that right-angled bend takes 70 m of the 80 m side after it, which leaves 10 m
    // for the next bend.
    const auto lap = [](std::string_view feature, std::string_view corner = R"("y": 0)") {
        return fmt::format(R"({{"place": "meadow", "closed": true, "line": [{{"at": [0, -40], "features": [{}]}},
            {{"at": [90, -40], {}}}, {{"at": [90, 40]}}, {{"at": [-60, 40]}}, {{"at": [-60, -40], "y": 0}}]}})",
                           feature, corner);
    };
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"place": "moon"})", "no such place"},
        {R"({"place": "meadow", "line": [{"at": [0, 0]}, {"at": [0, 90]}]})", "towards +x"},
        {R"({"place": "meadow", "line": [{"at": [0, 0]}, {"at": [0, 0]}, {"at": [90, 0]}]})", "its bends need"},
        {R"({"place": "meadow", "line": [{"at": [0, 0]}, {"at": [190, 0]}]})", "150 m"},
        {R"({"place": "meadow", "water": 2, "line": [{"at": [0, 0]}, {"at": [90, 0]}]})", "under water"},
        {R"({"place": "meadow", "line": [{"at": [0, 0]}, {"at": [60, 0], "y": 26}]})", "climbs"},
        {R"({"place": "meadow", "line": [{"at": [-60, 0]}, {"at": [60, 0]}, {"at": [60, 50]}, {"at": [0, 50], "y": 3},
            {"at": [0, -50]}]})",
         "meets itself"},
        {lap("", R"("radius": 70)"), "its bends need"},
        {lap(R"({"kind": "trampoline", "at": 30})"), "kind"},
        {lap(R"({"kind": "ramp", "at": 30, "hight": 2})"), "hight"},
        {lap(R"({"kind": "ramp", "at": 95})"), "90 m long"},
        {lap(R"({"kind": "ramp", "at": 5})"), "the start"},
        {lap(R"({"kind": "gap", "at": 70})"), "needs a straight"},
        {lap(R"({"kind": "prop", "name": "barn", "at": 50})"), "on the track"},
        {lap(R"({"kind": "prop", "name": "barn", "at": 50, "left": -12})"), "hides the track"},
    };
    for (const auto& [text, reason] : cases) {
        // Stays empty if nothing is thrown, and then the check for the file's name fails.
        std::string error;
        try {
            Node scene("Scene");
            AddCourse(scene, DataValue::Parse(text, "bad.json"));
        } catch (const DataError& refusal) {
            error = refusal.what();
        }
        EXPECT_TRUE(error.starts_with("bad.json") && error.find(reason) != std::string::npos)
            << reason << ": " << error;
    }
}

TEST(TestGround, ThePilotAndAComputerRiderClearEveryObstacleOnTheSlowestAndTheFastestBike) {
    for (const char* key : {"1", "22"}) {
        SCOPED_TRACE(key);
        drive::DriveOptions options;
        options.firstScene.clear();
        drive::Session session(options);
        // The definition is changed in place, so this has to come before LoadSelectedLevel. The
        // level keeps its other settings and runs for one round on the test ground.
        LevelDefinition& level =
            *GameProfile::Instance()->GetLevelDefinitionByName(drive::SelectLevel(session, key).Key());
        level.sceneName = "test_ground";
        level.rounds = 1;
        drive::LoadSelectedLevel(session);

        drive::RaceLog log;
        // The log is captured by reference and has to live as long as the session ticks.
        session.afterTick = [&log] { log.Note(*Global::global()->game); };
        EXPECT_TRUE(drive::Pilot(session).Ride());
        for (const drive::RaceLog::Rider& rider : log.riders) {
            EXPECT_EQ(rider.crashes + rider.respawns, 0) << rider.slot;
            EXPECT_LT(rider.longestStall, 5) << rider.slot;
        }
    }
}

}  // namespace
}  // namespace fw::content
