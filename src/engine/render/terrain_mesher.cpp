/*
 * Turns a height map and its layer weights into chunk meshes at several levels of detail, by
 * halving right-angled triangles along their longest side. The constructor samples the ground on a
 * square grid, decides up to which level each point must stay a corner, then lays out the chunks.
 * MeshOf later builds a chunk's mesh from those decisions and keeps it, painting each face layer
 * by layer. The samples are taken once, so IsFor tells when changed data or another palette calls
 * for a new mesher.
 */
#include "engine/render/terrain_mesher.h"

#include <bit>

#include <glm/gtc/type_ptr.hpp>

namespace fw {
namespace {

// Both tolerances must grow from level to level, because ChooseCorners counts the levels that fail
// and AddTriangle takes them to be the first ones.
constexpr struct {
    float heightError;  // m by which a face may miss the ground
    float borderSide;   // m; the longest side of a face near the border between two layers
} kTolerances[TerrainMesher::kLevelCount] = {{0.04f, 2.4f}, {0.25f, 4.5f}, {0.7f, 6.5f}, {1.5f, 9}};

/// Even level ground is broken into faces no longer than this, which is what shows the rider's speed on it.
constexpr float kLongestSideMetres = 9;
constexpr float kSmallestChunkMetres = 16;
constexpr float kGentleSlopeCosine = 0.866f;
constexpr float kSteepSlopeCosine = 0.707f;

/// Fine enough for the heights, and within half again of the splat map.
int CellsFor(const TerrainData& data) {
    // The halving needs a power of two. A resolution of 129 with a splat map of 256 gives max(128,
    // 170), rounded up to 256 cells.
    return int(std::bit_ceil(unsigned(std::max(data.Resolution() - 1, data.SplatResolution() * 2 / 3))));
}

int ChunkCellsFor(const TerrainData& data, int cells) {
    // Rounded down to a power of two, so that chunks divide the grid evenly: 200 m have room for
    // 12 chunks of 16 m, which become 8 of 25 m.
    const auto chunksAlongSide = std::bit_floor(unsigned(std::max(1.0f, data.Size().x / kSmallestChunkMetres)));
    return std::max(1, cells / int(chunksAlongSide));
}

/// The diagonals of neighbouring squares alternate, like the colours of a chessboard.
bool DiagonalRises(glm::ivec2 pointInSquare, int side) {
    return (pointInSquare.x / side + pointInSquare.y / side) % 2 == 0;
}

/// Rolls between 0 and 1 over a few tens of metres.
float Patchiness(Vec3 place) {
    return 0.5f + 0.3f * std::sin(place.x * 0.13f + 2 * std::sin(place.z * 0.07f)) +
           0.3f * std::sin(place.z * 0.17f + 2 * std::sin(place.x * 0.09f));
}

}  // namespace

TerrainMesher::TerrainMesher(std::shared_ptr<const TerrainData> terrainData, const TerrainPalette& palette)
    : data(std::move(terrainData)),
      dataVersion(data->Version()),
      palette(palette),
      cells(CellsFor(*data)),
      chunkCells(ChunkCellsFor(*data, cells)) {
    SampleGround();
    ChooseCorners();
    MakeChunks();
}

bool TerrainMesher::IsFor(const std::shared_ptr<TerrainData>& currentData, const TerrainPalette& currentPalette) const {
    return data == currentData && dataVersion == data->Version() && palette == currentPalette;
}

const MeshPtr& TerrainMesher::MeshOf(int chunk, int level) {
    MeshPtr& made = chunks.at(size_t(chunk)).meshes.at(size_t(level));
    if (made) return made;

    const Point low = chunks[size_t(chunk)].corner;
    std::array corners{low, low + Point(0, chunkCells), low + chunkCells, low + Point(chunkCells, 0)};
    // Turns the list so that its first and third corners lie on the diagonal that VisitFinestFirst
    // assumed for this square; otherwise the split points would not match.
    if (!DiagonalRises(low, chunkCells)) std::ranges::rotate(corners, corners.begin() + 1);
    Mesh mesh;
    AddTriangle(mesh, corners[0], corners[2], corners[3], level);
    AddTriangle(mesh, corners[2], corners[0], corners[1], level);
    return made = Share(std::move(mesh));
}

void TerrainMesher::SampleGround() {
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 share = Vec2(x, z) / float(cells);
            const Vec3 position{share.x * data->Size().x, data->InterpolatedHeight(share.x, share.y),
                                share.y * data->Size().z};
            const Vec4 weights = WeightsAt(position);
            int layer = 0;
            for (int other = 1; other < TerrainData::kLayerCount; ++other)
                if (weights[other] > weights[layer]) layer = other;
            const float rimLead = palette[size_t(layer)].rimLead;
            // Twice the layer, plus one inside its rim, so halving gives the layer back: 5 is the
            // rim of layer 2.
            samples.push_back({position, uint8_t(2 * layer + (rimLead > 0 && LeadAt(position, layer) < rimLead))});
        }
    }
}

void TerrainMesher::VisitFinestFirst(const Visitor& visit) const {
    // Each step first visits the middles of the sides of squares two steps wide, then the centres
    // of those squares, whose children are the side middles just visited.
    for (int step = 1; step < cells; step *= 2) {
        const int half = step / 2;
        const std::array<Point, 4> toCenters{{{-half, -half}, {-half, half}, {half, -half}, {half, half}}};
        const std::array<Point, 4> toSides{{{-step, 0}, {step, 0}, {0, -step}, {0, step}}};
        for (int z = 0; z <= cells; z += step) {
            const bool runsAlongX = z / step % 2 == 0;
            for (int x = runsAlongX ? step : 0; x <= cells; x += 2 * step)
                visit({x, z}, runsAlongX ? Point(step, 0) : Point(0, step), toCenters);
        }
        for (int z = step; z < cells; z += 2 * step)
            for (int x = step; x < cells; x += 2 * step)
                visit({x, z}, {step, DiagonalRises({x, z}, 2 * step) ? step : -step}, toSides);
    }
}

// A point kept at some level keeps its parents there too. Faces on both sides of a longest edge
// thus split together, which leaves no cracks within a level.
void TerrainMesher::InheritFromChildren(Point middle, std::span<const Point> toChildren) {
    Sample& sample = At(middle);
    for (const Point& toChild : toChildren) {
        const Point place = middle + toChild;
        if (std::min(place.x, place.y) < 0 || std::max(place.x, place.y) > cells) continue;
        const Sample& child = At(place);
        sample.levelsKept = std::max(sample.levelsKept, child.levelsKept);
        sample.nearBorder |= child.nearBorder;
    }
}

void TerrainMesher::ChooseCorners() {
    VisitFinestFirst([this](Point middle, Point toEnd, std::span<const Point> toChildren) {
        // Must come first: an inherited border decides which side limit applies below.
        InheritFromChildren(middle, toChildren);
        Sample& sample = At(middle);
        const Sample &a = At(middle - toEnd), &b = At(middle + toEnd);
        sample.nearBorder |= a.region != sample.region || b.region != sample.region;

        const float error = std::abs(sample.position.y - (a.position.y + b.position.y) / 2);
        const float side = Length(Vec2(toEnd) * Vec2(data->Size().x, data->Size().z)) * 2 / float(cells);
        // An error of 0.5 m fails the first two tolerances, so the point is a corner at levels 0
        // and 1 and, if its side is short enough, may go from level 2 on.
        const auto levels = std::ranges::count_if(kTolerances, [&](const auto& tolerance) {
            return error > tolerance.heightError ||
                   side > (sample.nearBorder ? tolerance.borderSide : kLongestSideMetres);
        });
        sample.levelsKept = std::max(sample.levelsKept, uint8_t(levels));
    });
}

void TerrainMesher::MakeChunks() {
    for (int z = 0; z < cells; z += chunkCells) {
        for (int x = 0; x < cells; x += chunkCells) {
            Chunk& chunk = chunks.emplace_back(Chunk{{x, z}});
            for (int row = z; row <= z + chunkCells; ++row)
                for (int column = x; column <= x + chunkCells; ++column)
                    chunk.bounds.Include(At({column, row}).position);
        }
    }
}

void TerrainMesher::AddTriangle(Mesh& mesh, Point a, Point b, Point apex, int level) {
    const Point middle = (a + b) / 2;
    // An edge one cell long has no grid point at its middle; the rounded division then fails the
    // test, which ends the recursion.
    if (middle * 2 == a + b && At(middle).levelsKept > level) {
        AddTriangle(mesh, apex, a, middle, level);
        AddTriangle(mesh, b, apex, middle, level);
    } else {
        PaintFace(mesh, {&At(a), &At(b), &At(apex)});
        // Only a coarser chunk can miss corners that its neighbour keeps, so the finest level
        // needs no skirts.
        if (level == 0) return;
        for (auto [from, to] : {std::pair{a, b}, {b, apex}, {apex, a}}) AddSkirt(mesh, from, to);
    }
}

void TerrainMesher::AddSkirt(Mesh& mesh, Point from, Point to) {
    const bool onChunkBorder =
        (from.x == to.x && from.x % chunkCells == 0) || (from.y == to.y && from.y % chunkCells == 0);
    const Point middle = (from + to) / 2;
    if (!onChunkBorder || middle * 2 != from + to || At(middle).levelsKept == 0) return;

    // The tip hangs below the edge's middle by half the edge's length, 4 m for an 8 m edge. The
    // corners are joined backwards below, to face away from the chunk.
    const Vec3 a = At(from).position, b = At(to).position, tip = (a + b - kUp * Distance(a, b)) / 2.0f;
    const TerrainLayer& look = palette[size_t(At(middle).region / 2)];
    const Vertex style{.normal = kUp, .color = Pack(Lerp(look.color, look.patches, Patchiness(tip)))};
    AppendPolygon(mesh, {b, a, tip}, style);
}

void TerrainMesher::PaintFace(Mesh& mesh, const std::array<const Sample*, 3>& corners) const {
    Polygon rest;
    std::set<int> layers;
    for (const Sample* corner : corners) {
        rest.push_back(corner->position);
        layers.insert(corner->region / 2);
    }
    const Vec3 normal = Normalized(Cross(rest[1] - rest[0], rest[2] - rest[0]));
    const Vec3 center = (rest[0] + rest[1] + rest[2]) / 3.0f;
    for (int layer : layers) {
        const auto lead = [&](Vec3 position) { return LeadAt(position, layer); };
        // The highest layer takes whatever the others left, so a face within one layer stays
        // whole.
        PaintLayer(mesh, layer == *layers.rbegin() ? rest : CutOff(rest, lead), layer, normal, center);
    }
}

void TerrainMesher::PaintLayer(Mesh& mesh, Polygon polygon, int layer, Vec3 normal, Vec3 faceCenter) const {
    const TerrainLayer& look = palette[size_t(layer)];
    if (look.rimLead > 0) {
        const Polygon rim = CutOff(polygon, [&](Vec3 position) { return look.rimLead - LeadAt(position, layer); });
        AppendPolygon(mesh, rim, {.normal = normal, .color = Pack(look.rim)});
    }
    const Color level = Lerp(look.color, look.patches, Patchiness(faceCenter));
    // The normal's height is the cosine of the slope: the steep colour sets in at 30 degrees and
    // is full at 45.
    const Color color = Lerp(level, look.steep, InverseLerp(kGentleSlopeCosine, kSteepSlopeCosine, normal.y));
    const float variation = look.facetVariation * PlaceNoise({faceCenter.x, faceCenter.z});
    AppendPolygon(mesh, polygon, {.normal = normal, .color = Pack(color.Shaded(1 + variation))});
}

Vec4 TerrainMesher::WeightsAt(Vec3 position) const {
    const Vec3 share = position / data->Size();
    // Texel centres lie half a texel in, so position 0 becomes -0.5, and texels -1 and 0 are mixed
    // in equal parts.
    const Vec2 place = Vec2(share.x, share.z) * float(data->SplatResolution()) - 0.5f;
    const Vec2 cell = glm::floor(place), within = place - cell;
    const auto at = [&](int x, int z) { return glm::make_vec4(data->Splat(int(cell.x) + x, int(cell.y) + z).data()); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), within.x), glm::mix(at(0, 1), at(1, 1), within.x), within.y);
}

float TerrainMesher::LeadAt(Vec3 position, int layer) const {
    Vec4 weights = WeightsAt(position);
    // Clearing the layer's own weight leaves the best rival: weights of 0.6, 0.3, 0.1 and 0 give
    // layer 0 a lead of 0.3 and layer 1 one of -0.3.
    const float own = std::exchange(weights[layer], 0);
    return own - std::max({weights.x, weights.y, weights.z, weights.w});
}

}  // namespace fw
