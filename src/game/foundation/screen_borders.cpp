/*
 * Lays a rectangle inside the screen and tells where a segment crosses one of its sides.
 * BuildBorders sets the corners, GetIntersection picks a side, and Intersects does the geometry.
 * The corners do not follow a change of screen size until BuildBorders runs again.
 */
#include "game/foundation/screen_borders.h"

#include "engine/platform/screen.h"

namespace fw {
namespace {

float PerpendicularDot(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void ScreenBorders::BuildBorders(float indent) {
    const Vec2 far = GetScreen().Size() - indent;
    bottomBorderStart = leftBorderStart = {indent, indent};
    bottomBorderEnd = rightBorderStart = {far.x, indent};
    topBorderStart = leftBorderEnd = {indent, far.y};
    topBorderEnd = rightBorderEnd = far;
}

std::optional<Vec2> ScreenBorders::GetIntersection(BorderType type, Vec2 lineStart, Vec2 lineEnd) const {
    switch (type) {
        case BorderType::Right: return Intersects(lineStart, lineEnd, rightBorderStart, rightBorderEnd);
        case BorderType::Bottom: return Intersects(lineStart, lineEnd, bottomBorderStart, bottomBorderEnd);
        case BorderType::Left: return Intersects(lineStart, lineEnd, leftBorderStart, leftBorderEnd);
        case BorderType::Top: return Intersects(lineStart, lineEnd, topBorderStart, topBorderEnd);
    }
    return std::nullopt;
}

std::optional<Vec2> ScreenBorders::Intersects(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 a = a2 - a1;
    const Vec2 b = b2 - b1;
    const float denominator = PerpendicularDot(a, b);
    // Zero for parallel segments and for one without length. Two that overlap on the same line
    // also give nothing.
    if (denominator == 0) return std::nullopt;

    // Shares of the way along each segment, 0 at its start and 1 at its end. From (0,5) to (10,5)
    // against (4,0) to (4,10) the denominator is 100, alongA 0.4 and alongB 0.5, which gives
    // (4,5).
    const float alongA = PerpendicularDot(b1 - a1, b) / denominator;
    const float alongB = PerpendicularDot(b1 - a1, a) / denominator;
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return std::nullopt;
    return a1 + alongA * a;
}

}  // namespace fw
