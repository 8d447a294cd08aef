#pragma once

#include <vector>

#include "engine/core/color.h"

namespace fw {

class DrawQueue;

/// Lines in the world for a developer's eyes. Nothing is kept or shown until they are enabled.
class DebugLines {
public:
    bool enabled = false;

    /// Shows the line for this tick, or for `duration` scaled seconds.
    void Add(Vec3 from, Vec3 to, Color color = kWhite, float duration = 0);
    void Submit(DrawQueue& queue) const;

private:
    struct Line {
        Vec3 from, to;
        Color color;
        int64_t frame;
        double until;

        bool HasExpired() const;
    };

    std::vector<Line> lines;
};

/// Adds a line to the running game's DebugLines.
void DrawDebugLine(Vec3 from, Vec3 to, Color color = kWhite, float duration = 0);

}  // namespace fw
