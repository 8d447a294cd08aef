#pragma once

#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace fw {

class PhysicsWorld;

/// What an object is to the broad phase. The values are its filter bits.
enum class Role { Absent = 0, Dynamic = 1, Static = 2, Kinematic = 4, Sensor = 8 };

/// Bullet, set up to repeat exactly and to spend nothing on static objects. It applies no gravity and no damping.
/// Every object's user pointer is its Node, and every shape's its Collider.
class BulletWorld {
public:
    explicit BulletWorld(const PhysicsWorld& settings);

    /// Static objects are known to the broad phase only, so no step ever walks over them.
    void AddStatic(btCollisionObject& object);
    void RemoveStatic(btCollisionObject& object);
    void AddBody(btRigidBody& body, Role role);
    void RemoveBody(btRigidBody& body) { dynamics.removeRigidBody(&body); }
    /// To be called before the shapes that the object has touched others with go away.
    void ForgetContacts(btCollisionObject& object);
    void AddConstraint(btTypedConstraint& constraint) { dynamics.addConstraint(&constraint, true); }
    void RemoveConstraint(btTypedConstraint& constraint) { dynamics.removeConstraint(&constraint); }

    void Step(float seconds);

    /// Hands the callback each static object whose bounds the ray crosses, as the broad phase's own ray test would
    /// and in its order, but without walking the moving objects and from a tree that is balanced for rays.
    void RayTestStatics(const btVector3& from, btBroadphaseRayCallback& callback);

    btDispatcher& Manifolds() { return dispatcher; }
    btBroadphaseInterface& Broadphase() { return broadphase; }

private:
    /// Asks the nodes for their layers at each step, since those change without notice.
    class LayerDispatcher final : public btCollisionDispatcher {
    public:
        LayerDispatcher(btCollisionConfiguration& configuration, const PhysicsWorld& settings);
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

    private:
        const PhysicsWorld& settings;
    };

    /// Leaves out the gradual rebalancing of the tree, which orders nodes by their addresses.
    class RepeatableBroadphase final : public btDbvtBroadphase {
    public:
        void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    };

    /// A static object's leaf in the tree for rays, and its place in the broad phase's order.
    struct StaticLeaf {
        btCollisionObject* object;
        btDbvtNode* node;
        int rank = 0;
    };

    void RankStatics();

    btDefaultCollisionConfiguration configuration;
    LayerDispatcher dispatcher;
    RepeatableBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;

    // The order in which statics are met decides between surfaces at one distance, and rounds the distance to the
    // nearer one, so it stays the broad phase's.
    btDbvt statics;
    std::unordered_map<const btCollisionObject*, StaticLeaf> staticLeaves;  // looked up, never walked
    bool staticsChanged = false;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    std::vector<const StaticLeaf*> staticsOnRay;
};

}  // namespace fw
