/*
 * Builds the harbour place. The functions at the top model boats, gulls and things on the quay,
 * and Harbour files them under names next to the buildings and cargo that AddQuaysideProps brings;
 * Waterfront scatters by those same names, so they must match. The hulls come from AddHull, with
 * the water at height 0. Apart from the freighter, the boats set no mesh of their own: a furnish
 * callback passes it to Moor, which hangs it on a drifter that rocks.
 */
#include "content/places/harbour_props.h"
#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kHull = Color::Hex(0x23355C), kPaintwork = Color::Hex(0xF4F1E8), kRust = Color::Hex(0xC2452D);
constexpr Color kDeckWood = Color::Hex(0xB38A5E), kGlass = Color::Hex(0x2C4A6B), kTar = Color::Hex(0x2F3640);

/// A hull seen from above, `length` along x with its bow at +x, from `freeboard` above the water to `draught` below.
void AddHull(MeshBuilder& model, float length, float beam, float freeboard, float draught, Color paint,
             Color band = kPaintwork) {
    const float half = length / 2, side = beam / 2;
    // Five corners, going round from the stern, which is 0.8 of the full beam; the widest point
    // lies at 0.35 of the half length. For the freighter, 38 by 9, the stern is 3.6 to each side
    // and the hull is widest at x = 6.65.
    const std::vector<Vec2> outline{
        {-half, -side * 0.8f}, {-half, side * 0.8f}, {half * 0.35f, side}, {half, 0}, {half * 0.35f, -side}};
    // Turned so that the outline lies on the water and the slab stands up out of it.
    model.Push({}, Euler(90, 0, 0)).Paint(paint).Extrude(outline, -freeboard, draught);
    // After the quarter turn a negative depth points up, so the band runs from 0.18 below the
    // hull's top edge to 0.12 above it. It shares the Push with the hull, which is why the Pop
    // comes only here.
    model.Paint(band).Extrude(outline, -freeboard - 0.12f, -freeboard + 0.18f).Pop();
}

/// It rocks on the swell, out of step with its neighbours.
MovingObject& Moor(Node& node, const MeshPtr& mesh, float roll) {
    MovingObject& bob = AddDrifter(node, mesh);
    // The speeds differ from axis to axis, so that the motions do not repeat together. The turn
    // about y stays 0 and the boat keeps its heading. A roll of 3 gives 3 about the boat's length
    // and 1.8 across it.
    bob.moveSpeed = bob.rotateSpeed = Vec3{1.3f, 1.6f, 1.9f};
    bob.moveAmplitude = kUp * 0.07f;
    bob.rotateAmplitude = {roll, 0, roll * 0.6f};
    return bob;
}

PropKind FishingBoat(Color paint) {
    MeshBuilder model;
    AddHull(model, 8, 2.8f, 1, 0.6f, paint);
    model.Paint(kDeckWood).Box({0, 0.75f, 0}, {6.6f, 0.1f, 2.2f});
    model.Paint(kPaintwork).Box({-1.6f, 1.7f, 0}, {2, 1.9f, 1.8f}).Paint(kGlass);
    // A panel faces -z, so the one at the front of the wheelhouse is turned by -90 to face the
    // bow; both stand 0.02 off the walls, which are at z = -0.9 and x = -0.6.
    model.Panel({-1.6f, 2.1f, -0.92f}, {1.5f, 0.6f}).Push({-0.58f, 2.1f, 0}, Euler(0, -90, 0)).Panel({}, {1.4f, 0.6f});
    model.Pop().Paint(kRust).Box({-1.6f, 2.75f, 0}, {2.3f, 0.2f, 2.1f});
    model.Paint(kTar)
        .Cylinder({1.5f, 0.8f, 0}, {1.5f, 5.2f, 0}, 0.08f, 4)
        .Beam({1.5f, 4.6f, 0}, {3.7f, 1.3f, 0}, Vec2{0.05f});
    model.Paint(Color::Hex(0xE8B730)).Sphere({2.6f, 1, 1.2f}, 0.25f, 4).Sphere({0.8f, 1, -1.25f}, 0.25f, 4);
    // No mesh is set, since a fixed hull would show beside the rocking one. The mesh is built once
    // here and the callback keeps it.
    return {.radius = 4.2f, .floats = true, .furnish = [mesh = model.Build()](Node& node) { Moor(node, mesh, 3); }};
}

PropKind Sailboat() {
    MeshBuilder model;
    AddHull(model, 6.5f, 2.2f, 0.7f, 0.5f, kPaintwork);
    model.Paint(Color::Hex(0x2A6FC9)).Push({}, Euler(90, 0, 0));
    // These corners are AddHull's for 6.5 by 2.2, set out a little so that the stripe shows: 1.12
    // to each side against 1.1. They do not follow the hull's size and must be changed with it.
    // The stripe lies 0.15 to 0.3 above the water.
    model.Extrude({{-3.25f, -0.9f}, {-3.25f, 0.9f}, {1.1f, 1.12f}, {3.26f, 0}, {1.1f, -1.12f}}, -0.3f, -0.15f).Pop();
    model.Paint(kDeckWood).Box({-1.2f, 0.9f, 0}, {1.8f, 0.45f, 1.3f});
    model.Paint(kTar)
        .Cylinder({0.5f, 0.6f, 0}, {0.5f, 8.4f, 0}, 0.07f, 4)
        .Beam({0.5f, 1.7f, 0}, {-2.6f, 1.8f, 0}, Vec2{0.09f});
    model.Paint(kPaintwork).Triangle({0.45f, 1.9f, 0}, {0.45f, 8.1f, 0}, {-2.4f, 1.9f, 0});
    return {.radius = 3.4f,
            .floats = true,
            .furnish = [mesh = model.Build(), sail = MakeMaterial({.twoSided = true})](Node& node) {
                // The sail is a single triangle, seen from both sides. The hull is in the same
                // mesh and gets the same two-sided material.
                Moor(node, mesh, 4).GetNode().Require<MeshRenderer>().material = sail;
            }};
}

PropKind Dinghy() {
    MeshBuilder model;
    AddHull(model, 3.4f, 1.4f, 0.35f, 0.25f, kWhite);
    model.Paint(kDeckWood).Box({0, 0.2f, 0}, {0.4f, 0.08f, 1.2f}).Box({-1.1f, 0.2f, 0}, {0.4f, 0.08f, 1});
    return {.radius = 1.8f, .floats = true, .furnish = [mesh = model.Build()](Node& node) { Moor(node, mesh, 6); }};
}

/// A cargo ship alongside, loaded with containers, its bridge at the stern (-x).
PropKind Freighter() {
    constexpr Color kCargo[] = {Color::Hex(0x2A6FC9), Color::Hex(0xC8393B), Color::Hex(0x3E9C5B),
                                Color::Hex(0xE8B730), Color::Hex(0x2E9FA6), Color::Hex(0xE9EEF2)};
    MeshBuilder near, far;
    for (MeshBuilder* model : {&near, &far}) AddHull(*model, 38, 9, 3.2f, 2, kHull);
    near.Paint(Color::Hex(0x8E9AA8)).Box({0, 3, 0}, {32, 0.2f, 8});
    near.Paint(kPaintwork).Box({-14.5f, 6.4f, 0}, {5, 6.8f, 8}).Box({-14.5f, 10, 0}, {6.5f, 0.4f, 9.5f});
    near.Paint(kGlass).Panel({-14.5f, 9.2f, -4.03f}, {4.4f, 0.9f});
    near.Push({-11.97f, 9.2f, 0}, Euler(0, -90, 0)).Panel({}, {7, 0.9f}).Pop();
    near.Paint(kRust)
        .Taper({-16, 10, 0}, {-16.2f, 14, 0}, 1.3f, 1.1f, 6)
        .Paint(kTar)
        .Cylinder({-16.2f, 13.2f, 0}, {-16.2f, 14.05f, 0}, 1.12f, 6);
    far.Paint(kPaintwork).Box({-14.5f, 6.4f, 0}, {5, 6.8f, 8});
    // Bay and row make a chequerboard: where their sum is even two containers are stacked,
    // otherwise one, which makes 18 in 12 stacks.
    for (int bay = 0; bay < 4; ++bay)
        for (int row = 0; row < 3; ++row)
            for (int tier = 0; tier < 2 - (row + bay) % 2; ++tier) {
                const Vec3 center{-7.5f + 6.6f * float(bay), 4.4f + 2.6f * float(tier), 2.5f * float(row - 1)};
                // Steps of 7, 3 and 5 are not multiples of the six colours, so neighbours along,
                // across and above differ. Bay 1, row 2, tier 0 gives 13 % 6 = 1.
                const Color paint = kCargo[size_t(bay * 7 + row * 3 + tier * 5) % std::size(kCargo)];
                near.Paint(paint).Box(center, {6.2f, 2.6f, 2.4f});
                // From afar each stack is one box, two tiers high (3.1 to 8.3), whatever its
                // count, painted like its lowest container.
                if (tier == 0) far.Paint(paint).Box(center + kUp * 1.3f, {6.2f, 5.2f, 2.4f});
                near.Paint(paint.Shaded(0.7f)).Panel(center - Vec3{0, 0, 1.22f}, {0.2f, 2.4f});
            }
    // Unlike the other boats it keeps a fixed mesh and does not rock.
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 17, .floats = true};
}

/// A three-master under black sails, her guns run out towards the camera.
PropKind PirateShip() {
    constexpr Color kOak = Color::Hex(0x4A3128), kSailcloth = Color::Hex(0x2A2A33), kGold = Color::Hex(0xE8B730);
    MeshBuilder model;
    AddHull(model, 26, 7, 3, 1.5f, kOak, kGold);
    model.Paint(kDeckWood).Box({0, 2.9f, 0}, {22, 0.15f, 5.6f});
    model.Paint(kOak).Box({-10.2f, 4.6f, 0}, {4.6f, 3.4f, 5.8f}).Paint(kGold);
    for (float z : {-1.6f, 0.0f, 1.6f}) model.Push({-12.52f, 4.8f, z}, Euler(0, 90, 0)).Panel({}, {0.9f, 0.9f}).Pop();
    model.Paint(kTar);
    for (float x : {-5.0f, -1.5f, 2.0f, 5.5f}) model.Cylinder({x, 2.3f, -2.8f}, {x, 2.3f, -4.3f}, 0.25f, 5);
    model.Beam({11.5f, 3, 0}, {17, 5.2f, 0}, Vec2{0.3f});
    constexpr Vec3 kMasts[] = {{-4.5f, 15, 4.2f}, {1.5f, 18, 5.2f}, {7.5f, 14, 3.8f}};  // x, height, yard's half
    for (const Vec3& mast : kMasts) {
        model.Paint(kOak).Cylinder({mast.x, 2.9f, 0}, {mast.x, mast.y, 0}, 0.22f, 4);
        for (float share : {0.45f, 0.8f}) {
            const float height = Lerp(3.5f, mast.y, share), half = mast.z * (1.15f - 0.35f * share);
            // The yard is a beam only 0.4 long, through the mast; its width comes from the
            // cross-section.
            model.Paint(kOak).Beam({mast.x, height + 2.6f, 0.2f}, {mast.x, height + 2.6f, -0.2f},
                                   Vec2{2 * half, 0.16f});
            model.Paint(kSailcloth)
                .Quad({mast.x - half, height, -0.35f}, {mast.x - half, height + 2.5f, -0.3f},
                      {mast.x + half, height + 2.5f, -0.3f}, {mast.x + half, height, -0.35f});
        }
    }
    // The middle of the lower sail on the middle mast, worked out by hand: 3.5 + 6.525 + half the
    // sail's 2.5 = 11.275, and 0.07 in front of the sail's foot at z = -0.35. A change to kMasts
    // or to the sails must be made here too.
    const Vec3 skull{1.5f, 3.5f + 0.45f * 14.5f + 1.25f, -0.42f};
    model.Paint(kPaintwork).Disc(skull, -kForward, 0.9f, 7).Box(skull - Vec3{0, 1.1f, 0}, {1.2f, 0.25f, 0.05f});
    model.Paint(kSailcloth).Mirrored(0, [&] { model.Disc(skull + Vec3{0.32f, 0.1f, -0.03f}, -kForward, 0.22f, 5); });
    model.Paint(kSailcloth).Triangle({1.5f, 18, 0}, {1.5f, 17.1f, 0}, {3.3f, 17.6f, 0});
    return {.radius = 13,
            .floats = true,
            .furnish = [mesh = model.Build(), cloth = MakeMaterial({.twoSided = true})](Node& node) {
                Moor(node, mesh, 1.5f).GetNode().Require<MeshRenderer>().material = cloth;
            }};
}

/// Three gulls that wheel about the prop's place.
PropKind Gulls() {
    MeshBuilder flock;
    for (const Vec3& bird : {Vec3{0, 0, 4}, {140, 0.8f, 5.5f}, {250, -0.5f, 3.5f}}) {  // turn, height, radius
        // First the turn about the flock's centre, then the step out by the radius, so each bird
        // sits on its own circle; the second gull is 140 degrees round, 0.8 up and 5.5 out. The
        // -18 banks it.
        flock.Push(kUp * bird.y, Euler(0, bird.x, 0)).Push(kRight * -bird.z, Euler(0, 0, -18));
        flock.Paint(kWhite).Cone(kForward * 0.35f, kForward * -0.6f, 0.16f, 4).Mirrored(0, [&] {
            flock.Paint(kWhite).Quad({0, 0, -0.2f}, {0, 0, 0.25f}, {0.7f, 0.25f, 0.2f}, {0.7f, 0.25f, -0.15f});
            flock.Paint(Color::Hex(0x8E9AA8))
                .Triangle({0.7f, 0.25f, -0.15f}, {0.7f, 0.25f, 0.2f}, {1.3f, 0.1f, -0.05f});
        });
        flock.Paint(Color::Hex(0xF2B84B)).Cone(kForward * 0.35f, kForward * 0.6f, 0.06f, 3).Pop().Pop();
    }
    return {.furnish = [mesh = flock.Build(), feathers = MakeMaterial({.twoSided = true})](Node& node) {
        // The spinner turns a child node, so the prop's own position and turn stay as they were
        // set.
        Node& circle = node.AddChild("Flock");
        circle.Add<MeshRenderer>(mesh, feathers);
        circle.Add<Spinner>().speed = kUp * -40.0f;
    }};
}

/// A market barrow with a striped awning and the morning's catch.
PropKind FishStall(Color stripe) {
    MeshBuilder model;
    model.Paint(Color::Hex(0x9A6A43)).Box({0, 0.8f, 0}, {2.4f, 0.15f, 1.2f});
    // Nested mirrors over x and z make four legs of one box; the single mirror below makes the two
    // poles at the back.
    model.Mirrored(0, [&] { model.Mirrored(2, [&] { model.Box({1.1f, 0.3f, 0.5f}, {0.1f, 1.6f, 0.1f}); }); });
    model.Mirrored(0, [&] { model.Box({1.1f, 1.8f, 0.5f}, {0.08f, 1.6f, 0.08f}); });
    for (int band = 0; band < 6; ++band)
        model.Paint(band % 2 ? kWhite : stripe)
            .Box({-1.25f + 0.42f * float(band) + 0.21f, 2.5f, -0.05f}, {0.42f, 0.06f, 1.7f}, Euler(-12, 0, 0));
    model.Paint(Color::Hex(0xC7D3DE)).Speckle(0.15f);
    for (float x : {-0.8f, -0.3f, 0.2f, 0.7f}) model.Ellipsoid({x, 0.95f, -0.1f}, {0.2f, 0.08f, 0.4f}, 4);
    return {.mesh = model.Speckle(0).Build(), .radius = 1.4f};
}

/// A heap of drying net, with its floats.
PropKind Nets() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x3E8A6E)).Speckle(0.1f).Dome(kUp * -0.1f, {1.1f, 0.55f, 0.8f}, 6).Speckle(0);
    model.Paint(Color::Hex(0xE8B730));
    for (const Vec3& cork : {Vec3{-0.5f, 0.35f, -0.5f}, {0.45f, 0.3f, -0.45f}, {0.1f, 0.48f, 0.2f}})
        model.Sphere(cork, 0.16f, 4);
    return {.mesh = model.Build(), .radius = 1.1f};
}

/// Lobster pots, stacked as they came off the boat.
PropKind Pots() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x2B4A78));
    for (const Vec3& pot : {Vec3{-0.45f, 0.25f, 0}, {0.45f, 0.25f, 0.1f}, {0, 0.75f, 0.05f}})
        model.Box(pot, {0.85f, 0.5f, 0.6f});
    model.Paint(Color::Hex(0xC8393B)).Sphere({0.9f, 0.15f, -0.4f}, 0.18f, 4);
    return {.mesh = model.Build(), .radius = 0.9f};
}

/// A few darker setts among the cobbles, flush with the ground.
PropKind Setts() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x8C847A));
    for (const Vec2& sett : {Vec2{0, 0}, {0.55f, 0.1f}, {-0.5f, 0.45f}, {0.1f, -0.6f}}) {
        // Raised by 0.03 so as not to flicker against the ground, and 0.01 lower than the strips
        // of Flush, which therefore cover the setts where they cross.
        const Vec3 at{sett.x, 0.03f, sett.y};
        // The order of the corners decides which way the quad faces; Flush uses the same order for
        // its strips.
        model.Quad(at + Vec3{-0.22f, 0, -0.22f}, at + Vec3{-0.22f, 0, 0.22f}, at + Vec3{0.22f, 0, 0.22f},
                   at + Vec3{0.22f, 0, -0.22f});
    }
    return {.mesh = model.Build(), .radius = 0.9f};
}

/// Flat quads just above the ground, each with its centre, size and turn.
MeshPtr Flush(Color paint, std::initializer_list<Vec4> strips) {
    MeshBuilder model;
    model.Paint(paint);
    for (const Vec4& strip : strips) {
        const Quat turn = Euler(0, strip.w, 0);
        // In a strip x and y are the centre, z the length and w the turn in degrees; the width is
        // 0.22. The third bay line, {-3.5, 0, 3, 90}, has its length turned onto z, so it runs
        // from z = -1.5 to 1.5 and closes the bay at its -x end.
        const Vec3 center{strip.x, 0.04f, strip.y}, along = turn * kRight * strip.z / 2.0f,
                                                    across = turn * kForward * 0.11f;
        model.Quad(center - along - across, center - along + across, center + along + across, center + along - across);
    }
    return model.Build();
}

/// A dockside railway, 14 m of it, sunk into the cobbles.
PropKind QuayRails() {
    return {.mesh = Flush(Color::Hex(0x6E7482), {{0, -0.72f, 14, 0}, {0, 0.72f, 14, 0}}), .radius = 7};
}

/// The painted edges of a loading bay.
PropKind BayLines() {
    return {.mesh = Flush(Color::Hex(0xF2F0E6), {{0, -1.5f, 7, 0}, {0, 1.5f, 7, 0}, {-3.5f, 0, 3, 90}}),
            .radius = 3.6f};
}

/// The old anchor that the town has set up on its quay.
PropKind Anchor() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x8E9AA8)).Taper(kUp * -0.5f, kUp * 0.5f, 1.1f, 0.9f, 6);
    model.Paint(kTar).Cylinder(kUp * 0.4f, kUp * 4.2f, 0.14f, 5).Torus(kUp * 4.5f, kForward, 0.3f, 0.07f, 8, 3);
    // The arc runs through the lower side from 200 to 340 degrees and ends at x = ±1.22, height
    // 1.56, where the cones of the flukes begin.
    model.Tube(ArcPath(kUp * 2.0f, 1.3f, 200, 340, 6), 0.14f, 5).Box(kUp * 3.8f, {1.8f, 0.2f, 0.2f});
    model.Mirrored(0, [&] { model.Cone({1.2f, 1.6f, 0}, {1.5f, 2.3f, 0}, 0.22f, 4); });
    return {.mesh = model.Build(), .radius = 1.6f, .solidRadius = 0.9f, .levelsGround = true};
}

std::vector<Scatter> Waterfront() {
    const std::vector<Color> weathered{kWhite, {0.9f, 0.9f, 0.92f}, {1.1f, 1.02f, 0.92f}};
    // The single container is modelled in white and gets its colour from these tints, as the
    // dinghy does from `hulls`.
    const std::vector<Color> cargo{Color::Hex(0x2A6FC9), Color::Hex(0xC8393B), Color::Hex(0x3E9C5B),
                                   Color::Hex(0xE8B730), Color::Hex(0x2E9FA6)};
    const std::vector<Color> hulls{kWhite, Color::Hex(0xF2B84B), Color::Hex(0x6FA8DC), Color::Hex(0xE9745B)};
    // The tall terrace, the sailboat and the dinghy start at Medium graphics, so lower presets go
    // without them.
    return {
        {.prop = "crane", .density = 0.5f, .distance = {14, 60}, .scale = {0.9f, 1.1f}},
        {.prop = "warehouse", .density = 1.1f, .distance = {12, 55}, .tints = weathered, .squared = true},
        {.prop = "terrace", .density = 1.8f, .distance = {9, 50}, .tints = weathered, .squared = true},
        {.prop = "terrace_tall",
         .density = 1.6f,
         .distance = {12, 60},
         .tints = weathered,
         .squared = true,
         .lowestPreset = GraphicsPreset::Medium},
        {.prop = "containers", .density = 1, .distance = {9, 45}, .squared = true},
        {.prop = "containers_b", .density = 0.8f, .distance = {9, 45}, .squared = true},
        {.prop = "freighter", .density = 0.12f, .distance = {20, 90}, .squared = true},
        {.prop = "fishing_boat", .density = 0.8f, .distance = {4, 60}, .tints = weathered, .drawDistance = 110},
        {.prop = "sailboat",
         .density = 1,
         .distance = {4, 60},
         .drawDistance = 110,
         .lowestPreset = GraphicsPreset::Medium},
        {.prop = "dinghy",
         .density = 1.5f,
         .distance = {2, 30},
         .tints = hulls,
         .drawDistance = 70,
         .lowestPreset = GraphicsPreset::Medium},
        {.prop = "container", .density = 3, .distance = {5, 30}, .tints = cargo, .squared = true, .drawDistance = 90},
        {.prop = "lamp", .density = 5, .distance = {2.5f, 6}, .drawDistance = 70},
        {.prop = "crates", .density = 9, .distance = {1.5f, 14}, .tints = weathered, .drawDistance = 55},
        {.prop = "barrels", .density = 5, .distance = {1.5f, 14}, .drawDistance = 55},
        {.prop = "bollard", .density = 12, .distance = {1.2f, 10}, .drawDistance = 40},
        {.prop = "quay_rails", .density = 2.5f, .distance = {2, 30}, .squared = true, .drawDistance = 60},
        {.prop = "bay_lines", .density = 3, .distance = {2, 25}, .squared = true, .drawDistance = 50},
        {.prop = "nets", .density = 4, .distance = {1.5f, 12}, .tints = weathered, .drawDistance = 50},
        {.prop = "pots", .density = 4, .distance = {1.5f, 12}, .drawDistance = 50},
        {.prop = "setts", .density = 30, .distance = {0.8f, 12}, .clumping = 0.5f, .drawDistance = 35},
        {.prop = "tuft", .density = 15, .distance = {0.8f, 10}, .clumping = 0.6f, .drawDistance = 32},
    };
}

}  // namespace

Place Harbour() {
    using enum TerrainTextureData::TerrainTexture;
    Place place;
    place.sky = {.zenith = Color::Hex(0x2D7BE0),
                 .horizon = Color::Hex(0xCFE7F0),
                 .cloudCount = 10,
                 .hills = Color::Hex(0x7F9DB5),
                 .hillHeight = 3.5f};
    place.ambient = {.above = {0.64f, 0.69f, 0.8f}, .below = {0.63f, 0.6f, 0.6f}};
    place.fog = {.start = 46, .end = 112};
    place.layers = {{
        {.color = Color::Hex(0xAAA194),
         .patches = Color::Hex(0x9A9288),
         .steep = Color::Hex(0x6F625A),
         .facetVariation = 0.045f},
        {.color = Color::Hex(0x8F8C7A), .steep = Color::Hex(0x7A7466)},
        {.color = Color::Hex(0x5C6677), .facetVariation = 0.012f, .rimLead = 0.45f, .rim = Color::Hex(0xF2F0E6)},
        {.color = Color::Hex(0xB0573F),
         .steep = Color::Hex(0x8A7B6C),
         .facetVariation = 0.03f,
         .rimLead = 0.45f,
         .rim = Color::Hex(0xF2F0E6)},
    }};
    // One surface for each layer above, in the same order; `using enum` lets the names stand
    // alone.
    place.surfaces = {Gras, Sand, Road, Rock};
    // The town is flat; beyond it the quays step down into the sea.
    place.relief = {.hillHeight = 1.2f, .hillSize = 42, .terraceHeight = 3.5f, .farHorizon = -7, .nearHorizon = 2};
    // Quays at height 0 thus stand 2.2 above the water. The drawbridge is built for that height
    // through its own kBankMetres, so change both together.
    place.waterLevel = -2.2f;
    place.water = {.deep = Color::Hex(0x146E7E), .shallow = Color::Hex(0x2FA3A0), .foam = Color::Hex(0xE8F6F4)};
    place.trim = {.kerb = Color::Hex(0xE8B730),
                  .deck = Color::Hex(0xB38A5E),
                  .frame = Color::Hex(0x4A3B32),
                  .stone = Color::Hex(0x8A7B6C)};

    // Assigned as a whole, so it must come before AddQuaysideProps, which inserts into it; the
    // other way round would wipe the quay's props.
    place.props = {
        {"fishing_boat", FishingBoat(kRust)},
        {"blue_boat", FishingBoat(Color::Hex(0x2A6FC9))},
        {"sailboat", Sailboat()},
        {"dinghy", Dinghy()},
        {"freighter", Freighter()},
        {"pirate_ship", PirateShip()},
        {"gulls", Gulls()},
        {"fish_stall", FishStall(Color::Hex(0x2A6FC9))},
        {"red_stall", FishStall(Color::Hex(0xC8393B))},
        {"anchor", Anchor()},
        {"nets", Nets()},
        {"pots", Pots()},
        {"setts", Setts()},
        {"quay_rails", QuayRails()},
        {"bay_lines", BayLines()},
        {"tuft", Tuft(Color::Hex(0x7DA352))},
    };
    // Inserting keeps an entry that is already there, so a name used both there and above would
    // silently keep the one above.
    AddQuaysideProps(place);
    place.scatter = Waterfront();
    return place;
}

}  // namespace fw::content
