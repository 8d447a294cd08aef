#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace fw {

/// Makes a skirt that hangs from one edge of the terrain at or above this node.
class TerrainBorder : public Component {
public:
    Vec3 expandDown{0, -5, 0};
    Vec3 direction = kRight;  // along the edge
    Vec3 startCorner;         // x and z are fractions of the terrain's size
    bool inverseFace = false;
    int resolution = 1;  // segments for each cell of the terrain

    /// Moves this node to the corner. With `draw` it answers null and draws debug lines instead. Throws without a
    /// terrain.
    MeshPtr BuildMesh(bool draw);
};

/// Switches to full screen at 1280 x 720, for trying a terrain out.
class TerrainScript : public Component {
private:
    void OnStart() override;
};

}  // namespace fw
