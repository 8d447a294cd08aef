#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace fw {

class Simulation;

/// Turns the wheels' springs, stops, motors, brakes and grip into impulses on their bodies, just before Bullet's step.
class WheelSolver {
public:
    WheelSolver();
    ~WheelSolver();

    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    void Solve(Simulation& simulation, float seconds);

private:
    struct Mount {
        WheelCollider* wheel;
        Handle<RigidBody> body;
    };
    struct Footing;

    void FeelForGround(Simulation& simulation, const Mount& mount, float seconds);

    std::vector<Mount> mounts;
    std::vector<Footing> footings;  // of the present step
};

}  // namespace fw
