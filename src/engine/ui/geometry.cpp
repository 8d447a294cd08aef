/*
 * Turns rectangles, rounded shapes and soft shadows into vertices and indices appended to a
 * Geometry. Shapes and shadows share RingBuilder: it fixes the corner points once, then lays rings
 * of them from the outside in, joins each ring to the one before, and can fill the last. Blending
 * between the colours of neighbouring rings makes the smooth edges, so rings must be added in
 * order of growing inset.
 */
#include "engine/ui/geometry.h"

#include <array>

namespace fw::ui {
namespace {

/// Keeps a corner's polygon within about an eighth of a pixel of its circle.
constexpr float kSegmentsPerRootPixel = 1.6f;
constexpr int kMaxCornerSegments = 32;

/// A shadow's strength at even steps across its soft edge, from the outside.
constexpr std::array kShadowFalloff{0.0f, 0.12f, 0.5f, 0.88f, 1.0f};

// Lays one colour over another with alpha not multiplied in. Half-clear over half-clear gives
// alpha 0.75, of which the top colour has two thirds. The test avoids dividing by zero when both
// are clear.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : top;
}

/// Builds a rounded rectangle from the outside in, as rings of vertices with bands between them.
class RingBuilder {
public:
    /// `detail` is the length, in units, below which a corner's facets go unnoticed.
    RingBuilder(Geometry& geometry, const Rect& rect, Corners corners, float leastRadius, float detail, const Rect& uv)
        : geometry(geometry), rect(rect), uv(uv), halfSide(std::min(rect.width, rect.height) / 2) {
        // Anticlockwise from the top right, the order that AddCorner's sides and angles count in.
        // Half the shorter side wins even over `leastRadius`.
        const std::array radii{corners.topRight, corners.topLeft, corners.bottomLeft, corners.bottomRight};
        for (size_t corner = 0; corner < radii.size(); ++corner)
            AddCorner(corner, std::min(std::max(radii[corner], leastRadius), halfSide), detail);
    }

    /// `colorAt` gets a vertex's height within the rectangle, 0..1.
    template <class ColorAt>
    void AddRing(float inset, ColorAt colorAt) {
        // Stops a ring at the middle, where it would otherwise turn inside out.
        inset = std::min(inset, halfSide);
        const auto first = uint32_t(geometry.vertices.size());
        for (const Point& point : points) {
            // The radius shrinks with the inset, which keeps the arcs concentric: in a width of
            // 100, radius 8 at inset 0 and radius 6 at inset 2 both centre 42 from the middle.
            // Past its radius a corner's points coincide but stay in number, so bands still match.
            // Square corners stay square, even in rings outside the edge.
            const float radius = point.radius > 0 ? std::max(point.radius - inset, 0.0f) : 0;
            const Vec2 position =
                rect.Center() + point.side * (rect.Size() / 2.0f - inset - radius) + point.normal * radius;
            // The outermost ring lies outside the rectangle. Clamping keeps its texture
            // coordinates within `uv` and its gradient height within 0..1.
            const Vec2 within = glm::clamp((position - rect.Min()) / rect.Size(), 0.0f, 1.0f);
            geometry.vertices.push_back({position, uv.Min() + uv.Size() * within, Pack(colorAt(within.y))});
        }
        if (lastRing) AddBand(*lastRing, first);
        lastRing = first;
    }

    void FillLastRing() {
        // Throws if no ring was added. A fan from one vertex suffices because the ring is convex.
        const uint32_t first = lastRing.value();
        for (uint32_t i = 1; i + 1 < points.size(); ++i)
            geometry.indices.insert(geometry.indices.end(), {first, first + i, first + i + 1});
    }

private:
    struct Point {
        Vec2 side;  // towards its corner: 1 or -1 along each axis
        Vec2 normal;
        float radius;
    };

    void AddCorner(size_t corner, float radius, float detail) {
        constexpr std::array<Vec2, 4> kSides{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        // Radius 16 with detail 1 gives 7 segments, hence 8 points. Radius 0 gives no segments and
        // a single point, for which the angle below must not divide by zero.
        const int segments =
            std::min(CeilToInt(kSegmentsPerRootPixel * std::sqrt(radius / detail)), kMaxCornerSegments);
        for (int i = 0; i <= segments; ++i) {
            const float angle = (float(corner) + float(i) / float(std::max(segments, 1))) * kPi / 2;
            points.push_back({kSides[corner], {std::cos(angle), std::sin(angle)}, radius});
        }
    }

    void AddBand(uint32_t outer, uint32_t inner) {
        const auto count = uint32_t(points.size());
        for (uint32_t i = 0; i < count; ++i) {
            // Wraps round, so that the last quad closes the ring.
            const uint32_t next = (i + 1) % count;
            geometry.indices.insert(geometry.indices.end(),
                                    {outer + i, outer + next, inner + next, inner + next, inner + i, outer + i});
        }
    }

    Geometry& geometry;
    Rect rect;
    Rect uv;
    float halfSide;
    std::vector<Point> points;
    std::optional<uint32_t> lastRing;
};

}  // namespace

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

void Geometry::Add(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices) {
    // Indices go first, while the vertex count is still the offset of the new vertices.
    for (uint32_t index : newIndices) indices.push_back(uint32_t(vertices.size()) + index);
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

void Geometry::AddQuad(std::span<const Vertex, 4> corners) {
    constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 2, 3, 0};
    Add(corners, kQuad);
}

void Geometry::AddRect(const Rect& rect, Color color, const Rect& uv) {
    AddQuad(QuadOf(rect, color, uv));
}

void AddShape(Geometry& geometry, const Rect& rect, const Shape& shape, Color color, float pixel, const Rect& uv) {
    const bool outlined = shape.outlineWidth > 0;
    if (rect.width <= 0 || rect.height <= 0 || (shape.hollow && !outlined)) return;

    const auto fill = [&](float height) { return color * Lerp(shape.bottomShade, shape.topShade, height); };
    // A translucent outline lets the fill show through, unless the shape is hollow.
    const auto edge = [&](float height) {
        if (!outlined) return fill(height);
        return shape.hollow ? shape.outlineColor * fill(height) : Over(shape.outlineColor, fill(height));
    };
    // Only alpha falls to zero, so the fading edge takes on no other colour.
    const auto faded = [&](float height) { return edge(height).WithAlpha(0); };

    RingBuilder rings(geometry, rect, shape.radius, 0, pixel, uv);
    // The smoothing straddles the edge, half a pixel to each side. With a pixel of 1 and an
    // outline of 3, the rings lie at -0.5, 0.5, 2.5 and 3.5.
    rings.AddRing(-pixel / 2, faded);
    rings.AddRing(pixel / 2, edge);
    if (outlined) {
        // Whole pixels, and at least one, keep thin outlines even. At one pixel the ring at `width
        // - pixel / 2` would repeat the previous one, so it is skipped.
        const float width = std::max(std::round(shape.outlineWidth / pixel), 1.0f) * pixel;
        if (width > pixel) rings.AddRing(width - pixel / 2, edge);
        rings.AddRing(width + pixel / 2, [&](float height) { return shape.hollow ? faded(height) : fill(height); });
    }
    if (!shape.hollow) rings.FillLastRing();
}

void AddShadow(Geometry& geometry, const Rect& rect, const Shape& shape, float alpha, float pixel) {
    const Color color = shape.shadowColor.WithAlpha(shape.shadowColor.a * alpha);
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    // A whole number of pixels, so the shadow lies on the pixel grid just as its shape does.
    const Vec2 offset = glm::round(shape.shadowOffset / pixel) * pixel;
    const Rect shifted = Rect::FromCorners(rect.Min() + offset, rect.Max() + offset);
    if (shape.shadowBlur <= pixel) return AddShape(geometry, shifted, {.radius = shape.radius}, color, pixel);

    // A blur of 8 puts rings at -4, -2, 0, 2 and 4, with half strength on the rectangle's edge.
    // The least radius of half the blur rounds the shadow of square corners too, and the coarser
    // detail saves vertices where softness hides facets.
    const float step = shape.shadowBlur / float(kShadowFalloff.size() - 1);
    RingBuilder rings(geometry, shifted, shape.radius, shape.shadowBlur / 2, std::max(pixel, step / 2), {});
    for (size_t i = 0; i < kShadowFalloff.size(); ++i)
        rings.AddRing(float(i) * step - shape.shadowBlur / 2,
                      [&](float) { return color.WithAlpha(color.a * kShadowFalloff[i]); });
    rings.FillLastRing();
}

}  // namespace fw::ui
