/*
 * Turns corner points into straight legs joined by circular bends, and samples them into evenly
 * spaced stations that hold what is known about the track at that place. The constructor measures
 * legs and bends first, because the stations are laid from them, and banks the stations last.
 * After that, callers change stations in place through Edit. Two orders matter: rises have to be
 * gathered before SettleHeights reads them, and bans and route offsets have to be set before
 * CutCorners, which leaves such stations out.
 */
#include "content/courses/centre_line.h"

#include <fmt/format.h>

namespace fw::content {
namespace {

constexpr int kBlendStations = 5;

float Middle(const CentreLine::Bend& bend) {
    return (bend.from + bend.to) / 2;
}

Vec2 Turned(Vec2 direction, float radians) {
    return direction * std::cos(radians) + LeftOf(direction) * std::sin(radians);
}

}  // namespace

float YawOf(Vec2 direction) {
    return -std::atan2(direction.y, direction.x) * kRadToDeg;
}

float Station::EarthHeight(float left) const {
    constexpr float kBankStartShare = -0.6f, kMostShare = 1.1f;
    const float outwards = left * Sign(bank) / halfWidth;
    const float share = Clamp((outwards - kBankStartShare) / (1 - kBankStartShare), 0.0f, kMostShare);
    return height + relief + std::abs(bank) * share * share;
}

CentreLine::CentreLine(std::vector<Corner> points, bool closed) : corners(std::move(points)), closed(closed) {
    MeasureLegs();
    LayStations();
    BankBends();
    gatheredRises.resize(legs.size());
}

// The signed turn in radians, positive to the left. The two legs need no normalizing, since atan2
// depends on the ratio of its arguments alone. The ends of an open line count as no turn.
float CentreLine::TurnAt(size_t corner) const {
    if (!closed && (corner == 0 || corner + 1 == corners.size())) return 0;
    const Vec2 here = corners[corner].position;
    const Vec2 in = here - corners[(corner + corners.size() - 1) % corners.size()].position;
    const Vec2 out = After(corner).position - here;
    return std::atan2(Dot(LeftOf(in), out), Dot(in, out));
}

void CentreLine::MeasureLegs() {
    constexpr float kSlackMetres = 0.01f, kLeastTurnRadians = 0.001f;
    if (std::abs(TurnAt(0)) > kLeastTurnRadians) corners[0].source.Fail("a lap must begin on a straight");
    // The length of leg that a bend uses up on either side of its corner: a right angle with a
    // radius of 16 m takes 16 m from both legs.
    const auto tangent = [this](size_t corner) {
        corner %= corners.size();
        return corners[corner].radius * std::tan(std::abs(TurnAt(corner)) / 2);
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        const float arc = corners[i].radius * std::abs(TurnAt(i));
        // The bend is stored before the loop can break off, so an open line ends up with one more
        // bend than it has legs.
        bends.push_back({length, length + arc, TurnAt(i) * kRadToDeg});
        length += arc;
        if (!closed && i + 1 == corners.size()) break;

        const float legLength = Distance(corners[i].position, After(i).position);
        const float needed = std::max(tangent(i) + tangent(i + 1), 1.0f);
        if (needed > legLength + kSlackMetres)
            corners[i].source.Fail(
                fmt::format("the leg from here is {:.1f} m long, but its bends need {:.1f} m", legLength, needed));
        const float straight = std::max(0.0f, legLength - tangent(i) - tangent(i + 1));
        // The origin lies one tangent length before the straight, so a place on the straight is
        // simply the corner plus the direction times (along - origin).
        legs.push_back({length - tangent(i), legLength, length, length + straight});
        length += straight;
    }
}

void CentreLine::LayStations() {
    // Rounding up keeps the spacing at or below 1 m: 100.4 m gives 101 steps of 0.994 m. A closed
    // line gets no station at its full length, as that would be the first one again.
    const int steps = CeilToInt(length);
    spacing = length / float(steps);
    std::vector<float> widths;
    size_t leg = 0;
    for (int i = 0; i < (closed ? steps : steps + 1); ++i) {
        const float along = AlongOf(size_t(i));
        while (leg + 1 < legs.size() && along > legs[leg].straightTo) ++leg;
        const Corner& corner = corners[leg];
        const Vec2 direction = Normalized(After(leg).position - corner.position);
        // A station inside a bend belongs to the leg that follows it, and this is how far it still
        // is from that leg's straight. It is first placed where the straight begins and then moved
        // back along the arc.
        const float beforeStraight = std::max(0.0f, legs[leg].straightFrom - along);

        Station& station = stations.emplace_back();
        station.position = corner.position + direction * (along + beforeStraight - legs[leg].origin);
        station.direction = direction;
        if (beforeStraight > 0) {
            station.curvature = Sign(bends[leg].degrees) / corner.radius;
            station.direction = Turned(direction, -beforeStraight * station.curvature);
            // From the start of the straight to the circle's centre, and from there out again to
            // the station's place on the arc.
            station.position += (LeftOf(direction) - LeftOf(station.direction)) / station.curvature;
        }
        const Corner& passed = corners[along < Middle(bends[leg]) ? leg - 1 : leg];
        station.surface = passed.surface;
        widths.push_back(passed.width);
    }
    widths = Blurred(widths, kBlendStations);
    for (size_t i = 0; i < stations.size(); ++i) stations[i].halfWidth = widths[i] / 2;
}

void CentreLine::BankBends() {
    constexpr float kLeadMetres = 9;
    for (size_t i = 0; i < bends.size(); ++i) {
        const float from = bends[i].from - kLeadMetres, to = bends[i].to + kLeadMetres;
        // The outside of a bend is raised: a bend to the left has positive degrees and gets a
        // negative bank, which lifts the right edge. The banks are added up, so where two bends
        // overlap both have their effect.
        const float bank = -Sign(bends[i].degrees) * corners[i].berm;
        Edit(from, to, [&](Station& station, float along) {
            station.bank += bank * Ease(0, 2 * kLeadMetres, std::min(along - from, to - along));
        });
    }
}

void CentreLine::CutCorners() {
    // The pilot looks ahead, which takes him further in still.
    constexpr float kKerbMarginMetres = 3, kMostMetres = 2.5f;
    std::vector<float> inside;
    for (const Station& station : stations) {
        // Stations with a ban or a route offset keep what they have, apart from the little that
        // blurring carries over from their neighbours. On a track 11 m wide the route moves 5.5 -
        // 3 = 2.5 m inwards.
        const bool isFree = station.curvature != 0 && station.bans == 0 && station.routeLeft == 0;
        const float room = Clamp(station.halfWidth - kKerbMarginMetres, 0.0f, kMostMetres);
        inside.push_back(isFree ? Sign(station.curvature) * room : 0);
    }
    inside = Blurred(inside, kBlendStations);
    for (size_t i = 0; i < stations.size(); ++i) stations[i].routeLeft += inside[i];
}

// A plain mean over 2 * reach + 1 stations. IndexOf makes it go round on a closed line and repeat
// the end values on an open one.
std::vector<float> CentreLine::Blurred(const std::vector<float>& values, int reach) const {
    std::vector<float> blurred(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        for (int offset = -reach; offset <= reach; ++offset)
            blurred[i] += values[IndexOf(int(i) + offset)] / float(2 * reach + 1);
    return blurred;
}

size_t CentreLine::IndexOf(int station) const {
    const int count = int(stations.size());
    return size_t(closed ? Modulo(station, count) : Clamp(station, 0, count - 1));
}

float CentreLine::Separation(float a, float b) const {
    // On a closed line of 200 m, the places 190 and 10 are 20 m apart and not 180.
    return closed ? PingPong(a - b, length / 2) : std::abs(a - b);
}

Station CentreLine::At(float along) const {
    const int before = FloorToInt(along / spacing);
    const float t = along / spacing - float(before);
    const Station &a = stations[IndexOf(before)], &b = stations[IndexOf(before + 1)];
    // Surface, bans, curvature and the route's fields come from the nearer station; the fields
    // listed below are blended.
    Station station = t < 0.5f ? a : b;
    station.position = Lerp(a.position, b.position, t);
    station.direction = Normalized(Lerp(a.direction, b.direction, t));
    for (auto field : {&Station::height, &Station::relief, &Station::deck, &Station::halfWidth, &Station::bank})
        station.*field = Lerp(a.*field, b.*field, t);
    return station;
}

// `along` is passed on without wrapping, so on a closed line it may be negative or exceed the
// length, and callers can measure from `from` and `to` across the start. On an open line, stations
// beyond the ends are skipped, not clamped, or the end station would be edited repeatedly.
void CentreLine::Edit(float from, float to, const std::function<void(Station&, float)>& edit) {
    for (int i = CeilToInt(from / spacing); i <= FloorToInt(to / spacing); ++i)
        if (closed || (i >= 0 && i < std::ssize(stations))) edit(stations[IndexOf(i)], float(i) * spacing);
}

void CentreLine::Forbid(float from, float to, unsigned bans) {
    Edit(from, to, [bans](Station& station, float) { station.bans |= bans; });
}

void CentreLine::GatherRise(size_t leg, float from, float to) {
    gatheredRises.at(leg) = Vec2{from, to};
}

void CentreLine::SettleHeights() {
    std::vector<float> slopes(stations.size()), steps(stations.size());
    for (size_t leg = 0; leg < legs.size(); ++leg) {
        const float end = leg + 1 < bends.size() ? Middle(bends[leg + 1]) : length;
        const Vec2 stretch = gatheredRises[leg].value_or(Vec2{Middle(bends[leg]), end});
        const int first = RoundToInt(stretch.x / spacing), count = std::max(1, RoundToInt(stretch.y / spacing) - first);
        // A leg's rise is shared out evenly among its stations: 6 m over 60 stations is 0.1 m
        // each. Gathered rises are kept apart in `steps`, because the blurring below would spread
        // them beyond the stretch they were given.
        for (int i = first; i < first + count; ++i)
            (gatheredRises[leg] ? steps : slopes)[IndexOf(i)] +=
                (After(leg).height - corners[leg].height) / float(count);
    }
    slopes = Blurred(Blurred(slopes, kBlendStations), kBlendStations);
    float height = corners[0].height;
    for (size_t i = 0; i < stations.size(); ++i) {
        stations[i].height = height;
        height += slopes[i] + steps[i];
    }
}

}  // namespace fw::content
