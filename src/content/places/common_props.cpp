// What a race day brings to any place: flags, boards, balloons, parked cars.

#include "content/kit/sketch.h"
#include "content/places/places.h"
#include "content/sounds/sound_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/car.h"
#include "game/ride/moving_scenery.h"
#include "game/ride/signs.h"
#include "game/ride/water.h"

namespace fw::content {
namespace {

constexpr Color kNavy = Color::Hex(0x14213D), kBlue = Color::Hex(0x2B6CF6), kGold = Color::Hex(0xFFD23F);
constexpr Color kPink = Color::Hex(0xFF4D6D), kTeal = Color::Hex(0x2ED3C6), kSteel = Color::Hex(0x8C97A8);

/// Differs from prop to prop, so that neighbours do not move in step.
float PhaseOf(const Node& node) {
    // Depends on position alone, so a prop keeps its phase as long as it is not moved. At x 10 and
    // z 4 the sum is 370 + 212 = 582, which wraps to 222 degrees.
    return Repeat(37 * node.Position().x + 53 * node.Position().z, 360);
}

Color FestiveColor(const Node& node) {
    constexpr Color kColors[] = {kPink, kGold, kBlue, kTeal};
    // Takes the whole degrees of the phase modulo four: 222 leaves 2, which is kBlue. Moving a
    // prop can therefore change its colour.
    return kColors[Modulo(int(PhaseOf(node)), int(std::size(kColors)))];
}

PropKind Barrier(Color color) {
    MeshBuilder block;
    // The coloured middle is 0.04 m higher and deeper than the white block, so it stands out 0.02
    // m on each face instead of flickering within it.
    block.Paint(kWhite).Box({0, 0.1f, 0}, {2, 0.9f, 0.5f}).Paint(color).Box({0, 0.1f, 0}, {0.8f, 0.94f, 0.54f});
    return {.mesh = block.Build()};
}

PropKind Flag() {
    constexpr float kPoleMetres = 4.2f;
    const MeshPtr pole = MeshBuilder().Cylinder(-kUp, kUp * kPoleMetres, 0.06f, 4).Build();
    // The cloth's x axis runs up the pole.
    const MeshPtr cloth = MeshBuilder().Triangle({}, {-0.5f, -1.7f, 0}, {-1, 0, 0}).Build();
    return {.mesh = pole,
            .radius = 0.6f,
            .furnish = [cloth, material = MakeMaterial({.lit = false, .twoSided = true})](Node& node) {
                // The mount holds the quarter turn and the child holds FlagWave, which keeps the
                // fixed rotation apart from the moving node. After the turn the cloth hangs from
                // the top metre of the pole and its tip points 1.7 m sideways.
                Node& flag = node.AddChild("Mount", kUp * kPoleMetres, Euler(0, 0, 90)).AddChild("Flag");
                flag.Add<MeshRenderer>(cloth, material).tint = FestiveColor(node);
                flag.Add<FlagWave>().masterWeight = 0.5f;
            }};
}

/// Two posters, one above the other, each with a row of one icon.
TexturePtr Posters(int width, int height, int icons) {
    // Sketch coordinates are 100 wide whatever the pixel size, so the height follows the aspect:
    // 100 for 128 by 128, and 50 for 128 by 64.
    const float top = 100.0f * float(height) / float(width), step = 100 / float(icons);
    kit::Sketch sketch(width, height, kBlue);
    sketch.Slab({50, top * 0.75f}, {100, top / 2}, 0, kGold);
    for (int i = 0; i < icons; ++i) {
        const float x = (float(i) + 0.5f) * step;
        sketch.Icon("bike", {x, top * 0.25f}, top * 0.4f, kWhite).Icon("trophy", {x, top * 0.75f}, top * 0.4f, kNavy);
    }
    return sketch.Finish()->texture;
}

// Puts a poster face on a child node and returns the component that the caller picked, so that its
// fields can still be set. The texture scale of 0.5 shows one of the two posters at a time, so
// size should have twice the aspect of the whole texture: 5 by 2.5 for a square one, 4 by 1 for
// 128 by 64.
template <class Scroller>
Scroller& AddPoster(Node& node, const TexturePtr& posters, Vec3 center, Vec2 size) {
    Node& face = node.AddChild("Poster");
    face.Add<MeshRenderer>(MeshBuilder().Panel(center, size).Build(),
                           MakeMaterial({.texture = posters, .textureScale = {1, 0.5f}, .lit = false}));
    return face.Add<Scroller>();
}

PropKind Billboard() {
    MeshBuilder frame;
    frame.Paint(kWhite).Box({0, 3.2f, 0}, {5.4f, 2.9f, 0.2f});
    frame.Paint(kSteel).Mirrored(0, [&] { frame.Box({1.8f, 0.6f, 0}, {0.2f, 2.6f, 0.15f}); });
    // The texture is drawn once, when the kind is made, and the capture shares it among all
    // billboards. The face lies 0.02 m before the box.
    return {.mesh = frame.Build(), .radius = 3, .furnish = [posters = Posters(128, 128, 2)](Node& node) {
                AddPoster<AdvertBanner>(node, posters, {0, 3.2f, -0.12f}, {5, 2.5f}).rows = 2;
            }};
}

PropKind Board() {
    return {.mesh = MeshBuilder().Box({0, 0.3f, 0}, {4.2f, 1.7f, 0.15f}).Build(),
            .radius = 2.2f,
            .furnish = [posters = Posters(128, 64, 3)](Node& node) {
                AddPoster<Bande>(node, posters, {0, 0.58f, -0.09f}, {4, 1});
            }};
}

PropKind Balloon() {
    // Has to be even: the gores alternate in colour around a closed ring, and an odd count would
    // put two pink ones side by side.
    constexpr int kGores = 10;
    const std::vector<Vec2> profile{{0.6f, 2}, {2.6f, 4.6f}, {3.2f, 6.4f}, {2.4f, 8.3f}, {0, 9.2f}};
    MeshBuilder model;
    for (int gore = 0; gore < kGores; ++gore)
        model.Paint(gore % 2 ? kWhite : kPink).Sheet(1, int(profile.size()) - 1, [&](float u, float v) {
            // v arrives in quarter steps here, and rounding turns it back into an exact index:
            // 0.75 * 4 gives ring 3 even if the float is slightly off.
            const Vec2& ring = profile[size_t(RoundToInt(v * float(profile.size() - 1)))];
            const float angle = 2 * kPi * (float(gore) + u) / kGores;
            return Vec3{ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle)};
        });
    model.Paint(Color::Hex(0x8A5A35)).Box(kUp * 0.45f, {1.1f, 0.9f, 1.1f});
    model.Mirrored(0, [&] { model.Beam({0.45f, 0.9f, 0}, {0.6f, 2.1f, 0}, Vec2{0.06f}); });
    return {.radius = 3, .furnish = [mesh = model.Build()](Node& node) {
                MovingObject& drift = AddDrifter(node, mesh);
                drift.moveSpeed = {0.2f, 0.5f, 0};
                drift.moveAmplitude = {2, 0.8f, 0};
            }};
}

PropKind Buoy() {
    MeshBuilder model;
    model.Paint(kPink)
        .Taper(kUp * -0.5f, kUp * 0.3f, 0.7f, 0.55f, 6)
        .Paint(kWhite)
        .Cone(kUp * 0.3f, kUp * 1.6f, 0.35f, 6);
    return {.floats = true, .furnish = [mesh = model.Build()](Node& node) {
                MovingObject& bob = AddDrifter(node, mesh);
                // Each axis has its own speed, so the tilts about x and z drift in and out of step
                // and the bobbing does not look like a short loop.
                bob.moveSpeed = bob.rotateSpeed = Vec3{1.7f, 2, 2.3f};
                bob.moveAmplitude = kUp * 0.08f;
                bob.rotateAmplitude = {7, 0, 7};
            }};
}

/// An arrow that hovers over a place and points down at it. Its shadow lies at height 0.
PropKind Pointer() {
    const MeshPtr arrow =
        MeshBuilder().Paint(kGold).Cone(kUp * 0.9f, {}, 0.7f, 4).Box(kUp * 1.3f, {0.4f, 0.8f, 0.4f}).Build();
    const MeshPtr shade = MeshBuilder().Paint(kBlack.WithAlpha(0.25f)).Disc({}, -kForward, 0.6f, 8).Build();
    return {.furnish = [=](Node& node) {
        // The shadow is a sibling of the arrow, not its child, so it does not inherit the arrow's
        // motion. It stands in for a cast shadow, which is why both renderers turn theirs off.
        Node& shadow = node.AddChild("Shadow");
        shadow.Add<MeshRenderer>(shade, MakeMaterial({.surface = Surface::Transparent, .lit = false})).castsShadow =
            false;
        Node& body = node.AddChild("Arrow", kUp * 2.0f);
        body.Add<MeshRenderer>(arrow).castsShadow = false;
        body.Add<Marker>().speed = 180;
        body.Add<SpriteShadow>().spriteShadow = shadow;
    }};
}

PropKind ParkedCar() {
    MeshBuilder body, wheels;
    body.BevelledBox({0, 0.75f, 0}, {4.2f, 0.8f, 1.9f}, 0.15f).Box({-0.2f, 1.78f, 0}, {2, 0.1f, 1.65f});
    body.Paint(Color::Hex(0x39465C))
        .Extrude({{-1.6f, 1.1f}, {-1.15f, 1.75f}, {0.75f, 1.75f}, {1.3f, 1.1f}}, -0.8f, 0.8f);
    wheels.Paint(Color::Hex(0x23262F)).Mirrored(0, [&] {
        // One cylinder spans the whole width of the car, so a single mirror in x gives the look of
        // four wheels.
        wheels.Cylinder({1.3f, 0.38f, -1}, {1.3f, 0.38f, 1}, 0.4f, 8);
    });
    return {
        .radius = 2.6f, .levelsGround = true, .furnish = [shell = body.Build(), tyres = wheels.Build()](Node& node) {
            node.Add<BoxCollider>(Vec3{4.2f, 1.8f, 1.9f}, kUp * 0.9f);
            // The same car is built twice, under a child named NonStatic and directly under the
            // prop. The collider sits on the prop, so there is just one, and both bodies take
            // their tint from the prop, so they match.
            for (Node* parent : {&node.AddChild("NonStatic"), &node}) {
                Node& car = parent->AddChild("Car");
                car.AddChild("Body").Add<MeshRenderer>(shell).tint = FestiveColor(node);
                car.AddChild("Wheels").Add<MeshRenderer>(tyres);
                car.Add<Car>();
            }
        }};
}

PropKind Surf(Color foam) {
    const MeshPtr crest = MeshBuilder().Paint(foam).Dome(kUp * -0.05f, {4, 0.25f, 0.6f}, 8).Build();
    return {.radius = 4, .floats = true, .furnish = [crest](Node& node) {
                Node& body = node.AddChild("Wave");
                body.Add<MeshRenderer>(crest).castsShadow = false;
                auto& wave = body.Add<Wave>();
                // Neighbouring waves start at different angles, cut here to whole degrees.
                wave.startAngle = int(PhaseOf(node));
                wave.scaleX = 0.25f;
                wave.scaleZ = 0.7f;
                wave.audioClipSeaWave = Sounds().Get(sounds::kSurf);
            }};
}

PropKind Tent() {
    MeshBuilder model;
    model.Paint(kWhite)
        .Cylinder(kUp * -0.5f, kUp * 2.0f, 2.3f, 8, Cap::None)
        .Paint(kPink)
        .Cone(kUp * 1.9f, kUp * 3.9f, 2.8f, 8);
    // The door is a box that straddles the wall, so it shows in front of the flat side of the
    // eight-sided tent.
    model.Paint(kNavy).Box({0, 0.7f, -2.1f}, {1.1f, 1.9f, 0.5f});
    return {.mesh = model.Build(), .radius = 3, .solidRadius = 2.2f, .levelsGround = true};
}

/// Three onlookers who hop up and down.
PropKind Fans() {
    MeshBuilder fan;
    fan.Smooth().Sphere(kUp * 1.75f, 0.27f, 6).Cylinder(kUp * 0.8f, kUp * 1.55f, 0.09f, 4, Cap::None);
    fan.Mirrored(0, [&] {
        fan.Cylinder({0.22f, -0.1f, 0}, kUp * 0.85f, 0.065f, 3, Cap::None)
            .Cylinder(kUp * 1.35f, {0.6f, 1.95f, 0}, 0.055f, 3, Cap::None);
    });
    return {.radius = 2, .furnish = [mesh = fan.Build()](Node& node) {
                // Each fan has a stand of its own because phase and colour come from a node's
                // position; under one shared node all three would hop together in one colour.
                for (const Vec3& place : {Vec3{-1.3f, 0, 0}, {0, 0, 0.5f}, {1.3f, 0, -0.1f}}) {
                    Node& stand = node.AddChild("Fan", place);
                    MovingObject& hop = AddDrifter(stand, mesh);
                    hop.moveSpeed = kUp * 11.0f;
                    hop.moveAmplitude = kUp * 0.13f;
                    // AddDrifter puts the renderer on the same child as the returned component, so
                    // it is found through that component's node.
                    auto& figure = hop.GetNode().Require<MeshRenderer>();
                    figure.tint = FestiveColor(stand);
                    figure.drawDistance = 70;
                }
            }};
}

}  // namespace

// Moves a new child and leaves the given node in place, so the motion is relative to the prop. The
// single phase fills all three axes of both angles, which keeps moving and turning in step where
// their speeds agree. Speeds and amplitudes are left for the caller to set on the returned
// component.
MovingObject& AddDrifter(Node& node, const MeshPtr& mesh) {
    Node& body = node.AddChild("Body");
    body.Add<MeshRenderer>(mesh);
    auto& drift = body.Add<MovingObject>();
    drift.moveAngle = drift.rotateAngle = Vec3{PhaseOf(node)};
    return drift;
}

// The mesh has to be modelled around its own origin, since that is the point placed at the hub and
// turned about.
void AddRotor(Node& node, const MeshPtr& mesh, Vec3 hub, Vec3 speed) {
    Node& rotor = node.AddChild("Rotor", hub);
    rotor.Add<MeshRenderer>(mesh);
    rotor.Add<Spinner>().speed = speed;
}

PropKind Boulder(Color color, Vec3 radii, Random& random) {
    // The centre lies a third of the height radius above ground, which buries part of the stone:
    // with a radius of 0.6 it reaches about 0.8 m up and 0.4 m down.
    return {.mesh = MeshBuilder().Paint(color).Speckle(0.06f).Lump(kUp * radii.y / 3.0f, radii, 0.2f, random).Build(),
            .radius = radii.x};
}

PropKind Tuft(Color color) {
    MeshBuilder blades;
    blades.Paint(color);
    // The outer blades lean in both x and z, so the tuft has some depth. Leaning also lowers the
    // tip, from 0.55 to 0.4 m.
    for (float lean : {-0.3f, 0.0f, 0.3f})
        blades.Triangle({lean / 2 - 0.09f, 0, 0}, {lean, 0.55f - std::abs(lean) / 2, lean}, {lean / 2 + 0.09f, 0, 0});
    return {.mesh = blades.Build(), .material = MakeMaterial({.lit = false, .twoSided = true}), .radius = 0.4f};
}

void AddCommonProps(Place& place) {
    // Call this once the place's trim and water colours are set, as the barrier and the wave are
    // painted with them here. A place that wants its own version of a prop has to insert it before
    // this call, because insert does not overwrite a name.
    place.props.insert({{"barrier", Barrier(place.trim.kerb)},
                        {"flag", Flag()},
                        {"billboard", Billboard()},
                        {"board", Board()},
                        {"balloon", Balloon()},
                        {"buoy", Buoy()},
                        {"pointer", Pointer()},
                        {"car", ParkedCar()},
                        {"wave", Surf(place.water.foam)},
                        {"tent", Tent()},
                        {"fans", Fans()}});
}

}  // namespace fw::content
