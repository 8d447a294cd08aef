#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/bullet_world.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

namespace fw {

/// What the simulation keeps for a running collider. Once placed it is static, a trigger, or part of a body.
struct ColliderProxy {
    ColliderProxy(Collider& collider, uint64_t id) : collider(collider), id(id) {}

    /// Makes the shape unless there is one at the node's present scale.
    void FitShape();
    bool HasVolume() const { return shape && shape->Get(); }
    /// Where the shape's origin is now.
    btTransform WorldPose() const;

    Collider& collider;
    const uint64_t id;  // rises in the order of enabling, and orders events
    std::optional<Shape> shape;
    bool awaitsPlacing = false;
    uint32_t terrainVersion = 0;

    btCollisionObject object;  // of a static collider or a trigger
    btDbvtNode* triggerLeaf = nullptr;
    BodyProxy* body = nullptr;
};

/// One of a body's colliders in a trigger, or against another collider.
struct ColliderTouch {
    Handle<Collider> own;
    Handle<Collider> other;
    uint64_t otherId;
    float impulse = 0;
};

/// What the simulation keeps for a running body. Between steps the node and the component hold the truth; Bullet's
/// body, whose origin is the centre of mass, is a copy.
struct BodyProxy {
    explicit BodyProxy(RigidBody& body);

    Role WantedRole() const;
    /// Asleep, and left alone since: Bullet's copy is still right.
    bool IsResting() const;
    /// Whether the compound no longer holds the right shapes.
    bool NeedsNewCompound() const;
    void RebuildCompound();
    /// Copies the poses of the node and its colliders.
    void PushPose();
    /// Copies the mass, and the velocities as the step's forces leave them.
    void PushMotion(Vec3 gravity, float seconds);
    /// Copies the result of a step back.
    void Pull();
    void DropForces() { body.force = body.torque = {}; }

    Vec3 CenterOfMass() const { return body.centerOfMass.value_or(body.collidersCenter); }
    btTransform PartPose(size_t index) const;

    RigidBody& body;
    btCompoundShape compound{false};
    btRigidBody rigid;
    Role role = Role::Absent;

    std::vector<ColliderProxy*> colliders;
    std::vector<ColliderProxy*> parts;  // those with volume, as the compound numbers them
    bool compoundIsStale = false;
    btTransform poseBeforeStep;
    btVector3 centerAfterStep{0, 0, 0};
    uint32_t poseVersionAfterStep = 0;
    btVector3 boundsMin, boundsMax;  // as of the last push or pull

    std::vector<ColliderTouch> overlaps;  // both in the order of `otherId`
    std::vector<ColliderTouch> contacts;
    std::vector<ColliderTouch> newContacts;

private:
    Vec3 Inertia() const;
};

/// A joint has a constraint only while its bodies are simulated.
struct JointProxy {
    explicit JointProxy(Joint& joint);

    void MakeConstraint(BodyProxy& own, BodyProxy& connected);

    Joint& joint;
    Handle<RigidBody> ownBody;
    btTransform ownFrame;  // both from their body's node
    btTransform connectedFrame;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace fw
