/*
 * Keeps a square grid of heights as fractions of the box's height, and answers for the surface
 * between the samples as well as at them. Writes check the grid first and then raise the version
 * once per call, so a block counts as one change. Reads of a single sample or splat cell clamp
 * their indexes instead, which the interpolation relies on at the far rims. A Terrain turns a
 * world position into fractions of the size and asks its data.
 */
#include "engine/physics/terrain.h"

#include "engine/scene/scene.h"

namespace fw {
namespace {

// Hands the value back so that the check can sit in the initialiser list, before the value sizes
// an allocation.
int AtLeast(int least, int value) {
    if (value < least) throw std::invalid_argument(fmt::format("TerrainData: a resolution of {} is too low", value));
    return value;
}

}  // namespace

TerrainData::TerrainData(int resolution, int splatResolution, Vec3 size)
    : size(size),
      heights(AtLeast(2, resolution), AtLeast(2, resolution)),
      splatResolution(AtLeast(1, splatResolution)),
      splat(size_t(splatResolution) * size_t(splatResolution), Weights{1}) {
    // The negated test refuses a NaN side too.
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) throw std::invalid_argument("TerrainData: the size has no volume");
}

float TerrainData::Sample(int x, int z) const {
    const int last = Resolution() - 1;
    return heights.At(Clamp(z, 0, last), Clamp(x, 0, last));
}

void TerrainData::SetSample(int x, int z, float height) {
    RequireOnGrid(x, z, 1, 1);
    heights.At(z, x) = Clamp01(height);
    ++version;
}

HeightBlock TerrainData::GetHeights(int x, int z, int columns, int rows) const {
    RequireOnGrid(x, z, columns, rows);
    HeightBlock block(rows, columns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) block.At(row, column) = heights.At(z + row, x + column);
    return block;
}

void TerrainData::SetHeights(int x, int z, const HeightBlock& block) {
    RequireOnGrid(x, z, block.columns, block.rows);
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column)
            heights.At(z + row, x + column) = Clamp01(block.At(row, column));
    ++version;
}

Vec3 TerrainData::Vertex(int x, int z) const {
    const float cells = float(Resolution() - 1);
    return Vec3{float(x) / cells, Sample(x, z), float(z) / cells} * size;
}

float TerrainData::InterpolatedHeight(float u, float v) const {
    const Vec2 place = Vec2{Clamp01(u), Clamp01(v)} * float(Resolution() - 1);
    const int x = FloorToInt(place.x), z = FloorToInt(place.y);
    const Vec2 within = place - Vec2{x, z};

    // Past the shared edge the far corner is the base and the shares count back from it. For
    // `within` (0.75, 0.5) they are (0.5, 0.25), which leaves 0.25 for the far corner. At u = 1, x
    // is the last sample: x + 1 clamps back to it and has no share.
    const bool farTriangle = within.x + within.y > 1;
    const float corner = farTriangle ? Sample(x + 1, z + 1) : Sample(x, z);
    const Vec2 share = farTriangle ? Vec2{1 - within.y, 1 - within.x} : within;
    return size.y * (corner + (Sample(x + 1, z) - corner) * share.x + (Sample(x, z + 1) - corner) * share.y);
}

const TerrainData::Weights& TerrainData::Splat(int x, int z) const {
    const int last = splatResolution - 1;
    return splat[size_t(Clamp(z, 0, last)) * size_t(splatResolution) + size_t(Clamp(x, 0, last))];
}

void TerrainData::SetSplat(int x, int z, const Weights& weights) {
    if (x < 0 || z < 0 || x >= splatResolution || z >= splatResolution)
        throw std::out_of_range(fmt::format("TerrainData: there is no splat cell ({}, {})", x, z));
    splat[size_t(z) * size_t(splatResolution) + size_t(x)] = weights;
    ++version;
}

void TerrainData::RequireOnGrid(int x, int z, int columns, int rows) const {
    // Subtracting from the resolution cannot overflow, as x + columns could. An empty block
    // passes, even right at the end of the grid.
    if (x < 0 || z < 0 || columns < 0 || rows < 0 || columns > Resolution() - x || rows > Resolution() - z)
        throw std::out_of_range(
            fmt::format("TerrainData: {} x {} samples at ({}, {}) do not lie on the grid", columns, rows, x, z));
}

Terrain* Terrain::Active() {
    return GetScene().Find<Terrain>();
}

float Terrain::SampleHeight(Vec3 position) const {
    // Beyond the terrain's sides the height at the nearest rim holds, as the fractions are
    // clamped.
    if (!data) return 0;
    const Vec3 fraction = (position - GetNode().Position()) / data->Size();
    return data->InterpolatedHeight(fraction.x, fraction.z);
}

}  // namespace fw
