#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace fw::bake {

struct Actor {
    std::string_view rider, bike;  // either may be empty
    Vec3 position;
    Vec3 angles;  // lean, yaw and pitch
};

struct Shot {
    glm::ivec2 pixels;
    Vec3 eye, target;
    float fieldOfView;
    std::vector<Actor> actors;
    bool isCutOut = false;
};

/// Poses the actors in the running scene, takes their picture, and removes them again.
Texture Shoot(const Shot& shot);

}  // namespace fw::bake
