/*
 * Builds the desert place: its palette, terrain settings, prop models and the rules for strewing
 * them. Canyon() keys each prop by a name, lets AddFrontierProps add more to the same container,
 * and takes the scatter rules from Desert(), which refer to props by those names, so a renamed
 * prop must change in both places. A still prop is one mesh, at times with a plainer one for afar;
 * a prop with moving parts or special colliders carries a furnish function that adds children to
 * the node it is given.
 */
#include "content/places/canyon_props.h"
#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kRedRock = Color::Hex(0xC4553A), kOchre = Color::Hex(0xE39A55), kCactus = Color::Hex(0x3F9E62);
constexpr Color kCliff = Color::Hex(0xAE4632);
constexpr Color kBone = Color::Hex(0xFFF6E2), kStraw = Color::Hex(0xB9A04E), kPlumage = Color::Hex(0x3A2C33);

/// Turns a profile like MeshBuilder::Lathe, with each band in the colour of another bed of rock.
void AddStrata(MeshBuilder& model, const std::vector<Vec2>& profile, int sides) {
    // The beds repeat from the first when the list runs out: a profile of six points has five
    // bands and shows each colour once, while a sixth band would take kBeds[0] again.
    constexpr Color kBeds[] = {Color::Hex(0xCF6B42), kRedRock, Color::Hex(0xF0BE86), Color::Hex(0xB04634), kOchre};
    model.Speckle(0.05f);
    for (size_t i = 1; i < profile.size(); ++i)
        model.Paint(kBeds[(i - 1) % std::size(kBeds)]).Lathe({}, {profile[i - 1], profile[i]}, sides);
}

PropKind Butte() {
    MeshBuilder model;
    AddStrata(model.Push({}, {}, {1.25f, 1, 0.85f}),
              {{10, -4}, {5.6f, 3}, {5.2f, 6.5f}, {5.3f, 7.6f}, {4.7f, 11}, {0, 11.3f}}, 7);
    // Pop ends the stretch begun above. One solid circle has to serve an oval plan: at height 3
    // the wall reaches 5.6 * 1.25 = 7 m along x but only 5.6 * 0.85 = 4.76 m along z.
    return {.mesh = model.Pop().Build(), .radius = 9, .solidRadius = 5.5f};
}

PropKind Hoodoo() {
    MeshBuilder near, far;
    AddStrata(near, {{2.2f, -1}, {1.1f, 1.8f}, {1.2f, 3.4f}, {0.6f, 4.8f}, {1.6f, 5.5f}, {0, 6.4f}}, 5);
    // Leaves out the two points of the shaft but keeps the heights 4.8, 5.5 and 6.4, so the
    // outline of the cap holds when the meshes are swapped.
    AddStrata(far, {{1.9f, -1}, {0.6f, 4.8f}, {1.6f, 5.5f}, {0, 6.4f}}, 4);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 2, .solidRadius = 1.3f};
}

/// Wide enough for the track, and high enough for the camera to follow a rider through.
PropKind Arch() {
    constexpr Vec3 kFoot{11, 0, 0};
    constexpr float kLegMetres = 2.2f;
    // Half of the arch, from a foot buried 3 m deep to a crown that ends 0.6 m past the middle, so
    // that the mirrored halves overlap and leave no gap.
    const std::vector<TubePoint> half{{kFoot - kUp * 3.0f, 3.6f},
                                      {{10.6f, 3, 0}, 2.2f},
                                      {{9.2f, 6.8f, 0}, 2.1f},
                                      {{5, 9.2f, 0}, 1.6f},
                                      {{-0.6f, 9.8f, 0}, 1.3f}};
    MeshBuilder model;
    model.Paint(kRedRock).Speckle(0.08f).Mirrored(0, [&] { model.Tube(half, 5); });
    // Sets no solidRadius, because one solid circle at the centre would close the passage. Each
    // foot gets a capsule instead, as thick as the leg is at height 3.
    return {.mesh = model.Build(), .radius = 13, .furnish = [=](Node& node) {
                for (const Vec3& foot : {kFoot, -kFoot})
                    node.AddChild("Leg", foot).Add<CapsuleCollider>(kLegMetres, 12.0f);
            }};
}

PropKind Saguaro() {
    MeshBuilder near, far;
    near.Paint(kCactus).Lathe({}, {{0.42f, -0.5f}, {0.45f, 4.4f}, {0, 4.9f}}, 5);
    far.Paint(kCactus).Cylinder(-kUp, kUp * 4.7f, 0.5f, 3, Cap::None);
    for (Vec3 elbow : {Vec3{1.2f, 1.8f, 0}, {-1.15f, 2.5f, 0}}) {
        near.Tube({{kUp * (elbow.y - 0.2f), 0.3f}, {elbow, 0.36f}, {elbow + kUp * 1.5f, 0.28f}}, 4);
        // Both ends narrow to nothing, so the tube needs no caps; the extra 0.4 m of length
        // offsets the bulk lost at the tip.
        far.Tube({{kUp * (elbow.y - 0.2f), 0}, {elbow, 0.5f}, {elbow + kUp * 1.9f, 0}}, 3, Cap::None);
    }
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 1.4f, .solidRadius = 0.4f};
}

PropKind Pebbles() {
    MeshBuilder model;
    model.Paint(kRedRock).Speckle(0.12f);
    // The height of a pebble also sets its width: the largest is 0.26 m high and 1.5 * 0.26 = 0.39
    // m in radius.
    for (Vec3 top : {Vec3{-0.4f, 0.26f, 0}, {0.3f, 0.16f, 0.3f}, {0.2f, 0.11f, -0.4f}})
        model.Lathe({top.x, 0, top.z}, {{1.5f * top.y, -0.03f}, {0, top.y}}, 3);
    return {.mesh = model.Build(), .radius = 0.6f};
}

PropKind BarrelCactus() {
    MeshBuilder model;
    model.Paint(kCactus.Shaded(1.1f)).Lathe({}, {{0.35f, -0.1f}, {0.55f, 0.45f}, {0.15f, 0.85f}}, 5);
    // The flower also covers the body's open top, a ring of radius 0.15 at height 0.85, and lies
    // 0.02 m above it.
    model.Paint(Color::Hex(0xFF5C93)).Disc(kUp * 0.87f, kUp, 0.24f, 5);
    return {.mesh = model.Build(), .radius = 0.6f};
}

PropKind Agave() {
    constexpr int kLeaves = 7;
    MeshBuilder model;
    for (int leaf = 0; leaf < kLeaves; ++leaf)
        model.Paint(Color::Hex(0x6FA88A).Shaded(leaf % 2 ? 1 : 0.85f))
            .Push({}, Euler(0, 360.0f * float(leaf) / kLeaves, 0))
            .Triangle({0, 0, 0.17f}, {leaf % 2 ? 0.8f : 0.45f, leaf % 2 ? 0.55f : 0.9f, 0}, {0, 0, -0.17f})
            .Pop();
    return {.mesh = model.Build(), .material = MakeMaterial({.lit = false, .twoSided = true}), .radius = 0.7f};
}

PropKind Skeleton() {
    MeshBuilder model;
    model.Paint(kBone).Taper({1.5f, 0.4f, 0}, {2.2f, 0.15f, -0.6f}, 0.42f, 0.2f, 4);
    for (const Vec3& tip : {Vec3{2.3f, 1.2f, 0.7f}, {0.8f, 1.2f, -0.7f}}) model.Cone({1.5f, 0.5f, 0}, tip, 0.14f, 3);
    for (float x : {-1.5f, -0.9f, -0.3f, 0.3f})
        model.Mirrored(2, [&] {
            model.Tube({{{x, -0.1f, 0.6f}, 0.1f}, {{x, 0.7f, 0.7f}, 0.09f}, {{x, 1.3f, 0.15f}, 0}}, 3, Cap::None);
        });
    return {.mesh = model.Build(), .radius = 2.2f};
}

PropKind Tumbleweed() {
    MeshBuilder model;
    model.Paint(kStraw);
    for (const Vec3& axis : {Vec3{1, 0.3f, 0}, {0, 1, 0.4f}, {0.3f, 0, 1}})
        model.Torus({}, Normalized(axis), 0.55f, 0.07f, 6, 3);
    // Rolls without slipping: a ball of radius 0.55 covers about 3.46 m a turn, so 5 m take 5 /
    // 3.46 = 1.45 turns, or 520 degrees. This holds only while travel along x and turning about z
    // share one speed, here 0.6, and one start angle, which AddDrifter sets. The axle is one
    // radius high, which keeps the hoops on the ground.
    return {.furnish = [mesh = model.Build()](Node& node) {
        MovingObject& roll = AddDrifter(node.AddChild("Axle", kUp * 0.55f), mesh);
        roll.moveSpeed = roll.rotateSpeed = Vec3{0.6f, 7, 0.6f};
        roll.moveAmplitude = {5, 0.2f, 0};
        roll.rotateAmplitude = kForward * -520.0f;
    }};
}

/// Three birds that wheel about the prop's place.
PropKind Vultures() {
    MeshBuilder flock;
    // x is the bird's angle on the circle in degrees and y its height relative to the prop, so the
    // prop itself has to be placed at flying height.
    for (const Vec2& bird : {Vec2{0, 0}, Vec2{130, 0.9f}, Vec2{230, -0.7f}}) {
        // Read from the inside out: a bird is banked by 22 degrees, moved 5 m off the centre, then
        // turned to its place on the circle. Two pushes need the two pops below.
        flock.Push(kUp * bird.y, Euler(0, bird.x, 0)).Push(kRight * -5.0f, Euler(0, 0, -22));
        flock.Paint(kPlumage).Cone(kForward * 0.5f, kForward * -1.1f, 0.26f, 4).Mirrored(0, [&] {
            flock.Paint(kPlumage).Quad({0, 0, -0.4f}, {0, 0, 0.4f}, {1.1f, 0.4f, 0.55f}, {1.1f, 0.4f, -0.3f});
            flock.Paint(kPlumage.Shaded(1.6f)).Triangle({1.1f, 0.4f, -0.3f}, {1.1f, 0.4f, 0.55f}, {2.2f, 0.3f, -0.1f});
        });
        flock.Paint(Color::Hex(0xF08A8A)).Cone(kForward * 0.5f, kForward * 1.2f, 0.16f, 3).Pop().Pop();
    }
    // The birds are modelled around the axis, so one spinning child carries all three. The wings
    // are single sheets, hence the two-sided material.
    return {.furnish = [mesh = flock.Build(), feathers = MakeMaterial({.twoSided = true})](Node& node) {
        Node& thermal = node.AddChild("Flock");
        thermal.Add<MeshRenderer>(mesh, feathers);
        thermal.Add<Spinner>().speed = kUp * 50.0f;
    }};
}

// The saguaro has two rules: a dense near ring, and a sparser one reaching out to 70 m that starts
// at the Medium preset. The most numerous props are small and get short draw distances, which
// limits what their density costs.
std::vector<Scatter> Desert() {
    const std::vector<Color> greens{kWhite, {0.85f, 0.9f, 0.9f}, {1.3f, 1.08f, 0.85f}};
    const std::vector<Color> rocks{kWhite, {0.85f, 0.8f, 0.8f}, {1.15f, 1.35f, 1.3f}};
    return {
        {.prop = "butte", .density = 1.1f, .distance = {20, 80}, .scale = {0.7f, 1.6f}},
        {.prop = "hoodoo", .density = 3, .distance = {7, 40}, .scale = {0.7f, 1.5f}, .clumping = 0.8f},
        {.prop = "saguaro", .density = 7, .distance = {7, 35}, .clumping = 0.3f, .tints = greens},
        {.prop = "saguaro",
         .density = 4,
         .distance = {12, 70},
         .tints = greens,
         .lowestPreset = GraphicsPreset::Medium},
        {.prop = "rock", .density = 12, .distance = {2, 22}, .scale = {0.4f, 1.7f}, .tints = rocks, .drawDistance = 60},
        {.prop = "skeleton", .density = 0.4f, .distance = {3, 10}, .drawDistance = 50},
        {.prop = "barrel_cactus", .density = 14, .distance = {1.5f, 14}, .tints = greens, .drawDistance = 45},
        {.prop = "agave", .density = 35, .distance = {1, 15}, .clumping = 0.5f, .tints = greens, .drawDistance = 45},
        {.prop = "pebbles", .density = 45, .distance = {0.8f, 7}, .tints = rocks, .drawDistance = 28},
        {.prop = "tuft", .density = 80, .distance = {0.8f, 9}, .drawDistance = 32},
    };
}

}  // namespace

Place Canyon() {
    using enum TerrainTextureData::TerrainTexture;
    Place place;
    place.sky = {.zenith = Color::Hex(0x4F8FE8),
                 .horizon = Color::Hex(0xFFDDA8),
                 .cloud = Color::Hex(0xFFF3DC),
                 .cloudCount = 5,
                 .hills = Color::Hex(0xE08E6B)};
    place.ambient = {.above = {0.68f, 0.66f, 0.74f}, .below = {0.68f, 0.58f, 0.56f}};
    place.fog = {.start = 42, .end = 115};
    place.layers = {{
        {.color = Color::Hex(0xDE8A4C), .patches = Color::Hex(0xCB6C3E), .steep = kCliff},
        {.color = Color::Hex(0xEBB04F)},
        {.color = Color::Hex(0xE9C48E),
         .steep = kCliff,
         .facetVariation = 0.012f,
         .rimLead = 0.45f,
         .rim = Color::Hex(0x96402E)},
        {.color = Color::Hex(0xA88672),
         .steep = kCliff,
         .facetVariation = 0.03f,
         .rimLead = 0.45f,
         .rim = Color::Hex(0x6B4A3C)},
    }};
    place.surfaces = {Gras, Sand, Road, Rock};
    place.relief = {.hillHeight = 9, .hillSize = 40, .terraceHeight = 4.5f, .farHorizon = 9, .nearHorizon = 5};
    place.water = {.deep = Color::Hex(0x169AA8), .shallow = Color::Hex(0x55D6C2)};
    // The usual orange would be lost on this ground.
    place.trim = {.signal = Color::Hex(0x2B8CF6),

                  .kerb = Color::Hex(0xC22F35),
                  .deck = Color::Hex(0xB07D50),
                  .frame = Color::Hex(0x63412D),
                  .stone = Color::Hex(0x63412D)};

    Random random;
    // This assignment replaces the whole container, so it has to come before AddFrontierProps,
    // which inserts into it; the other way round, the town and the mine would be lost.
    place.props = {
        {"butte", Butte()},
        {"hoodoo", Hoodoo()},
        {"arch", Arch()},
        {"saguaro", Saguaro()},
        {"barrel_cactus", BarrelCactus()},
        {"agave", Agave()},
        {"rock", Boulder(kRedRock, {0.9f, 0.6f, 0.7f}, random)},
        {"pebbles", Pebbles()},
        {"tuft", Tuft(Color::Hex(0xE9CF78))},
        {"skeleton", Skeleton()},
        {"tumbleweed", Tumbleweed()},
        {"vultures", Vultures()},
    };
    AddFrontierProps(place);
    place.scatter = Desert();
    return place;
}

}  // namespace fw::content
