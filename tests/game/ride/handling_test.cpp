#include "engine/audio/audio_source.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "game/race/spawn_point.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/loop_guide.h"
#include "game/ride/ride_test.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

/// Ridden by stick and buttons alone, on the slowest bike and on the fastest. Every obstacle begins at x = 0.
class HandlingTest : public RideTest, public testing::WithParamInterface<int> {
protected:
    HandlingTest() : terrain(LayGround()) {}

    void RideUpTo(float x) {
        StartRide({-60, 0, 0.5f}, GetParam());
        leftStick = {1, 0};
        ASSERT_TRUE(Passes(x));
    }
    bool Passes(float x) {
        return RunUntil([&] { return Position().x > x; }, 10);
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
    static void AddSolid(const MeshBuilder& shapes) { GetScene().AddNode("Solid").Add<MeshCollider>(shapes.Build()); }

    Terrain& terrain;
};

INSTANTIATE_TEST_SUITE_P(SlowestAndFastest, HandlingTest, testing::Values(0, 7));

TEST_P(HandlingTest, ReachesTopSpeedHoldsItsLineAndSlowsOnSand) {
    for (int z = 0; z < 200; ++z)
        for (int x = 120; x < 200; ++x) terrain.data->SetSplat(x, z, {0, 1});
    StartRide({-60, 0, 0.5f}, GetParam());
    leftStick = {1, 0.2f};
    RunFor(1);
    EXPECT_LT(bike->currentSpeed, bike->maxSpeed);
    ASSERT_TRUE(RunUntil([this] { return bike->currentSpeed >= bike->maxSpeed; }, 1.5f));

    const Vec3 line = Position();
    for (; Position().x < 35; Tick()) {
        ASSERT_NEAR(Position().y, line.y, bike->isHover ? 0.03f : 0.002f);
        ASSERT_NEAR(Position().z, line.z, 0.01f);
        ASSERT_LT(Length(bike->rigid->angularVelocity), 0.05f);
    }
    ASSERT_TRUE(Passes(70));
    EXPECT_LT(bike->currentSpeed, 0.75f * bike->maxSpeed);
}

TEST_P(HandlingTest, ClearsAGapFromARamp) {
    AddSolid(MeshBuilder().Wedge({3, 1.2f, 0}, {6, 2.4f, 8}));
    RideUpTo(5);
    FlyUntilLanded();
    EXPECT_GT(Position().x, 6 + 12);
    RunFor(0.5f);
    EXPECT_GT(bike->currentSpeed, bike->maxSpeed);
    EXPECT_EQ(crashes, 0);
}

TEST_P(HandlingTest, GoesRoundALoopEvenWhenSteeredAskew) {
    auto& loop = AddZone(zone::kLooping, {0, 6, 3}, Vec3{16}).GetNode().Add<LoopGuide>();
    AddSolid(MeshBuilder().Sheet(48, 1, [&](float turn, float across) {
        const Vec3 around = AngleAxis(360 * turn, kForward) * -kUp + kUp;
        return around * loop.radius + Vec3{0, 0.01f, loop.sideShift * turn + loop.width * (across - 0.5f)};
    }));
    RideUpTo(2);
    leftStick = Normalized(Vec2{1, 0.4f});
    ASSERT_TRUE(RunUntil([this] { return bike->GetNode().Up().y < -0.95f; }, 2));
    ASSERT_TRUE(RunUntil([this] { return Position().y < 0.2f; }, 2));
    EXPECT_NEAR(Position().z, loop.sideShift, loop.width / 2);
    EXPECT_GT(bike->rigid->velocity.x, 0.8f * bike->maxSpeed);
    EXPECT_EQ(crashes, 0);
}

TEST_P(HandlingTest, ComesBackDownASteepWall) {
    MeshBuilder wall;
    wall.Sheet(16, 1, [](float up, float across) {
        return (AngleAxis(85 * up, kForward) * -kUp + kUp) * 6.0f + Vec3{0, 0.01f, 20 * across - 10};
    });
    AddSolid(wall.Box({9, 2.74f, 0}, {6.04f, 5.48f, 20}));
    AddZone(zone::kAirStabalize, {6, 15, 0}, {10, 30, 20});
    RideUpTo(5.5f);
    leftStick = {-1, 0};
    EXPECT_GT(FlyUntilLanded(), 7);
    EXPECT_TRUE(RunUntil([this] { return Position().x < -15; }, 3));
    EXPECT_EQ(crashes, 0);
}

TEST_P(HandlingTest, FliesFromABoostPadAndLands) {
    Node& node = AddZone(zone::kAccel, {1, 0.5f, 0}, {2, 1, 4}).GetNode();
    auto& pad = node.Add<AccelTrigger>();
    pad.velocity = {20, 18, 0};
    pad.explosion1 = node.AddChild("Burst").Add<ParticleSystem>();
    pad.explosion1->Stop();
    pad.audioSourceExplosion = node.Add<AudioSource>();
    RideUpTo(0);
    EXPECT_EQ(pad.explosion1->Particles().size(), 30u);
    EXPECT_GT(FlyUntilLanded(), 8);
    EXPECT_NEAR(Position().x, 38, 4);
    RunFor(0.5f);
    EXPECT_EQ(bike->timerAccelTrigger, 0);
    EXPECT_GT(bike->currentSpeed, bike->maxSpeed);
    EXPECT_EQ(crashes, 0);
}

TEST_P(HandlingTest, AWallThrowsTheRiderWhoSoonRidesAgain) {
    AddSolid(MeshBuilder().Box({1, 3, 0}, {2, 6, 40}));
    RideUpTo(-4);
    ASSERT_TRUE(RunUntil([this] { return crashes > 0; }, 1));
    leftStick = {-1, 0};

    const Node& pelvis = stick->animatedCharacter->bodyPelvis->GetNode();
    const Node& head = stick->animatedCharacter->bodyHead->GetNode();
    for (int tick = 0; !stick->isRiding; ++tick, Tick()) {
        ASSERT_LT(tick, 3 * kTicksPerSecond);
        ASSERT_LT(Distance(pelvis.Position(), head.Position()), 1.5f);
        ASSERT_LT(Length(pelvis.Position()), 20);
        ASSERT_GT(pelvis.Position().y, -0.2f);
    }
    EXPECT_TRUE(RunUntil([this] { return Position().x < -15; }, 4));
    EXPECT_EQ(crashes, 1);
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

TEST_P(HandlingTest, LeavingTheCourseRespawnsOnceAtTheNearestPoint) {
    auto points = std::make_unique<Node>("SpawnPoints");
    points->Add<SpawnPointController>();
    for (const float x : {-100.0f, -40.0f}) points->AddChild("Point", {x, 0.5f, 9}).Add<SpawnPoint>();
    GetScene().Attach(std::move(points));
    AddZone(zone::kFallOffCube, {10, 0, 0}, Vec3{20});
    RideUpTo(-3);
    leftStick = {};
    RunFor(2);
    EXPECT_LT(Distance(Position(), {-40, 0, 9}), 0.2f);
    EXPECT_GT(pair->timerReset, 1.5f);
}

TEST_P(HandlingTest, ALongDropNeverGoesThroughTheGround) {
    StartRide({}, GetParam());
    for (int i = 0; i < 12; ++i) {
        pair->Reset({float(i) * 1.3f, 40 + float(i) * 0.11f, 1}, float(i) * 30);
        const bool tumbling = i % 2 == 1;
        RunFor(1.2f);
        if (tumbling) {
            stick->doFaint(true);
            bike->doCrash();
        }
        for (int tick = 0; tick < 5 * kTicksPerSecond; ++tick, Tick()) ASSERT_GT(bike->rigid->WorldCenterOfMass().y, 0);
        EXPECT_TRUE(stick->isRiding && bike->hasFullGroundContact()) << i;
    }
}

}  // namespace
}  // namespace fw
