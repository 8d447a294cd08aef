// What makes a course unfit to ride, beyond the mistakes in any one value.

#include <fmt/format.h>

#include "content/courses/course_plan.h"

namespace fw::content {
namespace {

// A station lies between the file's points, so the message names its place on the map, in whole
// metres, for the reader to find the spot.
[[noreturn]] void FailAt(const Track& track, const Station& station, std::string_view reason) {
    track.source["line"].Fail(fmt::format("at [{:.0f}, {:.0f}] {}", station.position.x, station.position.y, reason));
}

void CheckStart(const Track& track) {
    constexpr float kLeastStraightMetres = 18, kLeastLengthMetres = 60;
    const CentreLine& line = track.line;
    if (line.Length() < kLeastLengthMetres) track.source["line"].Fail("it must be at least 60 m long");
    // The first straight ends where the second corner's bend begins. A first leg of 30 m before a
    // right angle with a radius of 16 m leaves 14 m, which is too short.
    if (line.At(0).direction != Vec2{1, 0} || line.Legs().front().straightTo < kLeastStraightMetres)
        track.source["line"].Fail("it must begin with 18 m of straight towards +x");
}

void CheckStations(const CoursePlan& plan, const Track& track) {
    constexpr float kReachMetres = 150, kDeepestFordMetres = 0.35f, kSteepestClimb = 0.42f;
    const std::vector<Station>& stations = track.line.Stations();
    for (size_t i = 0; i < stations.size(); ++i) {
        const Station& station = stations[i];
        // The larger of the two coordinates counts, so the limit is a square of 300 m and not a
        // circle.
        if (std::max(std::abs(station.position.x), std::abs(station.position.y)) > kReachMetres)
            FailAt(track, station, "the track is more than 150 m from the middle of the map");
        if (plan.waterLevel && station.height < *plan.waterLevel - kDeepestFordMetres)
            FailAt(track, station, "the track is too deep under water");
        const bool isFlown = station.bans & kNoRacepoint;
        // Stations are at most 1 m apart, so the difference in height between neighbours stands
        // for the slope. Descents may be of any steepness, and stretches without racepoints are
        // exempt because they count as flown.
        if (i > 0 && !isFlown && station.height - stations[i - 1].height > kSteepestClimb)
            FailAt(track, station, "the track climbs more steeply than a bike can");
        if (Distance(station.position, plan.podium) < station.halfWidth + CoursePlan::kPodiumRadiusMetres)
            FailAt(track, station, "the track runs through the podium; move that with \"podium\"");
    }
}

/// Where the track meets itself it must be level, or pass under a bridge.
void CheckCrossings(const Track& track) {
    constexpr float kSameStretchMetres = 30, kLevelMetres = 0.5f, kHeadroomMetres = 4.5f;
    const CentreLine& line = track.line;
    const std::vector<Station>& stations = line.Stations();
    // Every second station is enough, as that is still a pair of places within about 2 m. A pair
    // is met in both orders, so either station gets its turn as the upper one.
    for (size_t i = 0; i < stations.size(); i += 2) {
        for (size_t k = 0; k < stations.size(); k += 2) {
            const Station &upper = stations[i], &lower = stations[k];
            const float rise = upper.height - lower.height;
            if (rise < kLevelMetres || Distance(upper.position, lower.position) > upper.halfWidth + lower.halfWidth ||
                line.Separation(line.AlongOf(i), line.AlongOf(k)) < kSameStretchMetres)
                continue;
            // A rise of 0.3 m has already passed as level. One of 3 m fails even on a bridge, and
            // one of 5 m passes if the terrain does not carry the upper track.
            if (upper.grounded || rise < kHeadroomMetres)
                FailAt(track, upper, "the track meets itself: make it level there, or a bridge 4.5 m above");
        }
    }
}

}  // namespace

// The rules are applied to finished lines: heights, bans and the podium have to be settled by now.
void CheckPlan(const CoursePlan& plan, const DataValue& file) {
    constexpr size_t kLessonCount = 3;
    if (plan.isTutorial && plan.tracks.size() != kLessonCount) file["lessons"].Fail("there must be three");
    for (const Track& track : plan.tracks) {
        CheckStart(track);
        CheckStations(plan, track);
        CheckCrossings(track);
    }
}

}  // namespace fw::content
