#pragma once

#include "engine/scene/node.h"

namespace fw::bake {

/// The valley in which the front menus' pictures are shot. Its track is level, and is ridden towards -z: through the
/// finish arch, and over a ramp whose lip is just behind the origin.
void BuildTitleValley(Node& root);

inline constexpr float kArchZ = 30;

/// The middle of the track.
Vec3 TrackPoint(float z);
/// The yaw of a bike that follows the track there.
float TrackYaw(float z);

}  // namespace fw::bake
