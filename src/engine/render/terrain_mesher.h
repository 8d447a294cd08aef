#pragma once

#include <vector>

#include "engine/render/contour.h"
#include "engine/render/terrain_renderer.h"

namespace fw {

/// Turns terrain data into square chunks of right-angled triangles, each halved along its long side for as long as the
/// ground calls for it. A coarse chunk hangs skirts from its border, which hide the cracks beside a finer one.
class TerrainMesher {
public:
    static constexpr int kLevelCount = 4;  // 0 is the finest

    TerrainMesher(std::shared_ptr<const TerrainData> data, const TerrainPalette& palette);

    bool IsFor(const std::shared_ptr<TerrainData>& currentData, const TerrainPalette& currentPalette) const;
    int ChunkCount() const { return int(chunks.size()); }
    /// In the terrain's own space, like the meshes.
    const Bounds& BoundsOf(int chunk) const { return chunks[size_t(chunk)].bounds; }
    /// Made on first use.
    const MeshPtr& MeshOf(int chunk, int level);

private:
    using Point = glm::ivec2;

    struct Sample {
        Vec3 position;
        uint8_t region = 0;      // twice the heaviest layer, plus one on its rim
        uint8_t levelsKept = 0;  // it is a corner at the levels below this
        bool nearBorder = false;
    };
    struct Chunk {
        Point corner;
        Bounds bounds;
        std::array<MeshPtr, kLevelCount> meshes;
    };
    /// A sample in the middle of a long side, and the samples that cannot be corners unless it is one.
    using Visitor = std::function<void(Point middle, Point toEnd, std::span<const Point> toChildren)>;

    Sample& At(Point point) { return samples[size_t(point.y) * size_t(cells + 1) + size_t(point.x)]; }
    void SampleGround();
    void VisitFinestFirst(const Visitor& visit) const;
    void InheritFromChildren(Point middle, std::span<const Point> toChildren);
    void ChooseCorners();
    void MakeChunks();

    void AddTriangle(Mesh& mesh, Point a, Point b, Point apex, int level);
    /// Hangs a triangle from the side of a face, if a finer chunk next to it could split that side.
    void AddSkirt(Mesh& mesh, Point from, Point to);
    void PaintFace(Mesh& mesh, const std::array<const Sample*, 3>& corners) const;
    void PaintLayer(Mesh& mesh, Polygon polygon, int layer, Vec3 normal, Vec3 faceCenter) const;
    Vec4 WeightsAt(Vec3 position) const;
    /// The layer's weight less that of the heaviest other one.
    float LeadAt(Vec3 position, int layer) const;

    std::shared_ptr<const TerrainData> data;
    uint32_t dataVersion;
    TerrainPalette palette;
    int cells;       // along a side; a power of two
    int chunkCells;  // likewise
    std::vector<Sample> samples;
    std::vector<Chunk> chunks;
};

}  // namespace fw
