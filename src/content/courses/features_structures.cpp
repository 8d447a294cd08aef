/*
 * Turns course features into structures to ride on, in two phases. A feature first reads its
 * numbers and changes the plan at once: it reserves or edits stretches of the centre line, or adds
 * trenches, pads and clearings. It then hands Feature::Later a callback that gets a Site and
 * builds meshes, colliders and zones there, where the height of the ground can be asked for. The
 * callbacks hold numbers by copy but a centre line by reference, so the line has to outlive them.
 */
#include "content/courses/feature.h"
#include "engine/audio/audio_mixer.h"
#include "engine/physics/collider.h"
#include "game/ride/loop_guide.h"
#include "game/ride/mood_area.h"
#include "game/ride/zones.h"

namespace fw::content::features {
namespace {

constexpr float kBoardShade = 0.92f;

/// A curved riding surface, with `point` as for MeshBuilder::Sheet. Its boards run along v.
MeshBuilder Boards(int count, int facets, Color color, const std::function<Vec3(float u, float v)>& point) {
    MeshBuilder model;
    for (int board = 0; board < count; ++board)
        model.Paint(color.Shaded(board % 2 ? kBoardShade : 1)).Sheet(1, facets, [&](float u, float v) {
            // The board's own u becomes its slice of the whole surface: with 10 boards, board 3
            // covers 0.3 to 0.4. Each board is a sheet of its own, so neighbours can differ in
            // shade.
            return point((float(board) + u) / float(count), v);
        });
    return model;
}

// Sets posts along both edges in equal spans of at most 4 m: a stretch of 10 m gets 3 spans and so
// 4 posts a side. `to` must lie beyond `from`, as the number of spans is a divisor.
void AddPiers(Site& site, const CentreLine& line, float from, float to, float width, bool rails) {
    constexpr float kSpanMetres = 4, kRailMetres = 0.8f, kPostMetres = 0.3f, kHeadroomMetres = 4;
    const int spans = CeilToInt((to - from) / kSpanMetres);
    MeshBuilder frame;
    frame.Paint(site.trim.frame);
    for (float side : {-0.5f, 0.5f}) {
        std::optional<Vec3> previous;
        for (int i = 0; i <= spans; ++i) {
            const Station station = line.At(Lerp(from, to, float(i) / float(spans)));
            const Vec2 place = station.Beside(side * width);
            const float deck = station.RidingHeight(), earth = site.ground.Height(place);
            // Where the deck is more than 4 m above a track, the post starts at the deck instead
            // of the earth, which leaves the track below free.
            const bool overTrack = deck - earth > kHeadroomMetres && site.ground.LayerAt(place) >= Layer::Track;
            const Vec3 head = AtHeight(place, deck + (rails ? kRailMetres : 0.1f));
            frame.Cylinder(AtHeight(place, overTrack ? deck : earth) - kUp * 0.4f, head + kUp * 0.15f, kPostMetres / 2,
                           4);
            // `previous` starts out empty on each side, so no rail crosses from the last post of
            // one side to the first of the other.
            if (rails && previous) frame.Beam(*previous, head, Vec2{kPostMetres / 2});
            previous = head;
        }
    }
    site.Show(frame);
}

// An empty width stands for the width of the feature itself.
struct SpanDefaults {
    std::optional<float> width;
    float height, depth;
    bool rails;
};

// Plans a deck that either crosses a trench, if the depth is above 0, or lies on the ground, if it
// is 0. The two cases mark the stations under the deck differently.
void PlanSpan(Feature& feature, const SpanDefaults& usual) {
    constexpr float kBoardMetres = 1.5f, kFlushMetres = 0.05f, kRampPerHeight = 6, kFunnelMetres = 10;
    CentreLine& line = feature.Line();
    const float from = feature.Along(), length = feature.Number("length", 24, 6, 250), to = from + length;
    const float width = usual.width ? feature.Number("width", *usual.width, 1.5f, 20) : feature.Width();
    // A ramp takes 6 m for each metre of height, and the limit makes two of them fit: a length of
    // 24 allows a height of 2, with ramps of 12 m that meet in the middle.
    const float height = feature.Number("height", usual.height, 0, length / 2 / kRampPerHeight);
    const float depth = feature.Number("depth", usual.depth, 0, 18);
    feature.Occupy(length, 3, 2);
    line.Edit(from - kFunnelMetres, to + kFunnelMetres, [&](Station& station, float along) {
        // Positive on the span and negative outside it. The line has the deck's width from end to
        // end, and changes to it over the 10 m before and after.
        const float inside = std::min(along - from, to - along);
        station.halfWidth = Lerp(station.halfWidth, width / 2, Ease(-kFunnelMetres, 0, inside));
        // Ground gives such stations no weight in the level of the land and lays no track under
        // them.
        if (inside > 0 && depth > 0) station.grounded = false;
        // The deck hides the track here, so plain ground is painted below it. The track's own
        // surface still runs under the first metre at each end.
        if (inside > 1 && depth == 0) station.surface = Layer::Ground;
    });
    if (depth > 0) feature.plan.trenches.push_back({&line, from, to, depth, feature.Number("reach", 16, 10, 70)});

    const Trim& trim = feature.plan.place.trim;
    // The profile begins and ends 1.5 m outside the span and 5 cm below the riding height, so that
    // the deck rises out of the track without an edge to hit.
    Deck deck{.profile = {{from - kBoardMetres, -kFlushMetres}},
              .width = width,
              .top = trim.deck,
              .side = trim.frame,
              .thickness = 0.35f,
              .material = std::string(zone::kBridge)};
    const int boards = CeilToInt(length / kBoardMetres);
    for (int i = 0; i <= boards; ++i) {
        const float on = length * float(i) / float(boards);
        // The distance to the nearer end sets the height, which makes the ramps mirror each other.
        deck.profile.emplace_back(from + on,
                                  kFlushMetres + height * Ease(0, kRampPerHeight * height, std::min(on, length - on)));
    }
    deck.profile.emplace_back(to + kBoardMetres, -kFlushMetres);
    PlanDeck(feature, std::move(deck));
    feature.Later([=, &line, rails = feature.Flag("rails", usual.rails)](Site& site) {
        AddPiers(site, line, from, to, width, rails);
    });
}

// Builds a loop that drifts sideways by `shift` in one turn, so that its way out lies beside its
// way in. Guide, mesh and zone share these measures and must change together.
void BuildLoop(Site& site, const Spot& foot, float radius, float width, float shift) {
    constexpr int kFacets = 48, kRimFacets = 24;
    constexpr float kRimMetres = 0.3f, kGuideMetres = 2, kLiftMetres = 0.02f;
    // u goes once round from the foot and v across the lane. With a radius and a shift of 6, the
    // middle of the lane is at height 0.02 and z 0 for u = 0, and at height 12.02 and z 3 for u =
    // 0.5.
    const auto point = [=](float u, float v, float outwards) {
        const float angle = 2 * kPi * u, reach = radius + outwards;
        return Vec3{reach * std::sin(angle), radius - reach * std::cos(angle) + kLiftMetres,
                    shift * u + width * (v - 0.5f)};
    };
    // The shift counts twice because the lane moves to one side only: for a shift of 6 and a width
    // of 5.5, half the size is 8.75, which is the far edge of the way out.
    Node& node = site.AddZone(zone::kLooping, foot, {2 * (radius + kGuideMetres), 2 * radius + 2, 2 * shift + width});
    auto& guide = node.Add<LoopGuide>();
    guide.radius = radius;
    guide.width = width;
    guide.sideShift = shift;

    MeshBuilder model = Boards(kFacets, 1, site.trim.signal, [&](float u, float v) { return point(u, v, 0); });
    // Built before the outer skin, rims and struts join the model, so the collider has the riding
    // surface alone.
    node.AddChild("Surface").Add<MeshCollider>(model.Build());
    model.Paint(site.trim.signal.Shaded(0.8f)).Sheet(kRimFacets, 1, [&](float u, float v) {
        return point(u, 1 - v, kRimMetres);
    });
    model.Paint(site.trim.marking);
    // The two rims run between the skins in opposite senses, so that both face away from the lane.
    model.Sheet(kFacets, 1, [&](float u, float v) { return point(u, 0, kRimMetres * (1 - v)); });
    model.Sheet(kFacets, 1, [&](float u, float v) { return point(u, 1, kRimMetres * v); });
    model.Paint(site.trim.frame);
    // The struts keep out of the lanes. With a shift of 6 and a width of 5.5, the way out covers z
    // from 3.25 to 8.75, and the struts ahead have z of about -1 and 2; those behind have 3.95 and
    // about 7, beside a way in that ends at 2.75.
    for (const Vec2& strut : {Vec2{0.25f, 0.05f}, {0.25f, 0.6f}, {0.75f, 0.4f}, {0.75f, 0.95f}}) {
        const Vec3 head = point(strut.x, strut.y, kRimMetres);
        model.Beam(head, {head.x + Sign(head.x), -1, head.z}, Vec2{kRimMetres});
    }
    site.Show(model, &node);
}

}  // namespace

// A height of 0 makes the deck level, and it keeps the feature's own width as none is given here.
void Bridge(Feature& feature) {
    PlanSpan(feature, {.height = 0, .depth = 3.5f, .rails = true});
}

// With a depth of 0 there is no trench, and the planks form a low hump with ramps of 4.8 m at the
// usual height.
void Planks(Feature& feature) {
    PlanSpan(feature, {.width = 3.5f, .height = 0.8f, .depth = 0, .rails = false});
}

// The centre line doesn't go round the loop: it passes the foot and steps sideways to where the
// loop lets out.
void Loop(Feature& feature) {
    constexpr float kLaneMetres = 5.5f, kShiftMetres = 6, kApproachMetres = 22, kExitMetres = 14, kReturnMetres = 24;
    constexpr float kCrossOverMetres = 2;
    CentreLine& line = feature.Line();
    const float radius = feature.Number("radius", 6, 5, 8), foot = feature.Along();
    feature.RequireStraight(kExitMetres, kExitMetres);
    feature.Occupy(kExitMetres, kApproachMetres + radius, 0);
    line.Forbid(foot - kApproachMetres, foot, kOccupied);
    line.Forbid(foot, foot + kExitMetres, kNoRacepoint);

    const Spot spot = feature.Locate();
    line.Edit(foot - kApproachMetres, foot + kExitMetres + kReturnMetres, [&](Station& station, float along) {
        // The lane is narrowed from 22 m before the foot, fully so from `radius` before it until
        // 14 m after it, and is back to its old width at 38 m.
        const float on = along - foot, returned = Ease(kExitMetres, kExitMetres + kReturnMetres, on);
        const float narrowed = Ease(-kApproachMetres, -radius, on) - returned;
        station.halfWidth = Lerp(station.halfWidth, kLaneMetres / 2 + 0.5f, narrowed);
        // The shift grows to 6 m within 2 m of the foot, holds until 14 m and is gone at 38 m.
        // This needs an InverseLerp that stops at 0 and 1.
        station.position = station.Beside(kShiftMetres * (InverseLerp(0, kCrossOverMetres, on) - returned));
    });
    feature.Later([=](Site& site) { BuildLoop(site, spot, radius, kLaneMetres, kShiftMetres); });
}

// Banks boards up the outside of a bend. The least length of 28 m leaves room for a lead of 14 m
// at each end.
void WallRide(Feature& feature) {
    constexpr float kBoardMetres = 2, kLeadMetres = 14, kOverhangMetres = 3, kSunkMetres = 0.05f;
    constexpr int kFacets = 5;
    CentreLine& line = feature.Line();
    const float from = feature.Along(), length = feature.Number("length", 45, 2 * kLeadMetres, 200);
    const float height = feature.Number("height", 4, 1, 7), curvature = line.At(from + length / 2).curvature;
    // The sign of the curvature tells which side is the outside, and a straight has none.
    if (curvature == 0) feature.Fail("its middle must lie in a bend");
    feature.Occupy(length, 0, 0);

    feature.Later([=, &line](Site& site) {
        // From the inside of the bend outwards; the way it is ridden decides which way the sheet faces up.
        const auto point = [&](float u, float outwards) {
            const float on = length * (curvature < 0 ? u : 1 - u);
            // With a half width of 5 and a positive curvature, `left` goes from 2.5, inside the
            // bend, to -8, which is 3 m beyond the outer edge.
            const Station station = line.At(from + on);
            const float left =
                -Sign(curvature) * Lerp(-station.halfWidth / 2, station.halfWidth + kOverhangMetres, outwards);
            const float lead = Ease(0, kLeadMetres, std::min(on, length - on));
            // Both ends start 5 cm under the earth and come out as the lead grows. The square
            // keeps the inner part low: at a full height of 4, the bank adds 1 m halfway out and 4
            // m at the rim.
            return AtHeight(station.Beside(left), station.EarthHeight(left) +
                                                      Lerp(-kSunkMetres, 2 * kSunkMetres, lead * 4) +
                                                      height * lead * outwards * outwards);
        };
        const int boards = CeilToInt(length / kBoardMetres);
        MeshBuilder model = Boards(boards, kFacets, site.trim.deck, point);
        // A skirt closes the back, from the rim down to 1 m below the ground under it.
        model.Paint(site.trim.frame).Sheet(boards, 1, [&](float u, float v) {
            const Vec3 rim = point(u, 1);
            return Lerp(rim, AtHeight(OnMap(rim), site.ground.Height(OnMap(rim)) - 1), v);
        });
        // The collider takes in boards and skirt, but not the raised stripe that is added next.
        site.AddNode("WallRide").Add<MeshCollider>(model.Build());
        model.Paint(site.trim.signal).Sheet(boards, 1, [&](float u, float v) {
            return point(u, Lerp(0.9f, 1, v)) + kUp * 0.15f;
        });
        site.Show(model);
    });
}

void SteepWall(Feature& feature) {
    constexpr int kFacets = 14;
    constexpr float kTopRadians = 85 * kDegToRad, kBackMetres = 4, kSkyMetres = 25;
    const float radius = feature.Number("height", 6, 3, 10), width = feature.Width(16);
    const Spot spot = feature.Locate();
    // The order of the two points matters, as Ground levels a pad to the height at the last point
    // of its path, here under the top of the wall.
    const Area yard{{spot.Moved(-2 * radius, 0).position, spot.Moved(radius, 0).position}, width / 2 + 2};
    feature.plan.pads.push_back(yard);
    feature.plan.clearings.push_back(yard);

    feature.Later([=](Site& site) {
        const auto curve = [=](float u) {
            // An arc that starts level and stops at 85 degrees, so it ends a little below its
            // radius: 6 gives a top at about 5.5.
            return radius * Vec2{std::sin(u * kTopRadians), 1 - std::cos(u * kTopRadians)};
        };
        MeshBuilder model = Boards(kFacets, 1, site.trim.signal, [&](float u, float v) {
            return Vec3{curve(u), width * (v - 0.5f)};
        });
        std::vector<Vec2> outline{{radius + kBackMetres, curve(1).y}, {radius + kBackMetres, -1}, {0, -1}};
        // The body follows the curve 0.1 m behind and below it, so that it doesn't show through
        // the boards.
        for (int i = 0; i <= kFacets; ++i) outline.push_back(curve(float(i) / kFacets) + Vec2{0.1f, -0.1f});
        model.Paint(site.trim.frame).Extrude(outline, -width / 2, width / 2);
        Node& node = site.AddNode("SteepWall", spot);
        node.Add<MeshCollider>(model.Build());
        site.Show(model, &node);
        site.AddZone(zone::kAirStabalize, spot.Moved(radius, 0), {1.5f * radius, kSkyMetres, width});
    });
}

void Tunnel(Feature& feature) {
    constexpr float kRibSpacingMetres = 5, kRibMetres = 0.3f, kSetBackMetres = 1.5f;
    CentreLine& line = feature.Line();
    const float from = feature.Along(), length = feature.Number("length", 20, kRibSpacingMetres, 60);
    feature.RequireStraight(0, length);
    line.Forbid(from - 2, from + length + 2, kNoGate | kNoStraying);

    feature.Later([=, &line, middle = feature.Locate(length / 2)](Site& site) {
        // The width at the entrance serves for the whole tunnel, which keeps the ribs alike.
        const float reach = line.At(from).halfWidth + kSetBackMetres;
        MeshBuilder ribs;
        ribs.Paint(site.trim.stone);
        // A length of 22 gets ribs at 0, 5, 10, 15 and 20 m, and none at its very end.
        for (float along = from; along <= from + length; along += kRibSpacingMetres) {
            const Station station = line.At(along);
            ribs.Push(AtHeight(station.position, station.height), LookRotation(AtHeight(station.direction, 0)),
                      {1, 0.8f, 1});
            // The arc goes 10 degrees past the half circle on both sides, which sinks the feet of
            // the rib. Pop has to undo the Push, or the next rib would be placed relative to this
            // one.
            ribs.Tube(ArcPath({}, reach, -10, 190, 8), kRibMetres, 4, Cap::None).Pop();
        }
        site.Show(ribs);
        site.AddZone("MoodArea", middle, {length, reach, 2 * reach}).Add<MoodArea>().audioSnapshot =
            AudioMixer::kTunnelSnapshot;
    });
}

void Block(Feature& feature) {
    const Vec3 size{feature.Number("length", 1.5f, 0.3f, 60), feature.Number("height", 2.5f, 0.2f, 15),
                    feature.Number("width", 6, 0.3f, 60)};
    // Half the length ahead, so that the block begins at the feature's place instead of being
    // centred on it.
    const Spot spot = feature.Locate(size.x / 2);
    feature.plan.clearings.push_back({{spot.position}, std::max(size.x, size.z) / 2 + 1});
    feature.Later([=](Site& site) {
        // The box gets an extra metre that is all below the ground: a height of 2.5 gives a box of
        // 3.5 around 0.75, from -1 to 2.5.
        const Vec3 center = kUp * (size.y - 1) / 2.0f, sunkSize = size + kUp;
        Node& node = site.AddNode("Block", spot);
        node.Add<BoxCollider>(sunkSize, center);
        site.Show(MeshBuilder().Paint(site.trim.stone).BevelledBox(center, sunkSize, 0.12f), &node);
    });
}

}  // namespace fw::content::features
