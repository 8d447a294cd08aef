/*
 * Collects what one view draws and builds simple shapes for it. The constructor has each renderer
 * on the view's layers submit itself; those calls come back through Wants, Add and AddImmediate,
 * which cull items and file them as solid, blended or shadow casting. Sorting waits until the last
 * item is in. Immediate shapes share one mesh, and the Append and Join helpers write to its end.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/debug_lines.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace fw {

DrawQueue::DrawQueue(const View& view) : view(view) {
    for (const Renderer* renderer : Service<RenderWorld>().Renderers())
        if (view.layerMask >> renderer->GetNode().layer & 1) renderer->Submit(*this);
    Service<DebugLines>().Submit(*this);

    std::ranges::stable_sort(solid, std::less{}, &DrawItem::distance);
    std::ranges::stable_sort(blended, std::greater{}, &DrawItem::distance);
}

bool DrawQueue::Wants(const Bounds& bounds, bool castsShadow, float drawDistance) const {
    // A draw distance of 0 sets no limit; 100 m at a detailDistance of 0.5 ends at 50 m, shadow
    // included.
    if (drawDistance > 0 && view.DistanceTo(bounds) > drawDistance * Graphics().detailDistance) return false;
    return view.frustum.Touches(bounds) || (castsShadow && view.SeesShadowOf(bounds));
}

void DrawQueue::Add(DrawItem item) {
    if (item.mesh) item.indexCount = uint32_t(item.mesh->indices.size());
    if (item.indexCount == 0) return;

    const bool isSolid = item.material.surface == Surface::Opaque || item.material.surface == Surface::Cutout;
    item.distance =
        isSolid ? view.DistanceTo(item.bounds) : Distance(view.position, item.sortPoint.value_or(item.bounds.Center()));
    // Tested apart from the frustum, as something out of sight can throw its shadow into view. The
    // copy comes before the move below.
    if (isSolid && item.castsShadow && view.SeesShadowOf(item.bounds)) shadowCasters.push_back(item);
    if (view.frustum.Touches(item.bounds)) (isSolid ? solid : blended).push_back(std::move(item));
}

void DrawQueue::AddImmediate(DrawItem item, const std::function<void(Mesh&)>& fill) {
    const size_t firstVertex = immediate.vertices.size(), firstIndex = immediate.indices.size();
    fill(immediate);

    for (size_t i = firstVertex; i < immediate.vertices.size(); ++i)
        item.bounds.Include(immediate.vertices[i].position);
    // The mesh holds other items' triangles too, so the item draws only the range that fill has
    // added.
    item.firstIndex = uint32_t(firstIndex);
    item.indexCount = uint32_t(immediate.indices.size() - firstIndex);
    Add(std::move(item));
}

Material EffectMaterial(Blend blend, TexturePtr texture) {
    return {.texture = std::move(texture),
            .surface = blend == Blend::Additive ? Surface::Additive : Surface::Transparent,
            .lit = false,
            .twoSided = true};
}

void AppendQuad(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv) {
    const size_t first = mesh.vertices.size();
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        mesh.vertices.push_back({.position = center + right * corner.x + up * corner.y,
                                 .color = Pack(color),
                                 .uv = uv.Center() + uv.Size() * corner / 2.0f});
    JoinFan(mesh, first);
}

void AppendDisc(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, int sides, float halo) {
    const auto add = [&](int corner, float radius, Color shade) {
        const float angle = 2 * kPi * float(corner % sides) / float(sides);
        mesh.vertices.push_back(
            {.position = center + (right * std::sin(angle) + up * std::cos(angle)) * radius, .color = Pack(shade)});
    };
    const size_t first = mesh.vertices.size();
    for (int corner = 0; corner < sides; ++corner) add(corner, 1, color);
    // Joined before the halo's vertices exist, because JoinFan runs to the end of the mesh.
    JoinFan(mesh, first);
    if (halo <= 1) return;

    // One pair more than there are sides: the modulo in add puts the last on corner 0, at exactly
    // the same place, and closes the ring.
    for (int corner = 0; corner <= sides; ++corner) {
        add(corner, 1, color);
        add(corner, halo, color.WithAlpha(0));
    }
    JoinRibbon(mesh, first + size_t(sides));
}

void JoinRibbon(Mesh& mesh, size_t first) {
    // Vertices 0 to 3 give the triangles 0, 1, 3 and 0, 3, 2; fewer than two pairs give none.
    for (auto i = uint32_t(first); i + 3 < mesh.vertices.size(); i += 2)
        mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
}

void JoinFan(Mesh& mesh, size_t first) {
    // Four corners give 0, 1, 2 and 0, 2, 3; fewer than three give none.
    for (auto i = uint32_t(first + 1); i + 1 < mesh.vertices.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {uint32_t(first), i, i + 1});
}

}  // namespace fw
