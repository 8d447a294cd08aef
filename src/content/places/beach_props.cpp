// What people bring to the seaside: huts, parasols, surfboards, boats and a lighthouse on its rock.

#include "content/places/beach_props.h"

#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

// Some of these names also exist in beach.cpp, where kCoral is a slightly different colour. The
// unnamed namespaces keep them apart, so a change here doesn't reach the palette there.
constexpr Color kCoral = Color::Hex(0xFF6F61), kTeal = Color::Hex(0x22BFC0), kSunny = Color::Hex(0xFFC83D);
constexpr Color kDriftwood = Color::Hex(0xB58A60), kNavy = Color::Hex(0x24345C), kLighthouseRed = Color::Hex(0xE63946);
constexpr Color kRock = Color::Hex(0x8D8A96), kSandcastle = Color::Hex(0xF0CF8A);

/// A bathing hut with boards in its colour and white, on a plinth of boards.
PropKind Hut(Color paint) {
    // The front faces -z, towards the camera. Walls and gable both run from z = -1.1 to 1.3, so
    // they are flush at either end.
    constexpr float kFront = -1.1f, kHalf = 1.2f, kEaves = 2.6f;
    MeshBuilder near, far;
    // Both meshes get the same plinth, walls and roof, so the outline doesn't jump when the far
    // one takes over. Boards, door and sign go on the near one alone.
    for (MeshBuilder* model : {&near, &far}) {
        // Reaches from 0.6 below the ground to 0.1 above it, which hides uneven sand. In front it
        // ends at z = -1.7, so 0.6 m of it is left as a step before the door.
        model->Paint(kDriftwood).Box({0, -0.25f, -0.2f}, {2 * kHalf + 0.6f, 0.7f, 3});
        model->Paint(kWhite).Box({0, kEaves / 2, 0.1f}, {2 * kHalf, kEaves, 2.4f});
        model->Extrude({{-kHalf, kEaves}, {0, kEaves + 0.9f}, {kHalf, kEaves}}, kFront, 1.3f);
        // Half of the roof as a slab 0.25 thick, from the ridge to beyond the wall. It sticks out
        // 0.3 at the front and back. Above the wall's edge at x = 1.2 its underside is at 2.68,
        // just over the eaves at 2.6, so the wall doesn't poke through.
        model->Paint(paint).Mirrored(0, [&] {
            model->Extrude({{0, kEaves + 1.25f},
                            {0, kEaves + 1.0f},
                            {kHalf + 0.3f, kEaves - 0.15f},
                            {kHalf + 0.3f, kEaves + 0.1f}},
                           kFront - 0.3f, 1.6f);
        });
    }
    near.Paint(paint);
    // The panels stand 0.02 before the wall, as faces in one plane would flicker. The inner boards
    // end at 0.44 from the middle, which leaves room for the door, whose half width is 0.4.
    for (float x : {-0.95f, -0.55f, 0.55f, 0.95f}) near.Panel({x, kEaves / 2, kFront - 0.02f}, {0.22f, kEaves});
    near.Mirrored(0, [&] {
        for (float z : {-0.7f, -0.2f, 0.3f, 0.8f})
            near.Push({kHalf + 0.02f, kEaves / 2, z}, Euler(0, -90, 0)).Panel({}, {0.22f, kEaves}).Pop();
    });
    near.Paint(paint.Shaded(0.7f)).Panel({0, 0.95f, kFront - 0.03f}, {0.8f, 1.9f});
    near.Paint(kSunny).Disc({0, kEaves + 0.35f, kFront - 0.03f}, -kForward, 0.22f, 6);
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 2, .solidRadius = 1.3f, .levelsGround = true};
}

/// A striped parasol with a towel spread in its shade.
PropKind Parasol(Color stripes) {
    constexpr int kGores = 8;
    constexpr Vec3 kTip{0, 2.55f, 0};
    constexpr float kRimMetres = 1.5f, kRimHeight = 1.95f;
    MeshBuilder model;
    model.Paint(kWhite).Cylinder(kUp * -0.4f, kTip, 0.05f, 3, Cap::None);
    // Corner number 8 comes round to corner 0, so the last gore closes the circle without a
    // special case. Corner 1 is at 45 degrees, about (1.06, 1.95, 1.06).
    const auto rim = [&](int gore) {
        const float angle = 2 * kPi * float(gore) / kGores;
        return Vec3{kRimMetres * std::cos(angle), kRimHeight, kRimMetres * std::sin(angle)};
    };
    // The number of gores must stay even, or two of the same colour would meet where the circle
    // closes.
    for (int gore = 0; gore < kGores; ++gore)
        model.Paint(gore % 2 ? kWhite : stripes).Triangle(kTip, rim(gore + 1), rim(gore));
    model.Push({0.9f, 0.03f, 0.1f}, Euler(0, 15, 0));
    // The bands are centred at -0.68, -0.23, 0.22 and 0.67. Their spacing equals their depth of
    // 0.45, so they touch without overlapping.
    for (int band = 0; band < 4; ++band)
        model.Paint(band % 2 ? kWhite : stripes.Shaded(0.85f))
            .Box({0, 0, -0.68f + 0.45f * float(band)}, {0.9f, 0.04f, 0.45f});
    return {.mesh = model.Pop().Build(), .radius = 1.6f};
}

/// A towel spread on the sand, in bands of the beach's colours.
PropKind Towel() {
    constexpr Color kBands[] = {kCoral, kWhite, kTeal, kWhite, kSunny};
    constexpr Vec2 kSize{0.95f, 1.9f};
    MeshBuilder model;
    // The band follows from the number of colours, here 1.9 / 5 = 0.38. Another colour makes the
    // bands narrower and leaves the towel's size alone.
    const float band = kSize.y / float(std::size(kBands));
    for (size_t i = 0; i < std::size(kBands); ++i) {
        const float z = -kSize.y / 2 + band * float(i);
        // Lies 0.03 above the ground, so that the sand doesn't flicker through.
        model.Paint(kBands[i]).Quad({-kSize.x / 2, 0.03f, z}, {-kSize.x / 2, 0.03f, z + band},
                                    {kSize.x / 2, 0.03f, z + band}, {kSize.x / 2, 0.03f, z});
    }
    return {.mesh = model.Build(), .radius = 1};
}

PropKind Surfboards() {
    MeshBuilder model;
    // The third number is an index into kColors, kept as a float and cast back below. It must be a
    // whole number from 0 to 2 unless colours are added.
    constexpr Vec3 kBoards[] = {{-0.55f, 10, 0}, {0, -4, 1}, {0.55f, -12, 2}};  // x, lean, colour
    constexpr Color kColors[] = {kCoral, kTeal, kSunny};
    for (const Vec3& board : kBoards) {
        // The turn is about a point at ground level, so the boards lean from their feet and their
        // tops fan out.
        model.Push({board.x, 0, 0}, Euler(0, 0, board.y)).Paint(kColors[size_t(board.z)]);
        model.Ellipsoid(kUp * 0.95f, {0.26f, 1.2f, 0.05f}, 6)
            .Paint(kWhite)
            .Box({0, 1, -0.05f}, {0.05f, 1.9f, 0.02f})
            .Pop();
    }
    return {.mesh = model.Build(), .radius = 1};
}

/// A hull that is `length` metres long, its keel at the origin, with a band of paint below its gunwale.
void AddHull(MeshBuilder& model, float length, float beam, float depth, Color band) {
    const float half = length / 2;
    // Seen from above: a straight stern at -x, the widest place at 0.3 of the way from the middle
    // to the bow, and a point at +x. For a sailboat of 4.6 by 1.5 that is a stern at -2.3, a half
    // width of 0.8 at x = 0.69 and a bow at 2.3.
    const std::vector<Vec2> plan{{-half, -beam / 2},
                                 {-half, beam / 2},
                                 {half * 0.3f, beam / 2 + 0.05f},
                                 {half, 0},
                                 {half * 0.3f, -beam / 2 - 0.05f}};
    // Turned so that the outline lies flat and the slab rises from the keel.
    model.Push({}, Euler(-90, 0, 0)).Paint(kWhite).Extrude(plan, -depth, 0.1f);
    // The band has the hull's outline, 3% larger, so that it stands out a little from the side and
    // isn't lost in the same plane.
    std::vector<Vec2> wider;
    wider.reserve(plan.size());
    for (const Vec2& corner : plan) wider.push_back(corner * 1.03f);
    model.Paint(band).Extrude(wider, -depth * 0.35f, -depth * 0.15f).Pop();
}

/// It rocks on the swell and drifts to and fro.
MovingObject& Rock(Node& node, const MeshPtr& mesh, float drift) {
    // `drift` sets only the sideways range: 3 gives 3 m along x and 1 m along z, while the rise
    // and fall stays at 0.1. The axes have different speeds, so the boat doesn't swing to and fro
    // on one straight line.
    MovingObject& bob = AddDrifter(node, mesh);
    bob.moveSpeed = {0.3f, 2, 0.2f};
    bob.moveAmplitude = {drift, 0.1f, drift / 3};
    bob.rotateSpeed = {1.6f, 0, 2.1f};
    bob.rotateAmplitude = {6, 0, 4};
    return bob;
}

PropKind Sailboat() {
    MeshBuilder model;
    AddHull(model, 4.6f, 1.5f, 0.9f, kNavy);
    model.Paint(kDriftwood).Cylinder(kUp * 0.1f, {0.3f, 6, 0}, 0.07f, 3, Cap::None);
    model.Beam({0.3f, 1.2f, 0}, {-1.9f, 1.2f, 0}, Vec2{0.08f});
    model.Paint(kWhite).Triangle({0.25f, 1.3f, 0}, {0.28f, 5.8f, 0}, {-1.85f, 1.3f, 0});
    model.Paint(kCoral).Triangle({0.4f, 5.5f, 0}, {2.2f, 0.9f, 0}, {0.4f, 1.1f, 0});
    // There is no fixed mesh here, since Rock puts one on a node that moves. The function holds
    // mesh and material, and all sailboats share them.
    return {.radius = 2.4f,
            .floats = true,
            .furnish = [mesh = model.Build(), material = MakeMaterial({.twoSided = true})](Node& node) {
                // The sails are single triangles that must show from both sides. Rock has already
                // made the renderer by then, so its material is replaced afterwards.
                Rock(node, mesh, 3).GetNode().Require<MeshRenderer>().material = material;
            }};
}

PropKind Rowboat() {
    MeshBuilder model;
    AddHull(model, 3, 1.2f, 0.7f, kTeal);
    model.Paint(kDriftwood).Box({-0.2f, 0.55f, 0}, {0.3f, 0.06f, 1.15f}).Box({0.6f, 0.55f, 0}, {0.3f, 0.06f, 1.15f});
    // A boat's length runs along x, so mirroring along z gives it an oar on either side.
    model.Mirrored(2, [&] { model.Beam({-0.2f, 0.7f, 0.55f}, {-0.9f, 0.1f, 1.5f}, Vec2{0.06f}); });
    return {.radius = 1.6f, .floats = true, .furnish = [mesh = model.Build()](Node& node) { Rock(node, mesh, 0.6f); }};
}

/// A windbreak of striped canvas, as long as the barriers of a bend are apart, so that they join up.
PropKind Windbreak() {
    constexpr Color kStripes[] = {kCoral, kWhite, kTeal, kWhite};
    MeshBuilder model;
    // Only the left end has a post. The canvas runs from -1.6 to 1.6, and where pieces stand in a
    // row, the next one's post closes this one's right end.
    model.Paint(kDriftwood).Cylinder({-1.6f, -0.3f, 0}, {-1.6f, 1.25f, 0}, 0.06f, 3, Cap::None);
    // Four panels of 0.8 m make up 3.2 m. The stripes start with coral and end with white, so the
    // pattern also goes on across a joint.
    for (size_t stripe = 0; stripe < std::size(kStripes); ++stripe)
        model.Paint(kStripes[stripe]).Panel({-1.2f + 0.8f * float(stripe), 0.6f, 0}, {0.8f, 1});
    return {.mesh = model.Build(), .material = MakeMaterial({.lit = false, .twoSided = true}), .radius = 0.8f};
}

PropKind LifeguardTower() {
    MeshBuilder model;
    // The two mirrors, along x and along z, turn one leg into four. Each leans inwards from 1.1 at
    // the foot to 0.8 under the platform, and starts 0.4 below the ground.
    model.Paint(kWhite).Mirrored(0, [&] {
        model.Mirrored(2, [&] { model.Cylinder({1.1f, -0.4f, 1.1f}, {0.8f, 3, 0.8f}, 0.1f, 3, Cap::None); });
    });
    model.Beam({0, 0.3f, -1.6f}, {0, 3, -0.8f}, Vec2{0.5f, 0.08f});
    model.Paint(kDriftwood).Box(kUp * 3.0f, {2.2f, 0.2f, 2.2f});
    // The parts are stacked without gaps: the platform ends at 3.1, the cabin at 4.7 and the roof
    // at 5.0, where the flagpole begins. A new height for one moves all those above it.
    model.Paint(kLighthouseRed).Box(kUp * 3.9f, {1.8f, 1.6f, 1.8f}).Paint(kWhite).Box(kUp * 4.85f, {2.3f, 0.3f, 2.3f});
    model.Paint(Color::Hex(0x9FD8E8)).Panel({0, 4.1f, -0.92f}, {1.3f, 0.7f});
    model.Paint(kDriftwood)
        .Cylinder(kUp * 5.0f, kUp * 6.6f, 0.04f, 3)
        .Paint(kSunny)
        .Triangle({0, 6.6f, 0}, {0.8f, 6.35f, 0}, {0, 6.1f, 0});
    return {.mesh = model.Build(), .radius = 1.8f, .solidRadius = 1.1f, .levelsGround = true};
}

PropKind Sandcastle() {
    MeshBuilder model;
    model.Paint(kSandcastle).Speckle(0.05f).Box(kUp * 0.2f, {1.6f, 0.7f, 1.3f});
    // The cones are 0.04 wider than the towers below them, which gives each roof a small eave.
    for (const Vec2& tower : {Vec2{-0.7f, -0.55f}, {0.7f, -0.55f}, {-0.7f, 0.55f}, {0.7f, 0.55f}})
        model.Cylinder({tower.x, -0.1f, tower.y}, {tower.x, 0.95f, tower.y}, 0.3f, 5)
            .Cone({tower.x, 0.95f, tower.y}, {tower.x, 1.3f, tower.y}, 0.34f, 5);
    // The speckle ends here, so that the flag and its pole stay plain.
    model.Cylinder(kUp * 0.5f, kUp * 1.35f, 0.42f, 6).Speckle(0);
    model.Paint(kWhite)
        .Cylinder(kUp * 1.3f, kUp * 2.0f, 0.02f, 3)
        .Paint(kCoral)
        .Triangle(kUp * 2.0f, {0.4f, 1.85f, 0}, kUp * 1.7f);
    return {.mesh = model.Build(), .radius = 1.1f};
}

/// A tower in red and white bands on a rock, with a keeper's cottage and a lamp whose beams sweep round.
PropKind Lighthouse() {
    constexpr int kBands = 7, kSides = 10;
    constexpr float kFootMetres = 1, kGalleryMetres = 15, kFootRadius = 2.7f, kTopRadius = 1.7f;
    // A generator of its own, so the rock's shape doesn't depend on which props were made before
    // it.
    Random random;
    MeshBuilder model;
    model.Paint(kRock).Speckle(0.07f).Lump(kUp * -0.6f, {6, 2.2f, 5}, 0.15f, random).Speckle(0);
    // Seven bands share the 14 m between foot and gallery, 2 m each. A band's upper height and
    // radius come from the same formula as the next one's lower ones, so the rings coincide. The
    // odd number puts red at both ends.
    for (int band = 0; band < kBands; ++band) {
        const auto at = [&](int step) { return float(step) / kBands; };
        model.Paint(band % 2 ? kWhite : kLighthouseRed)
            .Taper(kUp * Lerp(kFootMetres, kGalleryMetres, at(band)),
                   kUp * Lerp(kFootMetres, kGalleryMetres, at(band + 1)), Lerp(kFootRadius, kTopRadius, at(band)),
                   Lerp(kFootRadius, kTopRadius, at(band + 1)), kSides, band == 0 ? Cap::None : Cap::Flat);
    }
    // From here on everything is measured from the gallery: the lantern stands between 15.35 and
    // 17.1, the roof ends at 18.6 and the ball sits on top. The lamp below, at 16.2, is meant to
    // be within the lantern, so move them together.
    model.Paint(kNavy).Cylinder(kUp * kGalleryMetres, kUp * (kGalleryMetres + 0.35f), 2.4f, kSides);
    model.Torus(kUp * (kGalleryMetres + 1.0f), kUp, 2.3f, 0.06f, kSides, 3);
    model.Paint(Color::Hex(0xFFF1A8)).Cylinder(kUp * (kGalleryMetres + 0.35f), kUp * (kGalleryMetres + 2.1f), 1.2f, 8);
    model.Paint(kLighthouseRed).Cone(kUp * (kGalleryMetres + 2.1f), kUp * (kGalleryMetres + 3.6f), 1.55f, 8);
    model.Paint(kNavy).Sphere(kUp * (kGalleryMetres + 3.7f), 0.25f, 5);
    model.Paint(kNavy).Panel({0, 2.1f, -kFootRadius + 0.05f}, {1, 2});
    // The keeper's cottage, at the foot of the tower.
    model.Paint(kWhite).Box({3.6f, 1.7f, 0.8f}, {3.4f, 2.4f, 2.8f}).Paint(kLighthouseRed);
    // The roof begins where the walls end, at 2.9, and reaches 0.2 beyond them on all four sides:
    // 1.7 to 5.5 against 1.9 to 5.3 along x, and -0.8 to 2.4 against -0.6 to 2.2 along z.
    model.Extrude({{1.7f, 2.9f}, {3.6f, 4.3f}, {5.5f, 2.9f}}, -0.8f, 2.4f);
    model.Paint(kNavy)
        .Panel({3.6f, 1.5f, -0.62f}, {0.8f, 1.6f})
        .Paint(Color::Hex(0x9FD8E8))
        .Panel({4.8f, 1.9f, -0.62f}, Vec2{0.7f});
    // The beams are a mesh apart, because they turn and are transparent while the tower is
    // neither. Each cone has its wide end 18 m out and its point at 0.8, inside the lantern's
    // radius of 1.2, so the light seems to come out of the glass.
    MeshBuilder beams;
    beams.Paint(Color::Hex(0xFFF4B0).WithAlpha(0.22f)).Mirrored(0, [&] {
        beams.Cone({18, 0, 0}, {0.8f, 0, 0}, 2.2f, 6);
    });
    return {.mesh = model.Build(),
            .radius = 6,
            .solidRadius = 3,
            .levelsGround = true,
            .furnish = [mesh = beams.Build(),
                        glow = MakeMaterial({.surface = Surface::Transparent, .lit = false})](Node& node) {
                Node& lamp = node.AddChild("Lamp", kUp * (kGalleryMetres + 1.2f));
                MeshRenderer& look = lamp.Add<MeshRenderer>(mesh, glow);
                // Light must not darken the ground below it, as the cones would do if they cast
                // shadows like other meshes.
                look.castsShadow = false;
                lamp.Add<Spinner>().speed = kUp * 45.0f;
            }};
}

}  // namespace

void AddSeasideProps(Place& place) {
    // Adds to the table and keeps what is there. A name that the place has already given to a prop
    // of its own stays with that prop.
    place.props.insert({
        {"hut", Hut(kCoral)},
        {"hut_teal", Hut(kTeal)},
        {"hut_yellow", Hut(kSunny)},
        {"parasol", Parasol(kCoral)},
        {"parasol_teal", Parasol(kTeal)},
        {"towel", Towel()},
        {"surfboards", Surfboards()},
        {"sailboat", Sailboat()},
        {"rowboat", Rowboat()},
        {"barrier", Windbreak()},
        {"lifeguard_tower", LifeguardTower()},
        {"sandcastle", Sandcastle()},
        {"lighthouse", Lighthouse()},
    });
}

}  // namespace fw::content
