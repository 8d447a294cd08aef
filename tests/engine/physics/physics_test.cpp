/*
 * Runs small scenes through the physics world and checks what bodies, triggers, contacts, rays,
 * terrain, joints and wheels do in them. The fixture's helpers build nodes with colliders and
 * bodies, Tick or RunFor lets time pass, and the tests then read poses and velocities or the
 * strings that a Listener has gathered. The expected numbers rest on 60 steps a second and a
 * gravity of 20, so a change to either breaks many of them at once. Speeds, sizes and distances
 * are chosen together, and altering one can leave a test passing without proving its point.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_builder.h"
#include "support/engine_test.h"

namespace fw {
namespace {

using Strings = std::vector<std::string>;

/// Writes down what the physics world tells its node.
struct Listener : Component {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.GetNode().name);
        // The hook runs while the world is still handing out events, so a test can change a
        // collider in the middle of the delivery.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetNode().name); }
    void OnContactBegin(const Contact& contact) override {
        heard.push_back("touch " + contact.other.GetNode().name);
        impulse = contact.impulse;
    }
    void OnContactEnd(const Contact& contact) override { heard.push_back("part " + contact.other.GetNode().name); }

    Strings heard;
    float impulse = 0;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Place(std::string name, Vec3 position) {
        Node& node = GetScene().AddNode(std::move(name));
        node.SetPosition(position);
        return node;
    }

    static BoxCollider& Floor() { return Place("floor", {0, -1, 0}).Add<BoxCollider>(Vec3{400, 2, 400}); }

    static BoxCollider& Zone(Vec3 position) {
        auto& zone = Place("zone", position).Add<BoxCollider>(Vec3{4});
        zone.SetTrigger(true);
        return zone;
    }

    /// One triangle at y = 0 that faces up.
    static MeshCollider& Sheet() {
        // With the corners in this order the cross product of the edges points along +y. Turning
        // the order round would swap the front and back faces that the ray tests tell apart.
        const Mesh mesh{{{{-50, 0, -50}}, {{0, 0, 50}}, {{50, 0, -50}}}, {0, 1, 2}};
        return Place("sheet", {}).Add<MeshCollider>(Share(mesh));
    }

    /// 128 m square around the origin, within `bumpHeight` of y = 0.
    static Terrain& Hills(float bumpHeight) {
        // 65 samples over 128 m put the grid corners 2 m apart. A sample is a fraction of the 20 m
        // height, so 0.5 means 10 m, and the node at y = -10 brings that down to 0. Dividing
        // bumpHeight by 20 turns metres into such a fraction.
        auto data = std::make_shared<TerrainData>(65, 1, Vec3{128, 20, 128});
        for (int z = 0; z < 65; ++z)
            for (int x = 0; x < 65; ++x)
                data->SetSample(x, z, 0.5f + bumpHeight / 20 * std::sin(float(x) * 0.5f) * std::cos(float(z) * 0.3f));
        Node& node = Place("hills", {-64, -10, -64});
        // The collider and the Terrain share one data object, so an edit through terrain.data
        // reaches the solid ground too.
        node.Add<TerrainCollider>(data);
        auto& terrain = node.Add<Terrain>();
        terrain.data = data;
        return terrain;
    }

    /// Two small spheres on one body.
    static RigidBody& Dumbbell(Vec3 position) {
        Node& node = Place("body", position);
        // The spheres sit on child nodes while the body sits on their parent, which is why the
        // other side of a trigger hears the name "end" and not "body".
        for (float x : {-0.5f, 0.5f}) node.AddChild("end", {x, 0, 0}).Add<SphereCollider>(0.16f);
        return node.Add<RigidBody>();
    }

    /// A body on two wheels that rolls along +x; answers the rear one.
    static WheelCollider& Cart(Vec3 position) {
        RigidBody& body = Dumbbell(position);
        body.mass = 1000;
        body.inertia = Vec3{500};
        body.angularDrag = 5;
        // A wheel rolls along its node's z axis until it is steered; 90 degrees on both wheels
        // turns the rolling direction to x.
        body.GetNode().AddChild("front", {0.75f, 0, 0}).Add<WheelCollider>().steerAngle = 90;
        auto& rear = body.GetNode().AddChild("rear", {-0.75f, 0, 0}).Add<WheelCollider>();
        rear.steerAngle = 90;
        return rear;
    }

    static RigidBody& BodyOf(const Component& part) { return *part.GetNode().GetInParents<RigidBody>(); }
};

TEST_F(PhysicsTest, ForcesLastOneStepAndDragIsLinear) {
    RigidBody& body = Dumbbell({});
    body.mass = 2;
    body.useGravity = false;
    // The force of 120 on a mass of 2 gives 60 m/s² for one step of 1/60 s, so 1 m/s. Two ticks
    // follow, and a force that lasted for both would give 2.
    body.AddForce({120, 0, 0});
    Tick(2);
    EXPECT_FLOAT_EQ(body.velocity.x, 1);

    // Linear drag takes 30 / 60 of the speed in one step and leaves 0.5; exponential decay would
    // leave about 0.61.
    body.drag = 30;
    body.lockRotation.x = true;
    body.angularVelocity = {3, 0, 0};
    Tick();
    EXPECT_FLOAT_EQ(body.velocity.x, 0.5f);
    EXPECT_EQ(body.angularVelocity, Vec3{});
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesOncePerBodyAndAlsoOfATeleport) {
    auto& zoneEars = Zone({}).GetNode().Add<Listener>();
    RigidBody& body = Dumbbell({});
    body.useGravity = false;
    auto& ears = body.GetNode().Add<Listener>();
    Tick(2);
    // The body's set of colliders changes while it stays inside the zone. Entries are counted by
    // body, so neither the shrunken sphere nor the new box may cause another enter or an exit.
    body.GetNode().Child(0).Require<SphereCollider>().SetRadius(0);
    body.GetNode().Add<BoxCollider>();
    Tick(2);
    EXPECT_EQ(ears.heard, Strings{"enter zone"});

    body.GetNode().SetPosition({100, 0, 0});
    Tick();
    EXPECT_EQ(ears.heard, (Strings{"enter zone", "exit zone"}));
    EXPECT_EQ(zoneEars.heard, (Strings{"enter end", "exit end"}));
}

TEST_F(PhysicsTest, SwitchingATriggerOffDropsItsPendingEntriesAndSendsNoExit) {
    Zone({});
    Strings heard;
    // Both bodies start inside the zone, which reaches 2 m to each side, so two entries fall due
    // together. Whichever is told first switches the zone off, and the other must then hear
    // nothing.
    for (float z : {-1.0f, 1.0f})
        Dumbbell({0, 0, z}).GetNode().Add<Listener>().onEnter = [](Collider& zone) { zone.SetEnabled(false); };
    RunFor(2);
    for (const Listener* ears : GetScene().FindAll<Listener>())
        heard.insert(heard.end(), ears->heard.begin(), ears->heard.end());
    EXPECT_EQ(heard, Strings{"enter zone"});
}

TEST_F(PhysicsTest, AContactBeginsOnceWithItsImpulseAndLayersCanIgnoreEachOther) {
    Floor();
    RigidBody& body = Dumbbell({0, 1, 0});
    auto& ears = body.GetNode().Add<Listener>();
    RigidBody& ghost = Dumbbell({5, 1, 0});
    // The layer is set on the body's node and not on the children that hold the spheres, and the
    // whole body still has to fall through the floor.
    ghost.GetNode().layer = 3;
    Physics().SetLayersCollide(0, 3, false);
    RunFor(2);
    EXPECT_NEAR(body.GetNode().Position().y, 0.16f, 0.02f);
    EXPECT_EQ(ears.heard, Strings{"touch floor"});
    // The spheres fall from 1 to 0.16, and sqrt(2 * 20 * 0.84) is 5.8 m/s, which for a mass of 1
    // is also the impulse that stops them.
    EXPECT_NEAR(ears.impulse, 5.8f, 1.5f);
    EXPECT_LT(ghost.GetNode().Position().y, -10);
}

TEST_F(PhysicsTest, ASleepingBodyWakesWhenHitPushedOrMoved) {
    Floor();
    RigidBody& body = Dumbbell({0, 0.2f, 0});
    const Node& node = body.GetNode();
    const std::function<void()> disturbances[] = {
        [&] {
            body.AddForce({200, 0, 0});
        },
        [&] { body.velocity.x = 3; },
        [&] { body.GetNode().SetPosition(node.Position() + kUp); },
        [&] {
            Dumbbell(node.Position() + Vec3{-2, 0, 0}).velocity.x = 10;
        },
    };
    for (const auto& disturb : disturbances) {
        RunFor(4);
        // A pose version that stands still for five ticks is the sign of sleep. Without this check
        // a body that was still moving could pass for one that woke up.
        const uint32_t asleep = node.PoseVersion();
        Tick(5);
        ASSERT_EQ(node.PoseVersion(), asleep);
        disturb();
        EXPECT_TRUE(RunUntil([&] { return Length(body.velocity) > 1; }, 0.5f));
    }
}

TEST_F(PhysicsTest, ASensorFeelsOnlyStaticCollidersAndStaysWhereItIsPut) {
    Sheet();
    RigidBody& sensor = Dumbbell({0, 5, 0});
    sensor.isSensor = true;
    auto& ears = sensor.GetNode().Add<Listener>();
    // This second body shares the sensor's starting place and has no gravity, so it overlaps the
    // sensor at first. Its absence from the heard list shows that a sensor ignores moving bodies.
    Dumbbell({0, 5, 0}).useGravity = false;
    for (float y : {5.0f, 0.1f, 3.0f}) {
        sensor.GetNode().SetPosition({0, y, 0});
        Tick(3);
        EXPECT_EQ(sensor.GetNode().Position(), (Vec3{0, y, 0}));
    }
    EXPECT_EQ(ears.heard, (Strings{"touch sheet", "part sheet"}));
}

TEST_F(PhysicsTest, RaysSeeMovesAtOnceAndPassWhatTheyShould) {
    const auto down = [](float y, RayFilter filter = {}) { return Physics().Raycast({0, y, 0}, -kUp, 999, filter); };
    Node& sheet = Sheet().GetNode();
    Zone({0, 20, 0});
    Node& crate = Place("crate", {0, 10, 0});
    crate.layer = 8;
    crate.Add<BoxCollider>();
    Node& ball = Place("ball", {50, 0, 0});
    ball.Add<SphereCollider>(1.0f);
    ball.Add<RigidBody>();

    // The ray from 500 passes the trigger zone at 20 and stops at the top of the crate, half a
    // metre above its centre at 10.
    EXPECT_NEAR(down(500).value().point.y, 10.5f, 1e-3f);
    EXPECT_EQ(down(500, {EveryLayerBut(8)}).value().triangleIndex, 0);
    // A ray that starts inside the crate does not hit it and goes on to the sheet. The same holds
    // for the ball further down.
    EXPECT_EQ(&down(10).value().collider->GetNode(), &sheet);
    // No tick runs between these moves and the rays after them, so the queries have to take up new
    // poses by themselves.
    sheet.SetPosition({0, 2, 0});
    EXPECT_NEAR(down(9).value().distance, 7, 1e-4f);
    ball.SetPosition({0, 5, 0});
    EXPECT_NEAR(down(9).value().distance, 3, 0.01f);
    EXPECT_EQ(&down(5).value().collider->GetNode(), &sheet);
    // The ball, at y = 5 with radius 1, stands in the way of this ray. RaycastStatics skips it
    // because it has a body, and meets the sheet after 9 - 2 = 7 m.
    const auto statics = Physics().RaycastStatics({0, 9, 0}, -kUp, 999);
    EXPECT_EQ(&statics.value().collider->GetNode(), &sheet);
    EXPECT_NEAR(statics->distance, 7, 1e-4f);

    EXPECT_FALSE(Physics().Raycast({9, -1, 0}, kUp, 99));
    // From below, the sheet shows its back. When back faces count, the normal is turned towards
    // the side the ray came from.
    EXPECT_EQ(Physics().Raycast({9, -1, 0}, kUp, 99, {.hitBackFaces = true}).value().normal, -kUp);
}

TEST_F(PhysicsTest, TerrainIsSolidWhereItsDataSaysAndFollowsEdits) {
    Terrain& terrain = Hills(3);
    Random random;
    for (int i = 0; i < 300; ++i) {
        // Every third ray runs exactly through a corner of the grid.
        Vec3 origin{random.Real(-50, 50), 8, random.Real(-50, 50)};
        if (i % 3 == 0) origin = glm::round(origin / 2.0f) * 2.0f;
        // The tilt is at most 0.75 m sideways for each metre down. Over the 11 m from the origin
        // to the lowest ground that is about 8 m, so a ray that starts within 50 stays inside the
        // terrain's edge at 64.
        const Vec3 direction = i % 2 ? -kUp : random.InsideUnitSphere() * 0.6f - kUp;
        const auto hit = Physics().Raycast(origin, direction, 999);
        ASSERT_TRUE(hit) << i;
        EXPECT_NEAR(hit->point.y + 10, terrain.SampleHeight(hit->point), 2e-3f) << i;
    }
    // Sample 32 lies at 32 * 2 - 64 = 0 on both axes, right under the next ray, and a full sample
    // of 1 stands at 20 - 10 = 10.
    terrain.data->SetSample(32, 32, 1);
    EXPECT_NEAR(Physics().Raycast({0, 50, 0}, -kUp, 99).value().point.y, 10, 1e-3f);
    // Columns 60 to 65 are asked for and the last one is 64.
    EXPECT_THROW(terrain.data->GetHeights(60, 0, 6, 1), std::out_of_range);
}

TEST_F(PhysicsTest, FastBodiesNeverPassThroughThinGround) {
    for (const bool terrain : {true, false}) {
        RestartRuntime();
        // The helpers return different types, so both branches are cast to void to fit one
        // conditional expression.
        terrain ? void(Hills(1)) : void(Sheet());
        for (int i = 0; i < 30; ++i) {
            // A fall of 40 m ends at about 40 m/s, or 0.67 m in a step. That is twice the 0.32 m
            // width of a sphere, so a check at the end positions alone could miss the ground.
            RigidBody& body = Dumbbell({float(i % 6) * 5 - 15, 40 + float(i) * 0.37f, float(i / 6) * 5 - 15});
            body.GetNode().SetEulerAngles(GameRandom().InsideUnitSphere() * 180.0f);
            body.continuousCollision = true;
            body.angularDrag = 5;
        }
        RunFor(4);
        for (const RigidBody* body : GetScene().FindAll<RigidBody>()) EXPECT_GT(body->GetNode().Position().y, -1.1f);
    }
}

TEST_F(PhysicsTest, ABodyPutDownAstrideAWallEndsUpOnOneSide) {
    Floor();
    // The wall fills x from 0.15 to 0.25, between the ends at -0.5 and 0.5. The centre of the body
    // is on the left, so the right end is the one that has to come back through.
    Place("wall", {0.2f, 0, 0}).Add<BoxCollider>(Vec3{0.1f, 10, 10});
    RigidBody& body = Dumbbell({0, 1, 0});
    body.continuousCollision = true;
    RunFor(1);
    for (const Node* end : body.GetNode().Children()) EXPECT_LT(end->Position().x, 0.15f);
}

TEST_F(PhysicsTest, AFrictionlessBodySlidesOverTerrainWithoutSnagging) {
    Hills(0);
    Node& node = Place("puck", {-50, 0.25f, 0.3f});
    node.Add<BoxCollider>(Vec3{0.5f}).SetMaterial({"Ice", 0});
    auto& body = node.Add<RigidBody>();
    body.velocity = {20, 0, 3};
    // At 20 m/s the puck covers 80 m and crosses some 40 grid lines. The ground is flat, so any
    // loss of speed must come from catching on the seams between triangles.
    RunFor(4);
    EXPECT_NEAR(body.velocity.x, 20, 0.1f);
}

TEST_F(PhysicsTest, ABallPressedIntoAWallOfTrianglesSlidesAlongIt) {
    MeshBuilder wall;
    // The wall stands in the plane z = 0 from y = -0.5 to 0.1, in 100 columns of 1 m each.
    wall.Sheet(100, 1, [](float u, float v) { return Vec3{100 * u, 0, 0.6f * v - 0.5f}; });
    Place("wall", {}).Add<MeshCollider>(wall.Build());
    Node& node = Place("ball", {1, 0, 0});
    node.Add<SphereCollider>(0.4f).SetMaterial({"Ice", 0});
    auto& body = node.Add<RigidBody>();
    body.velocity = {20, 0, 0};
    // Before each tick the ball is put back into the wall with its centre in the wall's plane,
    // while its x is left to the physics. In 200 ticks it gets about 67 m along the 100 m wall.
    for (int i = 0; i < 200; ++i, Tick()) node.SetPosition({node.Position().x, 0.1f, 0});
    EXPECT_NEAR(body.velocity.x, 20, 0.1f);
}

TEST_F(PhysicsTest, AJointHoldsANestedBodyWithinItsLimits) {
    auto tree = std::make_unique<Node>("thigh");
    tree->Add<SphereCollider>(0.1f);
    auto& thigh = tree->Add<RigidBody>();
    thigh.isKinematic = true;
    thigh.angularDrag = 2;
    Node& shin = tree->AddChild("shin", {0, 0, 0.5f});
    shin.Add<CapsuleCollider>(0.1f, 1.0f, Axis::Z, Vec3{0, 0, 0.5f});
    shin.Add<RigidBody>().angularDrag = 2;
    auto& knee = shin.Add<Joint>();
    knee.connectedBody = thigh;
    knee.minAngles = {-5, 0, 0};
    knee.maxAngles = {40, 0, 0};
    // The tree is built in full, joint and limits included, before it enters the scene.
    GetScene().Attach(std::move(tree));

    // The kinematic thigh holds still while gravity swings the shin down until the limit of 40
    // degrees stops it.
    RunFor(2);
    EXPECT_NEAR(shin.EulerAngles().x, 40, 2);

    thigh.isKinematic = false;
    thigh.velocity = {30, 80, 0};
    RunFor(1);
    // The shin has a body of its own, so only the joint keeps it at its place on the thigh once
    // the thigh is thrown.
    EXPECT_NEAR(Distance(shin.LocalPosition(), {0, 0, 0.5f}), 0, 0.05f);
}

TEST_F(PhysicsTest, WheelsCarryDriveAndBrakeWithoutReversing) {
    Floor();
    WheelCollider& rear = Cart({0, 1, 0});
    RigidBody& body = BodyOf(rear);
    RunFor(2);
    ASSERT_TRUE(rear.IsGrounded());
    // Each of the two wheels carries half the weight, 1000 * 20 / 2 = 10000 N. Divided by the
    // spring force, that is the share of the suspension's travel that is pressed in.
    const float sag = rear.suspensionDistance * body.mass * 20 / (2 * rear.springForce);
    EXPECT_NEAR(body.GetNode().Position().y, rear.radius + rear.suspensionDistance - sag, 0.005f);
    EXPECT_NEAR(rear.WorldPosition().y, rear.radius, 0.005f);

    rear.motorTorque = 5000;
    RunFor(1);
    // Reaching 10 m/s in one second with 1000 kg takes 10000 N, which is the torque of 5000 at a
    // wheel radius of 0.5.
    EXPECT_NEAR(body.velocity.x, 10, 0.3f);

    rear.motorTorque = 0;
    // A brake this strong could take more speed in one step than is left. It has to stop at zero,
    // or the cart would be driven backwards.
    rear.brakeTorque = 99999;
    RunFor(1);
    EXPECT_NEAR(Length(body.velocity), 0, 0.01f);

    body.velocity.y = -40;
    for (int i = 0; i < 10; ++i, Tick()) EXPECT_GT(body.GetNode().Position().y, rear.radius - 0.02f);
}

TEST_F(PhysicsTest, TwoRunsEndInTheSameState) {
    const auto run = [this] {
        RestartRuntime();
        Hills(1);
        Cart({-30, 3, 0}).motorTorque = 3000;
        // The bodies start in a heap and overlap, so many contacts are solved together and a
        // change in their order would show in the result.
        for (int i = 0; i < 40; ++i) Dumbbell(GameRandom().InsideUnitSphere() * 2.0f + Vec3{0, 5, 0});
        RunFor(5);
        std::vector<Vec3> positions;
        for (const RigidBody* body : GetScene().FindAll<RigidBody>()) positions.push_back(body->GetNode().Position());
        return positions;
    };
    // The comparison is exact, without tolerance. RestartRuntime at the start of each run puts the
    // scene and the random numbers back to the same state.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace fw
