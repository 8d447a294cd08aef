/*
 * Carries scene changes into Bullet, steps it and carries the results back. A changed collider is
 * queued, and PlaceColliders later files it as a static, a trigger or part of a body, marking that
 * body's compound stale. Step therefore places colliders first, then pushes each body that is not
 * resting, connects joints, runs Bullet, and pulls the poses before any callback is sent. Proxies
 * live in a map and lists, whose elements never move, so plain pointers to them hold until they
 * are erased.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/terrain.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

uint32_t TerrainVersionOf(const Collider& collider) {
    const auto* terrain = std::get_if<TerrainGeometry>(&collider.GetGeometry());
    return terrain && terrain->data ? terrain->data->Version() : 0;
}

int DepthOf(const BodyProxy* proxy) {
    int depth = 0;
    for (const Node* node = proxy->body.GetNode().Parent(); node; node = node->Parent()) ++depth;
    return depth;
}

}  // namespace

void Simulation::Add(Collider& collider) {
    const uint64_t id = ++lastColliderId;
    collider.proxy = &colliders.try_emplace(id, collider, id).first->second;
    Enqueue(*collider.proxy);
}

// The proxy must leave its body or the world, and the queue, before it is erased, or pointers to
// it would dangle. A collider that was never added is ignored.
void Simulation::Remove(Collider& collider) {
    ColliderProxy* proxy = std::exchange(collider.proxy, nullptr);
    if (!proxy) return;
    Unplace(*proxy);
    if (proxy->awaitsPlacing) std::erase(awaitingPlace, proxy);
    // The key is copied because the id lies inside the element being erased.
    colliders.erase(uint64_t{proxy->id});
}

void Simulation::NoteChange(Collider& collider) {
    if (!collider.proxy) return;
    // Taken out at once, not at the next placing, because a body or shape it refers to may not
    // last that long. Until it is placed again, nothing can hit it.
    Unplace(*collider.proxy);
    collider.proxy->shape.reset();
    Enqueue(*collider.proxy);
}

void Simulation::NoteMove(Collider& collider) {
    // A collider on a body is left out, since SyncPose brings its pose along with the body's.
    if (collider.proxy && !collider.proxy->body) Enqueue(*collider.proxy);
}

void Simulation::Enqueue(ColliderProxy& proxy) {
    // The flag keeps a proxy from being queued twice, however often it changes before the next
    // placing.
    if (!std::exchange(proxy.awaitsPlacing, true)) awaitingPlace.push_back(&proxy);
}

void Simulation::PlaceColliders() {
    for (ColliderProxy* terrain : terrains) {
        if (terrain->terrainVersion == TerrainVersionOf(terrain->collider)) continue;
        NoteChange(terrain->collider);
        // NoteChange has just removed an entry from the list being walked, so the walk starts
        // over. Each round takes one changed terrain off the list: two of them need three rounds.
        return PlaceColliders();
    }
    for (ColliderProxy* proxy : awaitingPlace) {
        // A collider that only moved is still filed at its old pose.
        Unplace(*proxy);
        Place(*proxy);
        proxy->awaitsPlacing = false;
    }
    awaitingPlace.clear();
}

void Simulation::Place(ColliderProxy& proxy) {
    const Collider& collider = proxy.collider;
    const bool isTerrain = std::holds_alternative<TerrainGeometry>(collider.GetGeometry());
    const RigidBody* body = collider.IsTrigger() || isTerrain ? nullptr : collider.Body();
    // A body that has no proxy yet leaves the collider static; Add for that body queues it again.
    proxy.body = body ? body->proxy : nullptr;
    proxy.FitShape();
    if (proxy.body) {
        proxy.body->colliders.push_back(&proxy);
        proxy.body->compoundIsStale = true;
        bodiesWithCollidersAreStale = true;
        return;
    }

    if (isTerrain) {
        // Recorded even when there is no volume, so that a later version of the data is still
        // noticed.
        proxy.terrainVersion = TerrainVersionOf(collider);
        terrains.push_back(&proxy);
    }
    if (!proxy.HasVolume()) return;
    proxy.object.setCollisionShape(proxy.shape->Get());
    proxy.object.setWorldTransform(proxy.WorldPose());
    proxy.object.setUserPointer(&collider.GetNode());
    if (collider.IsTrigger()) {
        btVector3 min, max;
        proxy.shape->Get()->getAabb(proxy.object.getWorldTransform(), min, max);
        proxy.triggerLeaf = triggers.insert(btDbvtVolume::FromMM(min, max), &proxy);
    } else {
        world.AddStatic(proxy.object);
    }
}

// Undoes whatever Place did, and does nothing to a proxy that is not placed, so callers need not
// check.
void Simulation::Unplace(ColliderProxy& proxy) {
    if (BodyProxy* body = std::exchange(proxy.body, nullptr)) {
        // The compound lets go of the shape now, since the shape may be gone before the next step.
        world.ForgetContacts(body->rigid);
        if (proxy.HasVolume()) body->compound.removeChildShape(proxy.shape->Get());
        std::erase(body->colliders, &proxy);
        // Bullet fills the gap with the last child, so the old numbering no longer matches the
        // compound.
        body->parts.clear();
        body->compoundIsStale = true;
        bodiesWithCollidersAreStale = true;
    }
    if (proxy.triggerLeaf) triggers.remove(std::exchange(proxy.triggerLeaf, nullptr));
    if (proxy.object.getBroadphaseHandle()) world.RemoveStatic(proxy.object);
    std::erase(terrains, &proxy);
}

void Simulation::Add(RigidBody& body) {
    body.proxy = &bodies.emplace_back(body);
    // Colliders already placed as statics, or in a body further up, have to come over to this one.
    NoteChangesBelow(body);
}

void Simulation::Remove(RigidBody& body) {
    BodyProxy* proxy = std::exchange(body.proxy, nullptr);
    if (!proxy) return;
    // Leaves Bullet first. Each NoteChange then takes its collider off the list, which ends the
    // loop, and queues it for a new place.
    SetRole(*proxy, Role::Absent);
    while (!proxy->colliders.empty()) NoteChange(proxy->colliders.back()->collider);
    bodies.remove_if([proxy](const BodyProxy& other) { return &other == proxy; });
    bodiesWithCollidersAreStale = true;
}

const std::vector<BodyProxy*>& Simulation::BodiesWithColliders() {
    if (!std::exchange(bodiesWithCollidersAreStale, false)) return bodiesWithColliders;
    bodiesWithColliders.clear();
    for (BodyProxy& proxy : bodies)
        if (!proxy.colliders.empty()) bodiesWithColliders.push_back(&proxy);
    return bodiesWithColliders;
}

void Simulation::NoteChangesBelow(RigidBody& body) {
    for (Collider* collider : body.GetNode().GetAllInChildren<Collider>()) NoteChange(*collider);
}

void Simulation::Remove(Joint& joint) {
    const auto found = std::ranges::find_if(joints, [&](const JointProxy& proxy) { return &proxy.joint == &joint; });
    if (found == joints.end()) return;
    Disconnect(*found);
    joints.erase(found);
}

BodyProxy* Simulation::DynamicProxy(const RigidBody* body) {
    return body && body->proxy && body->proxy->role == Role::Dynamic ? body->proxy : nullptr;
}

void Simulation::SyncPose(BodyProxy& proxy) {
    if (proxy.NeedsNewCompound()) {
        // Contacts refer to the compound's children by number, and the rebuild may number them
        // differently.
        world.ForgetContacts(proxy.rigid);
        proxy.RebuildCompound();
    }
    proxy.PushPose();
}

void Simulation::SetRole(BodyProxy& proxy, Role role) {
    if (proxy.role == role) return;
    if (proxy.role != Role::Absent) {
        // A constraint refers to Bullet's body, so it goes before the body does. SyncJoints makes
        // a new one if the joint can still act.
        for (JointProxy& joint : joints)
            if (joint.ownBody == &proxy.body || joint.joint.connectedBody == &proxy.body) Disconnect(joint);
        world.RemoveBody(proxy.rigid);
        std::erase(present, &proxy);
    }
    proxy.role = role;
    // Contacts start afresh in a new role; overlaps are kept, so the body does not enter the same
    // triggers twice.
    proxy.contacts.clear();
    if (role == Role::Absent) return;

    // Bullet takes zero mass to mean that forces cannot move the body. The 1 stands in until
    // PushMotion copies the real mass.
    proxy.rigid.setMassProps(role == Role::Kinematic ? 0 : 1, {0, 0, 0});
    proxy.rigid.updateInertiaTensor();
    proxy.rigid.setLinearVelocity({0, 0, 0});
    proxy.rigid.setAngularVelocity({0, 0, 0});
    world.AddBody(proxy.rigid, role);
    present.push_back(&proxy);
}

void Simulation::SyncJoints() {
    for (JointProxy& joint : joints) {
        BodyProxy* own = DynamicProxy(joint.ownBody);
        if (joint.constraint || !own) continue;
        const RigidBody* connected = joint.joint.connectedBody;
        // The connected body may be kinematic, but the joint's own body must be dynamic.
        if (!connected || !connected->proxy || connected->proxy->role == Role::Absent) continue;
        joint.MakeConstraint(*own, *connected->proxy);
        world.AddConstraint(*joint.constraint);
    }
}

void Simulation::Disconnect(JointProxy& joint) {
    if (joint.constraint) world.RemoveConstraint(*joint.constraint);
    joint.constraint.reset();
}

void Simulation::Step(float seconds) {
    PlaceColliders();
    for (BodyProxy& proxy : bodies) {
        if (proxy.IsResting()) continue;
        const Role role = proxy.WantedRole();
        // Comes before SetRole, so that the body enters the world with its shapes and pose already
        // right.
        if (role != Role::Absent) SyncPose(proxy);
        SetRole(proxy, role);
        if (role != Role::Dynamic) proxy.body.velocity = proxy.body.angularVelocity = {};
        proxy.PushMotion(settings.gravity, seconds);
        proxy.DropForces();
    }
    SyncJoints();
    wheels.Solve(*this, seconds);
    world.Step(seconds);

    // Must come before PullBodies, which copies the corrected pose to the node.
    for (BodyProxy* proxy : present)
        if (proxy->role == Role::Dynamic && proxy->body.continuousCollision && proxy->rigid.isActive())
            StopAtSurfaces(*proxy);
    PullBodies();
    SendNotices();
}

void Simulation::PullBodies() {
    // A body below another is dragged along when that one's node moves, so it must come after it.
    const auto byDepth = [](const BodyProxy* a, const BodyProxy* b) { return DepthOf(a) < DepthOf(b); };
    // The sort is stable, so bodies of equal depth keep their order, in which their notices are
    // queued too.
    if (!std::ranges::is_sorted(present, byDepth)) std::ranges::stable_sort(present, byDepth);
    for (BodyProxy* proxy : present)
        if (proxy->role == Role::Dynamic && !proxy->IsResting()) proxy->Pull();
}

}  // namespace fw
