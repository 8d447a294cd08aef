/*
 * Owns the Simulation, passes rays and the fixed step on to it, and keeps one 32-bit mask of
 * colliding layers for each layer.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/simulation.h"
#include "engine/scene/game_time.h"

namespace fw {

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>(*this)) {
    layerMasks.fill(kEveryLayer);
}

// Defined here because the header only declares Simulation, and unique_ptr needs the whole type to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Both directions are written, so either layer's mask answers for the pair: parting 1 and 3
    // clears bit 3 of mask 1 and bit 1 of mask 3. at() throws for a layer outside 0..31.
    for (const auto& [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
        uint32_t& mask = layerMasks.at(size_t(own));
        mask = collide ? mask | ~EveryLayerBut(other) : mask & EveryLayerBut(other);
    }
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter) {
    return simulation->Raycast(origin, direction, maxDistance, filter);
}

std::optional<RayHit> PhysicsWorld::RaycastStatics(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter) {
    return simulation->RaycastStatics(origin, direction, maxDistance, filter);
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::Simulate) simulation->Step(kTickSeconds);
}

PhysicsWorld& Physics() {
    return Service<PhysicsWorld>();
}

}  // namespace fw
