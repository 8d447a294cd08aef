#pragma once

#include "engine/scene/node.h"

namespace fw {

/// A body that hangs from its node and swings in the plane of the screen.
class Pendulum : public Component {
public:
    float inertia = 4000;
    float stiffness = 60;  // 1/s²: gravity over length
    float damping = 3;     // 1/s

    /// For the next step. Positive is anticlockwise.
    void AddTorque(float amount) { torque += amount; }

private:
    void OnPhysicsStep() override;

    float torque = 0;
    float angle = 0;         // radians
    float angularSpeed = 0;  // radians/s
};

/// Makes a padlock swing when its box moves sideways.
class PhysicLock : public Component {
public:
    Handle<Pendulum> physic;  // leaves its parent in the first frame, and ends with this component
    Required<Node> physicGfx;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    float lastLockPosX = 0;  // canvas units; 0 until the first step
};

}  // namespace fw
