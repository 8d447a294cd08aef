#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace fw {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Color32 color;
    Vec2 uv;  // v = 0 at the bottom of the texture
};

/// The two bones that move a vertex of a rigged body.
struct BoneWeight {
    uint8_t first = 0;
    uint8_t second = 0;
    float secondShare = 0;  // 0..1
};

/// Triangles in memory. Seen from its front a triangle (a, b, c) runs clockwise: Cross(b - a, c - a) points outwards.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;    // three for each triangle
    std::vector<BoneWeight> weights;  // one for each vertex of a rigged body, else empty

    int TriangleCount() const { return int(indices.size() / 3); }
    Bounds ComputeBounds() const;
    /// Gives every vertex the mean normal of the triangles that use it.
    void RecalculateNormals();
    /// Adds a transformed copy of `other`, its colours multiplied by `tint`. A mirrored copy still faces outwards.
    void Append(const Mesh& other, const Mat4& transform = Mat4{1}, Color tint = kWhite);
};

/// A shared mesh never changes: to edit one, copy it and share the copy.
using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// Whether the transform turns triangles inside out.
bool Mirrors(const Mat4& transform);
/// What carries normals through the transform, up to their length.
glm::mat3 NormalTransform(const Mat4& transform);

}  // namespace fw
