/*
 * Splits polygons along the zero line of a field and adds the pieces to a mesh. CutOff tests each
 * corner, finds the border on an edge by bisection and gives that point to both pieces.
 */
#include "engine/render/contour.h"

#include "engine/core/random.h"
#include "engine/render/draw_queue.h"

namespace fw {
namespace {

constexpr int kBisections = 7;

// Starts from the inside end whichever way the edge runs, so neighbours that walk it in opposite
// directions get the same point. Seven halvings and a last midpoint come within 1/256 of the edge,
// 4 mm on one of 1 m.
Vec3 Crossing(Vec3 inside, Vec3 outside, const std::function<float(Vec3)>& field) {
    for (int i = 0; i < kBisections; ++i) {
        const Vec3 middle = (inside + outside) / 2.0f;
        (field(middle) > 0 ? inside : outside) = middle;
    }
    return (inside + outside) / 2.0f;
}

}  // namespace

Polygon CutOff(Polygon& polygon, const std::function<float(Vec3)>& field) {
    Polygon inside, outside;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const bool startsInside = field(from) > 0;
        (startsInside ? inside : outside).push_back(from);
        if (startsInside == (field(to) > 0)) continue;
        const Vec3 crossing = startsInside ? Crossing(from, to, field) : Crossing(to, from, field);
        inside.push_back(crossing);
        outside.push_back(crossing);
    }
    polygon = std::move(outside);
    return inside;
}

void AppendPolygon(Mesh& mesh, const Polygon& polygon, Vertex like) {
    const size_t first = mesh.vertices.size();
    for (const Vec3& corner : polygon) {
        like.position = corner;
        mesh.vertices.push_back(like);
    }
    JoinFan(mesh, first);
}

float PlaceNoise(Vec2 place) {
    constexpr float kStepsPerMetre = 16;
    // The 32-bit cast keeps a negative y, such as step -1, from filling the half that holds x.
    const auto step = [](float metres) { return uint64_t(uint32_t(FloorToInt(metres * kStepsPerMetre))); };
    return Random(step(place.x) << 32 | step(place.y)).Real(-1, 1);
}

}  // namespace fw
