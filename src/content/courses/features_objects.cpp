/*
 * Plans the loose objects and the unseen zones, along a track or out on the map. The planning
 * functions read their keys, take one or more places from Row or Locate, and queue steps that make
 * each copy. Some change the plan too: Stars and Pace edit the line's stations, while Prop adds
 * clearings and level pads. A prop is checked against the finished ground, so its failures show up
 * only while building.
 */
#include <fmt/format.h>

#include "content/courses/feature.h"
#include "content/kit/sketch.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/ride/bike.h"
#include "game/ride/breakable.h"
#include "game/ride/signs.h"
#include "game/ride/star.h"
#include "game/ride/zones.h"

namespace fw::content {
namespace {

// Thin along the track and 2 m wide across it. Glass divides the track by this width, and
// BuildShards cuts its pieces from the same size, so both follow a change here.
constexpr Vec3 kPane{0.08f, 2.2f, 2};
constexpr Color kGlassColor = Color::Hex(0xA8E6FF, 0.55f);

MaterialPtr GlassMaterial() {
    return MakeMaterial({.surface = Surface::Transparent, .twoSided = true, .gloss = 0.8f});
}

/// Shards are on the racers' layer, so that they lie on the ground without being in anyone's way.
void BuildShards(Node& node) {
    constexpr int kRows = 2, kColumns = 2;
    // Each shard fills a quarter of the pane, 1.1 m high and 1 m wide. Their middles lie at
    // heights of 0.55 and 1.65 m, half a metre to each side.
    const Vec3 size = kPane / Vec3{1, kRows, kColumns};
    // One mesh and one material serve all the shards of a pane.
    const MeshPtr shard = MeshBuilder()
                              .Paint(kGlassColor)
                              .Triangle({0, -size.y / 2, -size.z / 2}, {0, size.y / 2, 0}, {0, -size.y / 4, size.z / 2})
                              .Build();
    const MaterialPtr material = GlassMaterial();
    node.layer = kRacerLayer;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Node& piece = node.AddChild("Shard", size * Vec3{0, float(row) + 0.5f, float(column) - 0.5f});
            piece.Add<MeshRenderer>(shard, material).castsShadow = false;
            // Smaller than the shard's cell, which leaves about 0.2 m between neighbours. Touching
            // boxes could push each other apart as soon as the bodies wake.
            piece.Add<BoxCollider>(size * 0.8f);
            piece.Add<RigidBody>();
        }
    }
}

void AddPane(Site& site, const Spot& spot) {
    MeshBuilder pane;
    pane.Paint(kGlassColor).Box(kUp * kPane.y / 2.0f, kPane);
    pane.Paint(kWhite)
        .Box(kUp * kPane.y, {0.14f, 0.1f, kPane.z})
        .Box({0, kPane.y / 2, kPane.z / 2}, {0.14f, kPane.y, 0.1f});
    // The zone is 1 m deep although the glass is only 8 cm. A rider at 20 m/s covers 0.4 m in a
    // fiftieth of a second and could pass a thinner one between two physics steps.
    Node& node = site.AddZone("Glass", spot, {1, kPane.y, kPane.z});
    node.Add<MeshRenderer>(pane.Build(), GlassMaterial()).castsShadow = false;
    node.Add<AudioSource>().clip = Sounds().Get(sounds::kBreak);
    // The shards are given as a name and a function that builds them, so no loose pieces are made
    // along with the pane.
    node.Add<Breakable>().templateFractured = {"Shards", BuildShards};
}

void AddCone(Site& site, const Spot& spot) {
    constexpr float kHeightMetres = 0.9f, kMassKilograms = 3;
    MeshBuilder cone;
    cone.Paint(site.trim.kerb).Box(kUp * 0.04f, {0.7f, 0.08f, 0.7f}).Cone({}, kUp * kHeightMetres, 0.3f, 6);
    cone.Paint(kWhite).Taper(kUp * 0.35f, kUp * 0.55f, 0.2f, 0.13f, 6, Cap::None);
    Node& node = site.AddNode("Cone", spot);
    node.Add<MeshRenderer>(cone.Build());
    // A box stands in for the cone's shape, with its middle raised by half the height so that it
    // rests on the node's origin.
    node.Add<BoxCollider>(Vec3{0.5f, kHeightMetres, 0.5f}, kUp * kHeightMetres / 2.0f).SetMaterial({"Cone"});
    auto& body = node.Add<RigidBody>();
    body.mass = kMassKilograms;
    // Well below the middle of the box at 0.45 m, so a nudged cone tends to settle upright; the
    // drag then keeps it from sliding and rolling on for long.
    body.centerOfMass = kUp * 0.2f;
    body.drag = body.angularDrag = 1;
}

void AddStar(Site& site, const Spot& spot, float height) {
    constexpr float kReachMetres = 1.7f;
    // It swings about its z axis, which stands upright; the model is turned back to face the camera.
    MeshBuilder model;
    model.Paint(Color::Hex(0xFFD23F)).Push({}, Euler(90, 0, 0)).Extrude(StarOutline(5, 1, 0.48f), -0.16f, 0.16f).Pop();
    // Added straight to the sub-level, as it needs a rotation of its own: the quarter turn back
    // here cancels the one given to the model.
    Node& node = site.subLevel->AddChild("Star", site.PositionOf(spot) + kUp * height, Euler(-90, 0, 0));
    node.Add<MeshRenderer>(model.Build(), MakeMaterial({.color = kWhite.Shaded(1.25f), .gloss = 0.8f}));
    MakeZone(node.Add<SphereCollider>(kReachMetres), zone::kStarTrigger);
    node.Add<Star>();
}

/// The places of a feature's "count" copies, "spacing" apart.
std::vector<Spot> Row(Feature& feature, int usualCount, float usualSpacing) {
    // Copies are counted from the feature's own place: with spacing 8 the third stands 16 m on.
    // Along a leg they follow the line round its bends. "count" is at least 1, so callers may take
    // the first and last spot without a check.
    const float spacing = feature.Number("spacing", usualSpacing, 0.5f, 100);
    std::vector<Spot> spots(size_t(feature.Count(usualCount)));
    for (size_t i = 0; i < spots.size(); ++i) spots[i] = feature.Locate(float(i) * spacing);
    return spots;
}

}  // namespace

void AddChaseArrows(Site& site, const Spot& first, int count, float spacing, float size, Color color) {
    constexpr float kLiftMetres = 0.13f, kCalmer = -3;
    const SpritePtr sprite = kit::Sketch(32, 32, kWhite.WithAlpha(0))
                                 .Line({35, 14}, {68, 50}, 22, kWhite)
                                 .Line({35, 86}, {68, 50}, 22, kWhite)
                                 .Finish();
    auto& chase = site.AddNode("Arrows").Add<ArrowAnimation>();
    chase.speedCorrection = kCalmer;
    for (int i = 0; i < count; ++i) {
        const Vec3 position = site.PositionOf(first.Moved(float(i) * spacing, 0)) + kUp * kLiftMetres;
        // The quarter turn lays the sprite flat on the ground, and the yaw then points it along
        // the row. All arrows share the heading of the first spot, so a row doesn't bend with the
        // track.
        auto& arrow = chase.GetNode().AddChild("Arrow", position, Euler(90, first.yaw, 0)).Add<SpriteRenderer>();
        arrow.sprite = sprite;
        arrow.size = Vec2{size};
        arrow.color = color;
        chase.arrows.emplace_back(arrow);
    }
}

namespace features {

void Stars(Feature& feature) {
    constexpr float kSwerveMetres = 16, kHoldMetres = 5;
    feature.GetTrack().hasStars = true;
    const float height = feature.Number("height", 1.3f, 0.5f, 25), left = feature.Number("left", 0, -80, 80);
    const std::vector<Spot> spots = Row(feature, 1, 8);
    // Locate leaves the line empty when "left" is more than half the track's width, where the
    // route could not follow.
    if (!spots.front().line) feature.Fail("stars must lie within the track's width");
    // The route is fully aside from 5 m before the first star to 2.5 m past the last, and takes 16
    // m to move over and back. For one star at 100 m it leaves at 79 m, holds from 95 to 102.5 m
    // and is back at 118.5 m.
    const float from = spots.front().along - kHoldMetres, to = spots.back().along + kHoldMetres / 2;
    feature.Line().Edit(from - kSwerveMetres, to + kSwerveMetres, [&](Station& station, float along) {
        station.routeLeft += left * Ease(-kSwerveMetres, 0, std::min(along - from, to - along));
    });
    for (const Spot& spot : spots) feature.Later([=](Site& site) { AddStar(site, spot, height); });
}

void Glass(Feature& feature) {
    // Only whole panes are set, and at least one on a narrow track. A width of 9 m gets four
    // panes, with middles at 3 and 1 m to each side.
    const int panes = std::max(1, FloorToInt(feature.Width() / kPane.z));
    for (const Spot& spot : Row(feature, 1, 6))
        for (int i = 0; i < panes; ++i)
            feature.Later(
                [=](Site& site) { AddPane(site, spot.Moved(0, kPane.z * (float(i) - float(panes - 1) / 2))); });
}

void Cones(Feature& feature) {
    float weave = feature.Number("weave", 0, -20, 20);
    for (const Spot& spot : Row(feature, 4, 4)) {
        // The step copies the present value of weave, so the change of sign below affects only the
        // next cone. A weave of 2 puts them 2 m to one side and the other in turn.
        feature.Later([=](Site& site) { AddCone(site, spot.Moved(0, weave)); });
        weave = -weave;
    }
}

void Prop(Feature& feature) {
    const DataValue name = feature.Value("name");
    const auto found = feature.plan.place.props.find(name.As<std::string>());
    if (found == feature.plan.place.props.end()) name.Fail("this place has no such prop");
    // The build steps keep this reference, so the plan and its table of props must outlive them.
    // The name is copied into the steps, which lets a late failure still point at its entry in the
    // file.
    const PropKind& kind = found->second;
    if (kind.floats && !feature.plan.waterLevel) name.Fail("it needs the course's \"water\"");
    const float scale = feature.Number("scale", 1, 0.2f, 6), radius = kind.radius * scale;
    const float turn = feature.Number("turn", 0, -360, 360), lift = feature.Number("height", 0, -5, 60);
    const bool aligned = feature.Flag("aligned", false);

    // By default the copies stand two radii apart, so their circles just touch: a radius of 1.5 m
    // at scale 2 gives 6 m.
    for (const Spot& spot : Row(feature, 1, 2 * radius)) {
        feature.plan.clearings.push_back({{spot.position}, radius});
        if (kind.levelsGround) feature.plan.pads.push_back({{spot.position}, radius});
        feature.Later([=, &kind](Site& site) {
            // A floating prop rests on the water. Others stand on the low end of the ground's
            // heights around their middle, so that they don't hover on a slope; the circle
            // measured is at most 1 m in radius.
            const float foot = kind.floats ? *site.plan.waterLevel
                                           : site.ground.HeightRange(spot.position, std::min(radius / 2, 1.0f)).x;
            const float top = foot + (kind.mesh ? kind.mesh->ComputeBounds().max.y * scale : 0);
            const std::string where = fmt::format("at [{:.0f}, {:.0f}] ", spot.position.x, spot.position.y);
            // Only props at their natural height are tested here and below; one with a "height" of
            // its own may hang over the track, as an arch would. Even a prop without a solid part
            // must keep half a metre off.
            if (lift == 0 && site.ground.EdgeDistance(spot.position) < std::max(kind.solidRadius * scale, 0.5f))
                name.Fail(where + "it stands on the track");
            if (lift == 0 && top > site.ground.Ceiling(spot.position) + 1)
                name.Fail(where + "it hides the track from the camera");
            site.AddProp(kind, AtHeight(spot.position, foot + lift), (aligned ? spot.yaw : 0) - turn, scale);
        });
    }
}

void Arrows(Feature& feature) {
    constexpr float kSpacingMetres = 2.2f, kSizeMetres = 3;
    // The captures are worked out while planning, so "at" and "count" are read before unread keys
    // are refused.
    feature.Later([spot = feature.Locate(), count = feature.Count(4)](Site& site) {
        AddChaseArrows(site, spot, count, kSpacingMetres, kSizeMetres, site.trim.signal);
    });
}

void Zone(Feature& feature) {
    const std::string_view material =
        feature.Value("type").OneOf<std::string_view>({{"jump", zone::kJump},
                                                       {"pump", zone::kPump},
                                                       {"camera_up", zone::kCameraMoveUp},
                                                       {"camera_down", zone::kCameraMoveDown},
                                                       {"air_speed", zone::kAirSpeed},
                                                       {"stabilise", zone::kAirStabalize},
                                                       {"fall_off", zone::kFallOffCube},
                                                       {"tutorial", zone::kTutorialTrigger}});
    const float length = feature.Number("length", 6, 1, 200);
    // These two go to PlanHint, which also tells the line's stations of the action. They therefore
    // need a leg, and since this returns before the keys below are read, a "height" or "width"
    // given with them is refused.
    if (material == zone::kJump || material == zone::kPump)
        return PlanHint(feature, material == zone::kJump ? RouteAction::Jump : RouteAction::Pump, feature.Along(),
                        feature.Along() + length);

    constexpr float kMarginMetres = 6;
    // Without a width of its own the zone reaches 3 m past each edge, so that riders at the very
    // side are caught: a track of 8 m gets a zone of 14 m. A given width is taken as it is.
    const bool overhangs = !feature.Has("width");
    const Vec3 size{length, feature.Number("height", 25, 1, 100), feature.Width() + (overhangs ? kMarginMetres : 0)};
    std::string name(material);
    if (material == zone::kTutorialTrigger) name += std::to_string(int(feature.Number("number", 2, 0, 4)));
    Vec2 speeds;
    if (material == zone::kAirSpeed) speeds = {feature.Number("least", 0, 0, 40), feature.Number("most", 0, 0, 40)};

    // Zones are placed by their middle, so going half the length ahead makes this one begin at the
    // feature's place.
    feature.Later([=, spot = feature.Locate(length / 2)](Site& site) {
        Node& node = site.AddZone(name, spot, size);
        // The camera moves for every second zone that a rider is in.
        if (material == zone::kCameraMoveUp || material == zone::kCameraMoveDown) site.AddZone(name, spot, size);
        if (material != zone::kAirSpeed) return;
        auto& window = node.Add<AirSpeedTrigger>();
        window.minSpeedWithAcceleration = speeds.x;
        window.maxSpeed = speeds.y;
    });
}

// Sets the limit rather than taking the lower one, so where two stretches overlap, the one planned
// last holds. It claims no ground, and may lie across other features.
void Pace(Feature& feature) {
    const float from = feature.Along(), speed = feature.Number("speed", 10, 3, 30);
    feature.Line().Edit(from, from + feature.Number("length", 20, 1, 500),
                        [speed](Station& station, float) { station.speedLimit = speed; });
}

}  // namespace features
}  // namespace fw::content
