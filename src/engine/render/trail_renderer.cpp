/*
 * Records where a node has been and draws the path as a ribbon. OnLateUpdate drops expired points
 * and adds one when the node has moved far enough; Submit copies them, joins the last to the
 * node's present place and builds two vertices per point.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

/// Keeps a mark clear of the ground, which is drawn a little coarser than it is ridden.
constexpr float kFlatLiftMetres = 0.05f;

}  // namespace

void TrailRenderer::Submit(DrawQueue& queue) const {
    std::vector<Point> line(points.begin(), points.end());
    const Vec3 head = GetNode().Position();
    // The extra point closes the gap of up to minVertexDistance behind the node. It is skipped
    // where it would coincide with the last one, as a piece without length has no direction to set
    // the width across.
    if (emitting && !line.empty() && !NearlyEqual(line.back().position, head)) line.push_back({head, lastMoved});
    if (line.size() < 2) return;

    queue.AddImmediate({.material = EffectMaterial(blend)}, [&](Mesh& mesh) {
        const size_t first = mesh.vertices.size();
        for (size_t i = 0; i < line.size(); ++i) {
            const Vec3 center = line[i].position + kUp * (liesFlat ? kFlatLiftMetres : 0);
            // Uses the neighbours on both sides, so the ribbon turns evenly at a bend; the end
            // points have just one.
            const Vec3 way = line[std::min(i + 1, line.size() - 1)].position - line[i > 0 ? i - 1 : i].position;
            const float age = InverseLerp(0, time, float(Time::Now() - line[i].born));
            const Vec3 across = Normalized(Cross(way, liesFlat ? kUp : queue.view.position - center)) *
                                Lerp(startWidth, endWidth, age) / 2.0f;
            for (const Vec3& corner : {center - across, center + across})
                mesh.vertices.push_back({.position = corner, .color = Pack(Lerp(startColor, endColor, age))});
        }
        JoinRibbon(mesh, first);
    });
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    while (!points.empty() && now - points.front().born > time) points.pop_front();
    if (!emitting) return;

    const Vec3 position = GetNode().Position();
    // While the node rests, lastMoved stands still, so the loose end ages too.
    if (position != std::exchange(lastPosition, position)) lastMoved = now;
    if (points.empty() || Distance(points.back().position, position) >= minVertexDistance)
        points.push_back({position, now});
}

int TrailRenderer::Order(Hook) const {
    return kEffectsOrder;
}

}  // namespace fw
