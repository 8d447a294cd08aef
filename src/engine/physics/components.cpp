// The physics components only tell the simulation of themselves.

#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace fw {

// Nothing has to be told: MaterialOf reads the material through the collider when a contact point
// is added.
void Collider::SetMaterial(PhysicsMaterial value) {
    material = std::move(value);
}

void Collider::SetTrigger(bool value) {
    trigger = value;
    // Without a proxy the collider is not running, and the value is merely stored.
    if (proxy) Physics().Backend().NoteChange(*this);
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    // The centre enters only the pose, which ColliderProxy::WorldPose reads afresh, so it counts
    // as a move.
    OnMoved();
}

void Collider::SetGeometry(Geometry value) {
    geometry = std::move(value);
    if (proxy) Physics().Backend().NoteChange(*this);
}

RigidBody* Collider::Body() const {
    return GetNode().GetInParents<RigidBody>();
}

void Collider::OnEnable() {
    GetNode().ReportMoves();
    Physics().Backend().Add(*this);
}

void Collider::OnDisable() {
    Physics().Backend().Remove(*this);
}

void Collider::OnParentChanged() {
    Physics().Backend().NoteChange(*this);
}

void Collider::OnMoved() {
    if (proxy) Physics().Backend().NoteMove(*this);
}

void RigidBody::AddForceAtPosition(Vec3 value, Vec3 worldPoint) {
    AddForce(value);
    // A force of (0, 0, 10) applied 2 m along x from the centre adds a torque of (0, -20, 0).
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), value));
}

Vec3 RigidBody::WorldCenterOfMass() const {
    // The centre is turned with the node but not scaled, matching how RebuildCompound measures
    // collidersCenter.
    return GetNode().Position() + GetNode().Rotation() * centerOfMass.value_or(collidersCenter);
}

void RigidBody::OnEnable() {
    Physics().Backend().Add(*this);
}

void RigidBody::OnDisable() {
    Physics().Backend().Remove(*this);
}

// Tied to creation and not to enabling, unlike bodies and colliders.
void Joint::OnCreate() {
    Physics().Backend().Add(*this);
}

void Joint::OnDestroy() {
    Physics().Backend().Remove(*this);
}

Vec3 WheelCollider::WorldPosition() const {
    const RigidBody* body = GetNode().GetInParents<RigidBody>();
    // Hangs along the body's up axis, so turning the wheel's own node does not tilt its travel.
    return GetNode().Position() - (body ? body->GetNode() : GetNode()).Up() * extension;
}

void WheelCollider::OnEnable() {
    Physics().Backend().Wheels().Add(*this);
}

void WheelCollider::OnDisable() {
    grounded = false;
    Physics().Backend().Wheels().Remove(*this);
}

}  // namespace fw
