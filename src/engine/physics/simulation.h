#pragma once

#include <list>
#include <map>

#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"
#include "engine/physics/wheel_solver.h"

namespace fw {

/// Keeps Bullet in step with the scene's physics components. Changes to colliders are noted as they happen and carried
/// out before the next step or ray.
class Simulation {
public:
    explicit Simulation(const PhysicsWorld& settings) : settings(settings), world(settings) {}

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its geometry, kind or body may be another now.
    void NoteChange(Collider& collider);
    void NoteMove(Collider& collider);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint) { joints.emplace_back(joint); }
    void Remove(Joint& joint);
    WheelSolver& Wheels() { return wheels; }

    void Step(float seconds);

    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter);
    /// Places nothing and moves no body into Bullet, unlike Raycast.
    std::optional<RayHit> RaycastStatics(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter);
    /// A ray from inside a step, where every pose is current. `direction` is a unit vector.
    std::optional<RayHit> CastFrom(const BodyProxy& caster, Vec3 origin, Vec3 direction, float maxDistance);
    /// Null unless the body is simulated.
    static BodyProxy* DynamicProxy(const RigidBody* body);

private:
    /// A callback that is due once the step is over.
    struct Notice {
        enum class Kind { TriggerEnter, TriggerExit, ContactBegin, ContactEnd };

        Kind kind;
        Handle<RigidBody> body;
        ColliderTouch touch;
    };

    void Enqueue(ColliderProxy& proxy);
    void PlaceColliders();
    void Place(ColliderProxy& proxy);
    void Unplace(ColliderProxy& proxy);
    void NoteChangesBelow(RigidBody& body);
    void SyncPose(BodyProxy& proxy);
    void SetRole(BodyProxy& proxy, Role role);
    void SyncJoints();
    void Disconnect(JointProxy& joint);
    void StopAtSurfaces(BodyProxy& proxy);
    void PullBodies();
    const std::vector<BodyProxy*>& BodiesWithColliders();

    void CollectContacts();
    std::vector<ColliderTouch> FindOverlaps(const BodyProxy& proxy);
    void CompareTouches(BodyProxy& proxy, std::vector<ColliderTouch>& known, std::vector<ColliderTouch> present,
                        Notice::Kind begin, Notice::Kind end);
    void SendNotices();
    static void Send(const Notice& notice);
    /// False once the touch's other collider has been switched off, even if it is on again.
    static bool IsCurrent(const ColliderTouch& touch);

    const PhysicsWorld& settings;
    BulletWorld world;
    btDbvt triggers;
    btNodeStack searchStack;
    WheelSolver wheels;

    std::map<uint64_t, ColliderProxy> colliders;  // by id
    std::vector<ColliderProxy*> awaitingPlace;
    std::vector<ColliderProxy*> terrains;
    std::list<BodyProxy> bodies;
    // A ragdoll's parts are bodies whose colliders are off until the rider falls, so rays keep to these.
    std::vector<BodyProxy*> bodiesWithColliders;  // in the order of `bodies`
    bool bodiesWithCollidersAreStale = false;
    std::vector<BodyProxy*> present;  // those whose role is not Absent
    std::list<JointProxy> joints;
    std::vector<Notice> notices;
    uint64_t lastColliderId = 0;
};

}  // namespace fw
