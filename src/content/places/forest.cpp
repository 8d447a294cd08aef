/*
 * Builds the forest place: each prop function models one kind of thing with a MeshBuilder and
 * returns it as a PropKind, AddProps files the kinds under names, and Woodland lists which of
 * those names to scatter and how thickly. Forest sets sky, light, fog, ground and water, then
 * takes in both lists. The lists meet only through their strings, so a prop renamed in one must be
 * renamed in the other. Models have y up and the ground at 0. Parts that move, such as the
 * drifting log and the sawmill's wheels, are added to a node by a furnish callback.
 */
#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kBark = Color::Hex(0x7A4A32), kNeedles = Color::Hex(0x1F8468), kFrond = Color::Hex(0x62C56E);
constexpr Color kSapwood = Color::Hex(0xF0D39C), kCapRed = Color::Hex(0xE23B4E), kShingles = Color::Hex(0x35687A);
constexpr Color kBoards = Color::Hex(0xB9824F), kDoorway = Color::Hex(0x33251F), kSteel = Color::Hex(0xD5DEE6);
constexpr Color kCliff = Color::Hex(0x66837E);

/// Skirts of branches from `foot` to `top`, each narrower and lighter than the one below.
void AddCrown(MeshBuilder& model, float foot, float top, float radius, int tiers, int sides) {
    // A skirt is 1.7 steps tall, so neighbours overlap by 0.7, and dividing by tiers + 0.7 puts
    // the last tip exactly at `top`. For the pine, 8 / 3.7 gives a step of 2.16: the third skirt
    // starts at 1.5 + 4.32 = 5.82 and rises 3.68 to 9.5.
    const float step = (top - foot) / (float(tiers) + 0.7f);
    for (int tier = 0; tier < tiers; ++tier) {
        const float share = float(tier) / float(tiers);
        model.Paint(kNeedles.Shaded(0.9f + 0.4f * share))
            .Push(kUp * (foot + step * float(tier)), Euler(0, 35 * float(tier), 0))
            .Lathe({}, {{radius * (1 - 0.7f * share), 0}, {0, 1.7f * step}}, sides)
            .Pop();
    }
}

// The trunk ends at 2.2, inside the crown that starts at 1.5, so it needs no cap. The far mesh has
// no trunk; its crown reaches down to 0.3 instead, with the same top and radius, so that the
// outline changes little between the two.
PropKind Pine() {
    MeshBuilder near, far;
    AddCrown(near.Paint(kBark).Cylinder(-kUp, kUp * 2.2f, 0.32f, 3, Cap::None), 1.5f, 9.5f, 2.4f, 3, 6);
    AddCrown(far, 0.3f, 9.5f, 2.4f, 2, 4);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 2.2f, .solidRadius = 0.3f};
}

PropKind Sapling() {
    MeshBuilder model;
    AddCrown(model, -0.1f, 2.6f, 1, 2, 5);
    return {.mesh = model.Build()};
}

// Profile points are radius, then height. The foot flares out and goes 1.5 below the ground, and
// the open end at 14 must stay hidden in the crown that the caller adds. The speckle stays on in
// the builder until it is set again.
void AddGiantTrunk(MeshBuilder& model, int sides) {
    model.Paint(Color::Hex(0x9A5238)).Speckle(0.08f).Lathe({}, {{2.3f, -1.5f}, {1.2f, 1.2f}, {0.8f, 14}}, sides);
}

PropKind Redwood() {
    MeshBuilder near, far;
    AddGiantTrunk(near, 6);
    AddCrown(near, 9, 23, 4.4f, 3, 6);
    AddGiantTrunk(far, 3);
    AddCrown(far, 9, 23, 4.4f, 2, 4);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 3, .solidRadius = 1.2f};
}

PropKind Fern() {
    constexpr int kFronds = 6;
    MeshBuilder model;
    for (int frond = 0; frond < kFronds; ++frond) {
        const float arch = frond % 2 ? 0.55f : 0.8f;
        const Vec3 left{0.65f, arch, 0.24f}, right{0.65f, arch, -0.24f};
        model.Push({}, Euler(0, 360.0f * float(frond) / kFronds, 0));
        model.Paint(kFrond.Shaded(0.8f)).Triangle({}, left, right);
        model.Paint(kFrond).Triangle(left, {1.4f, arch - 0.15f, 0}, right).Pop();
    }
    // The fronds are single flat triangles, which a one-sided material would hide from behind.
    return {.mesh = model.Build(), .material = MakeMaterial({.twoSided = true})};
}

// Stem and cap share kBrim, which closes the model: the stem's profile flares from 0.5 to 2.6 and
// so forms the underside of the cap.
PropKind GiantMushroom(Color cap) {
    constexpr Vec2 kBrim{2.6f, 2.7f}, kShoulder{1.7f, 4};
    constexpr int kSides = 8;
    MeshBuilder model;
    model.Paint(Color::Hex(0xFBF1DC)).Lathe({}, {{0.85f, -0.6f}, {0.5f, 2.5f}, kBrim}, kSides);
    model.Paint(cap).Lathe({}, {kBrim, kShoulder, {0, 4.6f}}, kSides).Paint(kWhite);
    // A spot lies just proud of the middle of each face of the cap's flank.
    const Vec2 inset{std::cos(kPi / kSides), 1}, slope = (kShoulder - kBrim) * inset;
    for (int side = 0; side < kSides; ++side) {
        // Midway between two corners of an octagon the surface lies at cos(22.5°) = 0.92 of the
        // corner radius, hence the inset. An odd side gets x = 2.285 * 0.924 + 0.03 = 2.14 at
        // height 3.19, low on the flank; an even one sits at 3.61 with a smaller spot. The 0.03
        // keeps the disc from flickering against the cap.
        const Vec2 at = Lerp(kBrim, kShoulder, side % 2 ? 0.35f : 0.68f) * inset + 0.03f;
        model.Push({}, Euler(0, 360 * (float(side) + 0.5f) / kSides, 0));
        // The slope turned by a quarter, (1.3, 0.83), points out and up; with the signs swapped
        // the disc would face into the cap.
        model.Disc({at, 0}, Normalized(Vec3{slope.y, -slope.x, 0}), side % 2 ? 0.42f : 0.3f, 6).Pop();
    }
    return {.mesh = model.Build(), .radius = 2.4f, .solidRadius = 0.65f};
}

PropKind Toadstools() {
    MeshBuilder model;
    for (const Vec3& top : {Vec3{-0.25f, 0.45f, 0}, {0.35f, 0.28f, 0.15f}}) {
        model.Paint(kWhite).Lathe({top.x, 0, top.z}, {{0.12f, -0.1f}, {0, top.y + 0.1f}}, 3);
        model.Paint(kCapRed).Lathe(top, {{top.y * 0.75f, 0}, {0, top.y / 2}}, 5);
    }
    return {.mesh = model.Build(), .radius = 0.6f};
}

// `half` gives both the direction and half the length, so it must not be zero. The cylinder has no
// caps because the ends are discs of another colour. The builder is left painted in sapwood.
void AddLog(MeshBuilder& model, Vec3 center, Vec3 half, float radius) {
    model.Paint(kBark).Cylinder(center - half, center + half, radius, 5, Cap::None).Paint(kSapwood);
    for (const Vec3& end : {half, -half}) model.Disc(center + end, Normalized(end), radius * 0.9f, 5);
}

PropKind Log(float length, float radius) {
    MeshBuilder model;
    AddLog(model, kUp * radius * 0.6f, kRight * length / 2.0f, radius);
    return {.mesh = model.Build(), .radius = length / 2};
}

PropKind Stump() {
    MeshBuilder model;
    model.Paint(kBark).Lathe({}, {{0.85f, -0.3f}, {0.5f, 0.6f}}, 5);
    model.Paint(kSapwood).Lathe({}, {{0.5f, 0.6f}, {0, 0.62f}}, 5);
    return {.mesh = model.Build(), .radius = 0.8f};
}

PropKind LogPile() {
    constexpr int kRows = 3;
    MeshBuilder model;
    // Each row has one log fewer and is shifted by half a log: x is -1, 0, 1, then -0.5, 0.5, then
    // 0, at heights 0.35, 1.15 and 1.95. A log thus rests in the gap between two below.
    for (int row = 0; row < kRows; ++row)
        for (int i = row; i < kRows; ++i)
            AddLog(model, {float(i - 1) - float(row) / 2, 0.35f + 0.8f * float(row), 0}, kForward * 2.2f, 0.55f);
    return {.mesh = model.Build(), .radius = 2.4f};
}

// Only the mesh of the Log kind is kept, built once and held by the callback. The kind sets no
// mesh of its own, as a fixed log would then lie beside the moving one.
PropKind DriftingLog() {
    return {.radius = 2.5f, .floats = true, .furnish = [mesh = Log(5, 0.5f).mesh](Node& node) {
                MovingObject& drift = AddDrifter(node, mesh);
                drift.moveSpeed = drift.rotateSpeed = Vec3{1.5f, 0.6f, 0.4f};
                drift.moveAmplitude = {0, -0.1f, 1.5f};
                drift.rotateAmplitude = {25, 14, 0};
            }};
}

/// A boarded house with its gable towards the camera.
void AddHut(MeshBuilder& model, Vec3 size) {
    const Vec3 half = size / 2.0f;
    // The gable rises 0.8 for each unit of half width, so the cabin, 5.5 wide with walls of 2.7,
    // has its ridge at 4.9.
    const float ridge = size.y + 0.8f * half.x;
    model.Paint(kBoards).Extrude({{-half.x, -0.4f}, {-half.x, size.y}, {0, ridge}, {half.x, size.y}, {half.x, -0.4f}},
                                 -half.z, half.z);
    model.Paint(kShingles).Mirrored(0, [&] {
        model.Beam({-0.1f, ridge + 0.15f, 0}, {half.x + 0.6f, size.y - 0.4f, 0}, {size.z + 1, 0.25f});
    });
    model.Paint(kBoards.Shaded(0.8f));
    // Things on the front are layered by depth: seams 0.02 before the wall, door and window 0.05,
    // so that they cover the seams and do not flicker.
    for (float seam = 0.5f; seam < size.y; seam += 0.7f) model.Panel({0, seam, -half.z - 0.02f}, {size.x, 0.1f});
    model.Paint(kDoorway).Panel({-0.4f * half.x, 0.9f, -half.z - 0.05f}, {1.1f, 2});
    model.Paint(Color::Hex(0xFFE28A)).Panel({0.45f * half.x, 1.4f, -half.z - 0.05f}, Vec2{0.9f});
}

PropKind Cabin() {
    MeshBuilder model;
    AddHut(model, {5.5f, 2.7f, 5});
    model.Paint(Color::Hex(0x8C9BA3)).Box({1.5f, 4.4f, 0}, {0.8f, 2.2f, 0.8f});
    return {.mesh = model.Build(), .radius = 4.2f, .solidRadius = 2.8f, .levelsGround = true};
}

PropKind Treehouse() {
    constexpr float kFloorMetres = 6.5f;
    MeshBuilder model;
    AddGiantTrunk(model, 6);
    // The crown starts higher than the redwood's because the hut's ridge reaches 6.5 + 2.3 + 1.76
    // = 10.56.
    AddCrown(model, 12.5f, 24, 4.4f, 3, 6);
    model.Speckle(0).Paint(kSapwood).Box({0, kFloorMetres - 0.3f, -1}, {7, 0.3f, 6}).Paint(kBark);
    model.Mirrored(0, [&] { model.Beam(kUp * 3.0f, {3, kFloorMetres - 0.4f, -3}, Vec2{0.3f}); });
    // The hut is built at the deck's height through this Push, which the Pop before Build undoes.
    // Its walls reach 0.4 below their floor and so into the deck.
    AddHut(model.Push({0, kFloorMetres, -0.8f}), {4.4f, 2.3f, 4});
    return {.mesh = model.Pop().Build(), .radius = 4, .solidRadius = 1.2f};
}

PropKind Sawmill() {
    // Blade and wheel are modelled about their own origins and put here by AddRotor, so that each
    // turns about its axle.
    constexpr Vec3 kBlade{3.4f, 1.5f, -2.6f}, kWheel{-7.6f, 2.2f, -3.6f};
    MeshBuilder mill, blade, wheel;
    AddHut(mill.Push({-3.5f, 0, 0}), {7, 4, 6});
    // The tilt must agree with the posts: over z = -1.5 the roof is at 4.1 - 2.1 * tan 14° = 3.58
    // and over z = 2.6 at 4.6, and the posts end at 3.6 and 4.5.
    mill.Pop().Paint(kShingles).Box({3.6f, 4.1f, 0.6f}, {7.6f, 0.25f, 5}, Euler(-14, 0, 0));
    mill.Paint(kBark).Box({7, 1.5f, -1.5f}, {0.35f, 4.2f, 0.35f}).Box({7, 1.9f, 2.6f}, {0.35f, 5.2f, 0.35f});
    mill.Paint(kBoards).Box({4, 0.3f, -2.6f}, {8, 1.2f, 1.6f});
    AddLog(mill, {6.4f, 1.4f, -2.6f}, kRight * 2.2f, 0.6f);

    blade.Paint(kSteel).Extrude(StarOutline(12, 1.9f, 1.5f), -0.04f, 0.04f);
    blade.Paint(kCapRed).Disc(kForward * -0.07f, -kForward, 0.4f, 6);
    wheel.Paint(kBark).Torus({}, kForward, 2.1f, 0.2f, 8, 3).Paint(kSapwood);
    for (float angle : {0.0f, 45.0f, 90.0f, 135.0f}) wheel.Box({}, {5.2f, 0.16f, 0.9f}, Euler(0, 0, angle));
    return {.mesh = mill.Build(),
            .radius = 8.5f,
            .solidRadius = 4,
            .levelsGround = true,
            .furnish = [=, bladeMesh = blade.Build(), wheelMesh = wheel.Build()](Node& node) {
                AddRotor(node, bladeMesh, kBlade, kForward * -260.0f);
                AddRotor(node, wheelMesh, kWheel, kForward * 40.0f);
            }};
}

PropKind Deer() {
    MeshBuilder model;
    model.Paint(Color::Hex(0xC98B4E)).Box(kUp * 1.15f, {1.5f, 0.6f, 0.5f});
    model.Beam({0.6f, 1.2f, 0}, {0.9f, 2, 0}, Vec2{0.28f}).Taper({0.75f, 2.05f, 0}, {1.4f, 1.9f, 0}, 0.22f, 0.1f, 4);
    for (float x : {-0.6f, 0.55f})
        model.Mirrored(2, [&] { model.Taper({x, 1, 0.16f}, {x * 1.15f, -0.2f, 0.2f}, 0.13f, 0.05f, 3, Cap::None); });
    model.Paint(kSapwood).Cone({-0.7f, 1.35f, 0}, {-1, 1.7f, 0}, 0.14f, 3);
    for (float lean : {-0.45f, 0.3f})
        model.Mirrored(2, [&] { model.Taper({0.85f, 2.1f, 0}, {0.8f + lean, 2.9f, 0.4f}, 0.07f, 0, 3, Cap::None); });
    return {.mesh = model.Build(), .radius = 1.3f};
}

void AddProps(Place& place) {
    Random random;
    // This assignment replaces whatever props the place had, so later additions must follow it.
    // Some kinds, such as the deer and the buildings, are registered but not scattered by
    // Woodland. The harbour has a "barrier" too, made of concrete instead of a log.
    place.props = {
        {"pine", Pine()},
        {"sapling", Sapling()},
        {"redwood", Redwood()},
        {"fern", Fern()},
        {"mushroom", GiantMushroom(kCapRed)},
        {"blue_mushroom", GiantMushroom(Color::Hex(0x7F6BF0))},
        {"toadstools", Toadstools()},
        {"rock", Boulder(Color::Hex(0x8FA6AB), {1, 0.7f, 0.8f}, random)},
        {"log", Log(4, 0.45f)},
        {"barrier", Log(2.4f, 0.38f)},
        {"drifting_log", DriftingLog()},
        {"log_pile", LogPile()},
        {"stump", Stump()},
        {"deer", Deer()},
        {"cabin", Cabin()},
        {"treehouse", Treehouse()},
        {"sawmill", Sawmill()},
    };
}

std::vector<Scatter> Woodland() {
    const std::vector<Color> needles{kWhite, {0.8f, 0.88f, 0.98f}, {1.3f, 1.12f, 0.85f}};
    // Pine appears twice: the second row thickens the wood from Medium graphics upwards. Pine and
    // redwood have far meshes and set no drawDistance; the other rows limit it, down to 35 for the
    // toadstools.
    return {
        {.prop = "redwood", .density = 2.5f, .distance = {7, 45}},
        {.prop = "mushroom", .density = 1.2f, .distance = {7, 18}, .scale = {0.5f, 0.9f}, .drawDistance = 70},
        {.prop = "pine", .density = 26, .distance = {7, 60}, .scale = {0.7f, 1.4f}, .clumping = 0.4f, .tints = needles},
        {.prop = "pine", .density = 14, .distance = {12, 75}, .tints = needles, .lowestPreset = GraphicsPreset::Medium},
        {.prop = "sapling", .density = 16, .distance = {3, 16}, .tints = needles, .drawDistance = 60},
        {.prop = "log", .density = 2.5f, .distance = {3, 14}, .drawDistance = 55},
        {.prop = "rock", .density = 3, .distance = {2, 16}, .scale = {0.5f, 1.4f}, .drawDistance = 55},
        {.prop = "stump", .density = 4, .distance = {2, 14}, .drawDistance = 45},
        {.prop = "fern", .density = 110, .distance = {1, 9}, .clumping = 0.5f, .tints = needles, .drawDistance = 42},
        {.prop = "toadstools", .density = 16, .distance = {0.8f, 8}, .drawDistance = 35},
    };
}

}  // namespace

Place Forest() {
    using enum TerrainTextureData::TerrainTexture;
    Place place;
    place.sky = {.zenith = Color::Hex(0x58B0C4),
                 .horizon = Color::Hex(0xB4E2D6),
                 .cloudCount = 6,
                 .hills = Color::Hex(0x6DB0A8),
                 .hillHeight = 7};
    place.ambient = {.above = {0.6f, 0.72f, 0.8f}, .below = {0.55f, 0.62f, 0.62f}};
    place.fog = {.start = 22, .end = 100};
    place.layers = {{
        {.color = Color::Hex(0x3C9460), .patches = Color::Hex(0x287A5C), .steep = kCliff},
        {.color = Color::Hex(0x8A8560), .steep = kCliff},
        {.color = Color::Hex(0xA9764E),
         .steep = kCliff,
         .facetVariation = 0.015f,
         .rimLead = 0.45f,
         .rim = Color::Hex(0xD9BC80)},
        {.color = Color::Hex(0xE3C68C), .facetVariation = 0.03f},
    }};
    // One surface for each layer above, in the same order.
    place.surfaces = {Gras, Sand, Road, Road};
    place.relief = {.hillHeight = 6, .hillSize = 38, .farHorizon = 13};
    place.water = {.deep = Color::Hex(0x17809A), .shallow = Color::Hex(0x45C2BE)};
    place.trim.deck = Color::Hex(0xDDB277);
    place.trim.frame = kBark;
    place.trim.stone = Color::Hex(0x8FA6AB);
    AddProps(place);
    place.scatter = Woodland();
    return place;
}

}  // namespace fw::content
