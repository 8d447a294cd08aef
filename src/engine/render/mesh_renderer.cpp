/*
 * Puts meshes into the draw queue once it has agreed that their world bounds are wanted. A rigid
 * mesh is queued with its node's matrix, while a rigged one is posed here vertex by vertex and
 * appended in world space. Both take their material from Look and choose between the full and the
 * coarse mesh in MeshFor. Until BindBones has run, a rigged mesh simply follows its node.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/graphics_settings.h"
#include "engine/scene/node.h"

namespace fw {

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (!mesh) return;
    // The measured bounds are kept until another mesh is assigned, and they stand for the coarse
    // mesh too.
    if (measured != mesh) {
        measured = mesh;
        meshBounds = mesh->ComputeBounds();
    }
    const Mat4& transform = GetNode().WorldMatrix();
    const Bounds bounds = meshBounds.Transformed(transform);
    if (queue.Wants(bounds, castsShadow, drawDistance))
        queue.Add({MeshFor(queue, bounds), Look(), transform, bounds, castsShadow});
}

const MeshPtr& MeshRenderer::MeshFor(const DrawQueue& queue, const Bounds& bounds) const {
    constexpr float kCoarseMetreShare = 0.08f;
    if (!coarseMesh) return mesh;
    // A higher detail distance keeps the full mesh for longer: a share of 0.05 gives 0.05 at
    // detail 1, which is coarse, but 0.1 at detail 2, which is not.
    const float share = queue.view.MetreShareAt(bounds.Center()) * Graphics().detailDistance;
    return share < kCoarseMetreShare ? coarseMesh : mesh;
}

Material MeshRenderer::Look() const {
    Material look = material ? *material : Material{};
    look.color = look.color * tint;
    return look;
}

void SkinnedMeshRenderer::BindBones(const std::vector<Node*>& nodes) {
    bones.clear();
    // Takes a point from mesh space into the bone's space. At this moment the bone's world matrix
    // times this gives back the node's own matrix, so the mesh stands undeformed. The order of the
    // nodes must match the bone indices in the mesh's weights, and none may be null.
    for (Node* bone : nodes) bones.push_back({bone, glm::inverse(bone->WorldMatrix()) * GetNode().WorldMatrix()});
}

Mesh SkinnedMeshRenderer::Posed() const {
    return mesh ? Pose(*mesh) : Mesh();
}

Mesh SkinnedMeshRenderer::Pose(const Mesh& model) const {
    // The last matrix carries every vertex that has no bone.
    std::vector<Mat4> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones)
        poses.push_back(bone.node ? bone.node->WorldMatrix() * bone.fromMesh : GetNode().WorldMatrix());
    poses.push_back(GetNode().WorldMatrix());
    // An index past the bones falls back on the last matrix: with 3 bones there are 4 matrices,
    // and index 7 becomes 3.
    const auto poseOf = [&](size_t bone) -> const Mat4& { return poses[std::min(bone, bones.size())]; };

    Mesh posed{model.vertices, model.indices};
    for (size_t i = 0; i < posed.vertices.size(); ++i) {
        Mat4 pose = poses.back();
        if (i < model.weights.size()) {
            const auto [first, second, share] = model.weights[i];
            // The share belongs to the second bone: 0.25 blends three quarters of the first matrix
            // with one quarter of the second.
            pose = share > 0 ? poseOf(first) * (1 - share) + poseOf(second) * share : poseOf(first);
        }
        Vertex& vertex = posed.vertices[i];
        vertex.position = Vec3(pose * Vec4(vertex.position, 1));
        vertex.normal = glm::mat3(pose) * vertex.normal;
    }
    return posed;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    if (!mesh) return;
    // Flesh, head and hat reach no further than this from the nearest bone.
    constexpr float kReachMetres = 1;
    Bounds bounds;
    bounds.Include(GetNode().Position());
    for (const Bone& bone : bones)
        if (bone.node) bounds.Include(bone.node->Position());
    // A mirrored node has a negative scale, which without the absolute value would shrink the box
    // instead of widening it.
    const Vec3 reach = glm::abs(GetNode().WorldScale()) * kReachMetres;
    if (queue.Wants({bounds.min - reach, bounds.max + reach}, castsShadow, drawDistance))
        queue.AddImmediate({.material = Look(), .castsShadow = castsShadow},
                           [&](Mesh& frame) { frame.Append(Pose(*MeshFor(queue, bounds))); });
}

}  // namespace fw
