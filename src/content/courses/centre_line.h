#pragma once

#include <vector>

#include "content/courses/route.h"
#include "content/places/place.h"
#include "engine/core/data_file.h"

namespace fw::content {

// Places on the map are Vec2s of the world's x and z. "Along" is in metres from a line's first point, and "left" in
// metres from its middle.

inline Vec2 OnMap(Vec3 position) {
    return {position.x, position.z};
}
inline Vec3 AtHeight(Vec2 place, float height) {
    return {place.x, height, place.y};
}
inline Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}
/// The yaw that turns +x into this direction.
float YawOf(Vec2 direction);
/// 0 up to `from`, 1 from `to` on, and smooth between.
inline float Ease(float from, float to, float value) {
    return SmoothStep(0, 1, InverseLerp(from, to, value));
}

/// A point of a line as its file gives it.
struct Corner {
    DataValue source;
    Vec2 position;
    float height = 0, width = 0, radius = 0, berm = 0;
    Layer surface = Layer::Track;
};

/// What a stretch of track has no room for.
enum Ban : unsigned {
    kNoGate = 1 << 0,
    kNoSpawn = 1 << 1,
    kNoRacepoint = 1 << 2,
    kNoStraying = 1 << 3,  // computer riders are not sent off the track
    kNoMarkings = 1 << 4,
    kOccupied = kNoGate | kNoSpawn | kNoStraying | kNoMarkings,
};

/// The track at one place along it.
struct Station {
    Vec2 position, direction;
    float height = 0;
    float relief = 0;  // m of earth on top of that: rollers
    float deck = 0;    // m of ramp or bridge on top of that
    float halfWidth = 0;
    float bank = 0;       // m by which the left edge is raised, or if negative the right
    float curvature = 0;  // 1/m; positive to the left
    Layer surface = Layer::Track;
    bool grounded = true;  // the terrain carries the track
    unsigned bans = 0;

    float routeLeft = 0;
    RouteAction action = RouteAction::None;
    float speedLimit = 0;

    Vec2 Beside(float left) const { return position + LeftOf(direction) * left; }
    float RidingHeight() const { return height + relief + deck; }
    float EarthHeight(float left) const;
};

/// Straight legs joined by circular bends, with a station about every metre.
class CentreLine {
public:
    struct Leg {
        float origin = 0;  // where along the line its corner would be, if the leg were straight all the way
        float length = 0;  // from corner to corner
        float straightFrom = 0, straightTo = 0;
    };
    struct Bend {
        float from = 0, to = 0;
        float degrees = 0;  // positive to the left
    };

    /// Throws a DataError when the bends do not fit their legs. The first corner is never rounded.
    CentreLine(std::vector<Corner> corners, bool closed);

    bool IsClosed() const { return closed; }
    float Length() const { return length; }
    const std::vector<Corner>& Corners() const { return corners; }
    const std::vector<Leg>& Legs() const { return legs; }
    const std::vector<Bend>& Bends() const { return bends; }
    const std::vector<Station>& Stations() const { return stations; }
    float AlongOf(size_t station) const { return float(station) * spacing; }
    /// The shorter way between two places on the line.
    float Separation(float a, float b) const;

    /// Between stations. A closed line goes round, and an open one stops at its ends.
    Station At(float along) const;
    /// Calls `edit(station, along)` for each station of a stretch.
    void Edit(float from, float to, const std::function<void(Station&, float along)>& edit);
    void Forbid(float from, float to, unsigned bans);

    /// Lets all of a leg's rise or fall happen within this stretch.
    void GatherRise(size_t leg, float from, float to);
    /// Works the heights out; until then they are 0.
    void SettleHeights();
    /// Moves the route towards the inside of the bends, wherever no feature has a say in it.
    void CutCorners();

private:
    size_t IndexOf(int station) const;
    const Corner& After(size_t corner) const { return corners[(corner + 1) % corners.size()]; }
    float TurnAt(size_t corner) const;
    void MeasureLegs();
    void LayStations();
    void BankBends();
    std::vector<float> Blurred(const std::vector<float>& values, int reach) const;

    std::vector<Corner> corners;
    bool closed;
    std::vector<Leg> legs;
    std::vector<Bend> bends;  // one for each corner
    std::vector<std::optional<Vec2>> gatheredRises;
    std::vector<Station> stations;
    float length = 0, spacing = 1;
};

}  // namespace fw::content
