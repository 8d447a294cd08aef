#pragma once

#include <memory>
#include <vector>

#include "engine/physics/terrain.h"

namespace fw {

/// Shapes a terrain: keeps its source heights, and a working copy into which the markers below it raise their hills.
/// It works on the terrain at or above its node, which need not be in the scene yet, or else on the active one.
class EditorTerrainModifyAllChildren : public Component {
public:
    std::shared_ptr<TerrainData> terrainData, origTerrainData;
    int postSmoothIterations = 0;
    Handle<Node> terrainObjects;                       // the geometry that Generate bakes
    Handle<Node> disableLevelMarkers, disableObjects;  // hidden while it does

    bool OriginalTerrainActive() const;
    void ShowTerrain(bool orig);
    void ResetTerrain();
    void CreateAll();
    void FlattenAll();
    /// Bakes the scene's solid geometry, as seen from above, into the source heights.
    void Generate(bool onlyFlat);
    void Smooth();
    /// Clamps the row and the column.
    static float GetHeight(const HeightBlock& heights, int y, int x);

    /// Throws when there is none.
    Terrain& Subject() const;
};

/// A marker for a ridge, below a generator. Its local scale is the footprint and the height.
class EditorTerrainModify : public Component {
public:
    /// The height range that a marker's metres assume.
    static constexpr float kTerrainHeightMetres = 60;

    bool horizontal = false;  // the ridge runs along x, not z
    int ditchWidth = 0;       // samples left as they are along its middle
    int hillCount = 1;        // ridges side by side

    /// A height of 0 restores the source heights. Throws when the footprint leaves the terrain.
    void ModifyTerrain(float height);
    void CreateHill();
    void Flatten();
    bool OriginalTerrainActive() const { return Generator().OriginalTerrainActive(); }

private:
    EditorTerrainModifyAllChildren& Generator() const;
    void RaiseRidges(HeightBlock& heights, const HeightBlock& source, float height) const;
};

/// Hides a spawn point's marker in the running level.
class EditorSpawnPoints : public Component {
private:
    void OnCreate() override;
};

/// Removes a node that only served the building of its level.
class DestroyIfRuntime : public Component {
private:
    void OnCreate() override;
};

/// Spins its node by a fixed step each frame, for trying things out.
class Test : public Component {
private:
    void OnUpdate() override;
};

}  // namespace fw
