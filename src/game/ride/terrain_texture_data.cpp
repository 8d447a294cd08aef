/*
 * Looks up the ground type and height at a world position on the active terrain. Init stores the
 * terrain and its splat resolution, and the other methods rely on it having succeeded. A position
 * is turned into a splat cell, and that cell's heaviest layer picks the type from terrainTexture.
 */
#include "game/ride/terrain_texture_data.h"

#include "engine/scene/node.h"

namespace fw {

void TerrainTextureData::Init() {
    terrain = Terrain::Active();
    if (!terrain || !terrain->data) throw std::runtime_error("TerrainTextureData: the scene has no terrain");
    terrainData = terrain->data;
    alphamapWidth = alphamapHeight = terrainData->SplatResolution();
}

TerrainTextureData::TerrainTexture TerrainTextureData::GetTerrainTexture(Vec3 position) const {
    const Vec3 corner = terrain->GetNode().Position(), farCorner = corner + terrainData->Size();
    // Height plays no part, and the edges themselves still count as inside.
    if (position.x < corner.x || position.x > farCorner.x || position.z < corner.z || position.z > farCorner.z)
        return TerrainTexture::Water;

    const Vec3 cell = ConvertToSplatMapCoordinate(position);
    const TerrainData::Weights& weights = terrainData->Splat(TruncateToInt(cell.x), TruncateToInt(cell.z));
    // The position of the largest weight is the layer's number. On a tie the first layer wins.
    return terrainTexture[size_t(std::ranges::max_element(weights) - weights.begin())];
}

Vec3 TerrainTextureData::ConvertToSplatMapCoordinate(Vec3 position) const {
    // Fractional, so callers truncate it. On a terrain 1000 m wide with 512 cells, 250 m from the
    // corner gives column 128. The y is always 0.
    return (position - terrain->GetNode().Position()) / terrainData->Size() * Vec3{alphamapWidth, 0, alphamapHeight};
}

float TerrainTextureData::GetHeight(float x, float z) const {
    return terrain->GetNode().Position().y + terrain->SampleHeight({x, 0, z});
}

}  // namespace fw
