#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

struct BodyProxy;

/// Moves its node by the laws of motion, in the shape of the colliders at and below it. The node's
/// pose is the body's: setting it teleports the body and keeps the velocity. Any field may be changed at any time.
/// One that has lain still for a moment sleeps, at next to no cost, until it is moved or another body comes near.
class RigidBody : public Component {
public:
    Vec3 velocity;         // m/s of the centre of mass, world space
    Vec3 angularVelocity;  // rad/s, world space

    float mass = 1;                    // kg
    std::optional<Vec3> centerOfMass;  // m along the node's axes; without it, the middle of the colliders
    std::optional<Vec3> inertia;       // kg·m² about the node's axes; without it, that of a box around the colliders
    float drag = 0;                    // each step keeps 1 - drag × dt of the velocity
    float angularDrag = 0.05f;         // likewise
    float maxAngularSpeed = 25;        // rad/s
    bool useGravity = true;
    glm::bvec3 lockRotation{false};  // about the node's own axes

    /// Moved only through its node; still pushes others and enters triggers. Its velocities are held at zero.
    bool isKinematic = false;
    /// Moved only through its node and pushes nothing; unless kinematic it reports contacts with static colliders.
    bool isSensor = false;
    /// Never passes through a static collider, however fast. Costs a few rays a step.
    bool continuousCollision = false;

    /// Forces (N) and torques (N·m) are in world space and act throughout the next step.
    void AddForce(Vec3 value) { force += value; }
    void AddTorque(Vec3 value) { torque += value; }
    void AddForceAtPosition(Vec3 value, Vec3 worldPoint);

    Vec3 WorldCenterOfMass() const;

private:
    friend class Simulation;
    friend struct BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 force;
    Vec3 torque;
    Vec3 collidersCenter;
    BodyProxy* proxy = nullptr;  // once it has run
};

}  // namespace fw
