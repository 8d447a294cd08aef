#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/runtime.h"

namespace fw {

class Collider;
class Simulation;

inline constexpr uint32_t kEveryLayer = ~uint32_t{0};

constexpr uint32_t EveryLayerBut(int layer) {
    return ~(uint32_t{1} << layer);
}

struct RayFilter {
    uint32_t layers = kEveryLayer;  // one bit for each Node::layer
    bool hitBackFaces = false;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;  // towards the side from which the ray came
    float distance = 0;
    int triangleIndex = -1;  // of a mesh collider
};

/// Steps the scene's bodies, and answers questions about its colliders.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec3 gravity{0, -20, 0};  // m/s²

    /// At first every layer meets every other. A body's colliders all count as being on the layer of the body's node.
    void SetLayersCollide(int a, int b, bool collide);
    uint32_t LayersCollidingWith(int layer) const { return layerMasks.at(size_t(layer)); }

    /// The nearest solid collider, wherever it is now. Triggers, sensors and convex shapes around the origin are
    /// passed through.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter = {});
    /// The nearest solid collider that is part of no body, as the colliders were when last placed. It changes nothing,
    /// so drawing may ask.
    std::optional<RayHit> RaycastStatics(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter = {});

    void Run(Phase phase) override;

    /// For the physics components.
    Simulation& Backend() { return *simulation; }

private:
    std::array<uint32_t, 32> layerMasks;
    std::unique_ptr<Simulation> simulation;
};

/// The running game's world.
PhysicsWorld& Physics();

}  // namespace fw
