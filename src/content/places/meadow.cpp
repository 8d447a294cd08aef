#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kBark = Color::Hex(0x8A5A35), kLeaves = Color::Hex(0x5DBB46), kCream = Color::Hex(0xFBF3E0);
constexpr Color kBarnRed = Color::Hex(0xD2473D), kSlate = Color::Hex(0x55617A), kHay = Color::Hex(0xF2CE5B);

PropKind Oak(Random& random) {
    MeshBuilder near, far;
    near.Paint(kBark).Taper(-kUp, kUp * 2.4f, 0.42f, 0.22f, 4, Cap::None);
    near.Paint(kLeaves).Speckle(0.06f).Lump(kUp * 3.7f, {2.3f, 2, 2.3f}, 0.14f, random);
    far.Paint(kBark)
        .Cone(-kUp, kUp * 4.0f, 0.55f, 3)
        .Paint(kLeaves)
        .Lathe(kUp * 1.9f, {{1.3f, 0}, {2.3f, 2.2f}, {0, 3.7f}}, 5);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 2.3f, .solidRadius = 0.35f};
}

PropKind Poplar() {
    MeshBuilder near, far;
    near.Paint(kBark).Cylinder(-kUp, kUp * 1.6f, 0.22f, 3, Cap::None);
    near.Paint(Color::Hex(0x3BA356)).Speckle(0.05f).Lathe(kUp, {{0, 0}, {1.15f, 1.4f}, {0.9f, 4}, {0, 6.6f}}, 5);
    far.Paint(Color::Hex(0x3BA356)).Cone({}, kUp * 7.6f, 1.4f, 4);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 1.3f, .solidRadius = 0.25f};
}

/// A few blooms, white so that they take any tint.
PropKind Flowers() {
    MeshBuilder blooms;
    for (Vec3 place : {Vec3{-0.5f, 0.2f, 0.2f}, {0.45f, 0.26f, 0.4f}, {0.1f, 0.17f, -0.5f}})
        blooms.Disc(place, kUp, 0.17f, 5);
    return {.mesh = blooms.Build(), .radius = 0.7f};
}

PropKind Fence() {
    MeshBuilder model;
    model.Paint(kCream)
        .Box({-1.5f, 0.3f, 0}, {0.16f, 1.4f, 0.16f})
        .Box({0, 0.75f, 0}, {3, 0.14f, 0.06f})
        .Box({0, 0.35f, 0}, {3, 0.14f, 0.06f});
    return {.mesh = model.Build(), .radius = 1.5f};
}

PropKind Sheep(Random& random) {
    MeshBuilder model;
    model.Paint(kWhite).Lump(kUp * 0.7f, {0.8f, 0.5f, 0.5f}, 0.08f, random);
    model.Paint(Color::Hex(0x33343C)).Box({0.8f, 0.8f, 0}, {0.4f, 0.3f, 0.28f}, Euler(0, 0, -25));
    model.Mirrored(0, [&] { model.Cylinder({0.38f, -0.2f, 0}, {0.38f, 0.4f, 0}, 0.11f, 3, Cap::None); });
    return {.mesh = model.Build()};
}

PropKind Barn() {
    MeshBuilder model;
    model.Paint(kBarnRed).Extrude({{-4, -1}, {-4, 3.6f}, {-2.6f, 5.8f}, {0, 6.8f}, {2.6f, 5.8f}, {4, 3.6f}, {4, -1}},
                                  -4, 4);
    model.Paint(kSlate).Mirrored(0, [&] {
        model.Extrude({{0, 6.8f}, {0, 7.1f}, {2.8f, 6.05f}, {4.5f, 3.4f}, {4.2f, 3.3f}, {2.6f, 5.8f}}, -4.4f, 4.4f);
    });
    model.Paint(kCream).Box({0, 1.4f, -4}, {3.2f, 3.2f, 0.15f}).Box({0, 4.8f, -4}, {1.1f, 1.1f, 0.15f});
    model.Paint(kBarnRed.Shaded(0.8f)).Mirrored(0, [&] { model.Box({0.75f, 1.35f, -4}, {1.25f, 2.8f, 0.22f}); });
    return {.mesh = model.Build(), .radius = 6, .solidRadius = 4.2f, .levelsGround = true};
}

PropKind Windmill() {
    constexpr Vec3 kHub{0, 8.6f, -2.5f};
    MeshBuilder tower, sails;
    tower.Paint(kCream).Taper(-kUp, kUp * 8.0f, 3, 1.8f, 8).Paint(kBarnRed).Cone(kUp * 8.0f, kUp * 10.8f, 2.3f, 8);
    tower.Paint(kBark).Box({0, 0.9f, -2.65f}, {1.1f, 2, 0.5f}).Cylinder(kHub, kUp * kHub.y, 0.25f, 5);
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        sails.Push({}, Euler(0, 0, angle)).Paint(kBark).Box(kUp * 3.0f, {0.18f, 6, 0.18f});
        sails.Paint(kWhite).Box({0.7f, 3.7f, 0}, {1.25f, 4.4f, 0.06f}).Pop();
    }
    return {.mesh = tower.Build(),
            .radius = 5,
            .solidRadius = 2.8f,
            .levelsGround = true,
            .furnish = [=, mesh = sails.Build()](Node& node) {
                Node& hub = node.AddChild("Sails", kHub);
                hub.Add<MeshRenderer>(mesh);
                hub.Add<Spinner>().speed = kForward * 35.0f;
            }};
}

}  // namespace

Place Meadow() {
    using enum TerrainTextureData::TerrainTexture;
    Place place;
    place.sky.hills = Color::Hex(0x8CC7B5);
    place.fog = {.start = 42, .end = 120};
    place.layers = {{
        {.color = Color::Hex(0x84CE4E), .patches = Color::Hex(0x62B648), .steep = Color::Hex(0x8FA05A)},
        {.color = Color::Hex(0xF3E1A4)},
        {.color = Color::Hex(0xC9935A), .facetVariation = 0.012f, .rimLead = 0.45f, .rim = Color::Hex(0xF1D9AC)},
        {.color = Color::Hex(0xB4B8BE), .facetVariation = 0.03f},
    }};
    place.surfaces = {Gras, Sand, Road, Rock};
    place.trim.deck = Color::Hex(0xE0B678);

    Random random;
    place.props = {
        {"oak", Oak(random)},
        {"poplar", Poplar()},
        {"bush", Boulder(Color::Hex(0x45A845), {1.1f, 0.8f, 1}, random)},
        {"rock", Boulder(Color::Hex(0xB2B7BE), {0.8f, 0.55f, 0.65f}, random)},
        {"flowers", Flowers()},
        {"tuft", Tuft(Color::Hex(0x58B040))},
        {"fence", Fence()},
        {"sheep", Sheep(random)},
        {"barrier", {.mesh = MeshBuilder().Paint(kHay).Box(kUp * 0.2f, {1.7f, 0.9f, 0.85f}).Build(), .radius = 0.8f}},
        {"barn", Barn()},
        {"windmill", Windmill()},
    };
    const std::vector<Color> foliage{kWhite, {0.85f, 0.92f, 0.85f}, {1.25f, 1.05f, 0.8f}};
    const std::vector<Color> petals{kWhite, kWhite, Color::Hex(0xFFE14D), Color::Hex(0xFF8FB1)};
    place.scatter = {
        {.prop = "oak", .density = 6, .distance = {7, 70}, .clumping = 0.85f, .tints = foliage},
        {.prop = "poplar", .density = 4, .distance = {7, 70}, .clumping = 0.9f, .tints = foliage},
        {.prop = "oak",
         .density = 7,
         .distance = {12, 90},
         .clumping = 0.7f,
         .tints = foliage,
         .lowestPreset = GraphicsPreset::Medium},
        {.prop = "sheep", .density = 4, .distance = {6, 25}, .scale = {0.9f, 1.1f}, .clumping = 1, .drawDistance = 65},
        {.prop = "bush",
         .density = 8,
         .distance = {3, 25},
         .scale = {0.6f, 1.3f},
         .tints = foliage,
         .drawDistance = 65},
        {.prop = "rock", .density = 3, .distance = {2, 20}, .scale = {0.5f, 1.3f}, .drawDistance = 65},
        {.prop = "flowers", .density = 60, .distance = {1, 16}, .clumping = 0.8f, .tints = petals, .drawDistance = 40},
        {.prop = "tuft", .density = 60, .distance = {0.8f, 14}, .drawDistance = 40},
    };
    return place;
}

}  // namespace fw::content
