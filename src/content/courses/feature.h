#pragma once

#include <set>

#include "content/courses/site.h"

namespace fw::content {

/// One entry of a "features" list while it is read: on a leg of a track, or free on the map. A kind of feature is a
/// function that reads its keys, changes the plan, and leaves a step that makes its nodes later.
class Feature {
public:
    Feature(CoursePlan& plan, DataValue source, Track* track = nullptr, size_t leg = 0);

    CoursePlan& plan;

    /// Reading a key is what allows it.
    float Number(std::string_view key, float fallback, float least, float most);
    int Count(int fallback) { return int(Number("count", float(fallback), 1, 60)); }
    bool Flag(std::string_view key, bool fallback);
    bool Has(std::string_view key) const { return source.Has(key); }
    DataValue Value(std::string_view key);
    void RefuseUnreadKeys() const;
    [[noreturn]] void Fail(std::string_view reason) const { source.Fail(reason); }

    /// These refuse a feature that is not on a leg.
    Track& GetTrack() const;
    CentreLine& Line() const { return GetTrack().line; }
    float Along();
    /// Takes `length` metres from its place on, and keeps gates and spawn points off them and their run-up.
    void Occupy(float length, float runUp, float runOut);
    void RequireStraight(float before, float after);
    /// All of the leg's rise or fall happens here.
    void GatherRise(float from, float to) { Line().GatherRise(leg, from, to); }
    float LegHeight() const { return Line().Corners()[leg].height; }
    float LegRise() const;

    /// Its place, or one that far on along the track or its heading.
    Spot Locate(float ahead = 0);
    /// Its "width": by default the track's, or `fallback` off the track.
    float Width(float fallback = 8);

    void Later(BuildStep step);

private:
    DataValue source;
    Track* track;
    size_t leg;
    std::set<std::string, std::less<>> readKeys;
};

/// Runs the function of the feature's kind.
void PlanFeature(Feature feature);

/// A surface above the track.
struct Deck {
    std::vector<Vec2> profile;  // along the line, and height above it
    float width = 0, left = 0;
    Color top, side;
    float thickness = 0;  // m; 0 reaches down to the ground
    std::string material;
};
/// Raises the line's riding height to it, and builds it later.
void PlanDeck(Feature& feature, Deck deck);
/// A zone in which computer riders and the pilot jump or pump.
void PlanHint(Feature& feature, RouteAction action, float from, float to);
/// A row of arrows on the ground, with a light running along it.
void AddChaseArrows(Site& site, const Spot& first, int count, float spacing, float size, Color color);

namespace features {

// Earthworks
void Rollers(Feature&);
void Drop(Feature&);
void GroundPatch(Feature&);
void Ford(Feature&);

// Jumps
void Ramp(Feature&);
void Table(Feature&);
void Gap(Feature&);
void Boost(Feature&);

// Structures
void Bridge(Feature&);
void Planks(Feature&);
void Loop(Feature&);
void WallRide(Feature&);
void SteepWall(Feature&);
void Tunnel(Feature&);
void Block(Feature&);

// Objects
void Stars(Feature&);
void Glass(Feature&);
void Cones(Feature&);
void Prop(Feature&);
void Arrows(Feature&);
void Zone(Feature&);
void Pace(Feature&);

}  // namespace features
}  // namespace fw::content
