/*
 * Carries poses, motion and shapes between the engine's components and their Bullet counterparts.
 * For a body, RebuildCompound gathers the shapes and finds their centre, PushPose places
 * everything around the centre of mass, and PushMotion hands over velocities with forces, gravity
 * and drag already worked in. They depend on each other in that order. After the step, Pull writes
 * the result back and notes the node's pose version, by which IsResting later tells whether the
 * game has moved it.
 */
#include "engine/physics/proxies.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/bullet_math.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

/// Thinner bodies than this would spin out of their joints.
constexpr float kLeastInertiaSizeMetres = 0.3f;

btTransform PoseOf(const Node& node) {
    return ToBullet(node.Position(), node.Rotation());
}

// A drag of 2 over 0.02 s keeps 0.96 of the speed. The clamp stops a strong drag from reversing
// the motion: 100 over 0.02 s would give -1.
float Retained(float drag, float seconds) {
    return std::max(0.0f, 1 - drag * seconds);
}

}  // namespace

void ColliderProxy::FitShape() {
    const Vec3 scale = collider.GetNode().WorldScale();
    // Only the scale is compared, so after a change of geometry or of body the old shape has to be
    // dropped first.
    if (!shape || !shape->HasScale(scale)) shape.emplace(collider, scale, body || collider.IsTrigger());
}

// Needs a shape, so FitShape must have run.
btTransform ColliderProxy::WorldPose() const {
    const Node& node = collider.GetNode();
    return ToBullet(node.ToWorld(collider.Center()) + node.Rotation() * shape->Offset(), node.Rotation());
}

BodyProxy::BodyProxy(RigidBody& body) : body(body), rigid(0, nullptr, &compound) {
    rigid.setUserPointer(&body.GetNode());
}

// A dynamic body takes part even without colliders, since it can still fall. The other roles exist
// only to touch things, so they are absent without any, as is a kinematic sensor.
Role BodyProxy::WantedRole() const {
    if (!body.isKinematic && !body.isSensor) return Role::Dynamic;
    if (colliders.empty() || (body.isKinematic && body.isSensor)) return Role::Absent;
    return body.isSensor ? Role::Sensor : Role::Kinematic;
}

// Holds only if the game has changed nothing since the body fell asleep; a velocity, force, new
// role or moved node ends the rest.
bool BodyProxy::IsResting() const {
    constexpr Vec3 kZero{0};
    return !rigid.isActive() && role == WantedRole() && !compoundIsStale && body.velocity == kZero &&
           body.angularVelocity == kZero && body.force == kZero && body.torque == kZero &&
           body.GetNode().PoseVersion() == poseVersionAfterStep;
}

bool BodyProxy::NeedsNewCompound() const {
    // Reads through each shape, so a collider that has none yet must come with the stale flag set,
    // which is tested first.
    return compoundIsStale || std::ranges::any_of(colliders, [](const ColliderProxy* collider) {
               return !collider->shape->HasScale(collider->collider.GetNode().WorldScale());
           });
}

void BodyProxy::RebuildCompound() {
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    parts.clear();

    const btTransform toNode = PoseOf(body.GetNode()).inverse();
    Vec3 sum;
    for (ColliderProxy* collider : colliders) {
        collider->FitShape();
        if (!collider->HasVolume()) continue;
        compound.addChildShape(btTransform::getIdentity(), collider->shape->Get());
        // Must stay in step with the compound's children: parts[i] is child i, as PushPose relies
        // on.
        parts.push_back(collider);
        sum += FromBullet(toNode * collider->WorldPose().getOrigin());
    }
    // The plain mean of the shapes' origins, whatever their sizes: 0 and 4 along x give 2. With no
    // parts the last centre stays.
    if (!parts.empty()) body.collidersCenter = sum / float(parts.size());
    compoundIsStale = false;
}

void BodyProxy::PushPose() {
    // Bullet turns a body about its origin, so that origin is put at the centre of mass and not at
    // the node.
    poseBeforeStep = ToBullet(body.WorldCenterOfMass(), body.GetNode().Rotation());
    rigid.setCenterOfMassTransform(poseBeforeStep);
    for (size_t i = 0; i < parts.size(); ++i)
        compound.updateChildTransform(int(i), poseBeforeStep.inverseTimes(parts[i]->WorldPose()), false);
    // Done once here, as the updates above were told not to do it for each child.
    compound.recalculateLocalAabb();
    rigid.getAabb(boundsMin, boundsMax);
}

// Treats the body as a solid box of its bounds: 12 kg in 1 x 2 x 1 m gives (5, 2, 5). The children
// must have been placed by PushPose. A body without parts counts as a cube of the least size.
Vec3 BodyProxy::Inertia() const {
    if (body.inertia) return *body.inertia;
    btVector3 min, max;
    compound.getAabb(btTransform::getIdentity(), min, max);
    const Vec3 size = glm::max(FromBullet(max - min), kLeastInertiaSizeMetres);
    const Vec3 squared = size * size;
    return body.mass / 12 * Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y};
}

void BodyProxy::PushMotion(Vec3 gravity, float seconds) {
    if (role != Role::Dynamic) return;
    // Only for a sleeping body: activate() also restarts the sleep timer, so calling it each step
    // would keep an awake one from ever dozing off.
    if (!rigid.isActive()) rigid.activate();

    // Bullet takes an inertia of zero as infinite.
    const Vec3 freeAxes(glm::not_(body.lockRotation));
    rigid.setMassProps(body.mass, ToBullet(Inertia() * freeAxes));
    // Turns the new inertia into world space with the pose from PushPose; the torque below needs
    // it.
    rigid.updateInertiaTensor();

    const Vec3 acceleration = body.force / body.mass + (body.useGravity ? gravity : Vec3{});
    // The world adds no gravity or damping, so both are applied here. From rest, a gravity of -20
    // over 0.02 s gives -0.4 m/s without drag.
    rigid.setLinearVelocity(ToBullet((body.velocity + acceleration * seconds) * Retained(body.drag, seconds)));

    const Quat rotation = body.GetNode().Rotation();
    Vec3 spin = body.angularVelocity + FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(body.torque)) * seconds;
    // Infinite inertia stops contacts from turning a locked axis, but not a spin that the game has
    // set. It is cleared in the node's own axes, where the locks are given, and turned back.
    if (glm::any(body.lockRotation)) spin = rotation * (Inverse(rotation) * spin * freeAxes);
    rigid.setAngularVelocity(ToBullet(ClampLength(spin * Retained(body.angularDrag, seconds), body.maxAngularSpeed)));
}

void BodyProxy::Pull() {
    const btTransform& pose = rigid.getWorldTransform();
    centerAfterStep = pose.getOrigin();
    const Quat rotation = glm::normalize(FromBullet(pose.getRotation()));
    body.GetNode().SetRotation(rotation);
    // Undoes WorldCenterOfMass, going from the centre back to the node's origin.
    body.GetNode().SetPosition(FromBullet(pose.getOrigin()) - rotation * CenterOfMass());
    body.velocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid.getAngularVelocity());
    // Read after both setters, or these writes would look to IsResting like a move by the game.
    poseVersionAfterStep = body.GetNode().PoseVersion();
    rigid.getAabb(boundsMin, boundsMax);
}

btTransform BodyProxy::PartPose(size_t index) const {
    return rigid.getWorldTransform() * compound.getChildTransform(int(index));
}

// Both frames describe the same place and axes in the world, seen from either body, so every angle
// is zero in the pose of this moment.
JointProxy::JointProxy(Joint& joint) : joint(joint), ownBody(joint.GetNode().Require<RigidBody>()) {
    const Node& node = joint.GetNode();
    const btTransform frame = ToBullet(node.ToWorld(joint.anchor), node.Rotation());
    ownFrame = PoseOf(node).inverseTimes(frame);
    connectedFrame = PoseOf(joint.connectedBody->GetNode()).inverseTimes(frame);
}

// The frames are kept relative to the nodes, but Bullet wants them from the centres of mass. They
// are converted here, so a constraint fits only while those centres stay put. The linear limits
// keep Bullet's default of zero, which pins the anchor.
void JointProxy::MakeConstraint(BodyProxy& own, BodyProxy& connected) {
    const auto fromCenter = [](const BodyProxy& body, const btTransform& frame) {
        return ToBullet(-body.CenterOfMass(), {}) * frame;
    };
    // Bullet measures the first body's angles against the second.
    auto limits = std::make_unique<btGeneric6DofSpring2Constraint>(
        own.rigid, connected.rigid, fromCenter(own, ownFrame), fromCenter(connected, connectedFrame), RO_XYZ);
    limits->setAngularLowerLimit(ToBullet(joint.minAngles * kDegToRad));
    limits->setAngularUpperLimit(ToBullet(joint.maxAngles * kDegToRad));
    constraint = std::move(limits);
}

}  // namespace fw
