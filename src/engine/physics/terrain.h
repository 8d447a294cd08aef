#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// A rectangle of height samples, rows along z and columns along x.
struct HeightBlock {
    HeightBlock(int rows, int columns) : rows(rows), columns(columns), values(size_t(rows) * size_t(columns)) {}

    float& At(int row, int column) { return values.at(size_t(row) * size_t(columns) + size_t(column)); }
    float At(int row, int column) const { return values.at(size_t(row) * size_t(columns) + size_t(column)); }

    int rows, columns;
    std::vector<float> values;  // 0..1 of the terrain's height
};

/// A square grid of heights and a grid of ground-layer weights, both stretched over the same box. Local space runs
/// from the origin to Size(). Each cell is two triangles that share the edge from (x + 1, z) to (x, z + 1).
class TerrainData {
public:
    static constexpr int kLayerCount = 4;
    using Weights = std::array<float, kLayerCount>;

    /// Flat, and all of layer 0. Throws for fewer than 2 samples or 1 splat cell a side, or a size without volume.
    TerrainData(int resolution, int splatResolution, Vec3 size);

    Vec3 Size() const { return size; }
    /// Height samples along a side.
    int Resolution() const { return heights.rows; }
    /// Splat cells along a side.
    int SplatResolution() const { return splatResolution; }
    /// Differs after every change, so that whoever made something from the data knows to make it again.
    uint32_t Version() const { return version; }

    /// 0..1 of the terrain's height. Reading clamps the indexes; writing clamps the value and throws off the grid.
    float Sample(int x, int z) const;
    void SetSample(int x, int z, float height);
    const HeightBlock& Heights() const { return heights; }
    /// These two throw when the block does not lie on the grid.
    HeightBlock GetHeights(int x, int z, int columns, int rows) const;
    void SetHeights(int x, int z, const HeightBlock& block);

    /// The sample's place in local space.
    Vec3 Vertex(int x, int z) const;
    /// Metres above the base, on the triangles that bodies touch; `u` and `v` are fractions of the size, clamped.
    float InterpolatedHeight(float u, float v) const;

    /// Reading clamps the indexes; writing throws off the grid.
    const Weights& Splat(int x, int z) const;
    void SetSplat(int x, int z, const Weights& weights);

private:
    void RequireOnGrid(int x, int z, int columns, int rows) const;

    Vec3 size;
    HeightBlock heights;
    int splatResolution;
    std::vector<Weights> splat;
    uint32_t version = 1;
};

/// Places terrain data in the world, its lowest corner at the node, which must not be turned or scaled. The renderer
/// draws it; a TerrainCollider makes it solid.
class Terrain : public Component {
public:
    std::shared_ptr<TerrainData> data;

    /// The scene's first active terrain, or null.
    static Terrain* Active();

    /// Metres above the terrain's base at this world position's x and z.
    float SampleHeight(Vec3 position) const;
};

}  // namespace fw
