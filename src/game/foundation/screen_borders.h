#pragma once

#include <optional>

#include "engine/core/math.h"

namespace fw {

enum class BorderType { Right, Bottom, Left, Top };

/// The edges of the screen as it was at construction, moved inwards. In pixels from the bottom left.
class ScreenBorders {
public:
    static constexpr int kBorderTypeCounts = 4;

    explicit ScreenBorders(float indent) { BuildBorders(indent); }

    void BuildBorders(float indent);
    std::optional<Vec2> GetIntersection(BorderType type, Vec2 lineStart, Vec2 lineEnd) const;
    /// Where two segments cross. Their ends count; parallel ones never cross.
    static std::optional<Vec2> Intersects(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

    Vec2 topBorderStart, topBorderEnd;
    Vec2 bottomBorderStart, bottomBorderEnd;
    Vec2 leftBorderStart, leftBorderEnd;
    Vec2 rightBorderStart, rightBorderEnd;
};

}  // namespace fw
