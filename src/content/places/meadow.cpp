/*
 * Builds the meadow from nothing, and an evening version on top of it. Meadow() sets terrain and
 * colours, fills the prop table, lets AddFarmProps() extend it, and then lists scatter rules that
 * refer to those props by name. EveningMeadow() calls Meadow() and changes only sky, light and
 * weather, so edits to terrain, props or rules show up in both. Trees carry a second, simpler mesh
 * for use far away, while the tall blooms are built entirely by their furnish function.
 */
#include "content/places/meadow_props.h"
#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kBark = Color::Hex(0x8A5A35), kStalk = Color::Hex(0x2F9148), kSunYellow = Color::Hex(0xFFD21F);

PropKind Broadleaf(Color leaves, Random& random) {
    MeshBuilder near, far;
    near.Paint(kBark).Taper(-kUp, kUp * 2.4f, 0.42f, 0.22f, 4, Cap::None);
    // Only the near crown draws from random, so each call gives another shape and moves the
    // sequence on for whoever uses it next.
    near.Paint(leaves).Speckle(0.06f).Lump(kUp * 3.7f, {2.3f, 2, 2.3f}, 0.14f, random);
    // The far mesh has to keep the near outline or the swap will show. The near crown spans 1.7 to
    // 5.7 and this one 1.9 to 5.6, both 2.3 wide from the axis.
    far.Paint(kBark)
        .Cone(-kUp, kUp * 4.0f, 0.55f, 3)
        .Paint(leaves)
        .Lathe(kUp * 1.9f, {{1.3f, 0}, {2.3f, 2.2f}, {0, 3.7f}}, 5);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 2.3f, .solidRadius = 0.35f};
}

PropKind Poplar() {
    MeshBuilder near, far;
    near.Paint(kBark).Cylinder(-kUp, kUp * 1.6f, 0.22f, 3, Cap::None);
    near.Paint(Color::Hex(0x3BA356)).Speckle(0.05f).Lathe(kUp, {{0, 0}, {1.15f, 1.4f}, {0.9f, 4}, {0, 6.6f}}, 5);
    // One cone stands in for trunk and crown. Its tip at 7.6 matches the near crown, which ends at
    // 1 + 6.6.
    far.Paint(Color::Hex(0x3BA356)).Cone({}, kUp * 7.6f, 1.4f, 4);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 1.3f, .solidRadius = 0.25f};
}

/// A few blooms, white so that they take any tint.
PropKind Flowers() {
    MeshBuilder blooms;
    for (const Vec3& place : {Vec3{-0.5f, 0.2f, 0.2f}, {0.45f, 0.26f, 0.4f}, {0.1f, 0.17f, -0.5f}})
        blooms.Disc(place, kUp, 0.17f, 5);
    return {.mesh = blooms.Build(), .radius = 0.7f};
}

/// A flower taller than a rider, which looks at the camera.
MeshPtr BloomMesh(Color petals, Color heart) {
    constexpr int kPetals = 9;
    constexpr Vec3 kHead{0, 2.2f, -0.15f};
    MeshBuilder model;
    model.Paint(kStalk).Cylinder(kUp * -0.5f, kUp * kHead.y, 0.07f, 3, Cap::None);
    model.Mirrored(0, [&] { model.Triangle(kUp * 0.3f, {0.3f, 1.1f, 0}, {0.85f, 1.15f, 0}); });
    // This tilt stays pushed for the heart and all the petals, until the Pop in the return line.
    // The heart is 0.04 in front, so the petals that meet at the centre do not cover it.
    model.Push(kHead, Euler(28, 0, 0)).Paint(heart).Disc(kForward * -0.04f, -kForward, 0.3f, 7).Paint(petals);
    for (int petal = 0; petal < kPetals; ++petal) {
        // Petals are 40 degrees apart, so petal 2 is turned by 360 × 2 / 9 = 80. Each push is
        // popped in the same pass, otherwise the angles would add up.
        model.Push({}, Euler(0, 0, 360.0f * float(petal) / kPetals));
        model.Quad({}, {-0.2f, 0.7f, 0}, kUp * 0.95f, {0.2f, 0.7f, 0}).Pop();
    }
    return model.Pop().Build();
}

/// It nods in the wind.
PropKind Bloom(Color petals, Color heart) {
    // Mesh and material are made once, when the prop is created, and shared by every node it
    // furnishes. The petals are flat, so the material must show both sides.
    return {.furnish = [mesh = BloomMesh(petals, heart),
                        material = MakeMaterial({.lit = false, .twoSided = true})](Node& node) {
        MovingObject& nod = AddDrifter(node, mesh);
        nod.rotateSpeed = kForward * 2.0f;
        nod.rotateAmplitude = kForward * 6.0f;
        auto& look = nod.GetNode().Require<MeshRenderer>();
        look.material = material;
        look.drawDistance = 100;
    }};
}

void AddFireflies(Node& node) {
    ParticleSystem& sparks = AddParticles(node, ParticleRenderer::Shape::Square);
    // With a lifetime of 2.5, a rate of 40 keeps about 100 sparks alive at once.
    sparks.rate = 40;
    sparks.birthBox = {70, 6, 40};
    sparks.coneAngle = 180;
    sparks.startLifetime = 2.5f;
    sparks.startSize = {0.08f, 0.16f};
    sparks.startRotation = 45;
    sparks.startColor = Color::Hex(0xFFF59A);
    // Starts and ends at zero so that sparks do not pop in or out; the dip to 0.3 halfway makes
    // each one blink twice.
    sparks.alphaOverLife = {0, 1, 0.3f, 1, 0};
}

}  // namespace

Place Meadow() {
    using enum TerrainTextureData::TerrainTexture;
    Place place;
    place.sky.hills = Color::Hex(0x8CC7B5);
    place.fog = {.start = 52, .end = 120};
    place.relief = {.farHorizon = 5, .nearHorizon = 4};
    // Entries go by position, and the surfaces below follow the same order. Change both together.
    place.layers = {{
        {.color = Color::Hex(0x84CE4E), .patches = Color::Hex(0x62B648), .steep = Color::Hex(0x8FA05A)},
        {.color = Color::Hex(0xF3E1A4)},
        {.color = Color::Hex(0xC9935A), .facetVariation = 0.012f, .rimLead = 0.45f, .rim = Color::Hex(0xF1D9AC)},
        {.color = Color::Hex(0xB4B8BE), .facetVariation = 0.03f},
    }};
    place.surfaces = {Gras, Sand, Road, Rock};
    place.trim.deck = Color::Hex(0xE0B678);

    // Shared by the trees and boulders below. A braced list is evaluated in order, so moving or
    // adding an entry that uses it changes the shapes of those after it.
    Random random;
    place.props = {
        {"oak", Broadleaf(Color::Hex(0x5DBB46), random)},
        {"cherry", Broadleaf(Color::Hex(0xFFB9D3), random)},
        {"poplar", Poplar()},
        {"bush", Boulder(Color::Hex(0x45A845), {1.1f, 0.8f, 1}, random)},
        {"rock", Boulder(Color::Hex(0xB2B7BE), {0.8f, 0.55f, 0.65f}, random)},
        {"flowers", Flowers()},
        {"tuft", Tuft(Color::Hex(0x58B040))},
        {"daisy", Bloom(kWhite, kSunYellow)},
        {"sunflower", Bloom(kSunYellow, kBark)},
    };
    // Has to follow the assignment above, which would wipe out the farm props, and supplies the
    // haystack and sheep named in the rules below.
    AddFarmProps(place);
    // Components above 1 are intended: they push the leaf colour towards a brighter, warmer one.
    const std::vector<Color> foliage{kWhite, {0.85f, 0.92f, 0.85f}, {1.25f, 1.05f, 0.8f}};
    const std::vector<Color> petals{kWhite, kWhite, Color::Hex(0xFFE14D), Color::Hex(0xFF8FB1)};
    // Oak is listed twice. The second rule applies from the Medium preset up and adds density 7 to
    // the basic 5 where their distances overlap, from 12 to 70. Daisy and sunflower have no rule.
    place.scatter = {
        {.prop = "cherry", .density = 2.5f, .distance = {7, 40}, .scale = {0.7f, 1.05f}, .clumping = 0.8f},
        {.prop = "oak", .density = 5, .distance = {7, 70}, .clumping = 0.85f, .tints = foliage},
        {.prop = "poplar", .density = 4, .distance = {7, 70}, .clumping = 0.9f, .tints = foliage},
        {.prop = "oak",
         .density = 7,
         .distance = {12, 90},
         .clumping = 0.7f,
         .tints = foliage,
         .lowestPreset = GraphicsPreset::Medium},
        {.prop = "haystack", .density = 2.5f, .distance = {8, 35}, .scale = {0.7f, 1}, .clumping = 1},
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

Place EveningMeadow() {
    Place place = Meadow();
    place.sky.zenith = Color::Hex(0x3457C4);
    place.sky.horizon = Color::Hex(0xFFE2A8);
    place.sky.cloud = Color::Hex(0xFFE9DC);
    place.sky.hills = Color::Hex(0x93A0B8);
    // Only the upper ambient colour changes; the lower one stays as Meadow() left it.
    place.ambient.above = {0.6f, 0.62f, 0.78f};
    place.sunAngles = {36, 35, 0};
    place.sunlight = {0.66f, 0.44f, 0.12f};
    // Stores the function without calling it; the node it fills is passed in later.
    place.weather = AddFireflies;
    return place;
}

}  // namespace fw::content
