/*
 * Models what people have built in the snow and enters it in a place's prop map. Each prop
 * function puts fixed geometry into the PropKind's mesh and leaves moving parts, smoke, triggers
 * and sounds to its furnish function, which gets a node in the prop's pose. Meshes that furnish
 * needs are built once beforehand and captured, so that copies of a prop share them. The snowballs
 * are the exception: they are built when their template is.
 */
#include "content/places/snow_props.h"

#include "content/sounds/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/ride/bike.h"
#include "game/ride/breakable.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kTimber = Color::Hex(0x9A5F38), kDarkTimber = Color::Hex(0x5E3A26), kLamplight = Color::Hex(0xFFE27A);
constexpr Color kRed = Color::Hex(0xE23D4B), kBlue = Color::Hex(0x2B6CF6), kGold = Color::Hex(0xFFD23F);
constexpr Color kCoal = Color::Hex(0x262B3A), kSteel = Color::Hex(0x66748C), kCarrot = Color::Hex(0xF58A2B);

// About 5 puffs are alive at a time, 2 a second for 2.5 s. The sideways gravity acts as a light
// wind and carries each about 1.25 m to the right.
void AddChimneySmoke(Node& chimney) {
    ParticleSystem& smoke = AddParticles(chimney);
    smoke.rate = 2;
    smoke.coneAngle = 8;
    smoke.startSpeed = 1.2f;
    smoke.startLifetime = 2.5f;
    smoke.startSize = 1.5f;
    smoke.startColor = Color::Hex(0xDCE3F0);
    smoke.gravity = kRight * 0.4f;
    smoke.sizeOverLife = {0.3f, 0.8f, 1};
}

PropKind Chalet() {
    // The mouth of the chimney, where the smoke starts. The box is centred 0.9 m lower and is 1.8
    // m tall, so its top ends exactly here.
    constexpr Vec3 kChimney{1.9f, 6.2f, 0.8f};
    MeshBuilder far;
    far.Paint(kTimber).Extrude({{-3.6f, -1}, {-3.6f, 3.4f}, {0, 5.6f}, {3.6f, 3.4f}, {3.6f, -1}}, -3, 3);
    far.Paint(kWhite).Extrude({{-4.7f, 3}, {-4.7f, 3.5f}, {0, 6.4f}, {4.7f, 3.5f}, {4.7f, 3}, {0, 5.85f}}, -3.9f, 3.6f);
    far.Paint(kLamplight.Shaded(1.2f));
    // The panes stand at z -3.06, just in front of the wall at -3, so that the two surfaces do not
    // flicker.
    for (const Vec2& window : {Vec2{-2.2f, 1.2f}, {2.2f, 1.2f}, {-0.9f, 3.7f}, {0.9f, 3.7f}})
        far.Panel({window, -3.06f}, Vec2{1});

    // The near model is the far one plus details, so walls, roof and windows stay in place when
    // the meshes are swapped. Shapes for both must be added above this copy.
    MeshBuilder near = far;
    near.Paint(kDarkTimber)
        .Extrude({{-4.6f, 2.7f}, {-4.6f, 3}, {0, 5.85f}, {4.6f, 3}, {4.6f, 2.7f}, {0, 5.5f}}, -3.8f, 3.5f);
    near.Box({0, 2.6f, -3.35f}, {6, 0.7f, 0.7f}).Panel({0, 0.9f, -3.03f}, {1.2f, 2});
    // The shutters are one red panel behind each window: 1.9 m wide against the pane's 1 m, it
    // shows 0.45 m on either side. Its z of -3.03 lies between wall and pane.
    near.Paint(kRed).Mirrored(0, [&] { near.Panel({2.2f, 1.2f, -3.03f}, {1.9f, 1}); });
    near.Paint(kSteel).Box(kChimney - kUp * 0.9f, {0.7f, 1.8f, 0.7f});
    return {.mesh = near.Build(),
            .farMesh = far.Build(),
            .radius = 5.5f,
            .solidRadius = 3.6f,
            .levelsGround = true,
            .furnish = [=](Node& node) { AddChimneySmoke(node.AddChild("Chimney", kChimney)); }};
}

PropKind Igloo() {
    MeshBuilder model;
    model.Paint(Color::Hex(0xD5EBFA)).Speckle(0.09f).Dome(kUp * -0.2f, {2.4f, 2.5f, 2.4f}, 10);
    // The tunnel runs into the dome. The doorway is a dark disc 3 cm in front of its closed end,
    // smaller than the tunnel, so that a rim of ice stays around it.
    model.Cylinder({0, 0.2f, -3}, {0, 0.2f, -1}, 1.05f, 8).Paint(kCoal).Disc({0, 0.2f, -3.03f}, -kForward, 0.75f, 8);
    return {.mesh = model.Build(), .radius = 3, .solidRadius = 2.2f, .levelsGround = true};
}

/// Two cabins that pass each other between two pylons.
PropKind CableCar() {
    constexpr float kHalfSpanMetres = 22, kCableMetres = 7.4f, kGaugeMetres = 1.5f, kTravelShare = 0.88f;
    MeshBuilder line, cabin;
    line.Mirrored(0, [&] {
        const Vec3 head{kHalfSpanMetres, kCableMetres, 0};
        // The pylons stand 22 m from the origin, where the ground may be much lower, so they reach
        // 14 m down.
        line.Paint(kSteel).Taper({kHalfSpanMetres, -14, 0}, head, 1.1f, 0.3f, 4, Cap::None);
        line.Paint(kRed).Cylinder(head - kUp * 0.2f, head + kUp * 0.2f, kGaugeMetres + 0.1f, 8);
    });
    // Mirrored across z, one beam gives both cables, 1.5 m to either side of the middle.
    line.Paint(kCoal).Mirrored(2, [&] {
        line.Beam({-kHalfSpanMetres, kCableMetres, kGaugeMetres}, {kHalfSpanMetres, kCableMetres, kGaugeMetres},
                  Vec2{0.09f});
    });
    // The origin is on the cable and the cabin hangs below it, so turning the node swings it like
    // a pendulum. The first box is left unpainted, so that each car's tint sets its colour.
    cabin.Box(kUp * -2.0f, {2.3f, 2, 1.6f}).Paint(kCoal).Box(kUp * -0.5f, {0.14f, 1.1f, 0.14f});
    cabin.Box(kUp * -1.65f, {2, 0.75f, 1.66f});
    return {.mesh = line.Build(), .radius = 2, .furnish = [mesh = cabin.Build()](Node& node) {
                for (float side : {-1.0f, 1.0f}) {
                    Node& car = node.AddChild("Cabin", {0, kCableMetres, side * kGaugeMetres});
                    car.Add<MeshRenderer>(mesh).tint = side < 0 ? kRed : kGold;
                    auto& travel = car.Add<MovingObject>();
                    // The amplitude takes in the node's right axis and scale, so the cabins follow
                    // the line however the prop is turned or sized. At scale 1 it is 0.88 * 22 =
                    // 19.36 m, which stops 2.64 m short of the pylon. The sign of `side` sends the
                    // two cabins opposite ways.
                    travel.moveAmplitude = node.Right() * node.LocalScale().x * side * kTravelShare * kHalfSpanMetres;
                    // On a turned line the travel has both an x and a z part. Their speeds must be
                    // equal, or the cabin would leave the cable.
                    travel.moveSpeed = {0.3f, 0, 0.3f};
                    travel.rotateSpeed = kForward * 2.0f;
                    travel.rotateAmplitude = kForward * 4.0f;
                }
            }};
}

MeshPtr SnowmanMesh(Color scarf, int sides) {
    MeshBuilder model;
    // One profile makes all three balls: it narrows at 1.05 m and at 1.8 m, and starts 0.3 m under
    // the ground.
    model.Lathe(
        {}, {{0.5f, -0.3f}, {0.8f, 0.45f}, {0.42f, 1.05f}, {0.58f, 1.4f}, {0.28f, 1.8f}, {0.42f, 2.1f}, {0.26f, 2.42f}},
        sides);
    model.Paint(scarf).Cylinder(kUp * 1.68f, kUp * 1.88f, 0.47f, sides, Cap::None);
    model.Panel({0.25f, 1.45f, -0.6f}, {0.2f, 0.65f});
    model.Paint(kCarrot).Cone({0, 2.08f, -0.35f}, {0.12f, 2.02f, -0.95f}, 0.1f, 3);
    model.Paint(kCoal).Lathe(kUp * 2.36f, {{0, 0}, {0.5f, 0.03f}, {0.27f, 0.1f}, {0.3f, 0.55f}, {0, 0.55f}}, sides);
    for (const Vec3& coal : {Vec3{-0.15f, 2.2f, -0.39f}, {0.15f, 2.2f, -0.39f}, {0, 1.35f, -0.59f}, {0, 0.7f, -0.7f}})
        model.Disc(coal, -kForward, 0.065f, 4);
    // Only the arm on the -x side belongs to the mesh. Snowman adds the other as a moving child.
    model.Paint(kDarkTimber).Cone({-0.45f, 1.45f, 0}, {-1.4f, 1.75f, 0}, 0.07f, 3);
    return model.Build();
}

/// He waves.
PropKind Snowman() {
    // The arm starts at its own origin, so it turns about the shoulder. The child's place at 0.45,
    // 1.45 mirrors the root of the fixed arm.
    const MeshPtr arm = MeshBuilder().Paint(kDarkTimber).Cone({}, {0.8f, 0.65f, 0}, 0.07f, 3).Build();
    return {.mesh = SnowmanMesh(kRed, 9), .solidRadius = 0.7f, .furnish = [arm](Node& node) {
                Node& shoulder = node.AddChild("Arm", {0.45f, 1.45f, 0});
                shoulder.Add<MeshRenderer>(arm);
                auto& wave = shoulder.Add<MovingObject>();
                wave.rotateSpeed = kForward * 6.0f;
                wave.rotateAmplitude = kForward * 25.0f;
            }};
}

/// The balls are on the racers' layer, so that they roll on the ground without being in anyone's way.
void BuildSnowballs(Node& node) {
    node.layer = kRacerLayer;
    // Radius, then height of the centre. The balls span 0.1 to 1.3 m, 1.35 to 2.25 m and 2.25 to
    // 2.95 m: they start without overlap, so physics has no cause to push them apart.
    for (const Vec2& ball : {Vec2{0.6f, 0.7f}, {0.45f, 1.8f}, {0.35f, 2.6f}}) {
        Node& piece = node.AddChild("Snowball", kUp * ball.y);
        piece.Add<MeshRenderer>(MeshBuilder().Sphere({}, ball.x, 6).Build());
        // The box is smaller than the ball: 0.9 m wide for the largest, which measures 1.2 m
        // across.
        piece.Add<BoxCollider>(Vec3{1.5f * ball.x});
        piece.Add<RigidBody>();
    }
    ParticleSystem& powder = AddParticles(node.AddChild("Powder", kUp));
    powder.looping = false;
    powder.burst = 30;
    powder.coneAngle = 80;
    powder.startSpeed = {4, 10};
    powder.startSize = {0.3f, 0.7f};
    powder.gravity = kUp * -14.0f;
}

/// A snowman who bursts when he is ridden into.
PropKind LooseSnowman() {
    return {.furnish = [mesh = SnowmanMesh(kBlue, 6)](Node& node) {
        // The mesh goes on the node, not into the PropKind, whose mesh is for what never moves.
        node.Add<MeshRenderer>(mesh).drawDistance = 90;
        // A trigger reports the bike without stopping it. The box covers 0.3 to 2.7 m above the
        // ground.
        node.Add<BoxCollider>(Vec3{1.3f, 2.4f, 1.3f}, kUp * 1.5f).SetTrigger(true);
        node.Add<AudioSource>().clip = Sounds().Get(sounds::kBreak);
        node.Add<Breakable>().templateFractured = {"Snowballs", BuildSnowballs};
    }};
}

PropKind SlalomGate(Color color) {
    MeshBuilder model;
    model.Paint(color).Box(kUp * 1.5f, {1.1f, 0.8f, 0.04f});
    model.Mirrored(0, [&] { model.Cylinder({0.55f, -0.5f, 0}, {0.55f, 2.1f, 0}, 0.06f, 3, Cap::None); });
    return {.mesh = model.Build(), .radius = 0.7f};
}

/// A padded safety fence.
PropKind Crashmat() {
    MeshBuilder model;
    // Centred at 0.15 m and 1.1 m tall, the mat shows 0.7 m and sinks 0.4 m into the ground.
    model.Paint(kRed).Box(kUp * 0.15f, {2.2f, 1.1f, 0.35f});
    return {.mesh = model.Build()};
}

PropKind AvalancheSign() {
    MeshBuilder model;
    model.Paint(kSteel).Cylinder(-kUp, kUp * 2.0f, 0.08f, 3, Cap::None);
    // The sign is stacked towards the viewer: the board's front at -0.12, the yellow face at
    // -0.14, the mark at -0.16. The 2 cm steps keep the layers from flickering.
    model.Paint(kCoal).Extrude({{-1.2f, 1.5f}, {0, 3.6f}, {1.2f, 1.5f}}, -0.12f, -0.06f);
    model.Paint(kGold).Triangle({-0.95f, 1.65f, -0.14f}, {0, 3.3f, -0.14f}, {0.95f, 1.65f, -0.14f});
    model.Paint(kCoal).Panel({0, 2.45f, -0.16f}, {0.2f, 0.7f}).Panel({0, 1.88f, -0.16f}, Vec2{0.2f});
    return {.mesh = model.Build()};
}

PropKind Cup() {
    MeshBuilder plinth, cup;
    plinth.Paint(Color::Hex(0x14213D)).Taper(-kUp, kUp * 1.2f, 2.4f, 1.9f, 8);
    // The profile climbs the outside to the rim at 4 m, steps in by 0.2 m and drops to the axis at
    // 2.8 m, which leaves a hollow bowl.
    cup.Paint(kGold).Smooth().Lathe(
        {}, {{1.3f, 0}, {0.3f, 0.6f}, {0.3f, 1.4f}, {1.3f, 2.2f}, {1.7f, 4}, {1.5f, 4}, {0, 2.8f}}, 10);
    cup.Mirrored(0, [&] { cup.Tube(ArcPath({1.5f, 2.9f, 0}, 0.85f, -110, 85, 5), 0.16f, 4, Cap::None); });
    return {.mesh = plinth.Build(),
            .radius = 3,
            .solidRadius = 2,
            .levelsGround = true,
            .furnish = [mesh = cup.Build()](Node& node) {
                // The cup stands at 1.2 m, the top of the plinth. It is a child of its own because
                // it spins and the plinth does not.
                Node& prize = node.AddChild("Cup", kUp * 1.2f);
                prize.Add<MeshRenderer>(mesh, MakeMaterial({.color = kWhite.Shaded(1.15f), .gloss = 0.9f}));
                prize.Add<Spinner>().speed = kUp * 50.0f;
            }};
}

/// A mortar, and stars that burst above it.
PropKind Fireworks() {
    return {.mesh = MeshBuilder().Paint(kRed).Taper(-kUp, kUp * 0.9f, 0.6f, 0.35f, 5).Build(),
            .furnish = [](Node& node) {
                ParticleSystem& stars = AddParticles(node.AddChild("Burst", kUp * 5.5f), ParticleRenderer::Shape::Star);
                // The position adds 0 to just under 0.7 s, so cycles last 0.8 to 1.5 s. At x 10
                // and z 6 the sum of 16 wraps to 2, which gives 1 s. Mortars whose sums wrap alike
                // keep the same time.
                stars.duration = 0.8f + Repeat(node.Position().x + node.Position().z, 7) / 10;  // out of step
                stars.burst = 22;
                stars.coneAngle = 180;
                stars.startSpeed = {8, 10};
                stars.drag = 2.5f;
                stars.startLifetime = {0.9f, 1.2f};
                stars.startSize = {0.9f, 1.4f};
                stars.spin = {-200, 200};
                stars.gravity = kUp * -3.0f;
                stars.palette = {kGold, kGold, kRed, Color::Hex(0x2ED3C6)};
            }};
}

}  // namespace

void AddResortProps(Place& place) {
    // Insert leaves a name that the place already has untouched. MakePlace adds the common props
    // later, so the barrier entered here takes precedence over a common one.
    place.props.insert({{"barrier", Crashmat()},
                        {"chalet", Chalet()},
                        {"igloo", Igloo()},
                        {"cable_car", CableCar()},
                        {"snowman", Snowman()},
                        {"loose_snowman", LooseSnowman()},
                        {"red_gate", SlalomGate(kRed)},
                        {"blue_gate", SlalomGate(kBlue)},
                        {"avalanche_sign", AvalancheSign()},
                        {"cup", Cup()},
                        {"fireworks", Fireworks()}});
}

}  // namespace fw::content
