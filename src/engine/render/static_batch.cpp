/*
 * Sorts props into groups by area, material and drawing options, and draws each group as one
 * merged mesh. Add measures a prop and files it, Absorb feeds it from existing renderers, and
 * Submit picks the near or far mesh, which Merged builds on first use. Props are kept in the space
 * of the batch's node, whose current matrix places them.
 */
#include "engine/render/static_batch.h"

#include "engine/render/draw_queue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr float kCellMetres = 20;
constexpr float kFarMeshMetres = 55;

}  // namespace

void StaticBatch::Add(StaticProp prop) {
    if (!prop.mesh) return;
    const auto [measured, isNew] = meshBounds.try_emplace(prop.mesh);
    if (isNew) measured->second = prop.mesh->ComputeBounds();
    if (measured->second.IsEmpty()) return;

    const Bounds bounds = measured->second.Transformed(prop.transform);
    Group& group = groups[KeyOf(prop, bounds.Center())];
    group.bounds.Include(bounds);
    group.hasFarMeshes |= prop.farMesh != nullptr;
    group.props.push_back(std::move(prop));
    // The new prop is missing from meshes merged earlier, so both are dropped and built again when
    // next drawn.
    std::ranges::fill(group.merged, nullptr);
}

void StaticBatch::Absorb(Node& top) {
    const Mat4 intoBatch = glm::inverse(GetNode().WorldMatrix());
    for (MeshRenderer* renderer : top.GetAllInChildren<MeshRenderer>()) {
        // A merged mesh cannot follow bones, so skinned renderers keep drawing themselves.
        if (!renderer->IsEnabled() || dynamic_cast<SkinnedMeshRenderer*>(renderer)) continue;
        Add({.mesh = renderer->mesh,
             .transform = intoBatch * renderer->GetNode().WorldMatrix(),
             .tint = renderer->tint,
             .material = renderer->material,
             .castsShadow = renderer->castsShadow,
             .drawDistance = renderer->drawDistance});
        renderer->SetEnabled(false);
    }
}

void StaticBatch::Submit(DrawQueue& queue) const {
    const GraphicsSettings& settings = Graphics();
    const Mat4& transform = GetNode().WorldMatrix();
    for (const auto& [key, group] : groups) {
        // The key makes the first prop speak for its whole group, and a group is created only
        // together with its first prop.
        const StaticProp& sample = group.props.front();
        if (sample.lowestPreset > settings.Preset()) continue;
        const Bounds bounds = group.bounds.Transformed(transform);
        if (!queue.Wants(bounds, sample.castsShadow, sample.drawDistance)) continue;

        // With a detailDistance of 0.5 the far mesh takes over beyond 27.5 m.
        const bool far = group.hasFarMeshes && queue.view.DistanceTo(bounds) > kFarMeshMetres * settings.detailDistance;
        queue.Add({Merged(group, far), sample.material ? *sample.material : Material{}, transform, bounds,
                   sample.castsShadow});
    }
}

StaticBatch::Key StaticBatch::KeyOf(const StaticProp& prop, Vec3 center) {
    const auto material = int(std::ranges::find(materials, prop.material) - materials.begin());
    if (material == std::ssize(materials)) materials.push_back(prop.material);
    // Rounding down keeps the cells equally wide around zero: an x of -3 falls in cell -1, an x of
    // 3 in cell 0.
    return {FloorToInt(center.x / kCellMetres),
            FloorToInt(center.z / kCellMetres),
            material,
            prop.castsShadow,
            prop.drawDistance,
            prop.lowestPreset};
}

const MeshPtr& StaticBatch::Merged(const Group& group, bool far) {
    MeshPtr& merged = group.merged[far];
    if (!merged) {
        Mesh mesh;
        for (const StaticProp& prop : group.props)
            mesh.Append(far && prop.farMesh ? *prop.farMesh : *prop.mesh, prop.transform, prop.tint);
        merged = Share(std::move(mesh));
    }
    return merged;
}

}  // namespace fw
