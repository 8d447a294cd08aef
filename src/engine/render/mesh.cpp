/*
 * Works on triangle lists held in memory: bounds, normals and the merging of one mesh into
 * another. Append leans on Mirrors and NormalTransform so that flipped or stretched copies keep
 * facing outwards.
 */
#include "engine/render/mesh.h"

namespace fw {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices.at(indices[i]);
        Vertex& b = vertices.at(indices[i + 1]);
        Vertex& c = vertices.at(indices[i + 2]);
        // Unit length before summing makes each triangle count alike, whatever its area.
        const Vec3 normal = Normalized(Cross(b.position - a.position, c.position - a.position));
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const auto base = uint32_t(vertices.size());
    const glm::mat3 normalTransform = NormalTransform(transform);
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.normal = Normalized(normalTransform * vertex.normal);
        if (tint != kWhite) vertex.color = Pack(Unpack(vertex.color) * tint);
        vertices.push_back(vertex);
    }

    // A mirrored triangle is written as corners 0, 2, 1, which turns its front outwards again.
    const size_t second = Mirrors(transform) ? 2 : 1;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3)
        for (size_t corner : {size_t{0}, second, 3 - second}) indices.push_back(base + other.indices[i + corner]);

    if (weights.empty() && other.weights.empty()) return;
    // Weights are absent or one per vertex. Adding 3 rigged vertices to 4 plain ones first gives
    // those 4 default weights, then copies 3; the last resize pads when `other` has none.
    weights.resize(base);
    weights.insert(weights.end(), other.weights.begin(), other.weights.end());
    weights.resize(vertices.size());
}

bool Mirrors(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

glm::mat3 NormalTransform(const Mat4& transform) {
    // The cofactors, unlike the inverse, exist for a flattened shape too.
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    // The cofactors are the inverse transpose times the determinant, so a mirroring transform
    // would point normals inwards without the sign. A scale of (2, 1, 1) gives factors (1, 2, 2).
    return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (Mirrors(transform) ? -1.0f : 1.0f);
}

}  // namespace fw
