#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace fw {

/// Shows a mesh at its node.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = nullptr)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MeshPtr coarseMesh;    // if set, it stands in for `mesh` while that is small on the screen
    MaterialPtr material;  // null shows the vertex colours, lit
    Color tint;            // this renderer's own factor on the material's colour
    bool castsShadow = true;
    /// Metres from the camera beyond which it is left out, scaled by the quality's detail distance; 0 for no limit.
    float drawDistance = 0;

    void Submit(DrawQueue& queue) const override;

protected:
    /// The material with the tint in its colour.
    Material Look() const;
    const MeshPtr& MeshFor(const DrawQueue& queue, const Bounds& bounds) const;

private:
    // The bounds are those of this mesh.
    mutable MeshPtr measured;
    mutable Bounds meshBounds;
};

/// A rigged body: every vertex follows one or two bones (Mesh::weights), wherever those are in the scene.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// Takes the bones' present poses, relative to this node, as the pose that the mesh was modelled in.
    void BindBones(const std::vector<Node*>& nodes);
    /// The mesh as the bones hold it now, in world space.
    Mesh Posed() const;

    void Submit(DrawQueue& queue) const override;

private:
    struct Bone {
        Handle<Node> node;
        Mat4 fromMesh;
    };

    Mesh Pose(const Mesh& model) const;

    std::vector<Bone> bones;
};

}  // namespace fw
