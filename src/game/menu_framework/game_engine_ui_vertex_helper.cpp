/*
 * Fills geometry buffers with lines, pie slices and ring segments. Each shape first lays out its
 * vertices in a fixed order, and the matching index function then joins them into triangles, so
 * the two must change together. Arcs and rings share the same steps around the unit circle, which
 * also give their texture coordinates.
 */
#include "game/menu_framework/game_engine_ui_vertex_helper.h"

namespace fw::GameEngineUIVertexHelper {
namespace {

/// The points of the unit circle at which an arc's steps begin and end.
std::vector<Vec2> ArcDirections(float from, float to, int steps) {
    std::vector<Vec2> directions;
    // Both ends are included, so 4 steps give 5 points; no steps give none and avoid the division.
    for (int i = 0; steps > 0 && i <= steps; ++i) {
        const float angle = (to - from) / float(steps) * float(i) + from;
        directions.emplace_back(std::cos(angle), std::sin(angle));
    }
    return directions;
}

Vec2 DiscUv(Vec2 unitPoint) {
    return unitPoint * 0.5f + 0.5f;
}

}  // namespace

ui::Vertex Vertex(Vec2 position, Vec2 uv, Color color) {
    return {position, uv, Pack(color)};
}

void DrawLine(ui::Geometry& vertexBuffer, std::span<const Vec2> positions, float width, Color color) {
    vertexBuffer.Clear();
    for (size_t i = 0; i < positions.size(); ++i) {
        // Taken from the previous point to the next, so the band's edge turns evenly at a bend; an
        // end point uses its only segment.
        const Vec2 way = Normalized(positions[std::min(i + 1, positions.size() - 1)] - positions[i > 0 ? i - 1 : 0]);
        const float u = i % 2 == 0 ? 1 : 0;
        vertexBuffer.vertices.push_back(Vertex(positions[i], {u, 0}, color));
        vertexBuffer.vertices.push_back(Vertex(positions[i] + Vec2(-way.y, way.x) * width, {u, 1}, color));
    }
    // Two points make 4 vertices and 2 triangles; without points the total is -2 and no index is
    // made.
    vertexBuffer.indices = TringleStrip(2 * int(positions.size()) - 2);
}

void DrawArc(ui::Geometry& vertexBuffer, Vec2 position, Vec2 radius, float from, float to, int steps, Color color) {
    vertexBuffer.vertices = {Vertex(position, DiscUv({}), color)};
    for (const Vec2& direction : ArcDirections(from, to, steps))
        vertexBuffer.vertices.push_back(Vertex(position + radius * direction, DiscUv(direction), color));
    vertexBuffer.indices = TringleFan(steps);
}

void DrawCone(ui::Geometry& vertexBuffer, Vec2 position, Vec2 radius, float width, float from, float to, int steps,
              Color color) {
    // Outer and inner points alternate, as the strip expects: 4 steps give 10 vertices and 8
    // triangles.
    vertexBuffer.Clear();
    for (const Vec2& direction : ArcDirections(from, to, steps)) {
        vertexBuffer.vertices.push_back(Vertex(position + radius * direction, DiscUv(direction), color));
        vertexBuffer.vertices.push_back(
            Vertex(position + (radius - width) * direction, DiscUv(direction * (1.0f - width / radius)), color));
    }
    vertexBuffer.indices = TringleStrip(2 * steps);
}

std::vector<uint32_t> TringleFan(int total) {
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; int(i) < total; ++i) indices.insert(indices.end(), {0, i + 2, i + 1});
    return indices;
}

// Odd triangles swap their last two indices to keep the same winding: 0 1 2, then 1 3 2.
std::vector<uint32_t> TringleStrip(int total) {
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; int(i) < total; ++i) indices.insert(indices.end(), {i, i + 1 + i % 2, i + 2 - i % 2});
    return indices;
}

std::vector<uint32_t> TringleQuad(int total) {
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; int(i) < 4 * total; i += 4) indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
    return indices;
}

}  // namespace fw::GameEngineUIVertexHelper
