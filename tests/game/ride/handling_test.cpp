#include "content/courses/course.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "game/race/spawn_point.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/ride_test.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

constexpr Vec2 kStickRight{1, 0}, kStickLeft{-1, 0};

/// The test ground, ridden by stick and buttons alone on the slowest bike and on the fastest.
class HandlingTest : public RideTest, public testing::WithParamInterface<int> {
protected:
    HandlingTest() {
        auto tree = std::make_unique<Node>("Course");
        content::AddCourse(*tree, "test_ground");
        GetScene().Attach(std::move(tree));
    }

    static float GroundAt(Vec3 place) { return GetScene().Find<TerrainTextureData>()->GetHeight(place.x, place.z); }

    /// Sets off from a stand at this x and z, along the x axis.
    void SetOff(float x, float z, Vec2 direction) {
        StartRide({x, GroundAt({x, 0, z}), z}, GetParam(), direction.x > 0 ? 0 : 180);
        leftStick = direction;
    }
    bool Passes(float x) {
        return RunUntil([&] { return (Position().x - x) * leftStick.x > 0; }, 8);
    }
    /// Answers the greatest height reached.
    float FlyUntilLanded() {
        EXPECT_TRUE(RunUntil([this] { return bike->inAir; }, 2));
        float highest = 0;
        RunUntil([&] {
            highest = std::max(highest, Position().y);
            return !bike->inAir;
        });
        return highest;
    }
    void ExpectRidingOnAtSpeed() {
        RunFor(0.5f);
        EXPECT_GT(bike->currentSpeed, bike->maxSpeed);
        EXPECT_EQ(crashes, 0);
    }
};

INSTANTIATE_TEST_SUITE_P(SlowestAndFastest, HandlingTest, testing::Values(0, 7));

TEST_P(HandlingTest, ReachesTopSpeedHoldsItsLineAndClearsTheGap) {
    SetOff(-80, -60, {1, 0.2f});
    RunFor(1);
    EXPECT_LT(bike->currentSpeed, bike->maxSpeed);
    ASSERT_TRUE(RunUntil([this] { return bike->currentSpeed >= bike->maxSpeed; }, 1.5f));

    const float bob = bike->isHover ? 0.03f : 0.002f;
    for (const Vec3 line = Position(); Position().x < -22; Tick()) {
        ASSERT_NEAR(Position().y, line.y, bob);
        ASSERT_NEAR(Position().z, line.z, 0.01f);
        ASSERT_LT(Length(bike->rigid->angularVelocity), 0.05f);
    }

    ASSERT_TRUE(Passes(64));
    FlyUntilLanded();
    EXPECT_GT(Position().x, 76);
    ExpectRidingOnAtSpeed();
}

TEST_P(HandlingTest, GoesRoundTheLoopEvenWhenSteeredAskew) {
    SetOff(110, -10, kStickLeft);
    ASSERT_TRUE(Passes(73));
    leftStick = Normalized(Vec2{-1, -0.4f});
    ASSERT_TRUE(RunUntil([this] { return bike->GetNode().Up().y < -0.95f; }, 2));
    ASSERT_TRUE(RunUntil([this] { return Position().y < 0.2f; }, 2));
    leftStick = kStickLeft;
    EXPECT_NEAR(Position().z, -16, 2.5f);
    ExpectRidingOnAtSpeed();
}

TEST_P(HandlingTest, FliesFromTheBoostLandsAndSlowsOnSand) {
    SetOff(45, -10, kStickLeft);
    ASSERT_TRUE(RunUntil([this] { return bike->accelTrigger > 0; }));
    EXPECT_EQ(bike->accelComponent->explosion1->Particles().size(), 30u);
    EXPECT_GT(FlyUntilLanded(), 7);
    EXPECT_LT(Position().x, -12);
    ExpectRidingOnAtSpeed();
    EXPECT_EQ(bike->timerAccelTrigger, 0);

    ASSERT_TRUE(Passes(-70));
    EXPECT_EQ(bike->terrainTexture, Bike::TerrainTexture::Sand);
    EXPECT_LT(bike->currentSpeed, 0.8f * bike->maxSpeed);
}

TEST_P(HandlingTest, ComesBackDownTheSteepWall) {
    SetOff(-10, -105, kStickRight);
    const float foot = GroundAt({20, 0, -105});
    ASSERT_TRUE(RunUntil([&] { return !bike->horizontal && bike->GetVelocityY() < 2; }, 6));
    EXPECT_GT(Position().y - foot, 4);
    leftStick = kStickLeft;
    EXPECT_TRUE(RunUntil([this] { return Position().x < 8; }, 5));
    EXPECT_EQ(crashes, 0);
}

TEST_P(HandlingTest, TheWallThrowsTheRiderWhoSoonRidesAgain) {
    SetOff(-62, -105, kStickRight);
    ASSERT_TRUE(RunUntil([this] { return crashes > 0; }, 5));
    leftStick = kStickLeft;

    const Node& pelvis = stick->animatedCharacter->bodyPelvis->GetNode();
    const Node& head = stick->animatedCharacter->bodyHead->GetNode();
    for (int tick = 0; !stick->isRiding; ++tick, Tick()) {
        ASSERT_LT(tick, 3 * kTicksPerSecond);
        ASSERT_LT(Distance(pelvis.Position(), head.Position()), 1.5f);
        ASSERT_LT(Distance(pelvis.Position(), Position()), 20);
        ASSERT_GT(pelvis.Position().y, GroundAt(pelvis.Position()) - 0.2f);
    }
    EXPECT_TRUE(RunUntil([this] { return Position().x < -52; }, 4));
    EXPECT_EQ(crashes, 1);
}

TEST_P(HandlingTest, RidingIntoTheLakeRespawnsOnceAtTheNearestPoint) {
    SetOff(45, -35, kStickRight);
    ASSERT_TRUE(RunUntil([this] { return bike->IsOffCube(); }, 5));
    leftStick = {};
    const Vec3 spawnPoint = game->spawnPointController->GetClosestSpawnPoint(bike->currentPosition);
    RunFor(2);
    EXPECT_LT(Length((Position() - spawnPoint) * Vec3{1, 0, 1}), 0.5f);
    EXPECT_GT(pair->timerReset, 1.9f);
}

TEST_P(HandlingTest, ALongDropNeverGoesThroughTheGround) {
    SetOff(-80, -60, kStickRight);
    leftStick = {};
    for (int i = 0; i < 12; ++i) {
        pair->Reset({-20 + float(i) * 2.3f, 40 + float(i) * 0.11f, -60}, float(i) * 30);
        RunFor(1.2f);
        const bool tumbling = i % 2 == 1;
        if (tumbling) {
            stick->doFaint(true);
            bike->doCrash();
        }
        for (int tick = 0; tick < 5 * kTicksPerSecond; ++tick, Tick()) {
            const Vec3 center = bike->rigid->WorldCenterOfMass();
            ASSERT_GT(center.y, GroundAt(center)) << i;
        }
        EXPECT_TRUE(stick->isRiding && bike->hasFullGroundContact()) << i;
    }
}

TEST_F(RideTest, TheLongestBikeNeverGetsCaughtInTheWallThatItHit) {
    constexpr int kLongestBike = 5;
    LayGround();
    GetScene().AddNode("Wall").Add<MeshCollider>(MeshBuilder().Box({2, 4, 0}, {4, 8, 300}).Build());
    StartRide({-60, 0, 1}, kLongestBike);
    for (float heading = 20; heading < 60; heading += 2) {
        pair->Reset({-25, 0.1f, 40}, heading);
        leftStick = {std::cos(heading * kDegToRad), -std::sin(heading * kDegToRad)};
        ASSERT_TRUE(RunUntil([this] { return !stick->isRiding; }, 7)) << heading;
        leftStick = {-1, 0};
        ASSERT_TRUE(RunUntil([this] { return Position().x < -10; }, 7)) << heading;
    }
}

}  // namespace
}  // namespace fw
