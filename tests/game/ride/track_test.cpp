/*
 * Tests the course that a ride follows: gates that count in order, the aim point of computer
 * riders, and the race camera. LayTrack builds a line of points, some of them gates with posts,
 * flames and a trigger box, and puts it into the scene. StartRide must come after it, since the
 * race takes up the controller it finds there. The bike is then driven along x or placed with
 * Reset, and progress is read from the PlayerBiker. The camera test needs none of this and runs on
 * bare nodes.
 */
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/items/game_profile.h"
#include "game/ride/camera_move.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/ride_test.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

class TrackTest : public RideTest {
protected:
    // Lays only the ground; each test lays its own track and then starts the ride.
    TrackTest() { LayGround(); }

    struct Point {
        Vec2 place;
        bool isGate = false;
    };

    /// Gates stand across the x axis.
    void LayTrack(std::initializer_list<Point> points) {
        // Built outside the scene and attached at the end, so that the controller starts with all
        // its points and their posts in place.
        auto tree = std::make_unique<Node>("Track");
        track = tree->Add<CheckpointController>();
        for (const auto& [place, isGate] : points) {
            // Hung at a height of 9, well above the ground, so that the test can see the gates
            // being lowered onto it. The second coordinate of place is the world's z.
            Node& node = tree->AddChild("Point", {place.x, 9, place.y}, Euler(0, 90, 0));
            auto& point = node.Add<Checkpoint>();
            // A plain point only guides the way; it gets no posts and no trigger, and is not among
            // the mandatory ones.
            if (!isGate) continue;
            point.checkpointDistance = 5;
            point.checkpointDistanceLeft = 2;
            point.checkpointLeft = node.AddChild("Left");
            point.checkpointRight = node.AddChild("Right");
            point.flamesLeft = point.checkpointLeft->Add<ParticleSystem>();
            point.flamesRight = point.checkpointRight->Add<ParticleSystem>();
            Node& box = node.AddChild("Trigger");
            box.SetLocalScale({1, 6, 1});
            box.Add<BoxCollider>().SetTrigger(true);
            box.Require<BoxCollider>().SetMaterial({std::string(zone::kCheckpoint)});
        }
        GetScene().Attach(std::move(tree));
    }

    Handle<CheckpointController> track;
};

TEST_F(TrackTest, GatesStandOnTheGroundAndCountOnlyInTheirOrder) {
    LayTrack({{{10, 0}}, {{40, 0}, true}, {{50, 30}}, {{20, 0}, true}});
    // The z of 6.5 lies beyond the gate's half width of 5 but inside the 2 m added on the left, so
    // the bike passes only if that extension counts.
    StartRide({0, 0, 6.5f});
    GameProfile::Instance()->selectedLevelDefinition()->rounds = 2;
    const Checkpoint& first = *track->checkpoints[1];
    EXPECT_EQ(track->mandatoryCheckpointCount, 2);
    // The left post stands at z = 5 + 2 = 7. The box is centred on z = 1, midway between 7 and -5,
    // and at half its height of 6 above the 0.1 of the posts.
    EXPECT_LT(Distance(first.checkpointLeft->Position(), {40, 0.1f, 7}), 0.01f);
    EXPECT_LT(Distance(first.GetNode().FindChild("Trigger")->Position(), {40, 3.1f, 1}), 0.01f);
    EXPECT_EQ(track->GetNextMandatoryPosition(*pair), (Vec2{40, 0}));

    leftStick = {1, 0};
    // By now the bike has crossed x = 20, where the second gate stands. Its turn has not come, so
    // it does not count.
    RunUntil([this] { return Position().x > 30; });
    EXPECT_EQ(pair->checkpointCount, 0);
    EXPECT_TRUE(pair->arrow->IsActive());

    RunUntil([this] { return Position().x > 42; });
    EXPECT_EQ(pair->checkpointCount, 1);
    EXPECT_EQ(pair->racepointIndex, 2);
    EXPECT_FALSE(pair->arrow->IsActive());
    EXPECT_TRUE(first.isChecked && first.flamesRight->emissionEnabled);

    // Set down just short of the second gate, which is now due. Passing it and returning to the
    // start completes the lap without a visit to {50, 30}, yet all four points are credited.
    pair->Reset({15, 0, 1}, 0);
    RunUntil([this] { return Position().x > 22; });
    leftStick = {};
    pair->Reset({0, 0, 1}, 0);
    RunFor(2);
    EXPECT_EQ(pair->rounds, 1);
    EXPECT_EQ(pair->racepointCount, 4);
    EXPECT_EQ(track->GetNextMandatoryPosition(*pair), Vec2{});
    // A new lap clears the gates of the last one.
    EXPECT_FALSE(first.isChecked || first.flamesRight->emissionEnabled);
}

TEST_F(TrackTest, AComputerRidersTargetMovesAcrossTheTurn) {
    // The outer two points lie on the x axis and the middle one 3 beside it, so a positive offset
    // leads to the outside of the turn and a negative one cuts the corner.
    LayTrack({{{0, 0}}, {{6, 3}}, {{10, 0}}});
    StartRide({0, 0, 1});
    pair->racepointIndex = 1;
    const struct {
        float widerTurn;
        bool dontCutCorner;
        float offset;
        // In the last case the corner may not be cut: the request for -1 becomes 0.65 to the
        // outside, with no random part.
        bool scatters;
    } cases[] = {{1, false, 1, false}, {-1, false, -1, true}, {0, false, 0, true}, {-1, true, 0.65f, false}};
    for (const auto& [widerTurn, dontCutCorner, offset, scatters] : cases) {
        track->checkpoints[1]->dontCutCorner = dontCutCorner;
        track->AdjustNextRacepoint(*pair, widerTurn);
        EXPECT_EQ(pair->moveRacepointTactic, (Vec2{0, offset})) << widerTurn;
        EXPECT_EQ(pair->moveRacepointRandom != Vec2{}, scatters) << widerTurn;
        EXPECT_EQ(track->CanGoOffTrack(*pair), !dontCutCorner);
    }

    // The leg from {6, 3} to {10, 0} is 5 long, and even a request for 20 leaves the target
    // exactly on its point.
    pair->racepointIndex = 2;
    track->AdjustNextRacepoint(*pair, 20);
    EXPECT_EQ(track->GetNextPosition(*pair), (Vec2{10, 0})) << "a short leg takes no offset";
}

/// Calls the camera step once a frame, as the race does.
struct CameraCrew : Component {
    // Looked up at each call, which is why this component can be added to the node before
    // CameraMove.
    void OnLateUpdate() override { GetNode().Require<CameraMove>().LateUpdateCamera(); }
};

TEST_F(EngineTest, TheRaceCameraFollowsRisesInZonesGlidesAndShakes) {
    Node &node = GetScene().AddNode("Camera"), &target = GetScene().AddNode("Target");
    node.SetEulerAngles({20, 0, 0});
    node.Add<Camera>();
    node.Add<CameraCrew>();
    auto& camera = node.Add<CameraMove>();
    Tick();

    target.SetPosition({10, 0, 22});
    camera.Follow(target, 0, 1, 0, 5, -12);
    Tick();
    EXPECT_LT(Distance(node.Position(), {11, 0.25f, 2}), 1e-3f);
    camera.moveUp = 1;
    // Four seconds bring the camera to its raised place: up from 0.25 to 11.125, closer to the
    // target in z, and looking down more steeply, from 20 to about 50.6 degrees.
    RunFor(4);
    EXPECT_LT(Distance(node.Position(), {11, 11.125f, 14.9f}), 0.01f);
    EXPECT_NEAR(node.EulerAngles().x, 50.6f, 0.1f);

    camera.TransformTo(target, 0.05f, 1);
    Tick(20);
    EXPECT_TRUE(NearlyEqual(node.Position(), target.Position()));

    camera.Reset();
    // Three ticks in, the view is off by more than 3 degrees; 1.1 s later the shake has died away
    // and the original rotation is back.
    camera.Shake(1, true);
    Tick(3);
    EXPECT_GT(Angle(node.Rotation(), camera.orgRotation), 3);
    RunFor(1.1f);
    EXPECT_LT(Angle(node.Rotation(), camera.orgRotation), 0.1f);
}

}  // namespace
}  // namespace fw
