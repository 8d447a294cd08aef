/*
 * Turns a flat rectangle into a grid of jittered facets, grouped into tiles that are culled and
 * meshed one by one. Submit lays out the tiles on its first call and builds a tile's mesh when the
 * queue first wants it; both stay in the mutable tile list. Terrain depth is baked into that mesh
 * as coloured pieces, so a node moved later takes its old shoreline along.
 */
#include "engine/render/water_surface.h"

#include "engine/physics/terrain.h"
#include "engine/render/contour.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr int kTileFacets = 8;
constexpr float kJitterFacets = 0.28f;
/// A face with all its corners this far under the ground is left out.
constexpr float kBuriedMetres = 2.5f;

// Height of the point above the ground, negative when buried. Infinity, for no terrain or a point
// beside it, cannot count as buried. Subtracting the position alone relies on a terrain node that
// is neither turned nor scaled.
float DepthAt(const Terrain* terrain, Vec3 worldPoint) {
    if (!terrain || !terrain->data) return INFINITY;
    const Vec3 local = worldPoint - terrain->GetNode().Position();
    const bool isOver = Rect{0, 0, terrain->data->Size().x, terrain->data->Size().z}.Contains({local.x, local.z});
    return isOver ? local.y - terrain->SampleHeight(worldPoint) : INFINITY;
}

}  // namespace

void WaterSurface::Submit(DrawQueue& queue) const {
    if (tiles.empty()) LayTiles();
    const Mat4& transform = GetNode().WorldMatrix();
    for (Tile& tile : tiles) {
        const Bounds bounds = tile.bounds.Transformed(transform);
        if (!queue.Wants(bounds)) continue;
        if (!tile.mesh) tile.mesh = Share(BuildTile(tile));
        queue.Add({.mesh = tile.mesh, .transform = transform, .bounds = bounds, .waveHeight = waveHeight});
    }
}

// A side of 100 m at 5 m gives 20 facets; 12 m gives 2, stretched to 6 m.
glm::ivec2 WaterSurface::FacetCount() const {
    return glm::max(glm::round(size / std::max(facetSize, 0.5f)), 1.0f);
}

Vec3 WaterSurface::Corner(glm::ivec2 index) const {
    const glm::ivec2 count = FacetCount();
    Vec2 place = index;
    // Border indices leave a remainder of 0, as 0 and 20 do for 20 facets, so the outline stays
    // straight.
    if (index.x % count.x != 0 && index.y % count.y != 0)
        place += Vec2(PlaceNoise(place), PlaceNoise(-place)) * kJitterFacets;
    const Vec2 flat = (place / Vec2(count) - 0.5f) * size;
    return {flat.x, 0, flat.y};
}

void WaterSurface::LayTiles() const {
    const glm::ivec2 count = FacetCount();
    const Vec3 slack{facetSize, waveHeight, facetSize};
    for (int z = 0; z < count.y; z += kTileFacets) {
        for (int x = 0; x < count.x; x += kTileFacets) {
            const glm::ivec2 from{x, z}, to = glm::min(from + kTileFacets, count);
            tiles.push_back({from, to, {Corner(from) - slack, Corner(to) + slack}});
        }
    }
}

Mesh WaterSurface::BuildTile(const Tile& tile) const {
    const Terrain* terrain = Terrain::Active();
    const auto depthAt = [&](Vec3 point) { return DepthAt(terrain, GetNode().ToWorld(point)); };

    Mesh mesh;
    const auto addFace = [&](Polygon face) {
        if (std::ranges::all_of(face, [&](Vec3 corner) { return depthAt(corner) < -kBuriedMetres; })) return;
        const Vec3 sum = face[0] + face[1] + face[2];
        const Vec2 glintPhase{kPi * PlaceNoise({sum.x, sum.z}), 0};
        // The cut value is positive where the water is shallower than the band: at 1 m it is 0.4
        // for the shallows and -0.75 for the foam.
        for (const auto& band : {std::pair{foamDepth, foam}, {shallowDepth, shallow}})
            AppendPolygon(mesh, CutOff(face, [&](Vec3 point) { return band.first - depthAt(point); }),
                          {.color = Pack(band.second), .uv = glintPhase});
        AppendPolygon(mesh, face, {.color = Pack(deep), .uv = glintPhase});
    };
    for (int z = tile.from.y; z < tile.to.y; ++z) {
        for (int x = tile.from.x; x < tile.to.x; ++x) {
            std::array quad{Corner({x, z}), Corner({x, z + 1}), Corner({x + 1, z + 1}), Corner({x + 1, z})};
            // Shifting the corners by one swaps the diagonal on alternate quads and keeps their
            // winding.
            if ((x + z) % 2 == 0) std::ranges::rotate(quad, quad.begin() + 1);
            addFace({quad[0], quad[1], quad[2]});
            addFace({quad[0], quad[2], quad[3]});
        }
    }
    return mesh;
}

}  // namespace fw
