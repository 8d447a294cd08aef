/*
 * Turns one entry of a course's feature list into changes to the plan and into build steps that
 * run once the ground exists. PlanFeature picks a planning function by the entry's "kind"; that
 * function reads its keys through Feature, edits or reserves stretches of the line, and queues its
 * nodes with Later. Feature records the keys it is asked for, so that the rest can be refused at
 * the end. PlanDeck and PlanHint, which the kinds share, edit the line's stations at once but
 * leave the mesh or the zones to a later step.
 */
#include "content/courses/feature.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "game/ride/zones.h"

namespace fw::content {
namespace {

/// The four corners of a deck's cross-section.
struct Section {
    Vec3 topLeft, topRight, bottomLeft, bottomRight;
};

// With a thickness the bottom follows the top; without one it stays 1 m below the line's own
// height, so the sides sink into the ground. For a point 2 m up, a thickness of 0.3 puts the
// bottom at 1.7 m, and 0 puts it at -1 m.
Section SectionAt(const CentreLine& line, const Deck& deck, Vec2 point) {
    constexpr float kFootingMetres = 1;
    const Station station = line.At(point.x);
    const float top = station.height + point.y;
    const float bottom = deck.thickness > 0 ? top - deck.thickness : station.height - kFootingMetres;
    const Vec2 left = station.Beside(deck.left + deck.width / 2), right = station.Beside(deck.left - deck.width / 2);
    return {AtHeight(left, top), AtHeight(right, top), AtHeight(left, bottom), AtHeight(right, bottom)};
}

// Sweeps the cross-section along the profile, keeping the last section in a so that neighbouring
// pieces share an edge. The profile must hold at least one point, as front() is read unchecked.
void BuildDeck(Site& site, const CentreLine& line, const Deck& deck) {
    constexpr float kBoardShade = 0.93f;
    MeshBuilder model;
    Section a = SectionAt(line, deck, deck.profile.front());
    model.Paint(deck.side).Quad(a.bottomLeft, a.topLeft, a.topRight, a.bottomRight);
    for (size_t i = 1; i < deck.profile.size(); ++i) {
        const Section b = SectionAt(line, deck, deck.profile[i]);
        model.Paint(deck.top.Shaded(i % 2 ? 1 : kBoardShade)).Quad(a.topRight, a.topLeft, b.topLeft, b.topRight);
        model.Paint(deck.side).Quad(a.bottomRight, a.topRight, b.topRight, b.bottomRight);
        model.Quad(b.bottomLeft, b.topLeft, a.topLeft, a.bottomLeft);
        // Without a thickness the underside is buried, so it gets no faces.
        if (deck.thickness > 0) model.Quad(a.bottomLeft, a.bottomRight, b.bottomRight, b.bottomLeft);
        a = b;
    }
    model.Quad(a.bottomRight, a.topRight, a.topLeft, a.bottomLeft);
    site.Show(model);
    site.AddNode("Deck").Add<MeshCollider>(model.Build()).SetMaterial({deck.material});
}

}  // namespace

Feature::Feature(CoursePlan& plan, DataValue source, Track* track, size_t leg)
    : plan(plan), source(std::move(source)), track(track), leg(leg) {}

float Feature::Number(std::string_view key, float fallback, float least, float most) {
    // Recorded even when the key is absent, as asking for it is what makes it valid for this kind.
    readKeys.emplace(key);
    return ReadNumber(source, key, fallback, least, most);
}

bool Feature::Flag(std::string_view key, bool fallback) {
    return Has(key) ? Value(key).As<bool>() : fallback;
}

DataValue Feature::Value(std::string_view key) {
    readKeys.emplace(key);
    return source[key];
}

// Runs after the kind's function, so every key must be read while planning, not in a build step. A
// key read in one branch only is refused in the others: Boost takes "reach" only along with a
// "depth".
void Feature::RefuseUnreadKeys() const {
    for (const auto& [key, value] : source.Members())
        if (!readKeys.contains(key)) value.Fail("this kind of feature has no such key");
}

Track& Feature::GetTrack() const {
    if (!track) Fail("this kind of feature belongs on a leg of the line");
    return *track;
}

// "at" counts from the start of the leg, the result from the start of the line: 12 m into a leg
// that begins at 40 m gives 52.
float Feature::Along() {
    const CentreLine::Leg& stretch = Line().Legs()[leg];
    const float at = Value("at").As<float>();
    if (at < 0 || at > stretch.length) source["at"].Fail(fmt::format("the leg is {:.0f} m long", stretch.length));
    return stretch.origin + at;
}

// The three bans cover different stretches. For a place at 50 m with length 10, run-up 9 and
// run-out 18, 49 to 61 m is occupied, 41 to 60 m takes no spawn points, and 47 to 78 m takes no
// gates.
void Feature::Occupy(float length, float runUp, float runOut) {
    constexpr float kGridEndMetres = Track::kStartMetres + 5;
    const float from = Along(), to = from + length;
    if (from < kGridEndMetres || to > GetTrack().Finish()) Fail("it reaches into the start or the finish");
    Line().Forbid(from - 1, to + 1, kOccupied);
    Line().Forbid(from - runUp, to, kNoSpawn | kNoStraying);
    Line().Forbid(from - 3, to + runOut, kNoGate | kNoStraying);
}

// Both distances count from the feature's place. The checks use metres along the whole line, while
// the message subtracts the leg's origin, so that its numbers compare directly with "at".
void Feature::RequireStraight(float before, float after) {
    constexpr float kSlackMetres = 0.5f;
    const CentreLine::Leg& stretch = Line().Legs()[leg];
    if (Along() - before < stretch.straightFrom - kSlackMetres || Along() + after > stretch.straightTo + kSlackMetres)
        Fail(fmt::format("it needs a straight from {:.0f} to {:.0f} m, but the leg's runs from {:.0f} to {:.0f} m",
                         Along() - before - stretch.origin, Along() + after - stretch.origin,
                         stretch.straightFrom - stretch.origin, stretch.straightTo - stretch.origin));
}

float Feature::LegRise() const {
    const std::vector<Corner>& corners = Line().Corners();
    // The last leg of a closed line ends at the first corner, hence the wrap: with 5 corners, leg
    // 4 is measured against corner 0.
    return corners[(leg + 1) % corners.size()].height - corners[leg].height;
}

// Off a track, "at" is a point on the map and "heading" gives the direction. On a leg, "at" is a
// distance, the direction is the line's, and the spot keeps its line only while "left" is within
// the track's half width; Stars relies on that.
Spot Feature::Locate(float ahead) {
    if (!track) return Spot{Value("at").As<Vec2>(), -Number("heading", 0, -360, 360)}.Moved(ahead, 0);
    const float along = Along() + ahead, left = Number("left", 0, -80, 80);
    const Station station = Line().At(along);
    return {station.Beside(left), YawOf(station.direction), std::abs(left) <= station.halfWidth ? &Line() : nullptr,
            along};
}

float Feature::Width(float fallback) {
    return Number("width", track ? 2 * Line().At(Along()).halfWidth : fallback, 1, 60);
}

void Feature::Later(BuildStep step) {
    (track ? track->buildSteps : plan.buildSteps).push_back(std::move(step));
}

void PlanFeature(Feature feature) {
    using namespace features;
    // The feature is gone when this function returns, so build steps must copy what they need from
    // it and never hold a reference to it.
    feature.Value("kind").OneOf<void (*)(Feature&)>({
        {"rollers", Rollers},
        {"drop", Drop},
        {"patch", GroundPatch},
        {"ford", Ford},
        {"ramp", Ramp},
        {"table", Table},
        {"gap", Gap},
        {"boost", Boost},
        {"bridge", Bridge},
        {"planks", Planks},
        {"loop", Loop},
        {"wall_ride", WallRide},
        {"steep_wall", SteepWall},
        {"tunnel", Tunnel},
        {"block", Block},
        {"stars", Stars},
        {"glass", Glass},
        {"cones", Cones},
        {"prop", Prop},
        {"arrows", Arrows},
        {"zone", Zone},
        {"pace", Pace},
    })(feature);
    feature.RefuseUnreadKeys();
}

void PlanDeck(Feature& feature, Deck deck) {
    CentreLine& line = feature.Line();
    // Only a deck that covers the centre line changes the height at which riders are expected. One
    // 4 m wide does so at 1 m to the left, but not at 3 m.
    for (size_t i = 1; i < deck.profile.size() && std::abs(deck.left) < deck.width / 2; ++i) {
        const Vec2 a = deck.profile[i - 1], b = deck.profile[i];
        line.Edit(a.x, b.x,
                  [&](Station& station, float along) { station.deck = Lerp(a.y, b.y, InverseLerp(a.x, b.x, along)); });
    }
    // The line may be held by reference because its track sits in a deque of a plan that can't be
    // copied, so its address stays put as more tracks are appended.
    feature.Later([&line, deck = std::move(deck)](Site& site) { BuildDeck(site, line, deck); });
}

void PlanHint(Feature& feature, RouteAction action, float from, float to) {
    constexpr float kPieceMetres = 6, kHeightMetres = 5;
    CentreLine& line = feature.Line();
    line.Edit(from, to, [action](Station& station, float) { station.action = action; });
    feature.Later([=, &line](Site& site) {
        // Zones are straight boxes, so a long stretch is split into pieces of at most 6 m, each
        // turned to the line at its own middle to follow a bend. A stretch of 20 m gives four
        // pieces of 5 m.
        const int pieces = CeilToInt((to - from) / kPieceMetres);
        const float length = (to - from) / float(pieces);
        for (int piece = 0; piece < pieces; ++piece) {
            const float along = from + (float(piece) + 0.5f) * length;
            const Station station = line.At(along);
            site.AddZone(action == RouteAction::Jump ? zone::kJump : zone::kPump,
                         {station.position, YawOf(station.direction), &line, along},
                         {length, kHeightMetres, 2 * station.halfWidth + 2});
        }
    });
}

}  // namespace fw::content
