/*
 * Rides whole stretches of a test course, and one wall on plain ground, to check how bike, rider
 * and ground behave together. Rides start from a stand or a reset, hold a stick direction and
 * advance tick by tick while conditions on position, speed or contact are awaited. Some tests run
 * on the slowest and the fastest bike, others on one chosen for its springs or its length.
 * Pictures are kept along the way, but the verdict rests on the numbers.
 */
#include <fmt/format.h>

#include "content/courses/course.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "game/race/global.h"
#include "game/race/spawn_point.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/ride_test.h"
#include "game/ride/skid_mark.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

constexpr Vec2 kStickRight{1, 0}, kStickLeft{-1, 0};

/// The test ground, ridden by a gamepad's stick alone.
class GroundRide : public RideTest {
protected:
    GroundRide() {
        byGamepad = true;
        // The course is built on a detached tree and attached whole, so the scene gets it in one
        // step. GroundAt works only after this, as it looks up the terrain in the scene.
        auto tree = std::make_unique<Node>("Course");
        content::AddCourse(*tree, "test_ground");
        GetScene().Attach(std::move(tree));
    }

    static float GroundAt(Vec3 place) { return GetScene().Find<TerrainTextureData>()->GetHeight(place.x, place.z); }

    /// Sets off from a stand at this x and z, along the x axis.
    void SetOff(float x, float z, Vec2 direction, int bikeIndex) {
        // The bike faces 0 for a direction with positive x and 180 for any other, including a
        // stick at rest.
        StartRide({x, GroundAt({x, 0, z}), z}, bikeIndex, direction.x > 0 ? 0 : 180);
        leftStick = direction;
    }
    bool Passes(float x) {
        // Multiplying by the stick's x makes one test serve both ways: riding left past 73, (72 -
        // 73) * -1 is positive. With the stick at rest it stays false and the wait runs out.
        return RunUntil([&] { return (Position().x - x) * leftStick.x > 0; }, 8);
    }
    /// Answers the greatest height reached. Keeps pictures of the top of the flight and of the landing.
    float FlyUntilLanded(std::string_view flight) {
        // EXPECT rather than ASSERT, because ASSERT may only be used in functions that return
        // void.
        EXPECT_TRUE(RunUntil([this] { return bike->inAir; }, 2));
        float highest = 0;
        bool pastTheTop = false;
        RunUntil([&] {
            // True on the first tick below the highest point. pastTheTop is set right after, so
            // the picture is not taken again on the way down.
            if (!pastTheTop && highest > Position().y)
                KeepShot(fmt::format("{}_{}_top", flight, bike->bikeIndex), {0, 1, -8});
            pastTheTop = highest > Position().y;
            highest = std::max(highest, Position().y);
            return !bike->inAir;
        });
        KeepShot(fmt::format("{}_{}_landing", flight, bike->bikeIndex), {0, 1, -6});
        return highest;
    }
    void ExpectRidingOnAtSpeed() {
        RunFor(0.5f);
        EXPECT_GT(bike->currentSpeed, bike->maxSpeed);
        EXPECT_EQ(crashes, 0);
        ExpectLimbsOnTheBike();
    }
    void ExpectLimbsOnTheBike() const {
        // The limbs trail the bike by a frame, and an ankle belongs 0.17 from its pedal.
        EXPECT_LT(handGap, 0.12f);
        // The 0.17 between ankle and pedal leaves about 0.11 for the lag.
        EXPECT_LT(footGap, 0.28f);
    }
};

/// On the slowest bike and on the fastest.
class HandlingTest : public GroundRide, public testing::WithParamInterface<int> {
protected:
    // This overload hides the one in GroundRide, so the base must be named to reach it. The test
    // parameter is the bike's index.
    void SetOff(float x, float z, Vec2 direction) { GroundRide::SetOff(x, z, direction, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(SlowestAndFastest, HandlingTest, testing::Values(0, 7));

TEST_P(HandlingTest, ReachesTopSpeedHoldsItsLineAndClearsTheGap) {
    // The stick is about 11 degrees off the x axis, yet z must later hold to 0.01: a small slant
    // has to snap to the straight heading.
    SetOff(-80, -60, {1, 0.2f});
    RunFor(1);
    EXPECT_LT(bike->currentSpeed, bike->maxSpeed);
    ASSERT_TRUE(RunUntil([this] { return bike->currentSpeed >= bike->maxSpeed; }, 1.5f));

    // A hovering bike sways up and down by itself and gets a wider limit than one on wheels.
    const float bob = bike->isHover ? 0.03f : 0.002f;
    // The line is taken once, at top speed, and each later tick is compared with it, so a slow
    // drift shows as well as a jolt.
    for (const Vec3 line = Position(); Position().x < -22; Tick()) {
        ASSERT_NEAR(Position().y, line.y, bob);
        ASSERT_NEAR(Position().z, line.z, 0.01f);
        ASSERT_LT(Length(bike->rigid->angularVelocity), 0.05f);
    }

    ASSERT_TRUE(Passes(64));
    FlyUntilLanded("gap");
    EXPECT_GT(Position().x, 76);
    ExpectRidingOnAtSpeed();
}

TEST_P(HandlingTest, GoesRoundTheLoopEvenWhenSteeredAskew) {
    SetOff(110, -10, kStickLeft);
    ASSERT_TRUE(Passes(73));
    leftStick = Normalized(Vec2{-1, -0.4f});
    // An up direction below -0.95 means within about 18 degrees of upside down, so the bike is at
    // the top of the loop.
    ASSERT_TRUE(RunUntil([this] { return bike->GetNode().Up().y < -0.95f; }, 2));
    KeepShot(fmt::format("loop_{}", bike->bikeIndex), {0, -4, -12});
    ASSERT_TRUE(RunUntil([this] { return Position().y < 0.2f; }, 2));
    leftStick = kStickLeft;
    // The ride began at z = -10. The loop leads out about 6 to the side, and the slanted stick may
    // shift that by no more than 2.5.
    EXPECT_NEAR(Position().z, -16, 2.5f);
    ExpectRidingOnAtSpeed();
}

TEST_P(HandlingTest, FliesFromTheBoostLandsAndSlowsOnSand) {
    SetOff(45, -10, kStickLeft);
    ASSERT_TRUE(RunUntil([this] { return bike->accelTrigger > 0; }));
    EXPECT_EQ(bike->accelComponent->explosion1->Particles().size(), 30u);
    EXPECT_GT(FlyUntilLanded("boost"), 7);
    EXPECT_LT(Position().x, -12);
    ExpectRidingOnAtSpeed();
    // The boost has run out by now, so the speed after landing is no longer its work.
    EXPECT_EQ(bike->timerAccelTrigger, 0);

    ASSERT_TRUE(Passes(-70));
    EXPECT_EQ(bike->terrainTexture, Bike::TerrainTexture::Sand);
    EXPECT_LT(bike->currentSpeed, 0.8f * bike->maxSpeed);
}

TEST_P(HandlingTest, ComesBackDownTheSteepWall) {
    SetOff(-10, -105, kStickRight);
    const float foot = GroundAt({20, 0, -105});
    // The bike is on the slope and has nearly stopped climbing. Only then is the stick turned, so
    // the wall and not the rider ends the climb.
    ASSERT_TRUE(RunUntil([&] { return !bike->horizontal && bike->GetVelocityY() < 2; }, 6));
    EXPECT_GT(Position().y - foot, 4);
    KeepShot(fmt::format("steep_wall_{}", bike->bikeIndex), {-2, 1, -8});
    leftStick = kStickLeft;
    EXPECT_TRUE(RunUntil([this] { return Position().x < 8; }, 5));
    EXPECT_EQ(crashes, 0);
    ExpectLimbsOnTheBike();
}

TEST_P(HandlingTest, TheWallThrowsTheRiderWhoSoonRidesAgain) {
    SetOff(-62, -105, kStickRight);
    ASSERT_TRUE(RunUntil([this] { return crashes > 0; }, 5));
    // Turned away at once, so that the rider leaves the wall after getting back on. Held to the
    // right, he would hit it again and the count of one crash would fail.
    leftStick = kStickLeft;

    const Node& pelvis = stick->animatedCharacter->bodyPelvis->GetNode();
    const Node& head = stick->animatedCharacter->bodyHead->GetNode();
    int ticksAtRest = 0;
    // While the rider is off the bike, every tick checks that the body holds together, stays
    // within 20 of the bike and does not sink into the ground. All of it must be over within 3
    // seconds.
    for (int tick = 0; !stick->isRiding; ++tick, Tick()) {
        ASSERT_LT(tick, 3 * kTicksPerSecond);
        ASSERT_LT(Distance(pelvis.Position(), head.Position()), 1.5f);
        ASSERT_LT(Distance(pelvis.Position(), Position()), 20);
        ASSERT_GT(pelvis.Position().y, GroundAt(pelvis.Position()) - 0.2f);
        // Counts ticks at rest in a row and starts again at any movement. More than 6 at the end
        // means that the body lay still right up to being put back.
        ticksAtRest = Length(stick->animatedCharacter->bodyPelvis->velocity) < 0.3f ? ticksAtRest + 1 : 0;
        if (tick % 20 == 10)
            KeepShot(fmt::format("crash_{}_{}", bike->bikeIndex, tick / 20), {-3, 3, -9}, pelvis.Position());
    }
    EXPECT_GT(ticksAtRest, 6) << "the body came to rest before it was put back on the bike";
    EXPECT_TRUE(RunUntil([this] { return Position().x < -52; }, 4));
    EXPECT_EQ(crashes, 1);
}

TEST_P(HandlingTest, RidingIntoTheLakeRespawnsOnceAtTheNearestPoint) {
    SetOff(45, -35, kStickRight);
    ASSERT_TRUE(RunUntil([this] { return bike->IsOffCube(); }, 5));
    leftStick = {};
    // Asked for while the bike is still in the lake, since the respawn changes the position from
    // which the closest point is found.
    const Vec3 spawnPoint = game->spawnPointController->GetClosestSpawnPoint(bike->currentPosition);
    RunFor(2);
    EXPECT_LT(Length((Position() - spawnPoint) * Vec3{1, 0, 1}), 0.5f);
    // The timer runs from the last reset. A second respawn within the 2 seconds would have set it
    // back below 1.9.
    EXPECT_GT(pair->timerReset, 1.9f);
}

TEST_P(HandlingTest, ALongDropNeverGoesThroughTheGround) {
    SetOff(-80, -60, kStickRight);
    leftStick = {};
    for (int i = 0; i < 12; ++i) {
        // Twelve drops from 40 to about 41.2, each at another place, height and heading, so that
        // the ground is met at varied points within a step. In every second one the rider is
        // thrown off in mid-air.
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
            // The continue still reaches the loop's Tick, so time goes on while the rider has no
            // ragdoll to check.
            if (!stick->animatedCharacter->isRagdoll) continue;
            for (const Handle<RigidBody>& part : stick->animatedCharacter->ragdollBodyParts) {
                const Vec3 place = part->GetNode().Position();
                ASSERT_GT(place.y, GroundAt(place) - 0.2f) << i << " " << part->GetNode().name;
            }
        }
        EXPECT_TRUE(stick->isRiding && bike->hasFullGroundContact()) << i;
    }
}

TEST_F(GroundRide, OnASprungBikeTheLimbsKeepToTheirPartsWhileTheWheelsWorkAndMarkTheGround) {
    constexpr int kSprungBike = 5;
    SetOff(-80, -60, kStickRight, kSprungBike);
    const GameEngineAnimatedCharacter& body = *stick->animatedCharacter;
    // The lows start high and the highs low, so the first sample replaces both. Travel does the
    // same with 99.
    float lean = 0, footLow = 9, footHigh = -9;
    struct Travel {
        Vec3 low{99}, high{-99};
        void Note(Vec3 v) { low = glm::min(low, v), high = glm::max(high, v); }
        // fw:: is needed because this member hides the free function of the same name. The result
        // is the diagonal of the box that holds all noted positions.
        float Length() const { return fw::Length(high - low); }
    } front, rear;
    bool marked = false;
    int tick = 0;
    // Advances one tick and then takes all measurements. The stretches go through this and not
    // RunFor, which would let peaks slip by unmeasured.
    const auto watch = [&](std::string_view stretch) {
        Tick();
        const float foot = Dot(body.boneRightFoot->Position() - bike->saddle->Position(), bike->mesh->Up());
        footLow = std::min(footLow, foot), footHigh = std::max(footHigh, foot);
        lean = std::max(lean, Angle(bike->mesh->Up(), bike->GetNode().Up()));
        // Measured in the frame's own space, so the ride itself drops out and the wheel's movement
        // against the frame is left.
        front.Note(bike->frame->ToLocal(bike->wheelFront->Position()));
        rear.Note(bike->frame->ToLocal(bike->wheelBack->Position()));
        marked = marked || bike->skidMarkRear->trailrenderSkidMarkCurrent;
        // Over the rollers closer and from the side, where the suspension shows.
        const bool closeUp = stretch == "rollers";
        if (++tick % (closeUp ? 4 : 8) == 0)
            KeepShot(fmt::format("strip_{:03}_{}", tick / 4, stretch),
                     closeUp ? Vec3{0, 0.2f, -2.8f} : Vec3{1.5f * bike->GetNode().Right().x, 1.4f, -3.6f});
    };

    while (Position().x < -50) watch("road");
    rightStick = kJumpButton;
    for (int i = 0; i < 6; ++i) watch("jump");
    rightStick = {};
    EXPECT_TRUE(bike->inAir);
    while (bike->inAir) watch("jump");
    // The landing may reach the rider some ticks after the bike has touched down, so up to ten
    // more are allowed.
    for (int i = 0; i < 10 && stick->land == 0; ++i) watch("jump");
    EXPECT_EQ(stick->land, 1);
    while (Position().x < -20) watch("road");
    EXPECT_TRUE(GetScene().FindNode("Dust(Clone)"));
    EXPECT_GT(footHigh - footLow, 0.25f) << "the feet go round with the crank";
    EXPECT_FALSE(marked);

    while (Position().x < 28) watch("rollers");
    EXPECT_GT(front.Length(), 0.05f);
    EXPECT_GT(rear.Length(), 0.05f);

    for (const Vec2& swerve : {Vec2{1, 0.8f}, Vec2{1, -0.8f}}) {
        leftStick = Normalized(swerve);
        for (int i = 0; i < 36; ++i) watch("swerve");
    }
    EXPECT_GT(lean, 20);
    EXPECT_TRUE(marked) << "a lean at speed marks the road";

    // Checked before the reset, because the jump in position opens gaps that are then set to 0.
    ExpectLimbsOnTheBike();
    pair->Reset({-20, GroundAt({-20, 0, -10}) + 0.05f, -10}, 180);
    leftStick = kStickLeft;
    Tick();
    handGap = footGap = 0;  // the limbs catch up with the bike's move a frame late
    while (Position().x > -50) watch("sand");
    // Still set from the swerves. Cleared here, it can only be set again by a mark made on the
    // sand between -50 and -68.
    marked = false;
    while (Position().x > -68) watch("sand");
    EXPECT_TRUE(marked);
    EXPECT_EQ(bike->terrainTexture, Bike::TerrainTexture::Sand);
    ExpectLimbsOnTheBike();
    EXPECT_EQ(crashes, 0);
}

TEST_F(GroundRide, TheTwentyTauntsAreTwentyDifferentMoves) {
    SetOff(-40, -60, {}, kSlowestBike);
    Global::global()->playersReady = false;
    stick->doStand();
    stick->runTo = stick->pos3d + Vec3{0, 0, -2.5f};  // off the bike, towards the camera
    ASSERT_TRUE(RunUntil([this] { return Length((stick->pos3d - stick->runTo) * Vec3{1, 0, 1}) < 0.15f; }, 3));
    // With the rider's rotation held, the limbs' local positions differ by the move alone and can
    // be compared between taunts.
    stick->rotationFixed = true;
    stick->rot3d = 90;
    RunFor(1);

    const Node& rider = stick->GetNode();
    const GameEngineAnimatedCharacter& body = *stick->animatedCharacter;
    const std::array limbs{body.boneLeftHand.Get(), body.boneRightHand.Get(), body.boneLeftFoot.Get(),
                           body.boneRightFoot.Get(), body.boneHead.Get()};
    constexpr int kSamples = 12;
    constexpr float kSampleSeconds = 0.15f;
    std::vector<std::vector<Vec3>> moves;
    for (int taunt = 1; taunt <= 20; ++taunt) {
        stick->doTaunt(taunt);
        // A taunt does not begin on the call itself. Waiting for its start lines up sample n of
        // one taunt with sample n of the others.
        ASSERT_TRUE(RunUntil([&] { return stick->IsTauntRunning(); }, 0.5f)) << taunt;
        std::vector<Vec3>& move = moves.emplace_back();
        for (int sample = 0; sample < kSamples; ++sample) {
            RunFor(kSampleSeconds);
            for (const Node* limb : limbs) move.push_back(rider.ToLocal(limb->Position()));
            if (sample % 4 == 1)
                KeepShot(fmt::format("taunt_{:02}_{}", taunt, sample / 4), {1.2f, 0.3f, -3.8f},
                         rider.Position() + Vec3{0, 1.1f, 0});
        }
        // The taunt must end and the body settle for 0.3 seconds, or the next one would begin from
        // a leftover pose.
        ASSERT_TRUE(RunUntil([&] { return !stick->IsTauntRunning(); }, 3)) << taunt;
        RunFor(0.3f);
    }

    // Apart by the root mean square of the limbs' distances over the samples, in metres.
    for (size_t a = 0; a < moves.size(); ++a)
        for (size_t b = 0; b < a; ++b) {
            // As b stays below a, each of the 190 pairs is compared once. The sum covers 60
            // distances, five limbs at twelve samples, and its root mean must exceed 0.2.
            float sum = 0;
            for (size_t i = 0; i < moves[a].size(); ++i) {
                const Vec3 apart = moves[a][i] - moves[b][i];
                sum += Dot(apart, apart);
            }
            EXPECT_GT(std::sqrt(sum / float(moves[a].size())), 0.2f) << "taunts " << a + 1 << " and " << b + 1;
        }
}

TEST_F(RideTest, TheLongestBikeNeverGetsCaughtInTheWallThatItHit) {
    constexpr int kLongestBike = 5;
    LayGround();
    // The box is 4 thick around x = 2, so its near face lies at x = 0. At 300 long it cannot be
    // ridden round from here.
    GetScene().AddNode("Wall").Add<MeshCollider>(MeshBuilder().Box({2, 4, 0}, {4, 8, 300}).Build());
    StartRide({-60, 0, 1}, kLongestBike);
    // Twenty headings from 20 to 58 degrees, each starting 25 before the wall, bring the long
    // frame against it at many angles.
    for (float heading = 20; heading < 60; heading += 2) {
        pair->Reset({-25, 0.1f, 40}, heading);
        leftStick = {std::cos(heading * kDegToRad), -std::sin(heading * kDegToRad)};
        ASSERT_TRUE(RunUntil([this] { return !stick->isRiding; }, 7)) << heading;
        // Pulling straight back must get the bike to x = -10 within the time, remounting included.
        // A bike stuck in the wall would run it out.
        leftStick = {-1, 0};
        ASSERT_TRUE(RunUntil([this] { return Position().x < -10; }, 7)) << heading;
    }
}

}  // namespace
}  // namespace fw
