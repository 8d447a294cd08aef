/*
 * Turns the place made by Forest() into a dim, violet one. HauntedForest() must start from that
 * finished place, since it then overwrites sky, light, water and colours, registers extra props by
 * name and edits the inherited scatter rules. The builder functions each return a PropKind: a
 * fixed mesh, a furnish function that adds renderers or motion to a node, or both. One unlit
 * material is made once and shared by the lantern, the pumpkin, the ghost and the chapel windows.
 */
#include "content/places/places.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {
namespace {

constexpr Color kIron = Color::Hex(0x232238), kTombstone = Color::Hex(0xC3C8DC), kCandle = Color::Hex(0xFFE07A);

// Each inner list is one limb, given as points with a radius. Limbs end at radius 0 and the side
// ones start inside the trunk, thinner than it is, so no open tube end shows despite Cap::None. At
// height 3, for instance, the trunk axis is at x = 0.03 and the third limb starts at x = 0.
PropKind DeadTree() {
    MeshBuilder model;
    model.Paint(Color::Hex(0x4A3B52));
    for (const std::vector<TubePoint>& limb : std::vector<std::vector<TubePoint>>{
             {{-kUp, 0.7f}, {{0.3f, 2, 0}, 0.36f}, {{-0.3f, 4.2f, 0}, 0.24f}, {{0.5f, 6.8f, 0}, 0}},
             {{{0.3f, 2, 0}, 0.25f}, {{2, 3, 0.5f}, 0.16f}, {{2.3f, 4.9f, 0.3f}, 0}},
             {{{0, 3, 0}, 0.22f}, {{-1.9f, 3.7f, -0.6f}, 0.14f}, {{-2.5f, 5.4f, -0.2f}, 0}},
             {{{-0.2f, 4.2f, 0}, 0.16f}, {{0.3f, 4.9f, -1.4f}, 0.1f}, {{1.2f, 5.9f, -1.6f}, 0}}})
        model.Tube(limb, 3, Cap::None);
    return {.mesh = model.Build(), .radius = 2, .solidRadius = 0.4f};
}

PropKind Gravestone() {
    MeshBuilder model;
    // The lean is pushed before anything is drawn, so stone and inlay tilt together. The outline
    // reaches down to -0.3 because the 6 degree roll lifts one lower corner by about 0.05.
    model.Paint(kTombstone).Push({}, Euler(5, 0, 6));
    model.Extrude({{-0.5f, -0.3f}, {-0.5f, 1}, {-0.25f, 1.3f}, {0.25f, 1.3f}, {0.5f, 1}, {0.5f, -0.3f}}, -0.12f, 0.12f);
    // The stone's front is at z = -0.12, so the inlay at -0.14 stands just clear of it and does
    // not flicker.
    model.Paint(kIron).Panel({0, 0.75f, -0.14f}, {0.1f, 0.6f}).Panel({0, 0.85f, -0.14f}, {0.4f, 0.1f});
    return {.mesh = model.Pop().Build(), .radius = 0.9f};
}

// Restores the transform it pushed but leaves the paint on kTombstone, so a caller that goes on
// drawing has to choose its colour again.
void AddCross(MeshBuilder& model, Vec3 foot) {
    model.Paint(kTombstone).Push(foot, Euler(0, 0, -7));
    model.Box(kUp * 0.75f, {0.25f, 2.1f, 0.2f}).Box(kUp * 1.25f, {1.1f, 0.25f, 0.18f}).Pop();
}

PropKind Cross() {
    MeshBuilder model;
    AddCross(model, {});
    return {.mesh = model.Build(), .radius = 0.9f};
}

PropKind Lantern(const MaterialPtr& glow) {
    constexpr Vec3 kLamp{0.7f, 2.1f, 0};
    MeshBuilder model, halo;
    model.Paint(kIron).Tube({-kUp, kUp * 3.0f, kLamp + kUp * 0.9f}, 0.08f, 3, Cap::None);
    model.Lathe(kLamp, {{0.42f, 0.55f}, {0, 0.95f}}, 4).Paint(kCandle).Lathe(kLamp, {{0.18f, 0}, {0.32f, 0.55f}}, 4);
    // The halo needs a transparent material, so it cannot be part of the main mesh, which is drawn
    // with glow. It sits 0.4 behind the lamp and shows as a ring around it.
    halo.Paint(kCandle.WithAlpha(0.22f)).Disc(kLamp + Vec3{0, 0.3f, 0.4f}, -kForward, 0.95f, 10);
    return {.mesh = model.Build(),
            .material = glow,
            .radius = 0.7f,
            .furnish = [mesh = halo.Build(), light = MakeMaterial({.surface = Surface::Transparent, .lit = false})](
                           Node& node) { node.Add<MeshRenderer>(mesh, light).castsShadow = false; }};
}

PropKind Pumpkin(const MaterialPtr& glow) {
    // A flat side of the six-sided body lies 0.62 × cos 30° = 0.54 from the axis. The face at 0.56
    // is just outside that; a wider body needs a new value here.
    constexpr float kFace = -0.56f;
    MeshBuilder model;
    model.Paint(Color::Hex(0xD9631E)).Speckle(0.12f);
    // Speckle goes back to 0 after the body, so that the stalk and the face get even colours.
    model.Lathe({}, {{0.4f, -0.1f}, {0.62f, 0.2f}, {0.62f, 0.62f}, {0, 0.9f}}, 6).Speckle(0);
    model.Paint(Color::Hex(0x2F6B45)).Lathe(kUp * 0.8f, {{0.12f, 0}, {0, 0.35f}}, 3).Paint(kCandle);
    model.Mirrored(0, [&] { model.Triangle({0.06f, 0.45f, kFace}, {0.2f, 0.64f, kFace}, {0.3f, 0.45f, kFace}); });
    model.Triangle({-0.3f, 0.36f, kFace}, {0.3f, 0.36f, kFace}, {0, 0.15f, kFace});
    return {.mesh = model.Build(), .material = glow, .radius = 0.7f};
}

PropKind Ghost(const MaterialPtr& glow) {
    MeshBuilder model;
    model.Paint(Color::Hex(0xDFFFF4)).Speckle(0.04f);
    model.Lathe({}, {{0, 0.6f}, {0.85f, 0.3f}, {0.6f, 1.2f}, {0.6f, 1.9f}, {0.35f, 2.3f}, {0, 2.4f}}, 8);
    model.Mirrored(0, [&] { model.Cone({0.4f, 1.3f, 0}, {1.3f, 1.7f, -0.2f}, 0.25f, 4); });
    model.Paint(kIron).Disc({0, 1.35f, -0.62f}, -kForward, 0.16f, 6);
    model.Mirrored(0, [&] { model.Disc({0.22f, 1.78f, -0.62f}, -kForward, 0.12f, 6); });
    // There is no fixed mesh, because the whole figure drifts. The material is set after
    // AddDrifter, as Require expects the renderer to be on the node already.
    return {.furnish = [glow, mesh = model.Build()](Node& node) {
        MovingObject& drift = AddDrifter(node, mesh);
        drift.GetNode().Require<MeshRenderer>().material = glow;
        // One set of speeds serves both motions. Sideways sway uses 0.7 and roll uses 1.4, as the
        // matching amplitude of the other motion is zero; bobbing and turning share 1.9.
        drift.moveSpeed = drift.rotateSpeed = Vec3{0.7f, 1.9f, 1.4f};
        drift.moveAmplitude = {1.8f, 0.5f, 0};
        drift.rotateAmplitude = {0, 20, 12};
    }};
}

PropKind Chapel(const MaterialPtr& glow) {
    constexpr Color kWall = Color::Hex(0x8F92B3), kRoof = Color::Hex(0x453A6B);
    // Windows get a mesh of their own so that only they are drawn with glow, while the walls and
    // roof keep the prop's own material.
    MeshBuilder model, windows;
    model.Paint(kWall).Box({1.5f, 1.2f, 0}, {8, 4.4f, 5}).Box({-4, 2.4f, -0.6f}, {3.2f, 6.8f, 4.4f}, Euler(0, 0, 2));
    // The quarter turn lays the ridge along x. The roof is 8.6 long on a nave of 8, and 3 wide to
    // each side of a wall at 2.5, which leaves eaves of 0.3 and 0.5.
    model.Paint(kRoof).Push({1.5f, 3.3f, 0}, Euler(0, 90, 0)).Extrude({{-3, 0}, {0, 2.6f}, {3, 0}}, -4.3f, 4.3f).Pop();
    model.Cone({-4.1f, 5.7f, -0.6f}, {-4.8f, 9, -0.6f}, 2.9f, 6);
    // The ridge is at 3.3 + 2.6 = 5.9, so a foot at 5.7 is sunk into the roof.
    AddCross(model, {5.2f, 5.7f, 0});
    windows.Paint(Color::Hex(0x9CFFB4));
    // Sills lie 0.05 in front of their wall: the tower's front is at -0.6 - 2.2 = -2.8, the nave's
    // at -2.5. Moving a wall means moving these too.
    for (const Vec3& sill : {Vec3{-4, 0, -2.85f},
                             {-4.1f, 3.2f, -2.85f},
                             {-0.7f, 0.9f, -2.55f},
                             {1.6f, 0.9f, -2.55f},
                             {3.9f, 0.9f, -2.55f}})
        windows.Push(sill).Extrude({{-0.5f, 0}, {-0.5f, 1.3f}, {0, 2}, {0.5f, 1.3f}, {0.5f, 0}}, 0, 0.1f).Pop();
    return {.mesh = model.Build(),
            .radius = 6.5f,
            .solidRadius = 3.5f,
            .levelsGround = true,
            .furnish = [glow, mesh = windows.Build()](Node& node) { node.Add<MeshRenderer>(mesh, glow); }};
}

}  // namespace

Place HauntedForest() {
    Place place = Forest();
    // Sky, ambient and water are assigned whole, so a field not named here falls back to its
    // default and not to the value from Forest().
    place.sky = {.zenith = Color::Hex(0x1E1A52),
                 .horizon = Color::Hex(0x6C5CA8),
                 .cloud = Color::Hex(0x9A86C9),
                 .cloudCount = 8,
                 .hills = Color::Hex(0x453F85),
                 .hillHeight = 6};
    place.ambient = {.above = {0.46f, 0.48f, 0.76f}, .below = {0.42f, 0.4f, 0.6f}};
    place.sunlight = {0.28f, 0.3f, 0.26f};
    // Taken by reference, so that the edits reach the place; fields of the layer not set below
    // keep their Forest() values.
    TerrainLayer& track = place.layers[size_t(Layer::Track)];
    track.color = Color::Hex(0xD2B896);
    track.patches = Color::Hex(0xBFA385);
    track.rim = Color::Hex(0x6E5A58);
    place.water = {.deep = Color::Hex(0x3FE08A), .shallow = Color::Hex(0x9CFFA8), .foam = Color::Hex(0xC8FFD8)};
    place.trim.kerb = Color::Hex(0x8A4FE0);
    place.trim.stone = Color::Hex(0xFFF8E4);

    const MaterialPtr glow = MakeMaterial({.lit = false});
    place.props.insert({{"dead_tree", DeadTree()},
                        {"gravestone", Gravestone()},
                        {"cross", Cross()},
                        {"lantern", Lantern(glow)},
                        {"pumpkin", Pumpkin(glow)},
                        {"ghost", Ghost(glow)},
                        {"chapel", Chapel(glow)}});
    // Drops only the rules. The props themselves stay registered and can still be used by name.
    std::erase_if(place.scatter, [](const Scatter& rule) {
        return rule.prop == "mushroom" || rule.prop == "toadstools" || rule.prop == "sapling";
    });
    // These go ahead of the inherited rules. Each prop string must match a key in place.props;
    // lantern, pumpkin, ghost and chapel get no rule here.
    place.scatter.insert(
        place.scatter.begin(),
        {{.prop = "dead_tree", .density = 6, .distance = {7, 18}, .drawDistance = 70},
         {.prop = "gravestone", .density = 14, .distance = {2, 10}, .clumping = 0.8f, .drawDistance = 50},
         {.prop = "cross", .density = 6, .distance = {2, 10}, .clumping = 0.6f, .drawDistance = 50}});
    return place;
}

}  // namespace fw::content
