/*
 * Works out after a step which contacts and trigger overlaps of the awake bodies began or ended,
 * and tells the components concerned. Contacts are gathered from Bullet's manifolds, while
 * overlaps come from a search of the trigger tree followed by a test of the shapes themselves.
 * CompareTouches sets each list against the one remembered from before and queues the differences.
 * Sending waits until every body has been compared, because callbacks may change the scene.
 */
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/guard.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

/// A contact begins within this gap, and ends only once Bullet drops it, so that a resting body does not flicker.
constexpr float kTouchingGapMetres = 0.002f;

bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    // The distance is that between the shapes' cores, and there is none when those intersect.
    btGjkEpaSolver2::sResults result;
    return !btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), poseA,
                                      static_cast<const btConvexShape*>(&b), poseB, {0, 1, 0}, result) ||
           result.distance <= a.getMargin() + b.getMargin();
}

Collider& ColliderOf(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        // An index out of range, such as -1, falls back to the nearest child. For a shape that is
        // no compound the index is ignored.
        shape = compound.getChildShape(Clamp(childIndex, 0, compound.getNumChildShapes() - 1));
    }
    return *static_cast<Collider*>(shape->getUserPointer());
}

auto FindTouch(std::vector<ColliderTouch>& touches, uint64_t otherId) {
    return std::ranges::find(touches, otherId, &ColliderTouch::otherId);
}

/// Calls every component of the node, for as long as the node is active.
template <class Callback>
void Tell(const Handle<Node>& node, const Callback& callback) {
    // Everything is checked again on each round, because a callback may destroy the node, switch
    // it off or change its components. An empty handle calls nothing.
    for (int i = 0; node && node->IsActiveInScene() && i < node->ComponentCount(); ++i)
        Guarded("physics callback", [&] { callback(node->ComponentAt(i)); });
}

}  // namespace

void Simulation::CollectContacts() {
    const auto note = [](Collider& own, Collider& other, const btManifoldPoint& point) {
        BodyProxy* body = own.proxy->body;
        // Static colliders have no body to keep a record. A sleeping body is passed over here
        // because SendNotices passes it over too, and would leave its new contacts lying.
        if (!body || !body->rigid.isActive()) return;
        const uint64_t otherId = other.proxy->id;
        // At a gap of 0.005 without impulse, a contact from the last comparison is kept but a new
        // one is not begun. Impulses add up over the points: 2, 3 and 1 make 6.
        const bool touching = point.getDistance() <= kTouchingGapMetres || point.getAppliedImpulse() > 0;
        if (const auto noted = FindTouch(body->newContacts, otherId); noted != body->newContacts.end())
            noted->impulse += point.getAppliedImpulse();
        else if (touching || FindTouch(body->contacts, otherId) != body->contacts.end())
            body->newContacts.push_back({own, other, otherId, point.getAppliedImpulse()});
    };

    btDispatcher& manifolds = world.Manifolds();
    for (int m = 0; m < manifolds.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *manifolds.getManifoldByIndexInternal(m);
        if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Collider& a = ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider& b = ColliderOf(*manifold.getBody1(), point.m_index1);
            // Noted from both sides, so that when two bodies meet each gets its own record.
            note(a, b, point);
            note(b, a, point);
        }
    }
}

std::vector<ColliderTouch> Simulation::FindOverlaps(const BodyProxy& proxy) {
    struct Finder final : btDbvt::ICollide {
        Finder(const BodyProxy& body, uint32_t layers) : body(body), layers(layers) {}

        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            const auto& zone = *static_cast<const ColliderProxy*>(leaf->data);
            const Node& zoneNode = zone.collider.GetNode();
            // The mask has one bit per layer: layer 3 collides if bit 3 is set. A body does not
            // enter triggers on its own node's branch.
            if (!(layers >> zoneNode.layer & 1) || zoneNode.IsBelow(body.body.GetNode())) return;
            for (size_t i = 0; i < body.parts.size(); ++i) {
                const ColliderProxy& part = *body.parts[i];
                if (Overlap(*part.shape->Get(), body.PartPose(i), *zone.shape->Get(), zone.object.getWorldTransform()))
                    return found.push_back({part.collider, zone.collider, zone.id});
            }
        }

        const BodyProxy& body;
        uint32_t layers;
        std::vector<ColliderTouch> found;
    } finder(proxy, settings.LayersCollidingWith(proxy.body.GetNode().layer));

    // The tree compares boxes only, so Process still has to test the shapes. The stack is a member
    // so that its memory is reused.
    triggers.collideTVNoStackAlloc(triggers.m_root, btDbvtVolume::FromMM(proxy.boundsMin, proxy.boundsMax), searchStack,
                                   finder);
    // A member of a local is not moved on return by itself, so the move is spelled out.
    return std::move(finder.found);
}

void Simulation::CompareTouches(BodyProxy& proxy, std::vector<ColliderTouch>& known, std::vector<ColliderTouch> present,
                                Notice::Kind begin, Notice::Kind end) {
    // Puts the notices in the order in which the other colliders were enabled. If 3 and 5 were
    // known and 5 and 8 are present, 3 ends, 8 begins and 5 stays silent.
    std::ranges::sort(present, {}, &ColliderTouch::otherId);
    for (ColliderTouch& touch : known) {
        if (FindTouch(present, touch.otherId) != present.end()) continue;
        // The part that touched may be destroyed by now. Another stands in for it, since Send
        // drops a notice without one.
        if (!touch.own && !proxy.parts.empty()) touch.own = proxy.parts.front()->collider;
        notices.push_back({end, proxy.body, touch});
    }
    for (const ColliderTouch& touch : present)
        if (FindTouch(known, touch.otherId) == known.end()) notices.push_back({begin, proxy.body, touch});
    known = std::move(present);
}

void Simulation::SendNotices() {
    using enum Notice::Kind;
    CollectContacts();
    for (BodyProxy* proxy : present) {
        // A sleeping body keeps its lists, so falling asleep ends nothing and waking begins
        // nothing anew.
        if (!proxy->rigid.isActive()) continue;
        // A body without colliders is nowhere: it leaves its triggers only once it is somewhere else.
        if (!proxy->parts.empty())
            CompareTouches(*proxy, proxy->overlaps, FindOverlaps(*proxy), TriggerEnter, TriggerExit);
        CompareTouches(*proxy, proxy->contacts, std::exchange(proxy->newContacts, {}), ContactBegin, ContactEnd);
    }
    // The queue is emptied before the first callback runs, so nothing a callback does can disturb
    // the loop.
    for (const Notice& notice : std::exchange(notices, {})) Send(notice);
}

bool Simulation::IsCurrent(const ColliderTouch& touch) {
    // Each Add hands out a new id, so a collider switched off and on again no longer matches.
    return touch.other && touch.other->proxy && touch.other->proxy->id == touch.otherId;
}

void Simulation::Send(const Notice& notice) {
    using enum Notice::Kind;
    const ColliderTouch& touch = notice.touch;
    const bool ofTrigger = notice.kind == TriggerEnter || notice.kind == TriggerExit;
    // An earlier callback may have undone what this notice is about. A trigger must still be on
    // under the same id; for a contact it is enough that both colliders exist.
    if (!notice.body || !touch.own || !touch.other || (ofTrigger && !IsCurrent(touch))) return;

    // Destroyed components keep their memory until the tick ends, so these outlast the callbacks.
    Collider &own = *touch.own, &other = *touch.other;
    // Used twice with the colliders swapped, so that each listener gets the contact as seen from
    // its own side.
    const auto callback = [&notice](Collider& near, Collider& far) {
        return [kind = notice.kind, contact = Contact{near, far, notice.touch.impulse}](Component& listener) {
            switch (kind) {
                case TriggerEnter: return listener.OnTriggerEnter(contact.other);
                case TriggerExit: return listener.OnTriggerExit(contact.other);
                case ContactBegin: return listener.OnContactBegin(contact);
                case ContactEnd: return listener.OnContactEnd(contact);
            }
        };
    };
    // Another body hears of the contact through a notice of its own.
    const bool otherIsBody = other.proxy && other.proxy->body;
    // Settled before the first callback, which might change the other collider's body. A trigger
    // belongs to no body, so its node is told here.
    const Handle<Node> otherNode = otherIsBody ? nullptr : &other.GetNode();
    // Goes to the body's node, even when the part that touched sits on a node below.
    Tell(notice.body->GetNode(), callback(own, other));
    Tell(otherNode, callback(other, own));
}

}  // namespace fw
