/*
 * Tests the bike on flat laid ground, from model building and balance to steering, jumps, zones,
 * sound and the surface under the wheels. Tests set the sticks, let simulated time pass and then
 * read the bike's state; a stick keeps its value until it is set again. Many begin from a common
 * run-up along the x axis and place their zones relative to where the bike then is. The last two
 * leave the bike out and query the terrain alone.
 */
#include "content/models/pair_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/trail_renderer.h"
#include "game/items/game_profile.h"
#include "game/ride/ride_test.h"
#include "game/ride/skid_mark.h"
#include "game/ride/star.h"
#include "game/ride/suspension.h"
#include "game/ride/terrain_border.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

using Surface = TerrainTextureData::TerrainTexture;

class BikeTest : public RideTest {
protected:
    // Keeps the ground at hand, so that single tests can change its splats and heights.
    BikeTest() : terrain(LayGround()) {}

    void RideAtTopSpeed() {
        StartRide({-150, 0, 1});
        leftStick = {1, 0};
        RunFor(2.5f);
    }

    Terrain& terrain;
};

TEST_F(BikeTest, EveryModelHasItsPartsAndStandsLevelOnItsWheels) {
    StartRide({0, 0, 1});
    for (const BikeDefinition* definition : GameProfile::Instance()->bikeDefinitions) {
        SCOPED_TRACE(definition->itemName);
        // bikeNo counts from 1 and the index from 0. The reset comes after the switch, so the new
        // model is set down afresh and has 1.5 seconds to settle on its springs.
        bike->SwitchToBike(definition->bikeNo - 1, true);
        pair->Reset();
        RunFor(1.5f);
        // Each comparison counts as 0 or 1, so a bike sprung at the front only must have one
        // Suspension and an unsprung one none.
        const size_t sprungEnds = (definition->suspensionFrontDistance > 0) + (definition->suspensionBackDistance > 0);
        EXPECT_EQ(bike->mesh->GetAllInChildren<Suspension>().size(), sprungEnds);
        // A single child shows that the model of the bike before was removed and not left beside
        // the new one.
        EXPECT_EQ(bike->mesh->ChildCount(), 1);
        EXPECT_TRUE(bike->hasFullGroundContact());
        EXPECT_LT(Angle(bike->GetNode().Up(), kUp), 2.5f);
        // The ground lies at height 0, so a wheel that just touches it has its centre one radius
        // up.
        EXPECT_NEAR(bike->wheelFront->Position().y, bike->wheelColliderFront->radius, 0.04f);
        EXPECT_NEAR(bike->wheelBack->Position().y, bike->wheelColliderBack->radius, 0.04f);
    }
}

TEST_F(BikeTest, APreviewWithoutARaceKeepsItsBalance) {
    auto& preview = Templates().Find<PlayerBiker>(content::kPairTemplate).Instantiate();
    Tick();
    for (const char* id : {"sparrow", "condor"}) {
        preview.Activate(false, true);
        preview.bike->SwitchToBike(id, true);
        preview.InitStickAndBike(nullptr);
        RunFor(5);
        const Node& node = preview.bike->GetNode();
        EXPECT_LT(Angle(node.Rotation(), Euler(0, 45, 0)), 3) << id;
        EXPECT_LT(Length(node.Position()), 0.15f) << id;
    }
}

TEST_F(BikeTest, AnIndexOutsideTheListIsClampedAndTheBuiltModelIsKept) {
    StartRide({0, 0, 1}, -3);
    EXPECT_EQ(bike->bikeIndex, kSlowestBike);
    // The handle turns false once its node is destroyed. The index -7 is clamped to the one
    // already in use, so without the forced rebuild the same frame must survive.
    const Handle<Node> frame = bike->frame;
    bike->SwitchToBike(-7, false);
    Tick();
    EXPECT_TRUE(frame);

    bike->SwitchToBike(99, true);
    EXPECT_EQ(bike->bikeIndex, kFastestBike);
    game->isTutor = true;
    EXPECT_EQ(&bike->GetBikeDefinition(5), GameProfile::Instance()->tutorialBike);
}

TEST_F(BikeTest, TurnsTheShortWayLeansIntoTheTurnAndLeavesAMark) {
    StartRide({100, 0, 1}, kSlowestBike, -150);
    // This stick means heading -150 and the next one +150. The short way between them is 60
    // degrees through 180, the long way 300 through 0. After 25 ticks at 1.7 degrees the bike
    // should have turned by -42.5 and still be leaning.
    leftStick = {-0.87f, 0.5f};
    RunFor(2.5f);
    leftStick = {-0.87f, -0.5f};
    Tick(25);
    EXPECT_NEAR(DeltaAngle(-150, bike->rot3dnow), -25 * 1.7f, 2);
    EXPECT_EQ(bike->leanover, 20);
    const Handle<TrailRenderer> mark = bike->skidMarkRear->trailrenderSkidMarkCurrent;
    ASSERT_TRUE(mark);
    EXPECT_GT(mark->PointCount(), 4);
    EXPECT_TRUE(GetScene().FindNode("Dust(Clone)"));

    // The mark outlives the turn by SkidMark::timeOut; one second more lets it be removed, which
    // empties the handle.
    RunFor(SkidMark::timeOut + 1);
    EXPECT_NEAR(DeltaAngle(150, bike->rot3dnow), 0, 0.5f);
    EXPECT_EQ(bike->leanover, 0);
    EXPECT_FALSE(mark);
}

TEST_F(BikeTest, SteeringInTheAirAcrossHeadingZeroDoesNotSpinTheBike) {
    RideAtTopSpeed();
    rightStick = kJumpButton;
    Tick(5);
    rightStick = {};
    // The sticks ask for about -22 and then -35 degrees, which lie just across zero from the
    // starting heading. A mix-up of -35 with 325 would send the bike the long way round.
    for (const float z : {0.4f, 0.7f}) {
        leftStick = Normalized(Vec2{1, z});
        Tick(20);
    }
    ASSERT_TRUE(bike->inAir);
    EXPECT_NEAR(DeltaAngle(0, bike->rot3dnow), -35, 3);
}

// Past 45 degrees an air spin only goes on the way it started. Past half a turn it must still know that way.
TEST_F(BikeTest, AnAirSpinPastHalfATurnKeepsItsSizeAndItsWay) {
    // Headings grow clockwise as seen on the stick: 90 is straight down, {0, -1}, and -90 straight
    // up.
    const auto stickTowards = [](float heading) {
        return Vec2{std::cos(heading * kDegToRad), -std::sin(heading * kDegToRad)};
    };
    // A spin stops within one step's turn of the stick, 4 degrees in the air on this bike.
    constexpr float kNear = 4.5f;
    StartRide({0, 0, 1});
    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way);
        leftStick = {};
        // The bike is set on the ground first, so that a landing ends the spin of the pass before.
        // The second reset lifts it to 60, which leaves time for more than a full turn.
        pair->Reset({0, 0.05f, 1}, 0);
        ASSERT_TRUE(RunUntil([this] { return !bike->inAir; }, 1));
        pair->Reset({0, 60, 1}, 0);
        ASSERT_TRUE(RunUntil([this] { return bike->inAir; }, 1));
        // Each wanted heading lies less than half a turn on, so the stick always asks for more of the same spin.
        for (const float spin : {120.0f, 240.0f, 300.0f}) {
            leftStick = stickTowards(way * spin);
            ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(way * spin, bike->rot3dnow)) < kNear; }, 1.5f))
                << spin << ": " << bike->rot3dnow;
            Tick(5);
        }
        // TurnedInAir keeps its sign and goes past 180: after this spin it gives 300 and not -60.
        EXPECT_NEAR(bike->TurnedInAir(), way * 300, kNear);

        // From 300 a stick at 30 is 90 on, or 270 back: the spin goes on.
        leftStick = stickTowards(way * 30);
        Tick(3);
        EXPECT_GT(way * DeltaAngle(way * 300, bike->rot3d), 0) << bike->rot3d;
        ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(way * 30, bike->rot3dnow)) < kNear; }, 1));
        Tick(5);
        ASSERT_TRUE(bike->inAir);
        // The spin went on from 300 by another 90, so the total is 390 although the bike faces 30.
        EXPECT_NEAR(bike->TurnedInAir(), way * 390, kNear);
    }
}

TEST_F(BikeTest, PumpingCutsAJumpShortAndLandingSidewaysSkids) {
    RideAtTopSpeed();
    // Answers the time of landing, taken before the last tick so that this tick does not lengthen
    // the jump. The tick itself is there to let the landing show in skidVelocity.
    const auto jump = [this](Vec2 inAirRight, Vec2 inAirLeft) {
        rightStick = kJumpButton;
        Tick(25);
        rightStick = inAirRight;
        leftStick = inAirLeft;
        RunUntil([this] { return !bike->inAir; });
        const float landed = Time::SinceSceneLoad();
        Tick();
        return landed;
    };
    const float start = Time::SinceSceneLoad();
    EXPECT_NEAR(jump({}, {1, 0}) - start, 0.95f, 0.1f);
    EXPECT_EQ(bike->skidVelocity, Vec3{});
    RunFor(1);

    const float second = Time::SinceSceneLoad();
    // The stick asks for heading -90 while the bike flies along x, so it lands across its course
    // and the skid carries on along x. Pumping must bring it down clearly before the 0.95 seconds
    // of the plain jump.
    EXPECT_LT(jump(kPumpButton, {0, 1}) - second, 0.85f);
    EXPECT_GT(bike->skidVelocity.x, 10);
    EXPECT_EQ(crashes, 0);
}

TEST_F(BikeTest, AFinishedRacerSkidsToAStandAndGetsNoBoost) {
    RideAtTopSpeed();
    auto& pad = AddZone(zone::kAccel, Position() + Vec3{3, 0, 0}, Vec3{2}).GetNode().Add<AccelTrigger>();
    pad.velocity = {0, 30, 0};
    // Set while the pad still lies ahead, so the bike enters it as a finished racer. The pad's
    // upward 30 would be plain to see if it were applied.
    pair->timeFinish = 1;
    RunFor(1.5f);
    EXPECT_LT(Length(bike->rigid->velocity), 0.5f);
    EXPECT_GT(std::abs(DeltaAngle(0, bike->rot3dnow)), 60);
    EXPECT_EQ(crashes, 0);
}

TEST_F(BikeTest, ZonesAreCountedByTheStartOfTheirMaterialsName) {
    StartRide({0, 0, 1});
    game->isTutor = true;
    // Both Looping names count towards one zone, and JumpPump counts as a jump alone since that is
    // how it begins. Of the tutorial names only the one ending in 3 fits the five counters; no
    // digit, a 7 and an X are passed over.
    for (const char* name : {"Looping", "Looping (2)", "JumpPump", "TutorialTrigger3", "TutorialTrigger",
                             "TutorialTrigger7", "TutorialTriggerX"})
        AddZone(name, Position(), Vec3{4});
    Tick();
    EXPECT_EQ(bike->loopingTrigger, 2);
    EXPECT_EQ(bike->jumpTrigger, 1);
    EXPECT_EQ(bike->pumpTrigger, 0);
    EXPECT_EQ(bike->tutorTrigger, (std::array{0, 0, 0, 1, 0}));

    // A fainted rider does not enter the pump zone's count. Leaving it later must not take the
    // count below zero, which the check after the reset covers.
    stick->doFaint(false);
    AddZone(zone::kPump, Position(), Vec3{4});
    Tick();
    EXPECT_EQ(bike->pumpTrigger, 0);

    pair->Reset({50, 0, 1}, 0);
    Tick();
    EXPECT_EQ(bike->loopingTrigger + bike->jumpTrigger, 0);
    EXPECT_EQ(bike->pumpTrigger, 0);
    EXPECT_EQ(bike->tutorTrigger[3], 0);
}

TEST_F(BikeTest, AStarCountsOnceAndAnAirSpeedZoneCapsTheSpeed) {
    Node& star = GetScene().AddNode("Star");
    star.SetPosition({-130, 1, 1});
    auto& trigger = star.Add<SphereCollider>(1.0f);
    trigger.SetTrigger(true);
    trigger.SetMaterial({std::string(zone::kStarTrigger)});
    star.Add<Star>();
    RideAtTopSpeed();
    EXPECT_EQ(pair->starsCount, 1);
    // The star was placed at height 1, so it has flown up after being collected.
    EXPECT_GT(star.Position().y, 10);

    AddZone(zone::kAirSpeed, Position(), Vec3{40}).GetNode().Add<AirSpeedTrigger>().maxSpeed = 8;
    RunFor(0.5f);
    EXPECT_NEAR(bike->currentSpeed, 8, 0.01f);
}

TEST_F(BikeTest, ATrialsRiderWhoLetsGoBrakesOnABridgeOnly) {
    // The deck reaches from x = -80 to -20 and rises only 2 centimetres above the ground, so the
    // bike rolls onto it without a jolt.
    auto& deck = GetScene().AddNode("Deck").Add<BoxCollider>(Vec3{60, 0.04f, 10}, Vec3{-50, 0, 0});
    deck.SetMaterial({"BridgeWood"});
    RideAtTopSpeed();
    GameProfile::Instance()->selectedLevelDefinition()->levelMode = LevelMode::Trials_Challenge;
    // Let go before the bridge: the speed of over 15 on reaching it shows that other ground does
    // not brake, and the drop within the next second that the bridge does.
    leftStick = {};
    ASSERT_TRUE(RunUntil([this] { return bike->terrainTexture == Surface::Bridge; }));
    EXPECT_GT(bike->currentSpeed, 15);
    RunFor(1);
    EXPECT_LT(bike->currentSpeed, 1.1f);
}

TEST_F(BikeTest, TheWindSoundNeedsNeitherBikeNorRider) {
    RideAtTopSpeed();
    rightStick = kJumpButton;
    for (int i = 0; i < 30; ++i, Tick()) pair->UpdateAirSound();
    EXPECT_NEAR(bike->audioSourceAir->volume, 0.35f, 0.01f);

    // The rider goes first, because the sound source is reached through the bike and can be
    // checked only while the pair still has one.
    pair->stick = nullptr;
    pair->UpdateAirSound();
    EXPECT_FALSE(bike->audioSourceAir->IsPlaying());
    pair->bike = nullptr;
    EXPECT_NO_THROW(pair->UpdateAirSound());
}

TEST_F(BikeTest, TheHeaviestLayerNamesTheSurfaceUpToTheFarBorder) {
    // A cell is 2 wide, so x = -197 falls into cell 1 and x = -200 into cell 0. In cell 0 the
    // third layer wins with 0.4; in cell 1 the second and third tie at 0.5 and the earlier one is
    // taken. The far border at 200 still belongs to cell 199, while 200.1 is outside and gives
    // Water.
    terrain.data->SetSplat(0, 0, {0.3f, 0.3f, 0.4f, 0});
    terrain.data->SetSplat(1, 0, {0, 0.5f, 0.5f, 0});
    terrain.data->SetSplat(199, 199, {0, 0, 0, 1});
    const struct {
        Vec3 position;
        Surface expected;
    } cases[] = {{{-200, 0, -200}, Surface::Gras},
                 {{-197, 0, -199}, Surface::Sand},
                 {{-199, 0, -197}, Surface::Road},
                 {{200, 0, 200}, Surface::Snow},
                 {{200.1f, 0, 0}, Surface::Water}};
    for (const auto& [position, expected] : cases)
        EXPECT_EQ(GetScene().Find<TerrainTextureData>()->GetTerrainTexture(position), expected) << position.x;
}

TEST_F(BikeTest, ABorderSkirtFollowsTheTerrainsEdge) {
    terrain.data->SetSample(1, 0, 0.5f);
    auto& border = terrain.GetNode().AddChild("Border").Add<TerrainBorder>();
    const MeshPtr skirt = border.BuildMesh(false);
    // The edge has 200 steps of two triangles each. Vertices come in pairs, the lower first, so 2
    // and 3 belong to the raised sample at index 1.
    EXPECT_EQ(skirt->TriangleCount(), 400);
    EXPECT_TRUE(NearlyEqual(skirt->vertices[2].position, {2, -5, 0}));
    EXPECT_NEAR(border.GetNode().ToWorld(skirt->vertices[3].position).y, 10, 1e-3f);
}

}  // namespace
}  // namespace fw
