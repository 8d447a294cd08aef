#pragma once

#include <array>
#include <memory>

#include "engine/core/color.h"
#include "engine/physics/terrain.h"
#include "engine/render/renderer.h"

namespace fw {

class TerrainMesher;

/// The look of one splat layer. The heaviest layer wins, with a crisp border; that border is a smooth curve where the
/// weights blend over two or three splat cells, and a staircase where they jump from 0 to 1.
struct TerrainLayer {
    Color color = Color::Hex(0x72C04A);
    Color patches = color.Shaded(0.92f);  // blended in, in patches some tens of metres across
    Color steep = color.Shaded(0.85f);    // takes over on slopes of 30 to 45 degrees
    float facetVariation = 0.025f;        // in brightness, from face to face
    /// A rim inside the layer's border, where its lead over the next layer is below this (0..1): a track's edge.
    float rimLead = 0;
    Color rim = kWhite;

    bool operator==(const TerrainLayer&) const = default;
};

using TerrainPalette = std::array<TerrainLayer, TerrainData::kLayerCount>;

/// Draws the Terrain on its node, flat-shaded, with large faces wherever the ground is plain or far away.
class TerrainRenderer : public Renderer {
public:
    TerrainRenderer();
    ~TerrainRenderer() override;

    TerrainPalette layers;

    void Submit(DrawQueue& queue) const override;

private:
    mutable std::unique_ptr<TerrainMesher> mesher;
};

}  // namespace fw
