/*
 * Gathers flat triangles into one vertex and one index array, with batches that mark runs of
 * indices sharing a state. The Add methods call ExtendBatch before they append indices, since a
 * new batch starts at the current end of the array.
 */
#include "engine/render/draw_list.h"

namespace fw {

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex2D> newVertices,
                            std::span<const uint32_t> newIndices) {
    ExtendBatch(state, newIndices.size());
    // Must run before the vertices are appended, while their count is still the offset of the new
    // ones.
    for (uint32_t index : newIndices) indices.push_back(uint32_t(vertices.size()) + index);
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

void DrawList::AddQuads(const DrawState& state, std::span<const Vertex2D> corners) {
    constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    const size_t quads = corners.size() / 4;
    ExtendBatch(state, quads * std::size(kQuad));
    // With 10 vertices already there, the second quad's corners start at 14.
    for (size_t quad = 0; quad < quads; ++quad)
        for (uint32_t corner : kQuad) indices.push_back(uint32_t(vertices.size() + quad * 4) + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

std::array<Vertex2D, 4> QuadOf(const Rect& rect, Color color, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        return Vertex2D{rect.Min() + rect.Size() * at, uv.Min() + uv.Size() * at, Pack(color)};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

void DrawList::AddRect(const DrawState& state, Rect rect, Color color, Rect uv) {
    AddQuads(state, QuadOf(rect, color, uv));
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::ExtendBatch(const DrawState& state, size_t indexCount) {
    // An empty call opens no batch, so it cannot split a run either.
    if (indexCount == 0) return;
    if (batches.empty() || batches.back().state != state) batches.push_back({state, uint32_t(indices.size())});
    batches.back().indexCount += uint32_t(indexCount);
}

}  // namespace fw
