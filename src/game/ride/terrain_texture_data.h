#pragma once

#include <array>
#include <memory>

#include "engine/physics/terrain.h"

namespace fw {

/// Says what kind of ground lies under a position, from the heaviest splat layer of the scene's terrain.
class TerrainTextureData : public Component {
public:
    enum class TerrainTexture { Gras, Sand, Road, Rock, Water, Bridge, Snow, None };

    std::array<TerrainTexture, TerrainData::kLayerCount> terrainTexture{};  // by layer; set by the builder

    Handle<Terrain> terrain;
    std::shared_ptr<const TerrainData> terrainData;
    int alphamapWidth = 0, alphamapHeight = 0;

    /// Takes the active terrain. Throws when there is none.
    void Init();
    /// Water outside the terrain.
    TerrainTexture GetTerrainTexture(Vec3 position) const;
    /// The column as x and the row as z.
    Vec3 ConvertToSplatMapCoordinate(Vec3 position) const;
    /// In world space.
    float GetHeight(float x, float z) const;

private:
    void OnCreate() override { Init(); }
};

}  // namespace fw
