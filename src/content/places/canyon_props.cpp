// What people have built in the canyon: a frontier town and a gold mine.

#include "content/places/canyon_props.h"

#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kTimber = Color::Hex(0x6E4830), kBoards = Color::Hex(0xB9895A), kCanvas = Color::Hex(0xFBF0D9);
constexpr Color kIron = Color::Hex(0x535B6B), kDark = Color::Hex(0x2A1E22), kGold = Color::Hex(0xFFD23F);

/// A house of the main street, behind a false front with this upper outline, from left to right.
PropKind Storefront(Color paint, std::vector<Vec2> outline) {
    constexpr float kFront = -2.4f;
    // Must be read before the lower corners are appended, while back() is still the right eaves
    // corner. The outline may not be empty and has to be symmetric: the saloon's last point {4, 5}
    // gives a house 8 m wide with eaves at 5 m.
    const float half = outline.back().x, eaves = outline.back().y;
    outline.insert(outline.end(), {{half, -0.5f}, {-half, -0.5f}});
    MeshBuilder model;
    model.Paint(paint).Extrude(outline, kFront, kFront + 0.3f);
    // The house runs from 0.5 m below ground to 0.9 m below the eaves, 4.1 m up for the saloon, so
    // the false front hides its roof.
    model.Paint(kBoards).Box({0, eaves / 2 - 0.7f, 0.3f}, {2 * half - 0.4f, eaves - 0.4f, 5});
    model.Box({0, 0, kFront - 0.8f}, {2 * half, 0.4f, 1.6f});
    model.Paint(kTimber).Box({0, 2.75f, kFront - 0.8f}, {2 * half, 0.14f, 1.8f}, Euler(-14, 0, 0));
    // A panel is flat, so it stands 0.03 m before the wall; in the same plane the two would
    // flicker through each other.
    model.Paint(kDark).Panel({0, 1.15f, kFront - 0.03f}, {1.2f, 1.9f});
    model.Paint(kCanvas).Panel({0, eaves - 0.45f, kFront - 0.03f}, {1.3f * half, 0.95f});
    model.Paint(paint.Shaded(0.6f)).Push({0, eaves - 0.45f, kFront - 0.08f});
    model.Extrude(StarOutline(5, 0.42f, 0.18f), 0, 0.02f).Mirrored(0, [&] {
        model.Panel(kRight * 0.38f * half, {0.36f * half, 0.2f});
    });
    // Pop leaves the sign's coordinates for those of the house; without it the posts and windows
    // would be shifted up and forward.
    model.Pop().Mirrored(0, [&] {
        model.Paint(kCanvas).Cylinder({half - 0.2f, 0, kFront - 1.4f}, {half - 0.2f, 2.6f, kFront - 1.4f}, 0.11f, 3,
                                      Cap::None);
        model.Paint(Color::Hex(0x9FD8E8)).Panel({0.58f * half, 1.5f, kFront - 0.03f}, Vec2{1.1f});
    });
    return {.mesh = model.Build(), .radius = half + 0.6f, .solidRadius = half - 0.4f, .levelsGround = true};
}

/// Four legs that lean together, braced on the camera's side.
void AddTrestle(MeshBuilder& model, float footHalf, float headHalf, float height) {
    const Vec3 foot{footHalf, -0.6f, -footHalf}, head{headHalf, height, -headHalf};
    model.Paint(kTimber).Mirrored(0, [&] {
        model.Mirrored(2, [&] { model.Cylinder(foot, head, 0.17f, 3, Cap::None); });
        // The brace lies outside the inner mirror, so it appears on one side only. Multiplying by
        // -1 in x sends its upper end to the opposite leg, and the outer mirror completes the
        // cross. For the water tower it runs from x 1.71 at height 0.09 to x -1.32 at height 3.08.
        model.Cylinder(Lerp(foot, head, 0.15f), Lerp(foot, head, 0.8f) * Vec3{-1, 1, 1}, 0.1f, 3, Cap::None);
    });
}

PropKind WaterTower() {
    MeshBuilder model;
    AddTrestle(model, 1.8f, 1.2f, 4);
    model.Paint(kBoards).Speckle(0.07f).Cylinder(kUp * 4.0f, kUp * 6.6f, 2, 8).Speckle(0);
    model.Paint(kIron).Cylinder(kUp * 5.1f, kUp * 5.35f, 2.06f, 8, Cap::None);
    model.Paint(Color::Hex(0xB5402F)).Cone(kUp * 6.6f, kUp * 7.8f, 2.4f, 8);
    return {.mesh = model.Build(), .radius = 2.6f, .solidRadius = 1.7f, .levelsGround = true};
}

PropKind WindPump() {
    // The trestle is built to the height of this hub, and the fan turns 0.6 m in front of its
    // axis, clear of a head that is 0.15 m wide to each side.
    constexpr Vec3 kHub{0, 6, -0.6f};
    MeshBuilder tower, fan;
    AddTrestle(tower, 1.2f, 0.15f, kHub.y);
    for (int blade = 0; blade < 10; ++blade)
        fan.Paint(blade % 2 ? kCanvas : Color::Hex(0xB5402F))
            .Push({}, Euler(0, 0, 36 * float(blade)))
            .Triangle({}, {-0.35f, 1.8f, 0}, {0.35f, 1.8f, 0})
            .Pop();
    return {.mesh = tower.Build(), .radius = 1.9f, .solidRadius = 1, .furnish = [=, mesh = fan.Build()](Node& node) {
                AddRotor(node, mesh, kHub, kForward * 110.0f);
            }};
}

// Mirrors one hub in x and z to get four wheels. It draws in the builder's current paint, so
// callers set that first.
void AddWheels(MeshBuilder& model, Vec3 hub, float radius) {
    model.Mirrored(0, [&] { model.Mirrored(2, [&] { model.Disc(hub, kForward, radius, 8); }); });
}

PropKind Wagon() {
    MeshBuilder model;
    model.Paint(kCanvas).Cylinder({-1.7f, 1.9f, 0}, {1.7f, 1.9f, 0}, 1.05f, 7);
    model.Paint(kBoards).Box(kUp * 1.15f, {3.8f, 0.8f, 1.9f}).Beam({1.8f, 0.9f, 0}, {3.8f, 0, 0}, Vec2{0.14f});
    AddWheels(model.Paint(kTimber), {1.2f, 0.65f, 1.02f}, 0.75f);
    // The small discs lie 0.03 m further out than the wheels, or they would be hidden in them.
    AddWheels(model.Paint(kBoards), {1.2f, 0.65f, 1.05f}, 0.2f);
    return {.mesh = model.Build(), .radius = 2.6f, .solidRadius = 1.2f};
}

/// As long as the barriers of a bend are apart, so that they join up.
PropKind RanchFence() {
    MeshBuilder model;
    model.Paint(kTimber).Cylinder(kUp * -0.4f, kUp * 1.1f, 0.14f, 4, Cap::None).Paint(kCanvas);
    for (float height : {0.4f, 0.85f}) model.Panel({0, height, 0}, {3.9f, 0.2f});
    return {.mesh = model.Build(), .material = MakeMaterial({.lit = false, .twoSided = true}), .radius = 0.8f};
}

void AddNuggets(MeshBuilder& model, Vec3 center, Vec3 radii) {
    Random random;
    // Speckle is reset but the paint stays gold, so whatever a caller draws next needs a Paint of
    // its own.
    model.Paint(kGold).Speckle(0.15f).Lump(center, radii, 0.25f, random).Speckle(0);
}

PropKind GoldHeap() {
    MeshBuilder model;
    AddNuggets(model, kUp * 0.2f, {1.2f, 0.9f, 1});
    AddNuggets(model, {1.4f, 0.1f, -0.5f}, Vec3{0.45f});
    return {.mesh = model.Build(), .radius = 1.5f};
}

void AddRails(MeshBuilder& model, float length) {
    constexpr float kSleeperMetres = 1.5f;
    // Starts half a spacing in from the end, so that the sleepers stay 1.5 m apart across a joint
    // between two pieces. A length of 6 gives four of them, at -2.25, -0.75, 0.75 and 2.25.
    for (float x = (kSleeperMetres - length) / 2; x < length / 2; x += kSleeperMetres)
        model.Paint(kTimber).Push({x, 0.14f, 0}, Euler(90, 0, 0)).Panel({}, {0.45f, 2}).Pop();
    model.Paint(kIron).Mirrored(2, [&] { model.Box({0, 0.14f, 0.6f}, {length, 0.24f, 0.14f}); });
}

PropKind Rails() {
    MeshBuilder model;
    AddRails(model, 6);
    return {.mesh = model.Build(), .radius = 3};
}

/// A loaded cart that shuttles along 18 m of rails of its own.
PropKind MineCart() {
    MeshBuilder rails, cart;
    AddRails(rails, 18);
    cart.Paint(kIron).Extrude({{-0.85f, 0.5f}, {-1.15f, 1.5f}, {1.15f, 1.5f}, {0.85f, 0.5f}}, -0.65f, 0.65f);
    AddWheels(cart.Paint(kDark), {0.55f, 0.55f, 0.68f}, 0.32f);
    AddNuggets(cart, kUp * 1.5f, {1, 0.55f, 0.6f});
    // The rails are the still mesh and only the cart moves. It is 1.15 m long to each side and
    // swings 7.5 m, so it reaches 8.65 m and stays on rails that end at 9 m.
    return {.mesh = rails.Build(), .radius = 3, .furnish = [mesh = cart.Build()](Node& node) {
                MovingObject& shuttle = AddDrifter(node, mesh);
                shuttle.moveSpeed = kRight * 1.1f;
                shuttle.moveAmplitude = kRight * 7.5f;
            }};
}

PropKind Mine() {
    Random random;
    MeshBuilder model;
    model.Paint(Color::Hex(0xB9503A)).Speckle(0.07f).Lump({0, 1, 2.5f}, {7.5f, 6.5f, 4.5f}, 0.1f, random, 1).Speckle(0);
    model.Paint(kDark).Box({0, 1.5f, -1}, {3.8f, 4, 3.4f});
    // The timbers frame the dark opening by standing out from it: its face is at z -2.7, the posts
    // reach -2.9 and this lintel -3.1.
    model.Paint(kBoards).Box({0, 3.7f, -1.4f}, {5.4f, 0.6f, 3.4f});
    model.Mirrored(0, [&] { model.Box({2.1f, 1.4f, -1.4f}, {0.55f, 4, 3}); });
    // The quarter turn points the rails into the hill. They span z -6.25 to -1.75, so their inner
    // end vanishes inside the dark box.
    AddRails(model.Push(kForward * -4.0f, Euler(0, 90, 0)), 4.5f);
    AddNuggets(model.Pop(), {4, 0.3f, -3}, {1.2f, 0.9f, 1});
    return {.mesh = model.Build(), .radius = 7, .solidRadius = 4, .levelsGround = true};
}

PropKind Headframe() {
    constexpr Vec3 kSheave{0, 6.6f, -1};
    MeshBuilder frame, wheel;
    AddTrestle(frame, 2.2f, 0.9f, kSheave.y);
    frame.Beam(kUp * kSheave.y, {5.5f, -0.5f, 0}, Vec2{0.3f});
    frame.Paint(kBoards).Box(kUp * 5.2f, {3, 0.25f, 3}).Paint(kIron).Box(kUp * 0.8f, {1.8f, 2.2f, 1.8f});
    wheel.Paint(Color::Hex(0xB5402F)).Torus({}, kForward, 1.3f, 0.14f, 10, 3);
    // Each panel spans the full diameter of the wheel, 2 * 1.3 = 2.6 m, so three of them make six
    // spokes.
    for (float angle : {0.0f, 60.0f, 120.0f}) wheel.Push({}, Euler(0, 0, angle)).Panel({}, {2.6f, 0.14f}).Pop();
    return {.mesh = frame.Build(),
            .radius = 4,
            .solidRadius = 2,
            .levelsGround = true,
            .furnish = [=, mesh = wheel.Build()](Node& node) { AddRotor(node, mesh, kSheave, kForward * 70.0f); }};
}

}  // namespace

void AddFrontierProps(Place& place) {
    // insert leaves a name that is already present as it is, so props added earlier win. The fence
    // takes the name "barrier", which AddCommonProps also uses; it replaces the common barrier
    // only if it is inserted first.
    place.props.insert({
        {"saloon",
         Storefront(Color::Hex(0xC2413A), {{-4, 5}, {-2, 5}, {-2, 5.7f}, {0, 6.5f}, {2, 5.7f}, {2, 5}, {4, 5}})},
        {"store", Storefront(Color::Hex(0x3D9A9B), {{-3.2f, 4.4f}, {0, 5.5f}, {3.2f, 4.4f}})},
        {"bank", Storefront(Color::Hex(0xEBC35A),
                            {{-3.4f, 4.5f}, {-1.8f, 4.5f}, {-1.8f, 5.3f}, {1.8f, 5.3f}, {1.8f, 4.5f}, {3.4f, 4.5f}})},
        {"water_tower", WaterTower()},
        {"wind_pump", WindPump()},
        {"wagon", Wagon()},
        {"barrier", RanchFence()},
        {"gold", GoldHeap()},
        {"rails", Rails()},
        {"mine_cart", MineCart()},
        {"mine", Mine()},
        {"headframe", Headframe()},
    });
}

}  // namespace fw::content
