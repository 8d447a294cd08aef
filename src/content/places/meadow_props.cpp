/*
 * Builds the farm props and adds them to a place's prop table by name. Parts that stay still go
 * into the prop's mesh; moving ones, such as sails, a cow's head or a whole duck, get their own
 * mesh, which a furnish function hangs on the node with a rotor or a drifter. Animals face along
 * x, while the barn and the windmill have their fronts towards negative z. AddFarmProps() inserts
 * into the table and leaves the caller's own entries there, so it must run after the caller has
 * assigned that table.
 */
#include "content/places/meadow_props.h"

#include "content/places/places.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace fw::content {
namespace {

constexpr Color kTimber = Color::Hex(0x8A5A35), kCream = Color::Hex(0xFBF3E0), kDark = Color::Hex(0x33343C);
constexpr Color kBarnRed = Color::Hex(0xD2473D), kSlate = Color::Hex(0x55617A), kHay = Color::Hex(0xF2CE5B);
constexpr Color kPink = Color::Hex(0xFF8FB1), kYolk = Color::Hex(0xFFD92E);

// There is a post at the left end only. Pieces set 3 apart along x share posts, as each rail ends
// at 1.5 where the next piece's post stands; the last one in a row stays open.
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
    model.Paint(kDark).Box({0.8f, 0.8f, 0}, {0.4f, 0.3f, 0.28f}, Euler(0, 0, -25));
    // One cylinder mirrored in x makes a front and a hind leg. They reach 0.4, well inside the
    // wool that starts near 0.2, so the missing caps stay hidden.
    model.Mirrored(0, [&] { model.Cylinder({0.38f, -0.2f, 0}, {0.38f, 0.4f, 0}, 0.11f, 3, Cap::None); });
    return {.mesh = model.Build()};
}

PropKind Barn() {
    MeshBuilder model;
    model.Paint(kBarnRed).Extrude({{-4, -1}, {-4, 3.6f}, {-2.6f, 5.8f}, {0, 6.8f}, {2.6f, 5.8f}, {4, 3.6f}, {4, -1}},
                                  -4, 4);
    // Half the roof is drawn and then mirrored. Its ridge points lie at x = 0, so the halves meet
    // without a gap, and 4.4 against walls at 4 gives the overhang.
    model.Paint(kSlate).Mirrored(0, [&] {
        model.Extrude({{0, 6.8f}, {0, 7.1f}, {2.8f, 6.05f}, {4.5f, 3.4f}, {4.2f, 3.3f}, {2.6f, 5.8f}}, -4.4f, 4.4f);
    });
    model.Paint(kCream).Box({0, 1.4f, -4}, {3.2f, 3.2f, 0.15f}).Box({0, 4.8f, -4}, {1.1f, 1.1f, 0.15f});
    // Frame and doors are both centred on the wall at z = -4, and thickness decides which is in
    // front: the frame stands out by 0.075, the doors by 0.11. A strip of frame 0.25 wide shows
    // between the doors.
    model.Paint(kBarnRed.Shaded(0.8f)).Mirrored(0, [&] { model.Box({0.75f, 1.35f, -4}, {1.25f, 2.8f, 0.22f}); });
    return {.mesh = model.Build(), .radius = 6, .solidRadius = 4.2f, .levelsGround = true};
}

PropKind Windmill() {
    // The hub is 2.5 out from the axis, beyond the cap's rim at 2.3. Axle and rotor both use it,
    // so they move together.
    constexpr Vec3 kHub{0, 8.6f, -2.5f};
    MeshBuilder tower, sails;
    tower.Paint(kCream).Taper(-kUp, kUp * 8.0f, 3, 1.8f, 8).Paint(kBarnRed).Cone(kUp * 8.0f, kUp * 10.8f, 2.3f, 8);
    tower.Paint(kTimber).Box({0, 0.9f, -2.65f}, {1.1f, 2, 0.5f}).Cylinder(kHub, kUp * kHub.y, 0.25f, 5);
    // Sails are modelled around the origin, not around the hub, because the rotor places the mesh
    // at kHub and turns it about its own centre.
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        sails.Push({}, Euler(0, 0, angle)).Paint(kTimber).Box(kUp * 3.0f, {0.18f, 6, 0.18f});
        sails.Paint(kWhite).Box({0.7f, 3.7f, 0}, {1.25f, 4.4f, 0.06f}).Pop();
    }
    return {.mesh = tower.Build(),
            .radius = 5,
            .solidRadius = 2.8f,
            .levelsGround = true,
            .furnish = [=, mesh = sails.Build()](Node& node) { AddRotor(node, mesh, kHub, kForward * 35.0f); }};
}

PropKind Cow() {
    MeshBuilder body, head;
    body.Box(kUp * 1.1f, {2, 1, 0.9f}).Mirrored(0, [&] { body.Box({0.75f, 0.25f, 0}, {0.25f, 0.9f, 0.8f}); });
    // Patches are 0.94 deep on a body of 0.9, so they stand out by 0.02 on each side and do not
    // flicker against it.
    body.Paint(kDark).Box({-0.45f, 1.32f, 0}, {0.65f, 0.6f, 0.94f}).Box({0.45f, 0.95f, 0}, {0.45f, 0.45f, 0.94f});
    head.Paint(kDark).Box({0.3f, 0, 0}, {0.7f, 0.55f, 0.5f}).Paint(kPink).Box({0.72f, -0.08f, 0}, {0.2f, 0.38f, 0.46f});
    // The head is modelled around the neck joint so that it swings from there. The Neck node holds
    // the resting angle of -15 degrees, and the drifter moves 25 to either side of it, from -40 to
    // 10.
    return {.mesh = body.Build(), .radius = 1.8f, .furnish = [mesh = head.Build()](Node& node) {
                MovingObject& graze = AddDrifter(node.AddChild("Neck", {0.9f, 1.3f, 0}, Euler(0, 0, -15)), mesh);
                graze.rotateSpeed = kForward * 1.5f;
                graze.rotateAmplitude = kForward * 25.0f;
            }};
}

PropKind Duck() {
    MeshBuilder model;
    model.Paint(kYolk).Ellipsoid(kUp * 0.15f, {0.8f, 0.45f, 0.5f}, 6).Sphere({0.5f, 0.8f, 0}, 0.35f, 6);
    model.Paint(kBarnRed).Cone({0.75f, 0.75f, 0}, {1.2f, 0.72f, 0}, 0.16f, 3);
    return {.floats = true, .furnish = [mesh = model.Build()](Node& node) {
                MovingObject& paddle = AddDrifter(node, mesh);
                // Unequal speeds along x and z keep the duck from sliding back and forth on one
                // straight line; the rise of 0.03 is just a bob on the water.
                paddle.moveSpeed = {0.5f, 3, 0.7f};
                paddle.moveAmplitude = {0.8f, 0.03f, 0.6f};
                paddle.rotateSpeed = kUp * 0.8f;
                paddle.rotateAmplitude = kUp * 35.0f;
            }};
}

PropKind Molehill() {
    MeshBuilder heap;
    // The profile ends lower at the centre, 0.6, than at the rim, 0.7, which leaves a hollow for
    // the mole.
    heap.Paint(Color::Hex(0x7D5236)).Speckle(0.08f).Lathe({}, {{1.6f, -0.3f}, {0.7f, 0.7f}, {0, 0.6f}}, 6);
    return {.mesh = heap.Build(), .radius = 1.4f};
}

/// He looks out of his hill, and ducks again.
PropKind Mole() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x4B4A5C)).Lathe({}, {{0.5f, -0.9f}, {0.5f, 0.2f}, {0.35f, 0.55f}}, 6);
    model.Paint(kYolk).Lathe({}, {{0.55f, 0.42f}, {0.34f, 0.54f}, {0.25f, 0.72f}, {0, 0.78f}}, 6);
    model.Paint(kPink).Cone({0, 0.05f, -0.4f}, {0, 0.1f, -0.9f}, 0.17f, 4).Paint(kWhite);
    model.Mirrored(0, [&] { model.Disc({0.18f, 0.28f, -0.5f}, -kForward, 0.09f, 5); });
    // Starts from the plain molehill, so the heap stays still while only the mole is moved by
    // furnish.
    PropKind mole = Molehill();
    mole.furnish = [mesh = model.Build()](Node& node) {
        MovingObject& peek = AddDrifter(node, mesh);
        peek.moveSpeed = kUp * 3.0f;
        // The helmet's top is at 0.78, so it travels between 0.18, hidden in the heap, and 1.38.
        // At the highest point the body's lower end is at -0.3, still below ground.
        peek.moveAmplitude = kUp * 0.6f;
        peek.GetNode().Require<MeshRenderer>().drawDistance = 80;
    };
    return mole;
}

/// A strip of a bulb field, 12 m along x.
PropKind Tulips() {
    constexpr Color kVarieties[] = {Color::Hex(0xF0384E), kYolk, kPink, Color::Hex(0x9B5DE5)};
    constexpr float kHalfLengthMetres = 6, kRowMetres = 1.7f;
    constexpr int kClumps = 8;
    MeshBuilder bed;
    // Centres four rows on the origin: -2.55, -0.85, 0.85 and 2.55. The 1.5 is half of the three
    // gaps, so another variety needs another factor.
    float z = -1.5f * kRowMetres;
    for (Color blooms : kVarieties) {
        bed.Paint(Color::Hex(0x2F9148)).Box({0, -0.1f, z}, {2 * kHalfLengthMetres, 0.9f, 0.9f});
        bed.Paint(blooms).Speckle(0.08f).Sheet(kClumps, 1, [&](float u, float v) {
            // Raises every other point by 0.14, and the opposite ones on the two long edges: at u
            // = 1/8 the sum is 1 for v = 0, raised, and 2 for v = 1, not raised. Rounding keeps a
            // product such as 2.9999 from landing on the wrong side.
            const float ruffle = 0.14f * float(RoundToInt(u * kClumps + v) % 2);
            return Vec3{Lerp(-kHalfLengthMetres, kHalfLengthMetres, u), 0.36f + 0.25f * v + ruffle,
                        z + 1.1f * (v - 0.5f)};
        });
        z += kRowMetres;
    }
    return {.mesh = bed.Build(), .radius = kHalfLengthMetres, .levelsGround = true};
}

PropKind Haystack() {
    MeshBuilder model;
    model.Paint(kHay).Speckle(0.06f).Lathe({}, {{1.5f, -0.5f}, {1.7f, 1}, {1.1f, 2.2f}, {0, 2.9f}}, 6);
    return {.mesh = model.Build(), .radius = 1.8f};
}

PropKind Tractor() {
    MeshBuilder model;
    model.Paint(kBarnRed).Box({0.7f, 1.2f, 0}, {2.2f, 0.9f, 1.1f}).Box({-0.9f, 2.75f, 0}, {1.7f, 0.15f, 1.5f});
    model.Paint(Color::Hex(0xA8E6FF)).Box({-0.9f, 2, 0}, {1.3f, 1.4f, 1.2f});
    model.Paint(kDark).Cylinder({1.3f, 1.6f, 0}, {1.3f, 2.6f, 0}, 0.09f, 4);
    for (Vec2 axle : {Vec2{-0.9f, 0.95f}, {1.3f, 0.55f}}) {  // x, and the wheels' radius
        // The axle's height equals the wheel radius, and the extra 0.05 presses the tyre into the
        // ground: the rear one is centred at 0.95 with radius 1, so it reaches -0.05. One cylinder
        // spans both sides of the tractor.
        model.Paint(kDark).Cylinder({axle, -0.95f}, {axle, 0.95f}, axle.y + 0.05f, 8);
        // Mirrored across z, not x, to put a hub on each side, 0.02 outside the tyre's end.
        model.Paint(kYolk).Mirrored(2, [&] { model.Disc({axle, -0.97f}, -kForward, axle.y / 2, 6); });
    }
    return {.mesh = model.Build(), .radius = 2.5f, .solidRadius = 1.2f, .levelsGround = true};
}

}  // namespace

void AddFarmProps(Place& place) {
    // Only the sheep draws from this, so reordering the other entries leaves its shape alone.
    Random random;
    // The strings are the keys that scatter rules look for. Meadow() relies on haystack and sheep,
    // so renaming either means changing its rules too.
    place.props.insert(
        {{"barrier", {.mesh = MeshBuilder().Paint(kHay).Box(kUp * 0.2f, {1.7f, 0.9f, 0.85f}).Build(), .radius = 0.8f}},
         {"fence", Fence()},
         {"sheep", Sheep(random)},
         {"barn", Barn()},
         {"windmill", Windmill()},
         {"cow", Cow()},
         {"duck", Duck()},
         {"molehill", Molehill()},
         {"mole", Mole()},
         {"tulips", Tulips()},
         {"haystack", Haystack()},
         {"tractor", Tractor()}});
}

}  // namespace fw::content
