#pragma once

#include "engine/render/environment.h"

namespace fw {

/// The sky above the horizon as flat shapes on the unit sphere, to be painted in order: gradient, clouds, hills.
Mesh BuildSkyMesh(const Sky& sky);

}  // namespace fw
