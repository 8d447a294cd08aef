/*
 * Describes the beach as data: sky, light, ground, water and trim, a table of props by name, and a
 * scatter list that picks props by those names. Each prop function models its shape once and
 * answers a PropKind, which holds either finished meshes or, for things that move, a function that
 * furnishes a node with them. The huts, boats and other things that people bring come from
 * AddSeasideProps, and Shore refers to them by name as well, so renaming a prop means changing its
 * scatter rows too.
 */
#include "content/places/beach_props.h"
#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kSand = Color::Hex(0xF7DFA0), kTrunk = Color::Hex(0xA8784E), kFronds = Color::Hex(0x3DBE62);
constexpr Color kMarram = Color::Hex(0x9CC45A), kCoral = Color::Hex(0xFF7B6B), kShell = Color::Hex(0xFFE8DA);
constexpr Color kBasalt = Color::Hex(0x8D8A96);

/// A coconut palm whose crown leans `lean` metres towards +x.
PropKind Palm(float lean, float height) {
    constexpr int kFrondCount = 6;
    const Vec3 crown{lean, height, 0};
    // The trunk starts half a metre below the ground, so that no gap shows on a slope. It bends
    // mostly near the top: with a lean of 2.6 and a height of 5.6 the path is led by (0.26, 2.24)
    // and (1.43, 4.48) to the crown at (2.6, 5.6).
    const std::vector<Vec3> spine =
        SmoothPath({kUp * -0.5f, {lean * 0.1f, height * 0.4f, 0}, {lean * 0.55f, height * 0.8f, 0}, crown}, 2);
    MeshBuilder near, far;
    near.Speckle(0.05f);
    for (size_t i = 1; i < spine.size(); ++i) {
        // The radius depends only on the point's index, so two neighbouring pieces have the same
        // width where they meet and the trunk shows no step. It runs from 0.36 at the foot to 0.2
        // at the crown.
        const auto radius = [&](size_t at) { return Lerp(0.36f, 0.2f, float(at) / float(spine.size() - 1)); };
        near.Paint(kTrunk.Shaded(i % 2 ? 1 : 0.82f))
            .Taper(spine[i - 1], spine[i], radius(i - 1), radius(i), 4, Cap::None);
    }
    // From afar the bend hardly shows, so one straight piece with three sides stands for the whole
    // trunk.
    far.Paint(kTrunk).Taper(spine.front(), crown, 0.4f, 0.2f, 3, Cap::None);
    near.Paint(Color::Hex(0x7A5230)).Sphere(crown + Vec3{0.1f, -0.3f, -0.25f}, 0.3f, 4);
    // Each frond is a ridged strip that arches out and droops: its corners, out from the crown.
    constexpr Vec3 kRib[] = {
        {0, 0.1f, 0.1f}, {1.3f, 0.6f, 0.55f}, {2.6f, 0.3f, 0.5f}, {3.5f, -0.8f, 0}};  // out, up, half
    for (int frond = 0; frond < kFrondCount; ++frond) {
        // Odd fronds are turned on by 0.3 of a step, which is 18 degrees. The first four thus
        // point to 0, 78, 120 and 198 degrees, with gaps of 78 and 42 degrees in turn, and the
        // crown doesn't look like a wheel.
        const float angle = 2 * kPi * (float(frond) + 0.3f * float(frond % 2)) / kFrondCount;
        const Vec3 out{std::cos(angle), 0, std::sin(angle)}, side{-out.z, 0, out.x};
        // Only the way outwards is shortened, to 3.5 * 0.85 = 2.975 at the tip. Width and droop
        // stay the same.
        const float reach = frond % 2 ? 0.85f : 1;
        // Gives a corner of the frond: `i` picks the station along the rib, and `across` is -1 or
        // 1 for the edges and 0 for the ridge. The ridge is lifted by 0.12, so the two halves
        // slope like a roof and catch the light differently. At the last station the half width is
        // 0 and both edges meet.
        const auto at = [&](size_t i, float across) {
            const Vec3 rib = kRib[i] * Vec3{reach, 1, 1};
            return crown + out * rib.x + kUp * (rib.y + (across == 0 ? 0.12f : 0)) + side * rib.z * across;
        };
        near.Paint(kFronds.Shaded(frond % 2 ? 1 : 0.85f));
        for (size_t i = 1; i < std::size(kRib); ++i) {
            near.Quad(at(i - 1, -1), at(i, -1), at(i, 0), at(i - 1, 0));
            near.Quad(at(i - 1, 0), at(i, 0), at(i, 1), at(i - 1, 1));
        }
        // The far crown has every other frond, three of the six, each as two triangles that are
        // widest at the second station. These are the long ones, so the outline keeps its full
        // width when the meshes change.
        if (frond % 2 == 0)
            far.Paint(kFronds).Triangle(at(0, 0), at(1, -1), at(3, 0)).Triangle(at(0, 0), at(3, 0), at(1, 1));
    }
    // The fronds are a single layer and are seen from below as well, hence the two-sided material.
    return {.mesh = near.Build(),
            .farMesh = far.Build(),
            .material = MakeMaterial({.twoSided = true}),
            .radius = 2.2f,
            .solidRadius = 0.3f};
}

/// A low hump of drifted sand, with a few blades of grass on top.
PropKind Dune(Random& random) {
    // The centre lies below the ground, so only the upper part shows, as a hump without a visible
    // lower edge. The speckle is set back to 0 before the grass, since the builder keeps its
    // settings from one shape to the next.
    MeshBuilder model;
    model.Paint(kSand.Shaded(0.97f)).Speckle(0.03f).Lump(kUp * -0.6f, {3.2f, 1.5f, 2.4f}, 0.12f, random);
    model.Paint(kMarram).Speckle(0);
    for (const Vec3& blade : {Vec3{-0.8f, 0.75f, 0.3f}, {0.5f, 0.85f, -0.2f}, {1.4f, 0.55f, 0.5f}})
        model.Triangle(blade - kRight * 0.12f, blade + Vec3{0.1f, 0.8f, 0}, blade + kRight * 0.12f);
    return {.mesh = model.Build(), .radius = 3};
}

/// Stiff grass that holds the dunes together.
PropKind Marram() {
    MeshBuilder blades;
    // The feet stand at a third of the lean while the tips go all the way, so the blades fan out
    // from one tuft. The more a blade leans, the lower its tip: 0.875 for a lean of 0.05, but
    // 0.675 for -0.45.
    blades.Paint(kMarram);
    for (float lean : {-0.45f, -0.2f, 0.05f, 0.3f, 0.5f})
        blades.Triangle({lean / 3 - 0.07f, 0, 0}, {lean, 0.9f - std::abs(lean) / 2, lean / 2},
                        {lean / 3 + 0.07f, 0, 0});
    return {.mesh = blades.Build(), .material = MakeMaterial({.lit = false, .twoSided = true}), .radius = 0.5f};
}

PropKind Shells() {
    MeshBuilder model;
    model.Paint(kShell);
    // Each shell is a dome turned from three points of radius and height. A size of 0.22 gives a
    // radius of 0.22 at the sand, 0.132 at a height of 0.154, and a closed top at 0.22. The first
    // ring lies 0.02 below the ground to hide the edge.
    for (Vec4 shell : {Vec4{-0.3f, 0, 0.2f, 0.22f}, {0.35f, 0, -0.1f, 0.16f}})  // place and size
        model.Lathe({shell.x, 0, shell.z}, {{shell.w, -0.02f}, {shell.w * 0.6f, shell.w * 0.7f}, {0, shell.w}}, 5);
    model.Paint(Color::Hex(0xFFA8B8)).Push({0.05f, 0.02f, -0.4f}, Euler(-90, 20, 0));
    model.Extrude({{0, 0.22f}, {0.2f, 0.06f}, {0.14f, -0.18f}, {-0.14f, -0.18f}, {-0.2f, 0.06f}}, 0, 0.05f).Pop();
    return {.mesh = model.Build(), .radius = 0.6f};
}

PropKind Starfish() {
    MeshBuilder model;
    model.Paint(Color::Hex(0xFF8A3D))
        .Push(kUp * 0.04f, Euler(-90, 0, 0))
        .Extrude(StarOutline(5, 0.45f, 0.16f), 0, 0.06f);
    return {.mesh = model.Pop().Build(), .radius = 0.5f};
}

/// A giant's seashell, a spire in bands of cream and pink that lies on its side with its mouth to the camera.
PropKind Conch() {
    // Points of radius and height along the spire. Each neighbouring pair is turned as a band of
    // its own, because a band has one colour: seven points give six bands, which share their rings
    // and so leave no gap. The last radius is 0 and closes the tip.
    constexpr Vec2 kProfile[] = {{1.2f, -0.2f}, {2.6f, 0.8f}, {2.9f, 2}, {2.3f, 3.2f},
                                 {1.6f, 4.3f},  {0.9f, 5.3f}, {0, 6.4f}};
    MeshBuilder model;
    model.Push({-1.5f, 1.8f, 0.6f}, Euler(0, 0, -62)).Speckle(0.04f);
    for (size_t i = 1; i < std::size(kProfile); ++i)
        model.Paint(i % 2 ? kShell : Color::Hex(0xF7B7A3)).Lathe({}, {kProfile[i - 1], kProfile[i]}, 9);
    model.Pop().Speckle(0).Paint(Color::Hex(0xFF9FB0)).Push({-0.9f, 1.3f, -1.7f}, Euler(0, 0, 20));
    // The darker ellipsoid is smaller but set further towards the camera, so it shows through the
    // front of the pink one. Without the shift of -0.2 it would be hidden inside.
    model.Ellipsoid({}, {1.5f, 1.8f, 0.5f}, 7)
        .Paint(Color::Hex(0xC2566E))
        .Ellipsoid({0, 0, -0.2f}, {1, 1.3f, 0.45f}, 6);
    return {.mesh = model.Pop().Build(), .radius = 4, .solidRadius = 2.5f};
}

/// It scuttles sideways along the sand and back.
PropKind Crab() {
    MeshBuilder model;
    model.Paint(kCoral).Ellipsoid(kUp * 0.22f, {0.4f, 0.18f, 0.3f}, 6);
    // One side is described and the mirror adds the other, which makes six legs from three. The
    // paint returns to coral at the end, so that the white of the eye stalks doesn't carry over to
    // what is drawn next.
    model.Mirrored(0, [&] {
        model.Sphere({0.42f, 0.3f, -0.3f}, 0.13f, 4);
        for (float z : {-0.1f, 0.08f, 0.24f}) model.Beam({0.3f, 0.2f, z}, {0.62f, 0, z + 0.06f}, Vec2{0.05f});
        model.Paint(kWhite).Cylinder({0.12f, 0.35f, -0.2f}, {0.12f, 0.5f, -0.22f}, 0.05f, 3).Paint(kCoral);
    });
    // The crab has no fixed mesh, since it must move by itself. The mesh is built once and held by
    // the function, and every crab shares it.
    return {.radius = 0.6f, .furnish = [mesh = model.Build()](Node& node) {
                MovingObject& scuttle = AddDrifter(node, mesh);
                scuttle.moveSpeed = kRight * 1.6f;
                scuttle.moveAmplitude = kRight * 1.4f;
                scuttle.rotateSpeed = kForward * 14.0f;
                scuttle.rotateAmplitude = kForward * 6.0f;
                // The crab's row in Shore has the same 55, so change the two together.
                scuttle.GetNode().Require<MeshRenderer>().drawDistance = 55;
            }};
}

/// Three gulls that wheel about the prop's place.
PropKind Gulls() {
    constexpr Color kWingTips = Color::Hex(0x39404F), kBeak = Color::Hex(0xFFC23F);
    MeshBuilder flock;
    // The birds are 120, 130 and 110 degrees apart and at different heights, so that they don't
    // look like a rigid ring.
    for (const Vec2& bird : {Vec2{0, 0}, Vec2{120, 1.2f}, Vec2{250, -0.8f}}) {  // angle, height
        // The first push sets height and direction, the second moves 6 m out from the centre and
        // banks the bird by 18 degrees. Both must be popped at the end of each pass, or the next
        // bird would be placed relative to this one.
        flock.Push(kUp * bird.y, Euler(0, bird.x, 0)).Push(kRight * -6.0f, Euler(0, 0, -18));
        flock.Paint(kWhite).Cone(kForward * 0.45f, kForward * -0.8f, 0.2f, 4).Mirrored(0, [&] {
            flock.Paint(Color::Hex(0xDCE4EE))
                .Quad({0, 0, -0.3f}, {0, 0, 0.3f}, {0.9f, 0.35f, 0.4f}, {0.9f, 0.35f, -0.2f});
            flock.Paint(kWingTips).Triangle({0.9f, 0.35f, -0.2f}, {0.9f, 0.35f, 0.4f}, {1.6f, 0.1f, 0});
        });
        flock.Paint(kBeak).Cone(kForward * 0.45f, kForward * 0.8f, 0.08f, 3).Pop().Pop();
    }
    return {.furnish = [mesh = flock.Build(), feathers = MakeMaterial({.twoSided = true})](Node& node) {
        // The spinner sits on a child, so it turns the flock and leaves the prop's own node as it
        // was placed. As the birds are modelled away from the centre, one turning node carries all
        // three round.
        Node& circle = node.AddChild("Flock");
        circle.Add<MeshRenderer>(mesh, feathers);
        circle.Add<Spinner>().speed = kUp * -40.0f;
    }};
}

std::vector<Scatter> Shore() {
    const std::vector<Color> fronds{kWhite, {0.85f, 0.95f, 0.85f}, {1.2f, 1.08f, 0.8f}};
    const std::vector<Color> stones{kWhite, {1.1f, 1.05f, 0.95f}, {0.85f, 0.88f, 0.95f}};
    // Small things may come close to the track and are dropped early, such as shells from 0.8 m
    // out with a draw distance of 35. Wide ones keep away, such as palms from 6 m. The palm has a
    // second row that reaches out to 90 m, but only from the medium preset upwards. The conch and
    // the gulls have no row, so this list never places them.
    return {
        {.prop = "palm", .density = 5, .distance = {6, 45}, .scale = {0.85f, 1.2f}, .clumping = 0.7f, .tints = fronds},
        {.prop = "palm_bent",
         .density = 4,
         .distance = {6, 45},
         .scale = {0.8f, 1.15f},
         .clumping = 0.7f,
         .tints = fronds},
        {.prop = "palm",
         .density = 5,
         .distance = {14, 90},
         .clumping = 0.8f,
         .tints = fronds,
         .lowestPreset = GraphicsPreset::Medium},
        {.prop = "hut", .density = 1.4f, .distance = {9, 40}, .scale = {0.9f, 1.1f}, .clumping = 0.9f, .squared = true},
        {.prop = "hut_teal",
         .density = 1.4f,
         .distance = {9, 40},
         .scale = {0.9f, 1.1f},
         .clumping = 0.9f,
         .squared = true},
        {.prop = "hut_yellow",
         .density = 1.4f,
         .distance = {9, 40},
         .scale = {0.9f, 1.1f},
         .clumping = 0.9f,
         .squared = true},
        {.prop = "sailboat", .density = 1.2f, .distance = {10, 120}, .scale = {0.8f, 1.3f}},
        {.prop = "rowboat", .density = 1.5f, .distance = {4, 40}, .drawDistance = 90},
        {.prop = "buoy", .density = 2, .distance = {3, 30}, .drawDistance = 80},
        {.prop = "dune",
         .density = 7,
         .distance = {4, 40},
         .scale = {0.6f, 1.4f},
         .clumping = 0.5f,
         .drawDistance = 80},
        {.prop = "parasol", .density = 4, .distance = {4, 22}, .clumping = 0.85f, .drawDistance = 70},
        {.prop = "parasol_teal", .density = 4, .distance = {4, 22}, .clumping = 0.85f, .drawDistance = 70},
        {.prop = "surfboards", .density = 1.5f, .distance = {3, 18}, .drawDistance = 60},
        {.prop = "rock", .density = 4, .distance = {2, 25}, .scale = {0.5f, 1.5f}, .tints = stones, .drawDistance = 65},
        {.prop = "towel", .density = 4, .distance = {2, 14}, .clumping = 0.6f, .drawDistance = 45},
        {.prop = "crab", .density = 3, .distance = {1.5f, 12}, .drawDistance = 55},
        {.prop = "shells", .density = 15, .distance = {0.8f, 10}, .drawDistance = 35},
        {.prop = "starfish", .density = 6, .distance = {0.8f, 10}, .drawDistance = 35},
        {.prop = "marram", .density = 45, .distance = {1, 16}, .clumping = 0.6f, .drawDistance = 40},
    };
}

}  // namespace

Place Beach() {
    using enum TerrainTextureData::TerrainTexture;
    Place place;
    place.sky = {.zenith = Color::Hex(0x1E96F0),
                 .horizon = Color::Hex(0xC2F0F2),
                 .cloudCount = 9,
                 .hills = Color::Hex(0x8FD3C8),
                 .hillHeight = 2};
    // Light from above is bluish like the sky, and light from below is warm, as if thrown back by
    // the sand.
    place.ambient = {.above = {0.62f, 0.72f, 0.82f}, .below = {0.72f, 0.66f, 0.58f}};
    // Together with the light from above this makes 1.08, 1.11 and 1.06, which is nearly neutral,
    // so a face that gets both keeps about the colour it was painted.
    place.sunlight = {0.46f, 0.39f, 0.24f};
    place.fog = {.start = 48, .end = 112};
    place.layers = {{
        {.color = kSand, .patches = Color::Hex(0xF2D38B), .steep = Color::Hex(0xE0BC7C)},
        {.color = Color::Hex(0xDDB67E), .steep = Color::Hex(0xC99E68)},
        {.color = Color::Hex(0xEE9478), .facetVariation = 0.012f, .rimLead = 0.45f, .rim = kWhite},
        {.color = Color::Hex(0xDDA874), .facetVariation = 0.02f, .rimLead = 0.45f, .rim = Color::Hex(0x9C6B45)},
    }};
    // Goes by index with the layers above: the two of sand first, then the coral track and the
    // layer after it. A layer that is inserted or moved needs the same change here.
    place.surfaces = {Sand, Sand, Road, Road};
    // The land sinks into the open sea beyond the far edge, and rises into dunes behind the camera.
    place.relief = {.hillHeight = 2.5f, .hillSize = 30, .farHorizon = -5, .nearHorizon = 3};
    // Lies between the two horizons of the relief: the far one at -5 ends up 3.8 m under water,
    // and the near one at 3 stays 4.2 m above it.
    place.waterLevel = -1.2f;
    place.water = {.deep = Color::Hex(0x0E9BC9), .shallow = Color::Hex(0x45E0D2), .foam = Color::Hex(0xF4FFFD)};
    // Orange would be lost on the coral track, and red beside it.
    place.trim.signal = Color::Hex(0x3D5AFE);
    place.trim.kerb = Color::Hex(0x1FB5BF);
    place.trim.deck = Color::Hex(0xE2BD8A);
    place.trim.frame = Color::Hex(0x8C6546);
    place.trim.stone = Color::Hex(0xE9DCC0);

    // Dune and Boulder draw from this one generator, and a braced list is evaluated from first to
    // last. Swapping their rows, or adding another prop that draws before them, changes their
    // shapes.
    Random random;
    place.props = {
        {"palm", Palm(0.8f, 6.4f)},
        {"palm_bent", Palm(2.6f, 5.6f)},
        {"dune", Dune(random)},
        {"marram", Marram()},
        {"rock", Boulder(kBasalt, {1, 0.65f, 0.8f}, random)},
        {"shells", Shells()},
        {"starfish", Starfish()},
        {"crab", Crab()},
        {"conch", Conch()},
        {"gulls", Gulls()},
    };
    // Must follow the assignment above, which replaces the whole table and would throw away
    // anything added earlier.
    AddSeasideProps(place);
    place.scatter = Shore();
    return place;
}

}  // namespace fw::content
