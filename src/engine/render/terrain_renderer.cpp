/*
 * Queues a node's terrain chunk by chunk. The mesher is kept between calls and replaced once the
 * data or the layers no longer match it. A chunk is tested against the queue first, so unwanted
 * ones never have a mesh built.
 */
#include "engine/render/terrain_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/terrain_mesher.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

/// Where each level of detail gives way to the next.
constexpr std::array<float, TerrainMesher::kLevelCount - 1> kLevelEndsMetres{30, 60, 95};

// Counts the ends already passed: with a detailDistance of 1, 70 m lies beyond 30 and 60, giving
// level 2.
int LevelAt(float distance) {
    return int(
        std::ranges::count_if(kLevelEndsMetres, [&](float end) { return distance > end * Graphics().detailDistance; }));
}

}  // namespace

TerrainRenderer::TerrainRenderer() = default;

TerrainRenderer::~TerrainRenderer() = default;

void TerrainRenderer::Submit(DrawQueue& queue) const {
    const Terrain* terrain = GetNode().Get<Terrain>();
    if (!terrain || !terrain->data) return;
    if (!mesher || !mesher->IsFor(terrain->data, layers))
        mesher = std::make_unique<TerrainMesher>(terrain->data, layers);

    const Mat4 transform = Compose(GetNode().Position());
    for (int chunk = 0; chunk < mesher->ChunkCount(); ++chunk) {
        const Bounds bounds = mesher->BoundsOf(chunk).Transformed(transform);
        if (queue.Wants(bounds))
            queue.Add({mesher->MeshOf(chunk, LevelAt(queue.view.DistanceTo(bounds))), {}, transform, bounds});
    }
}

}  // namespace fw
