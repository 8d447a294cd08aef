/*
 * Marks a track's sharper bends with painted arrows before them, a kerb on the inside and barriers
 * on the outside. AddTrackMarkings picks the bends, and the three helpers place their pieces by
 * distance along the centre line. The sign of bend.degrees tells them which side is the inside.
 * They ask TakesPaint about the stations they use: one refusal drops a bend's arrows altogether,
 * but just the single stone or barrier.
 */
#include "content/courses/site.h"

namespace fw::content {
namespace {

using Bend = CentreLine::Bend;

bool TakesPaint(const Station& station) {
    return !(station.bans & kNoMarkings);
}

/// They lead into the bend, and already point round it.
void AddArrows(Site& site, const CentreLine& line, const Bend& bend) {
    constexpr int kCount = 3;
    constexpr float kSpacingMetres = 3, kWidthMetres = 2.6f, kLiftMetres = 0.08f, kTurnDegrees = 9;
    MeshBuilder paint;
    paint.Paint(site.trim.marking);
    for (int i = 0; i < kCount; ++i) {
        // The arrows stand 6, 3 and 0 m before the bend's start.
        const Station station = line.At(bend.from - kSpacingMetres * float(kCount - 1 - i));
        // Leaves before ShowPaint, so a bend never gets part of its set.
        if (!TakesPaint(station)) return;
        const float turn = Sign(bend.degrees) * float(i);
        // The shift grows with the square: 0, 0.25 and 1 m towards the inside, with 0, 9 and 18
        // degrees of turn.
        const Spot spot{station.Beside(turn * std::abs(turn) / 4), YawOf(station.direction) - turn * kTurnDegrees};
        AddChevron(paint, kWidthMetres,
                   [&](Vec2 point) { return site.PositionOf(spot.Moved(point.x, point.y)) + kUp * kLiftMetres; });
    }
    site.ShowPaint(paint);
}

void AddKerb(Site& site, const CentreLine& line, const Bend& bend) {
    constexpr float kStoneMetres = 2.4f, kHalfWidthMetres = 0.45f;
    const float inside = Sign(bend.degrees);
    MeshBuilder paint;
    bool marked = false;
    for (float along = bend.from; along < bend.to; along += kStoneMetres) {
        const Station a = line.At(along), b = line.At(along + kStoneMetres);
        if (!TakesPaint(a) || !TakesPaint(b)) continue;
        const auto edge = [inside](const Station& station, float left) {
            return station.Beside(inside * station.halfWidth + left * kHalfWidthMetres);
        };
        // Flips for laid stones only, so the two colours still alternate across a gap.
        marked = !marked;
        site.Drape(paint.Paint(marked ? site.trim.kerb : site.trim.marking),
                   {edge(a, -1), edge(a, 1), edge(b, 1), edge(b, -1)});
    }
    site.ShowPaint(paint);
}

void AddBarriers(Site& site, const CentreLine& line, const Bend& bend) {
    constexpr float kSpacingMetres = 3.2f, kSetBackMetres = 2, kLevelMetres = 0.6f, kSeenMetres = 80;
    const PropKind& barrier = site.plan.place.props.at("barrier");
    for (float along = bend.from + kSpacingMetres; along < bend.to; along += kSpacingMetres) {
        const Station station = line.At(along);
        const Vec2 place = station.Beside(-Sign(bend.degrees) * (station.halfWidth + kSetBackMetres));
        // x is the lowest ground under the barrier and y the highest. It stands on the lowest, so
        // that no side floats, and is left out where the two differ by more than 0.6 m.
        const Vec2 heights = site.ground.HeightRange(place, barrier.radius);
        if (!TakesPaint(station) || heights.y - heights.x > kLevelMetres || site.ground.EdgeDistance(place) < 1)
            continue;
        site.AddProp(barrier, AtHeight(place, heights.x), YawOf(station.direction), 1, {.drawDistance = kSeenMetres});
    }
}

}  // namespace

void AddTrackMarkings(Site& site, const Track& track) {
    constexpr float kGentleDegrees = 30;
    for (const Bend& bend : track.line.Bends()) {
        if (std::abs(bend.degrees) < kGentleDegrees) continue;
        AddArrows(site, track.line, bend);
        AddKerb(site, track.line, bend);
        AddBarriers(site, track.line, bend);
    }
}

}  // namespace fw::content
