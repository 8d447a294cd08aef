#pragma once

#include <deque>

#include "content/courses/centre_line.h"

namespace fw::content {

class Site;

/// All that lies within a radius of a path, which may be a single point.
struct Area {
    std::vector<Vec2> path;
    float radius = 0;

    /// Negative inside.
    float EdgeDistance(Vec2 place) const;
    Rect Extent(float margin) const;
};

struct Landform {
    enum class Kind { Hill, Plateau, Lake };

    Kind kind;
    Area area;
    float height = 0;  // m up, or for a lake down from the water level
};

struct Ridges {
    Vec2 center, size;
    float height = 0;
    int count = 1, ditch = 0;
};

struct Patch {
    Area area;
    Layer layer;
};

/// A cut across the track, which a rider who falls in leaves by a spawn point.
struct Trench {
    const CentreLine* line;
    float from, to;
    float depth;
    float reach;  // m to each side

    float FloorAt(float along) const;
};

/// Makes a feature's nodes, once the ground is there.
using BuildStep = std::function<void(Site&)>;

/// A line to race along: one sub-level.
struct Track {
    static constexpr float kStartMetres = 9;
    static constexpr float kRunOutMetres = 16;  // beyond the finish of an open line

    DataValue source;
    CentreLine line;
    int gateCount = 0;  // the finish among them; 0 for as many as suit its length
    bool hasStars = false;
    std::vector<BuildStep> buildSteps;

    float Finish() const { return line.Length() - (line.IsClosed() ? 0 : kRunOutMetres); }
};

struct Shortcut {
    CentreLine line;
    float from, to;  // along the first track
};

/// A course file, read and checked.
struct CoursePlan {
    static constexpr float kPodiumRadiusMetres = 7;

    /// Throws a DataError for a file that cannot make a valid course.
    explicit CoursePlan(const DataValue& file);
    CoursePlan(const CoursePlan&) = delete;

    /// The tracks' lines, then the short cuts'.
    std::vector<const CentreLine*> Lines() const;
    /// The box around the middle of the lines.
    Bounds Extent() const;

    Place place;
    uint64_t seed = 1;
    std::optional<float> waterLevel;
    bool isTutorial = false;
    std::deque<Track> tracks;  // one, or the tutorial's lessons
    std::deque<Shortcut> shortcuts;
    Vec2 podium;

    std::vector<Landform> landforms;
    std::vector<Ridges> ridges;
    std::vector<Patch> patches;
    std::vector<Trench> trenches;
    std::vector<Area> pads;       // level ground
    std::vector<Area> clearings;  // nothing is scattered here
    std::vector<BuildStep> buildSteps;
};

Layer ReadLayer(const DataValue& value);
/// How far along the line it comes closest to that place.
float NearestAlong(const CentreLine& line, Vec2 place);
/// An optional number that must lie in a range.
float ReadNumber(const DataValue& object, std::string_view key, float fallback, float least, float most);
/// Refuses what only shows once the whole plan is read.
void CheckPlan(const CoursePlan& plan, const DataValue& file);

}  // namespace fw::content
