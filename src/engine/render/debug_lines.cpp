/*
 * Keeps timed lines and draws each as a thin quad that faces the viewer. Add sweeps out the old
 * ones, while Submit is const and only skips them.
 */
#include "engine/render/debug_lines.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/runtime.h"

namespace fw {

bool DebugLines::Line::HasExpired() const {
    // A duration of 0 ends at once, so the tick check keeps the line through its own tick.
    return frame != Time::Frame() && Time::Now() >= until;
}

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float duration) {
    if (!enabled) return;
    // The newest line is last, so this sweeps at the first Add of a tick and not again in it.
    if (!lines.empty() && lines.back().frame != Time::Frame()) std::erase_if(lines, std::mem_fn(&Line::HasExpired));
    lines.push_back({from, to, color, Time::Frame(), Time::Now() + duration});
}

void DebugLines::Submit(DrawQueue& queue) const {
    constexpr float kHalfWidthRadians = 0.0015f;
    if (!enabled) return;
    queue.AddImmediate({.material = EffectMaterial()}, [&](Mesh& mesh) {
        for (const Line& line : lines) {
            if (line.HasExpired()) continue;
            const Vec3 middle = (line.from + line.to) / 2.0f, sight = middle - queue.view.position;
            // The width grows with distance to look constant: 15 mm either way at 10 m.
            const Vec3 across = Normalized(Cross(line.to - line.from, sight)) * Length(sight) * kHalfWidthRadians;
            AppendQuad(mesh, middle, across, line.to - middle, line.color);
        }
    });
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float duration) {
    Service<DebugLines>().Add(from, to, color, duration);
}

}  // namespace fw
