// What stands on the quays of the harbour town: its houses and warehouses, the cranes and their cargo.

#include "content/places/harbour_props.h"

#include "content/places/places.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kBrick = Color::Hex(0xB5523B), kSlate = Color::Hex(0x4E5A6E), kRust = Color::Hex(0xC2452D);
constexpr Color kIron = Color::Hex(0x2F3640), kGlass = Color::Hex(0x2C4A6B), kSash = Color::Hex(0xF7F3EA);
constexpr Color kTimber = Color::Hex(0x9A6A43), kLamplight = Color::Hex(0xFFE27A), kStone = Color::Hex(0xD8CDBA);
constexpr Color kCabin = Color::Hex(0xF2E6C8);

/// Cargo is never the orange of ramps and boost pads.
constexpr Color kCargo[] = {Color::Hex(0x2A6FC9), Color::Hex(0xC8393B), Color::Hex(0x3E9C5B),
                            Color::Hex(0xE8B730), Color::Hex(0x2E9FA6), Color::Hex(0xE9EEF2)};

// The shape of a house's top: it picks the outline, the roof and the height of the peak in
// AddHouse.
enum class Gable { Pointed, Stepped, Flat };

/// A window with its white sash, on a wall that faces -z at `front`.
void AddWindow(MeshBuilder& model, Vec3 center, Vec2 size) {
    // Sash and glass lie 0.02 and 0.04 before `center`, so callers must pass a point on the wall
    // itself. The glass is 0.22 smaller each way, leaving 0.11 of sash all round; `size` must be
    // larger than that.
    model.Paint(kSash).Panel(center + kForward * -0.02f, size);
    model.Paint(kGlass).Panel(center + kForward * -0.04f, size - 0.22f);
}

/// One narrow house of a terrace, `width` wide at `x`, six metres deep, its gable to the street at -z. It shows the
/// windows of its upper floors to the yard behind, as scattered houses may be turned.
void AddHouse(MeshBuilder& model, float x, float width, float eaves, Gable gable, Color paint) {
    constexpr float kHalfDepth = 3, kFloorMetres = 2.4f;
    // A pointed gable rises with the width, the others by a fixed 1.5: a house 4 wide with eaves
    // at 7.2 peaks at 7.2 + 0.85 * 2 = 8.9.
    const float half = width / 2, peak = eaves + (gable == Gable::Pointed ? 0.85f * half : 1.5f);
    // The outline runs from the left foot, 0.6 below the ground, up over the gable and down to the
    // right foot. Points must be added in that order or the shape would cross itself, which is why
    // the right-hand steps below are listed downwards.
    std::vector<Vec2> outline{{-half, -0.6f}, {-half, eaves}};
    if (gable == Gable::Pointed) outline.push_back({0, peak});
    if (gable == Gable::Stepped)
        for (const Vec2& step : {Vec2{-0.6f, 0}, {-0.6f, 0.75f}, {-0.25f, 0.75f}, {-0.25f, 1.5f}})
            outline.push_back({step.x * half, eaves + step.y});
    if (gable == Gable::Stepped)
        for (const Vec2& step : {Vec2{0.25f, 1.5f}, {0.25f, 0.75f}, {0.6f, 0.75f}, {0.6f, 0}})
            outline.push_back({step.x * half, eaves + step.y});
    outline.insert(outline.end(), {{half, eaves}, {half, -0.6f}});

    model.Push(kRight * x).Paint(paint).Extrude(outline, -kHalfDepth, kHalfDepth);
    if (gable == Gable::Flat) {
        model.Paint(kSash).Box(kUp * (eaves + 0.15f), {width + 0.2f, 0.3f, 2 * kHalfDepth + 0.2f});
        model.Paint(kSlate).Box(kUp * (eaves + 0.5f), {width - 0.6f, 0.5f, 2 * kHalfDepth - 0.6f});
    } else {
        const float ridge = gable == Gable::Pointed ? peak + 0.15f : peak - 0.2f;
        // A pointed roof reaches 0.3 beyond the walls. A stepped one stays 0.1 inside them, its
        // ridge 0.2 under the peak, so that the steps stand clear of it.
        const float overhang = gable == Gable::Pointed ? 0.3f : -0.1f;
        model.Paint(kSlate).Mirrored(0, [&] {
            model.Beam({-0.05f, ridge, 0}, {half + overhang, eaves - 0.25f, 0}, {2 * kHalfDepth + 2 * overhang, 0.2f});
        });
    }
    model.Paint(kBrick).Box({half * 0.45f, peak + 0.3f, 1}, {0.5f, 1.4f, 0.5f});

    const int across = width > 3.6f ? 2 : 1;
    for (float side : {0.0f, 180.0f}) {
        // Turn first, then step to the wall: inside both pushes z = 0 is the wall and -z faces
        // outwards, for the street and the yard alike. The two pops at the end of the loop match
        // them.
        model.Push({}, Euler(0, side, 0)).Push(kForward * -kHalfDepth);
        // Window centres start at 3.48 and go up by 2.4 while 0.8 is left under the eaves, which
        // covers half a window, 0.65, and a margin. Eaves at 7.2 get rows at 3.48 and 5.88; eaves
        // at 6.6 only the first, as 5.88 + 0.8 is too high.
        for (float floor = kFloorMetres * 1.45f; floor + 0.8f < eaves; floor += kFloorMetres)
            for (int i = 0; i < across; ++i)
                AddWindow(model, {across == 1 ? 0 : half * (i ? 0.48f : -0.48f), floor, 0}, {0.9f, 1.3f});
        if (side == 0) {
            if (gable != Gable::Flat) AddWindow(model, kUp * (eaves + 0.35f * (peak - eaves)), {0.6f, 0.6f});
            model.Paint(paint.Shaded(0.55f)).Panel({-0.25f * half, 0.75f, -0.03f}, {0.9f, 1.9f});
            AddWindow(model, {0.45f * half, 1.1f, 0}, {1.1f, 1.1f});
        }
        model.Pop().Pop();
    }
    model.Pop();
}

/// Houses wall to wall, each from the left: its width, eaves, gable and paint.
PropKind Terrace(std::initializer_list<std::tuple<float, float, Gable, Color>> houses) {
    float length = 0;
    for (const auto& house : houses) length += std::get<0>(house);
    MeshBuilder near, far;
    // The row is centred on its origin. Widths of 4, 3.4, 4.2 and 3.6 make 15.2, so it starts at
    // -7.6 and the houses stand at -5.6, -1.9, 1.9 and 5.8.
    float x = -length / 2;
    for (const auto& [width, eaves, gable, paint] : houses) {
        AddHouse(near, x + width / 2, width, eaves, gable, paint);
        far.Paint(paint).Box({x + width / 2, eaves / 2 - 0.3f, 0}, {width, eaves + 0.6f, 6});
        x += width;
    }
    // The end walls, which a turned terrace shows to the street, have windows too.
    const float lowestEaves = std::min(std::get<1>(*houses.begin()), std::get<1>(*(houses.end() - 1)));
    // The lower eaves of the first and last houses limit the windows at both ends: with 7.2 and 7
    // the rows are at 3.5 and 5.9. The list must not be empty, since those two houses are read
    // from it.
    for (float end : {-1.0f, 1.0f}) {
        near.Push({end * length / 2, 0, 0}, Euler(0, end * -90, 0));
        for (float floor = 3.5f; floor + 0.8f < lowestEaves; floor += 2.4f)
            for (float across : {-1.4f, 1.4f}) AddWindow(near, {across, floor, 0}, {0.9f, 1.3f});
        near.Pop();
    }
    // The far roof is one slab over the whole row, set at the first house's eaves.
    far.Paint(kSlate).Box({0, std::get<1>(*houses.begin()) + 0.4f, 0}, {length, 0.8f, 5.4f});
    return {.mesh = near.Build(),
            .farMesh = far.Build(),
            .radius = length / 2 + 0.5f,
            .solidRadius = 3,
            .levelsGround = true};
}

/// A brick store with a gable on each long side and a hoist over its loading door.
PropKind Warehouse() {
    constexpr float kHalfLength = 8, kHalfDepth = 5, kEaves = 7;
    MeshBuilder near, far;
    // Both meshes get the same shell, so the building keeps its outline in either; doors, windows
    // and the hoist are in the near one alone.
    for (MeshBuilder* model : {&near, &far}) {
        model->Paint(kBrick).Speckle(0.04f).Box({0, kEaves / 2 - 0.4f, 0}, {2 * kHalfLength, kEaves + 0.8f, 10});
        // The cross gable peaks at 10, above the main ridge at 9.1, and runs through the whole
        // depth, so one prism shows on both long sides.
        model->Speckle(0).Extrude({{-3.2f, kEaves}, {0, kEaves + 3}, {3.2f, kEaves}}, -kHalfDepth, kHalfDepth);
        model->Paint(kSlate).Mirrored(2, [&] {
            model->Beam({0, kEaves + 2.1f, -0.1f}, {0, kEaves - 0.2f, kHalfDepth + 0.4f},
                        {2 * kHalfLength + 0.4f, 0.2f});
        });
    }
    for (float side : {0.0f, 180.0f}) {
        near.Push({}, Euler(0, side, 0)).Push(kForward * -kHalfDepth);
        near.Paint(kTimber.Shaded(0.7f)).Panel({0, 1.7f, -0.03f}, {3.4f, 3.6f});
        near.Paint(kSash).Panel({0, 1.7f, -0.05f}, {0.12f, 3.6f}).Panel({0, 5.4f, -0.03f}, {1.8f, 1.8f});
        near.Paint(kTimber.Shaded(0.7f)).Panel({0, 5.4f, -0.05f}, {1.5f, 1.6f});
        for (float x : {-6.0f, -3.8f, 3.8f, 6.0f}) {
            near.Paint(kSash)
                .Panel({x, 4.8f, -0.03f}, {1.2f, 1.8f})
                .Paint(kGlass)
                .Panel({x, 4.7f, -0.05f}, {0.9f, 1.4f});
            near.Paint(kStone).Panel({x, 1.8f, -0.03f}, {1.4f, 0.2f});
        }
        near.Paint(kStone).Panel({0, kEaves - 0.1f, -0.03f}, {2 * kHalfLength, 0.35f}).Pop().Pop();
    }
    // This stands outside the loop above, so the hoist is on the -z side only. Its rope ends at
    // 6.3, the top of the load, whose centre is at 6 and which is 0.6 high.
    near.Paint(kIron).Beam({0, 8, -kHalfDepth}, {0, 8, -kHalfDepth - 1.6f}, Vec2{0.3f});
    near.Cylinder({0, 8, -kHalfDepth - 1.4f}, {0, 6.3f, -kHalfDepth - 1.4f}, 0.04f, 3, Cap::None);
    near.Paint(kTimber).Box({0, 6, -kHalfDepth - 1.4f}, {0.8f, 0.6f, 0.6f});
    return {.mesh = near.Build(),
            .farMesh = far.Build(),
            .radius = kHalfLength + 0.5f,
            .solidRadius = kHalfDepth,
            .levelsGround = true};
}

/// A corrugated box, 6 m along x, whose colour comes from its paint or its tint.
void AddContainer(MeshBuilder& model, Vec3 center, Color paint) {
    constexpr Vec3 kSize{6, 2.6f, 2.4f};
    // The stripes are shades of the same paint, so a tint on a white container colours the whole
    // box and keeps its relief.
    model.Paint(paint).Box(center, kSize).Paint(paint.Shaded(0.78f));
    for (float x : {-1.6f, 0.0f, 1.6f})
        model.Mirrored(2, [&] { model.Panel(center + Vec3{x, 0, -kSize.z / 2 - 0.02f}, {0.45f, kSize.y - 0.3f}); });
    model.Paint(paint.Shaded(0.6f)).Mirrored(0, [&] {
        model.Push(center + kRight * (kSize.x / 2 + 0.02f), Euler(0, -90, 0));
        model.Panel({-0.4f, 0, 0}, {0.1f, kSize.y - 0.2f}).Panel({0.4f, 0, 0}, {0.1f, kSize.y - 0.2f}).Pop();
    });
}

PropKind Container() {
    MeshBuilder model;
    AddContainer(model, kUp * 1.2f, kWhite);
    return {.mesh = model.Build(), .radius = 3.1f, .solidRadius = 1.3f};
}

/// Two layers of boxes, as the cranes have left them.
PropKind ContainerStack(int seed) {
    // The upper layer's 3.8 is 1.2 plus a box's height of 2.6; the last box is shifted by 1.6 from
    // the one beneath it.
    constexpr Vec3 kBoxes[] = {{-3.1f, 1.2f, -1.3f}, {3.1f, 1.2f, -1.3f}, {-3.1f, 1.2f, 1.3f},
                               {3.1f, 1.2f, 1.3f},   {-3.1f, 3.8f, 1.3f}, {1.5f, 3.8f, 1.3f}};
    MeshBuilder near, far;
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        // Steps of 5 through six colours meet each colour once, and the seed only shifts the
        // start: 0 gives 0, 5, 4, 3, 2, 1 and 3 gives 3, 2, 1, 0, 5, 4.
        const Color paint = kCargo[(i * 5 + size_t(seed)) % std::size(kCargo)];
        AddContainer(near, kBoxes[i], paint);
        far.Paint(paint).Box(kBoxes[i], {6, 2.6f, 2.4f});
    }
    return {.mesh = near.Build(), .farMesh = far.Build(), .radius = 6.2f, .solidRadius = 2.6f, .levelsGround = true};
}

/// A rust-red crane on a gantry of four legs, whose cabin and jib turn to and fro above the quay.
PropKind Crane() {
    constexpr float kGantry = 9, kHalfSpan = 3.2f;
    // Two meshes, since the frame stands still while everything in `top`, modelled about the
    // slewing axis, turns.
    MeshBuilder frame, top;
    frame.Paint(kRust).Mirrored(0, [&] {
        frame.Mirrored(2, [&] { frame.Beam({kHalfSpan, -0.6f, kHalfSpan}, {2, kGantry, 2}, Vec2{0.5f}); });
        frame.Beam({kHalfSpan - 0.2f, 1.5f, -kHalfSpan + 0.2f}, {kHalfSpan - 0.2f, 1.5f, kHalfSpan - 0.2f},
                   Vec2{0.35f});
        frame.Paint(kIron).Box({kHalfSpan, -0.1f, 0}, {0.8f, 0.6f, 2 * kHalfSpan + 0.8f}).Paint(kRust);
    });
    frame.Box(kUp * kGantry, {4.6f, 0.7f, 4.6f});

    top.Paint(kRust).Cylinder({}, kUp * 0.8f, 1.6f, 8);
    top.Paint(kCabin).Box({-0.6f, 2.2f, 0}, {3.2f, 2.6f, 2.6f});
    top.Paint(kGlass).Panel({-0.6f, 2.6f, -1.32f}, {2.6f, 1}).Paint(kRust);
    top.Box({-0.6f, 3.6f, 0}, {3.4f, 0.25f, 2.8f});
    top.Mirrored(2, [&] { top.Beam({-1.6f, 3.6f, 0.9f}, {0.6f, 7.5f, 0.2f}, Vec2{0.3f}); });
    top.Box({-3, 2, 0}, {1.6f, 1.4f, 2});  // the counterweight
    const Vec3 foot{0.9f, 1.2f, 0}, tip{17, 11, 0};
    top.Mirrored(2, [&] { top.Beam(foot + kForward * 0.6f, tip, Vec2{0.35f}); });
    for (float share : {0.3f, 0.65f}) {
        const Vec3 at = Lerp(foot, tip, share);
        // The jib's two beams close in from 0.6 at the foot to 0 at the tip, so the braces shorten
        // to match: 0.42 to each side at a share of 0.3 and 0.21 at 0.65.
        top.Beam(at + kForward * 0.6f * (1 - share), at - kForward * 0.6f * (1 - share), Vec2{0.2f});
    }
    top.Paint(kIron).Beam({0.6f, 7.5f, 0}, tip, Vec2{0.06f});
    top.Cylinder(tip, tip - kUp * 6.0f, 0.05f, 3, Cap::None).Paint(Color::Hex(0xE8B730));
    top.Box(tip - kUp * 6.3f, {0.6f, 0.6f, 0.6f});
    return {.mesh = frame.Build(), .radius = 4.5f, .solidRadius = 3, .furnish = [mesh = top.Build()](Node& node) {
                // The child node sits at the top of the gantry, so only the upper part swings, by
                // 55 degrees to each side.
                MovingObject& slew = AddDrifter(node.AddChild("Slewing", kUp * (kGantry + 0.3f)), mesh);
                slew.rotateSpeed = kUp * 0.25f;
                slew.rotateAmplitude = kUp * 55.0f;
            }};
}

PropKind Bollard() {
    MeshBuilder model;
    model.Paint(kIron).Lathe({}, {{0.28f, -0.3f}, {0.22f, 0.6f}, {0.32f, 0.75f}, {0, 0.8f}}, 5);
    return {.mesh = model.Build(), .radius = 0.5f};
}

/// A box of boards, with its edges framed.
void AddCrate(MeshBuilder& model, Vec3 center, float size, float turn) {
    model.Push(center, Euler(0, turn, 0)).Paint(Color::Hex(0xC99A62)).Box({}, Vec3{size});
    model.Paint(kTimber).Panel({0, 0, -size / 2 - 0.02f}, {size * 0.16f, size}).Pop();
}

PropKind Crates() {
    MeshBuilder model;
    AddCrate(model, {-0.6f, 0.5f, 0}, 1.1f, 0);
    AddCrate(model, {0.65f, 0.45f, 0.2f}, 1, 12);
    // It rests on the first crate, whose top is at 1.05, and sinks in by 0.025 so that no gap
    // shows.
    AddCrate(model, {-0.4f, 1.45f, 0.05f}, 0.85f, -8);
    return {.mesh = model.Build(), .radius = 1.3f};
}

PropKind Barrels() {
    MeshBuilder model;
    for (const Vec3& barrel : {Vec3{-0.5f, 0, 0.1f}, {0.45f, 0, -0.2f}, {0, 0, 0.75f}}) {
        // The last point brings the profile to the axis and closes the lid. The hoop's 0.48 is
        // just over the barrel's widest, 0.47, and it has the same five sides, or the barrel's
        // corners would poke through.
        model.Paint(Color::Hex(0x8C5A35)).Lathe(barrel, {{0.42f, -0.2f}, {0.47f, 0.55f}, {0.4f, 1.15f}, {0, 1.15f}}, 5);
        model.Paint(kIron).Cylinder(barrel + kUp * 0.5f, barrel + kUp * 0.62f, 0.48f, 5, Cap::None);
    }
    return {.mesh = model.Build(), .radius = 1.2f};
}

/// A cast-iron post with its lantern on an arm towards the camera.
PropKind Lamp() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x24544A)).Taper(kUp * -0.5f, kUp * 4.6f, 0.14f, 0.07f, 4, Cap::None);
    model.Lathe({}, {{0.28f, -0.3f}, {0.28f, 0.6f}, {0.14f, 0.8f}}, 4);
    model.Beam(kUp * 4.3f, {0, 4.45f, -0.9f}, Vec2{0.07f});
    // The glass is open at its top, at 4.4, where the hat starts with a wider brim and covers it.
    model.Paint(kLamplight).Lathe({0, 3.9f, -0.9f}, {{0.1f, 0}, {0.26f, 0.4f}, {0.2f, 0.5f}}, 4);
    model.Paint(Color::Hex(0x24544A)).Lathe({0, 4.4f, -0.9f}, {{0.32f, 0}, {0, 0.3f}}, 4);
    return {.mesh = model.Build(), .radius = 0.6f, .solidRadius = 0.2f};
}

/// Chevrons along a concrete block, which take the bends of a quay road.
PropKind QuayBarrier() {
    MeshBuilder model;
    model.Paint(Color::Hex(0xE8B730)).Box(kUp * 0.25f, {2, 1, 0.55f}).Paint(Color::Hex(0x262B3A));
    for (float x : {-0.6f, 0.15f, 0.9f})
        model.Mirrored(2, [&] { model.Push({x, 0.35f, -0.29f}, Euler(0, 0, 35)).Panel({}, {0.28f, 1}).Pop(); });
    return {.mesh = model.Build(), .radius = 1};
}

/// A wooden jetty on piles that reaches from where it stands 22 m towards +z, over the water, at the ground's height.
PropKind Pier() {
    constexpr float kLength = 22, kHalfWidth = 2;
    MeshBuilder model;
    model.Paint(Color::Hex(0xB38A5E)).Box({0, -0.15f, kLength / 2}, {2 * kHalfWidth, 0.3f, kLength});
    model.Paint(Color::Hex(0x5E4433));
    // Piles stand at 1.5, 5.5 and so on to 21.5. They go from 7 below the ground through the deck
    // to 0.9 above it, so they also carry the handrail.
    for (float z = 1.5f; z < kLength; z += 4)
        model.Mirrored(0, [&] { model.Cylinder({kHalfWidth - 0.2f, -7, z}, {kHalfWidth - 0.2f, 0.9f, z}, 0.2f, 4); });
    model.Mirrored(0, [&] { model.Box({kHalfWidth - 0.2f, 0.75f, kLength / 2 + 1.5f}, {0.14f, 0.14f, kLength - 3}); });
    return {.mesh = model.Build(), .radius = 2.5f};
}

/// A canal's lifting bridge, standing open: a leaf raised on each bank, 7 m either side of the water's middle along
/// x, where its origin floats. The banks are taken to stand as high above the water as the harbour's quays.
PropKind Drawbridge() {
    // kBankMetres repeats the harbour's waterLevel of -2.2.
    constexpr float kHingeMetres = 7, kBankMetres = 2.2f, kLeafMetres = 6.5f, kRaisedDegrees = 72;
    MeshBuilder model;
    model.Mirrored(0, [&] {
        // The leaf is drawn along +x from its hinge, so 180 - 72 = 108 degrees tips it up and back
        // over the water: its end is at about x = 7 - 2 = 5 and 6.2 above the hinge. The outer
        // mirror makes the other bank.
        model.Push({kHingeMetres, kBankMetres + 0.3f, 0}, Euler(0, 0, 180 - kRaisedDegrees));
        model.Paint(Color::Hex(0xB38A5E)).Box({kLeafMetres / 2, 0, 0}, {kLeafMetres, 0.4f, 5});
        model.Paint(kSash).Mirrored(2, [&] { model.Box({kLeafMetres / 2, 0.5f, 2.4f}, {kLeafMetres, 0.12f, 0.12f}); });
        model.Paint(kRust).Box({kLeafMetres - 0.3f, 0.35f, 0}, {0.3f, 0.3f, 5}).Pop();
        model.Paint(kBrick).Box({kHingeMetres + 1.6f, kBankMetres + 1.8f, -3.2f}, {2.4f, 3.6f, 2.4f});
        model.Paint(kSlate).Cone({kHingeMetres + 1.6f, kBankMetres + 3.6f, -3.2f},
                                 {kHingeMetres + 1.6f, kBankMetres + 5.4f, -3.2f}, 1.9f, 4);
        // The stone ends at 2.2, level with the bank, and reaches 2 below the water.
        model.Paint(kStone).Box({kHingeMetres + 1, kBankMetres / 2 - 1, 0}, {2, kBankMetres + 2, 6});
    });
    return {.mesh = model.Build(), .radius = 9, .floats = true};
}

}  // namespace

void AddQuaysideProps(Place& place) {
    const Color teal = Color::Hex(0x3AA6A0), mustard = Color::Hex(0xF2B84B), coral = Color::Hex(0xE9745B);
    const Color sky = Color::Hex(0x6FA8DC), cream = Color::Hex(0xF4E9D0), rose = Color::Hex(0xE58FA8);
    // Inserting leaves the place's earlier props alone. The two container stacks differ only in
    // their seed and so only in colour.
    place.props.insert({
        {"terrace", Terrace({{4, 7.2f, Gable::Pointed, teal},
                             {3.4f, 6.6f, Gable::Stepped, mustard},
                             {4.2f, 7.4f, Gable::Flat, cream},
                             {3.6f, 7, Gable::Pointed, coral}})},
        {"terrace_tall", Terrace({{3.6f, 9.4f, Gable::Stepped, rose},
                                  {4.4f, 9.6f, Gable::Pointed, sky},
                                  {3.4f, 9.2f, Gable::Pointed, mustard}})},
        {"warehouse", Warehouse()},
        {"container", Container()},
        {"containers", ContainerStack(0)},
        {"containers_b", ContainerStack(3)},
        {"crane", Crane()},
        {"bollard", Bollard()},
        {"crates", Crates()},
        {"barrels", Barrels()},
        {"lamp", Lamp()},
        {"barrier", QuayBarrier()},
        {"pier", Pier()},
        {"drawbridge", Drawbridge()},
    });
}

}  // namespace fw::content
