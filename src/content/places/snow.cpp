/*
 * Builds the snowy place and its evening variant. Each prop function models its mesh in code and
 * returns a PropKind; Snow files these by name, adds the resort's props and sets colours, relief
 * and scatter rules, which refer to props by the same strings. Summit starts from a finished Snow
 * and changes only its sky and light. The irregular props draw from one Random in turn, so their
 * order and their number of draws shape those that follow.
 */
#include "content/places/places.h"
#include "content/places/snow_props.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kNeedles = Color::Hex(0x1F7A66), kIce = Color::Hex(0x6FDCF7), kCrag = Color::Hex(0x76819F);

// A rate of 110 and a lifetime of 2 keep about 220 flakes in the air. At 2 to 3.5 m/s a flake
// travels 4 to 7 m, less than the 12 m height of the birth box, so flakes appear and vanish in
// mid-air.
void AddSnowfall(Node& node) {
    ParticleSystem& flakes = AddParticles(node, ParticleRenderer::Shape::Square);
    flakes.rate = 110;
    flakes.birthBox = {70, 12, 50};
    flakes.direction = {-0.3f, -1, 0};
    flakes.startSpeed = {2, 3.5f};
    flakes.startLifetime = 2;
    flakes.startSize = {0.1f, 0.18f};
    flakes.spin = {-120, 120};
    // Zero at both ends, so that flakes fade in and out instead of popping.
    flakes.alphaOverLife = {0, 1, 1, 1, 0};
}

/// Paints white the faces that look at the sky.
void SettleSnow(MeshBuilder& model) {
    // The y of a unit normal is the cosine of its tilt: 0.7 takes in faces up to about 45° from
    // level.
    constexpr float kLeastUpness = 0.7f;
    // Edits the vertices that exist by now and replaces their paint and speckle, so call it after
    // the shapes are added.
    model.Edit(0, [](Vertex& vertex) {
        if (vertex.normal.y > kLeastUpness) vertex.color = Pack(kWhite);
    });
}

// Lathe profiles are pairs of radius and height. The far mesh drops the trunk and merges both
// tiers into one four-sided cone, but keeps the 6 m height, so the tree does not shrink when the
// meshes are swapped.
PropKind Fir() {
    constexpr int kSides = 5;
    MeshBuilder near, far;
    near.Paint(Color::Hex(0x5E3A26)).Cylinder(-kUp, kUp * 1.2f, 0.28f, 3, Cap::None);
    near.Paint(kNeedles)
        .Lathe({}, {{2.1f, 0.9f}, {1.4f, 2.1f}}, kSides)
        .Lathe({}, {{1.55f, 2.8f}, {0.85f, 4.1f}}, kSides);
    // Each white cone starts on the ring where a green tier ends, 1.4 m wide at 2.1 m and 0.85 m
    // wide at 4.1 m, so no gap shows between needles and snow.
    near.Paint(kWhite).Lathe({}, {{1.4f, 2.1f}, {0, 3.9f}}, kSides).Lathe({}, {{0.85f, 4.1f}, {0, 6}}, kSides);
    far.Paint(kNeedles).Lathe({}, {{2.2f, 0}, {0.9f, 3.7f}}, 4).Paint(kWhite).Lathe({}, {{0.9f, 3.7f}, {0, 6}}, 4);
    // Only the trunk stops a bike: 0.3 m against its 0.28 m. The branches can be ridden through.
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 1.9f, .solidRadius = 0.3f};
}

PropKind SnowyRock(Random& random) {
    MeshBuilder model;
    SettleSnow(model.Paint(kCrag).Speckle(0.08f).Lump(kUp * 0.3f, {1.2f, 1, 1}, 0.2f, random));
    return {.mesh = model.Build(), .radius = 1.2f};
}

PropKind Crystals() {
    MeshBuilder model;
    model.Paint(kIce).Speckle(0.14f);
    for (const Vec3& spike : {Vec3{0, 4, 1}, {32, 50, 0.7f}, {-36, -20, 0.55f}}) {  // lean, turn, size
        // The lean goes into the roll and the turn into the yaw. Size scales the whole spike: at
        // 0.55 the 2.4 m tip stands 1.32 m along its axis. The Pop below must match this Push, or
        // the next spike would inherit the pose.
        model.Push({}, Euler(0, spike.y, spike.x), Vec3{spike.z});
        model.Lathe({}, {{0.15f, -0.6f}, {0.45f, 1.6f}, {0, 2.4f}}, 4).Pop();
    }
    return {.mesh = model.Build(), .material = MakeMaterial({.color = kWhite.Shaded(1.1f), .gloss = 0.5f})};
}

/// A tower of glacier ice.
PropKind Serac(Random& random) {
    MeshBuilder model;
    SettleSnow(model.Paint(kIce).Speckle(0.12f).Lump(kUp * 1.2f, {2, 3.2f, 1.7f}, 0.22f, random));
    return {.mesh = model.Build(), .radius = 2, .solidRadius = 1.4f};
}

PropKind Floe() {
    MeshBuilder model;
    // The slab reaches from 0.3 m below its origin to 0.3 m above, so half of it lies under the
    // water line. Its top turns white and its sides stay ice.
    SettleSnow(model.Paint(kIce).Push({}, {}, {1, 1, 0.7f}).Cylinder(kUp * -0.3f, kUp * 0.3f, 1.8f, 5).Pop());
    return {.mesh = model.Build(), .radius = 1.8f, .floats = true};
}

/// A horn of rock with ridges, white from its ragged snow line up.
PropKind Peak(Random& random) {
    constexpr int kSides = 12;
    // The rings run from foot to tip. The first lies 8 m under the origin to bury the foot on
    // slopes, and the last has no radius, so its corners all meet at the tip.
    constexpr struct {
        float radius, height, roughness;
    } kRings[] = {{15, -8, 0}, {9, 2, 1.5f}, {4.6f, 8.5f, 2}, {0, 16, 0}};
    std::array<std::array<Vec3, kSides>, std::size(kRings)> corners;
    for (size_t ring = 0; ring < corners.size(); ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const auto [radius, height, roughness] = kRings[ring];
            // Even corners reach out and odd ones draw in, which makes the ridges: 9.45 m and 7.02
            // m on the second ring. kSides has to stay even, or two alike would meet where the
            // ring closes.
            const float reach = radius * (side % 2 ? 0.78f : 1.05f);
            // A number is drawn for each corner, even where the roughness is 0. Another count of
            // sides or rings would therefore also reshape what is built later from the same
            // Random.
            corners[ring][size_t(side)] = Euler(0, 360.0f * float(side) / kSides, 0) * kForward * reach +
                                          kUp * (height + roughness * random.Real(-1, 1));
        }
    }
    MeshBuilder model;
    for (size_t ring = 1; ring < corners.size(); ++ring) {
        const bool isTop = ring + 1 == corners.size();
        model.Paint(isTop ? kWhite : kCrag).Speckle(isTop ? 0.02f : 0.08f);
        for (size_t side = 0; side < kSides; ++side) {
            const size_t next = (side + 1) % kSides;
            model.Triangle(corners[ring - 1][side], corners[ring - 1][next], corners[ring][side]);
            // Below the tip each side is a quad of two triangles. In the top band the second would
            // have no area.
            if (!isTop) model.Triangle(corners[ring - 1][next], corners[ring][next], corners[ring][side]);
        }
    }
    return {.mesh = model.Build(), .radius = 11, .solidRadius = 8};
}

/// A rock face, with snow that pours down it towards -z and boils up at its foot.
PropKind Avalanche(Random& random) {
    // With gravity of 5.5 over 1.7 s a puff falls about 8 m, and its slanted start adds 1.5 to 2.7
    // m. That brings it from this height of 10 m down to about the foot of the face.
    constexpr Vec3 kSource{0, 10, 2};
    MeshBuilder face;
    face.Paint(kCrag.Shaded(0.85f)).Speckle(0.1f).Lump({0, 1, 7}, {7, 10.5f, 7}, 0.08f, random);
    face.Mirrored(0, [&] { face.Lump({7, 1, 4}, {4.5f, 6.5f, 5}, 0.15f, random); });
    SettleSnow(face);
    return {.mesh = face.Build(), .radius = 8, .furnish = [=](Node& node) {
                ParticleSystem& slide = AddParticles(node.AddChild("Slide", kSource));
                slide.rate = 30;
                slide.birthBox = {7, 0, 0};
                slide.direction = {0, -0.3f, -1};
                slide.coneAngle = 22;
                slide.startSpeed = {3, 5.5f};
                slide.gravity = kUp * -5.5f;
                slide.startLifetime = 1.7f;
                slide.startSize = {2, 3.6f};
                slide.palette = {kWhite, kWhite, Color::Hex(0xDCE9FA), Color::Hex(0xC5D8F2)};
                // Puffs swell as they fall: one of 2 m starts at 0.7 m and ends at 2.8 m.
                slide.sizeOverLife = {0.35f, 0.6f, 1, 1.4f};
                slide.alphaOverLife = {1, 1, 1, 1, 1, 0};
            }};
}

/// It rocks from foot to foot.
PropKind Penguin() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x262B3A)).Lathe({}, {{0.3f, -0.1f}, {0.45f, 0.45f}, {0.26f, 1.15f}, {0, 1.35f}}, 6);
    model.Mirrored(0, [&] { model.Cone({0.3f, 0.85f, 0}, {0.75f, 0.4f, 0}, 0.14f, 3); });
    // The belly is a second body set 0.19 m forward. At its widest it reaches 0.52 m to the front,
    // past the dark body's 0.45 m, while its back stays hidden inside.
    model.Paint(kWhite).Lathe({0, 0, -0.19f}, {{0.2f, 0}, {0.33f, 0.45f}, {0, 1.1f}}, 5);
    model.Paint(Color::Hex(0xFFC23F)).Cone({0, 1.08f, -0.2f}, {0, 1.04f, -0.55f}, 0.09f, 3);
    // There is no fixed mesh, since the whole bird moves. The mesh is built once here and
    // captured, so all penguins share it.
    return {.radius = 0.8f, .furnish = [mesh = model.Build()](Node& node) {
                MovingObject& waddle = AddDrifter(node, mesh);
                waddle.GetNode().Require<MeshRenderer>().drawDistance = 70;
                waddle.rotateSpeed = kForward * 8.0f;
                waddle.rotateAmplitude = kForward * 11.0f;
            }};
}

}  // namespace

Place Snow() {
    using Surface = TerrainTextureData::TerrainTexture;
    Place place;
    place.sky = {.zenith = Color::Hex(0x1560D8),
                 .horizon = Color::Hex(0xC4DFFA),
                 .cloudCount = 8,
                 .hills = Color::Hex(0x6F8FCB),
                 .hillHeight = 8.5f,
                 .snowCaps = kWhite};
    place.ambient = {.above = {0.65f, 0.72f, 0.88f}, .below = {0.66f, 0.73f, 0.88f}};
    place.sunlight = {0.37f, 0.3f, 0.13f};
    place.fog = {.start = 45, .end = 125};
    // Both this list and the surfaces follow the order of Layer: Ground, Soft, Track, Accent.
    // Accent has the colour and texture of Ground, so it looks like plain snow.
    place.layers = {{
        {.color = Color::Hex(0xFAFCFF), .patches = Color::Hex(0xDAE7FA), .steep = Color::Hex(0x93B4DE)},
        {.color = Color::Hex(0xBDEFFA), .steep = kIce},
        {.color = Color::Hex(0x7FB2EA), .facetVariation = 0.015f, .rimLead = 0.45f, .rim = Color::Hex(0x3F6FC8)},
        {.color = Color::Hex(0xFAFCFF)},
    }};
    place.surfaces = {Surface::Snow, Surface::Snow, Surface::Road, Surface::Snow};
    place.relief = {.hillHeight = 6, .hillSize = 38, .farHorizon = 5, .nearHorizon = 4};
    place.water = {.deep = Color::Hex(0x0F5C94), .shallow = Color::Hex(0x25A7CE)};
    place.trim.stone = kIce;
    place.weather = AddSnowfall;

    Random random;
    // Braces evaluate from left to right, so the rock, serac, peak and avalanche take their random
    // numbers in that order.
    place.props = {
        {"fir", Fir()},   {"rock", SnowyRock(random)}, {"crystals", Crystals()},         {"serac", Serac(random)},
        {"floe", Floe()}, {"peak", Peak(random)},      {"avalanche", Avalanche(random)}, {"penguin", Penguin()}};
    // Has to follow the assignment above, which replaces the whole map.
    AddResortProps(place);
    const std::vector<Color> gems{kWhite, kWhite, {1.3f, 0.85f, 1}, {0.75f, 0.85f, 1}};
    // Firs have two entries: the low preset gets 13 tries per 1000 m², medium and up 22. The
    // serac, avalanche and penguin have no entry, so nothing here strews them.
    place.scatter = {
        {.prop = "peak", .density = 0.7f, .distance = {45, 90}, .scale = {0.7f, 1.15f}},
        {.prop = "fir", .density = 13, .distance = {7, 60}, .scale = {0.7f, 1.4f}, .clumping = 0.85f},
        {.prop = "fir", .density = 9, .distance = {12, 80}, .clumping = 0.7f, .lowestPreset = GraphicsPreset::Medium},
        {.prop = "floe", .density = 14, .distance = {2, 40}, .scale = {0.5f, 1.4f}, .drawDistance = 90},
        {.prop = "rock", .density = 7, .distance = {2, 24}, .scale = {0.4f, 1.3f}, .drawDistance = 70},
        {.prop = "crystals",
         .density = 12,
         .distance = {2, 16},
         .scale = {0.35f, 1},
         .clumping = 0.6f,
         .tints = gems,
         .drawDistance = 60},
    };
    return place;
}

Place Summit() {
    // The sky is changed field by field to keep Snow's cloud count and hill height.
    Place place = Snow();
    place.sky.zenith = Color::Hex(0x5548B8);
    place.sky.horizon = Color::Hex(0xFFC9B0);
    place.sky.cloud = Color::Hex(0xFFE0D0);
    place.sky.hills = Color::Hex(0x8670BE);
    place.sky.snowCaps = Color::Hex(0xFFE6DC);
    place.ambient = {.above = {0.64f, 0.68f, 0.9f}, .below = {0.66f, 0.62f, 0.8f}};
    place.sunAngles = {38, 35, 0};
    place.sunlight = {0.56f, 0.36f, 0.04f};
    return place;
}

}  // namespace fw::content
