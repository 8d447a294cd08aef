#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace fw {

/// A level-building tool: merges static mesh colliders into one on its own node, and thins the result.
class GameEngineMeshColliderCombine : public Component {
public:
    Handle<Node> searchRoot;                  // the tool's own node when empty
    std::optional<PhysicsMaterial> material;  // for the collider that the tool adds
    std::vector<Handle<MeshCollider>> IgnoreMeshColliders;
    float mergeVerticesThreshold = 0.1f;  // in the mesh's units

    /// One slot for each collider that the last CombineMeshes found; empty for an ignored one.
    std::vector<Handle<Node>> combinedGameOjects;

    /// Merges the colliders of the tool's material, and switches them off.
    void CombineMeshes();
    void MergeVertices();
    /// The first vertex of each cluster stands for it. Time grows with the square of the vertex count.
    static void MergeVertices(Mesh& mesh, float threshold);
    /// Answers whether any triangle lay inside the merged volume.
    bool RemoveHiddenTrianglesFromInside();

    void ToggleMeshCollider(bool enabled);
    std::vector<MeshCollider*> FindEnabledMeshes(const std::optional<PhysicsMaterial>& onlyOfThisMaterial) const;
    /// True for an ignored collider's node, and for any node at the same local position.
    bool checkIgnoreList(const Node& go) const;

    /// Whether a ray met a face of `mesh`, the tool's own, from behind. Another collider's face never counts.
    bool IsBackFace(Vec3 start, const Mesh& mesh, const RayHit& hit) const;
    /// The same for the nearest of one ray's hits; a tie goes to the back face.
    bool IsBackFace(Vec3 start, const Mesh& mesh, std::span<const RayHit> hits) const;
    /// The index of a material in a list, or -1.
    static int Contains(std::span<const PhysicsMaterial> list, const PhysicsMaterial& wanted);

private:
    struct Triangle;

    Triangle WorldTriangle(const Mesh& mesh, int index) const;
    bool IsEnclosed(const Mesh& mesh, int index) const;
};

}  // namespace fw
