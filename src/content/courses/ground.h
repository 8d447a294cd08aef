#pragma once

#include <memory>

#include "content/courses/course_plan.h"

namespace fw::content {

/// Rolls smoothly between 0 and 1, once for each unit.
float Noise(Vec2 place, uint64_t seed);

/// A course's terrain: the place's own land, with the track laid into it.
class Ground {
public:
    /// Gives the node a Terrain and its collider, and moves it so that the terrain is centred on the origin.
    Ground(const CoursePlan& plan, Node& node);

    /// Half the terrain's side.
    float Reach() const { return reach; }
    float Height(Vec2 place) const;
    /// The lowest and the highest ground at and around a place.
    Vec2 HeightRange(Vec2 place, float radius) const;
    Layer LayerAt(Vec2 place) const;
    /// From the nearest edge of a track or short cut; negative on one.
    float EdgeDistance(Vec2 place) const { return SampleAt(place).edge; }
    /// How high something may reach here before it hides a rider from the race camera.
    float Ceiling(Vec2 place) const { return SampleAt(place).ceiling; }

private:
    /// The nearest place on a line.
    struct Foot {
        const CentreLine* line = nullptr;
        float distance = INFINITY;
        float along = 0, left = 0;
    };
    struct Sample {
        float level = 0;  // the tracks' height, spread over the map
        float edge = INFINITY;
        float ceiling = INFINITY;
        float height = 0;
        float dug = 0;  // 0..1; how far into a trench
        Foot foot;      // on track that the terrain carries
        Foot covered;   // on a short cut that runs into that track here
    };

    Vec2 PlaceOf(size_t index) const;
    const Sample& SampleAt(Vec2 place) const;
    template <class Visit>
    void ForEachIn(Rect extent, const Visit& visit) const;
    std::vector<Foot> FindFeet(const CentreLine& line, float from, float to, float radius, bool groundedOnly) const;

    void Survey();
    float NaturalHeight(Vec2 place, const Sample& sample) const;
    float WithLandforms(Vec2 place, float height) const;
    void ShapeLand(Node& node);
    void LevelPads();
    void LayTracks();
    void Dig(const Trench& trench);
    void StoreHeights(TerrainData& target) const;
    Vec4 LayersAt(Vec2 place, const Sample& sample) const;
    void Paint();

    const CoursePlan& plan;
    float reach = 0, cell = 0;
    std::vector<Sample> samples;
    std::shared_ptr<TerrainData> data;
};

}  // namespace fw::content
