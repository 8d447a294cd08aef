#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// A sprung wheel that feels for the ground with one ray. It belongs to the nearest RigidBody at or above its node.
/// The node is the top of the travel, where a rigid stop holds the wheel; it hangs from there along the body's down
/// axis. Its forces act level with the centre of mass, so driving and cornering never tip the body over.
/// A body with wheels never sleeps.
class WheelCollider : public Component {
public:
    float radius = 0.5f;              // m
    float suspensionDistance = 0.2f;  // m
    float springForce = 30'000;       // N at the top of the travel, so that the sag is the same share of any travel
    float damper = 12'000;            // N·s/m
    float forwardGrip = 3;            // the greatest driving or braking force, in multiples of the load
    float sideGrip = 0.5f;            // likewise across the wheel
    float leastLoad = 0;              // N that a grounded wheel grips with, however lightly it touches

    float steerAngle = 0;   // degrees about the body's up axis; 0 rolls along its +z and 90 along its +x
    float motorTorque = 0;  // N·m; it stays until it is set again
    float brakeTorque = 0;  // N·m; likewise

    /// On the ground or within a few centimetres of it, as of the last step.
    bool IsGrounded() const { return grounded; }
    /// The centre of the wheel.
    Vec3 WorldPosition() const;

private:
    friend class WheelSolver;

    void OnEnable() override;
    void OnDisable() override;

    float extension = 0;  // m below the node
    bool grounded = false;
};

}  // namespace fw
