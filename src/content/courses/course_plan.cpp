/*
 * Reads a course's data file into a plan that later code can build from, and rejects values that
 * are out of range at the place where they stand. The CoursePlan constructor sets the order:
 * tracks, shortcuts, land, the course's own features, the podium, and then the checks on the
 * whole. Shortcuts and podium both look up places on the first track, so it has to be complete
 * before them. Within a track, features change the line before its heights are worked out.
 */
#include "content/courses/course_plan.h"

#include <fmt/format.h>

#include "content/courses/feature.h"

namespace fw::content {
namespace {

constexpr float kLowestMetres = -10, kHighestMetres = 26;
constexpr float kDefaultWidthMetres = 11, kDefaultRadiusMetres = 16;

float ReadWidth(const DataValue& object, float fallback) {
    return ReadNumber(object, "width", fallback, 3, 40);
}

Place ReadPlace(const DataValue& value) {
    std::optional<Place> place = MakePlace(value.As<std::string>());
    if (!place) value.Fail("there is no such place");
    return std::move(*place);
}

/// Height, width and surface hold from one point to the next that names them.
CentreLine ReadLine(const DataValue& track) {
    const bool closed = track.Get("closed", false);
    Corner corner{.source = track, .width = ReadWidth(track, kDefaultWidthMetres)};
    std::vector<Corner> corners;
    for (const DataValue& point : track["line"].Elements()) {
        point.AllowOnly({"at", "y", "width", "radius", "berm", "surface", "features"});
        corner.source = point;
        corner.position = point.Get<Vec2>("at");
        // The limit of 150 m is tested on finished stations. This earlier and wider one keeps a
        // mistyped point from having a vast number of stations laid, about one per metre.
        if (Length(corner.position) > 1000) point["at"].Fail("it lies off the map");
        corner.height = ReadNumber(point, "y", corner.height, kLowestMetres, kHighestMetres);
        corner.width = ReadWidth(point, corner.width);
        // Unlike height, width and surface, the radius and the berm do not carry over: a point
        // that leaves them out gets 16 m and no berm.
        corner.radius = ReadNumber(point, "radius", kDefaultRadiusMetres, 6, 200);
        corner.berm = ReadNumber(point, "berm", 0, 0, 4);
        if (point.Has("surface")) corner.surface = ReadLayer(point["surface"]);
        corners.push_back(corner);
    }
    // A lap may not bend at its first point, so it needs three more to close: a triangle with the
    // start on one of its sides.
    if (corners.size() < (closed ? 4 : 2)) track["line"].Fail("it has too few points");
    return {std::move(corners), closed};
}

void ReadTrack(CoursePlan& plan, const DataValue& source) {
    constexpr float kGridMetres = 8;
    Track& track =
        plan.tracks.emplace_back(Track{source, ReadLine(source), int(ReadNumber(source, "gates", 0, 1, 40))});
    CentreLine& line = track.line;
    for (size_t leg = 0; leg < line.Corners().size(); ++leg) {
        for (const DataValue& feature : line.Corners()[leg].source.Elements("features")) {
            // The last point of an open line begins no leg. On a closed line this cannot happen,
            // as there the last leg leads back to the first point.
            if (leg == line.Legs().size()) feature.Fail("no leg follows the last point");
            PlanFeature(Feature(plan, feature, &track, leg));
        }
    }
    // The order matters from here on. Features may have gathered rises, which have to be known
    // before heights are settled, and CutCorners comes last because it passes over stations that
    // bans or features have claimed.
    line.SettleHeights();
    // On a closed line the negative start reaches back over the end of the lap, and on an open one
    // that part is ignored.
    line.Forbid(-kGridMetres, Track::kStartMetres + kGridMetres, kOccupied);
    if (!track.hasStars) line.CutCorners();
}

void ReadShortcut(CoursePlan& plan, const DataValue& source) {
    constexpr float kWidthMetres = 6, kRadiusMetres = 8, kJunctionMetres = 6;
    source.AllowOnly({"path", "width", "surface"});
    std::vector<Corner> corners;
    for (const DataValue& point : source["path"].Elements())
        corners.push_back({.source = point,
                           .position = point.As<Vec2>(),
                           .width = ReadWidth(source, kWidthMetres),
                           .radius = kRadiusMetres,
                           .surface = source.Has("surface") ? ReadLayer(source["surface"]) : Layer::Soft});
    if (corners.size() < 2) source["path"].Fail("it has too few points");

    CentreLine& main = plan.tracks.front().line;
    // The first track's heights are settled by now, and the shortcut's ends take theirs from the
    // stations nearest to them.
    const float from = NearestAlong(main, corners.front().position), to = NearestAlong(main, corners.back().position);
    // A shortcut may not lead across the start of the lap: leaving at 180 m and rejoining at 20 m
    // is refused.
    if (from >= to) source.Fail("it must rejoin the track later in the lap than it leaves");
    // The height goes by the number of the point, not by distance. Between 2 m and 6 m, the middle
    // one of three points gets 4 m, wherever it lies.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i].height = Lerp(main.At(from).height, main.At(to).height, float(i) / float(corners.size() - 1));
    plan.shortcuts.emplace_back(Shortcut{{std::move(corners), false}, from, to}).line.SettleHeights();
    // This covers the whole stretch that the shortcut bypasses, since a rider who takes it would
    // miss a gate there.
    main.Forbid(from - kJunctionMetres, to + kJunctionMetres, kNoGate);
}

Area ReadArea(const DataValue& source) {
    Area area{.radius = ReadNumber(source, "radius", 12, 1, 150)};
    for (const DataValue& point : source.Elements("path")) area.path.push_back(point.As<Vec2>());
    // Without a path the area is a disc about one point. The path thus has at least one point,
    // which EdgeDistance relies on.
    if (area.path.empty()) area.path.push_back(source.Get<Vec2>("at"));
    return area;
}

void ReadRidges(CoursePlan& plan, const DataValue& source) {
    source.AllowOnly({"kind", "at", "size", "height", "count", "ditch"});
    const Vec2 size = source.Get<Vec2>("size");
    if (std::min(size.x, size.y) < 4) source["size"].Fail("each side must be at least 4 m");
    plan.ridges.push_back({source.Get<Vec2>("at"), size, ReadNumber(source, "height", 1.5f, 0.1f, 10),
                           int(ReadNumber(source, "count", 1, 1, 20)), int(ReadNumber(source, "ditch", 0, 0, 20))});
}

void ReadLand(CoursePlan& plan, const DataValue& source) {
    enum class Kind { Hill, Plateau, Lake, Ridges, Patch, Clearing };
    using enum Kind;
    const Kind kind = source["kind"].OneOf<Kind>({{"hill", Hill},
                                                  {"plateau", Plateau},
                                                  {"lake", Lake},
                                                  {"ridges", Ridges},
                                                  {"patch", Patch},
                                                  {"clearing", Clearing}});
    // Ridges have keys of their own, so they have to leave before the check of the keys that the
    // other kinds share.
    if (kind == Ridges) return ReadRidges(plan, source);

    source.AllowOnly({"kind", "at", "path", "radius", kind == Patch ? "surface" : kind == Lake ? "depth" : "height"});
    const Area area = ReadArea(source);
    if (kind == Patch) plan.patches.push_back({area, ReadLayer(source["surface"])});
    if (kind == Clearing) plan.clearings.push_back(area);
    if (kind == Hill || kind == Plateau)
        plan.landforms.push_back({kind == Hill ? Landform::Kind::Hill : Landform::Kind::Plateau, area,
                                  ReadNumber(source, "height", 6, -20, 35)});
    if (kind == Lake) {
        // The level may also come from the place, so a course without "water" of its own can still
        // have lakes.
        if (!plan.waterLevel) source.Fail("a lake needs the course's \"water\"");
        plan.landforms.push_back({Landform::Kind::Lake, area, ReadNumber(source, "depth", 2.5f, 0.1f, 8)});
    }
}

/// Unless the file says otherwise it stands behind the start straight, so that its camera looks across the track.
void PlacePodium(CoursePlan& plan, const DataValue& file) {
    constexpr float kAlongMetres = 27, kSetBackMetres = 9, kViewMetres = 12;
    const Station beside = plan.tracks.front().line.At(kAlongMetres);
    // The start straight runs towards +x, so its left is +z. Beside a track 11 m wide the podium
    // stands 5.5 + 9 = 14.5 m from the middle.
    plan.podium = file.Get("podium", beside.Beside(beside.halfWidth + kSetBackMetres));
    // From the podium 6 m towards lower z, which is where the start straight lies if the podium
    // has its default place, and rounded by the podium's radius. The pad and the slightly larger
    // clearing both follow this shape.
    const Area view{{plan.podium, plan.podium - Vec2{0, kViewMetres / 2}}, CoursePlan::kPodiumRadiusMetres};
    plan.pads.push_back(view);
    plan.clearings.push_back({view.path, view.radius + 2});
}

}  // namespace

// Negative inside the area: with a radius of 12 m, a place 5 m from the path is at -7. For each
// segment, t is the share of its length at which the place lies beside it.
float Area::EdgeDistance(Vec2 place) const {
    float nearest = Distance(place, path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 step = path[i] - path[i - 1];
        const float t = InverseLerp(0, Dot(step, step), Dot(place - path[i - 1], step));
        nearest = std::min(nearest, Distance(place, path[i - 1] + step * t));
    }
    return nearest - radius;
}

Rect Area::Extent(float margin) const {
    Bounds bounds;
    for (const Vec2& point : path) bounds.Include(AtHeight(point, 0));
    return Rect::FromCorners(OnMap(bounds.min) - (radius + margin), OnMap(bounds.max) + (radius + margin));
}

float Trench::FloorAt(float along) const {
    return line->At(along).height - depth;
}

Layer ReadLayer(const DataValue& value) {
    return value.OneOf<Layer>(
        {{"ground", Layer::Ground}, {"soft", Layer::Soft}, {"track", Layer::Track}, {"accent", Layer::Accent}});
}

// The answer is a station's place and not one between two, so it may be off by about half a metre.
// If two are equally near, the earlier one wins.
float NearestAlong(const CentreLine& line, Vec2 place) {
    const std::vector<Station>& stations = line.Stations();
    const auto distance = [place](const Station& station) { return Distance(station.position, place); };
    return line.AlongOf(size_t(std::ranges::min_element(stations, {}, distance) - stations.begin()));
}

float ReadNumber(const DataValue& object, std::string_view key, float fallback, float least, float most) {
    // The fallback is returned without a range check, so it can mark a missing value: "gates"
    // accepts 1 to 40 but falls back to 0.
    if (!object.Has(key)) return fallback;
    const float number = object.Get<float>(key);
    if (number < least || number > most) object[key].Fail(fmt::format("expected a number from {} to {}", least, most));
    return number;
}

CoursePlan::CoursePlan(const DataValue& file) : place(ReadPlace(file["place"])), isTutorial(file.Has("lessons")) {
    file.AllowOnly({"about", "place", "seed", "water", "hills", "podium", "closed", "width", "gates", "line", "lessons",
                    "shortcuts", "land", "features", "card"});
    seed = uint64_t(file.Get("seed", 1));
    // The file's level goes before the place's. If neither has one, this stays empty and the
    // checks for water are skipped.
    waterLevel = file.Has("water") ? ReadNumber(file, "water", 0, kLowestMetres, kHighestMetres) : place.waterLevel;
    place.relief.hillHeight = ReadNumber(file, "hills", place.relief.hillHeight, 0, 25);

    for (const DataValue& lesson : file.Elements("lessons")) {
        lesson.AllowOnly({"width", "gates", "line"});
        ReadTrack(*this, lesson);
    }
    // Without lessons the file itself describes the one track. Either way there is now a first
    // track, which the shortcuts and the podium need.
    if (tracks.empty()) ReadTrack(*this, file);
    for (const DataValue& shortcut : file.Elements("shortcuts")) ReadShortcut(*this, shortcut);
    for (const DataValue& land : file.Elements("land")) ReadLand(*this, land);
    for (const DataValue& feature : file.Elements("features")) PlanFeature(Feature(*this, feature));
    PlacePodium(*this, file);
    CheckPlan(*this, file);
}

// Tracks come first and shortcuts after them. The pointers lead into the plan itself, so they must
// not outlive it.
std::vector<const CentreLine*> CoursePlan::Lines() const {
    std::vector<const CentreLine*> lines;
    lines.reserve(tracks.size());
    for (const Track& track : tracks) lines.push_back(&track.line);
    for (const Shortcut& shortcut : shortcuts) lines.push_back(&shortcut.line);
    return lines;
}

// Takes in the middle of the lines alone, shortcuts included: the track's width, its rollers and
// its decks may reach beyond these bounds.
Bounds CoursePlan::Extent() const {
    Bounds bounds;
    for (const CentreLine* line : Lines())
        for (const Station& station : line->Stations()) bounds.Include(AtHeight(station.position, station.height));
    return bounds;
}

}  // namespace fw::content
