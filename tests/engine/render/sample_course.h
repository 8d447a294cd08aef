#pragma once

#include "engine/render/camera.h"
#include "engine/render/terrain_renderer.h"

namespace fw {

/// 256 m of hills and a lake, with a winding track of layer 2 along x.
std::shared_ptr<TerrainData> SampleTerrain();

/// That terrain with a sky, water, a dense forest, four riders and one of each effect.
Camera& BuildSampleCourse(Node& root);

}  // namespace fw
