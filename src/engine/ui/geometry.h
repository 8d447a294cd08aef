#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace fw::ui {

/// Its position is in the node's own space.
using Vertex = Vertex2D;

/// The triangles of one graphic. Both windings are drawn.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();
    /// The indices count from the first of these vertices.
    void Add(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices);
    /// Four vertices in order around the quad.
    void AddQuad(std::span<const Vertex, 4> corners);
    void AddRect(const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
};

/// One radius for each corner. A radius is cut down to half the shorter side.
struct Corners {
    float bottomLeft = 0, bottomRight = 0, topRight = 0, topLeft = 0;

    constexpr Corners() = default;
    constexpr Corners(float radius) : Corners(radius, radius) {}
    constexpr Corners(float top, float bottom) : bottomLeft(bottom), bottomRight(bottom), topRight(top), topLeft(top) {}
    bool operator==(const Corners&) const = default;
};

/// The radius that makes a circle of a square and a pill of any other rectangle.
inline constexpr float kFullyRound = 1e6f;

/// The look of a rounded rectangle apart from its colour. Lengths are in units.
struct Shape {
    Corners radius;
    Color topShade = kWhite;  // these two multiply the fill's colour, for a vertical gradient
    Color bottomShade = kWhite;
    bool hollow = false;  // no fill: the outline alone is drawn, multiplied by the fill's colour

    float outlineWidth = 0;  // inside the edge
    Color outlineColor = kWhite;

    Color shadowColor = kClear;
    Vec2 shadowOffset;
    float shadowBlur = 0;  // the width of its soft edge; 0 makes a hard lip

    bool operator==(const Shape&) const = default;
};

/// Adds the shape's fill and outline with an edge that is smoothed over one `pixel` (its size in units).
/// The texture coordinates spread `uv` over the rectangle.
void AddShape(Geometry& geometry, const Rect& rect, const Shape& shape, Color color, float pixel,
              const Rect& uv = {0, 0, 1, 1});
/// Adds the shape's shadow, if it has one.
void AddShadow(Geometry& geometry, const Rect& rect, const Shape& shape, float alpha, float pixel);

}  // namespace fw::ui
