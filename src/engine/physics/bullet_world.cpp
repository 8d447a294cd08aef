/*
 * Sets up a Bullet world and decides what may touch in it. Role bits filter pairs in the broad
 * phase, the dispatcher then asks for layers, and OnContactAdded mixes the materials of each
 * contact point. Bodies go into the dynamics world, while static objects get only a broad phase
 * proxy and a leaf in a second tree for rays. Adding or removing a static marks that tree as
 * changed, and the next RayTestStatics balances and ranks it before use.
 */
#include "engine/physics/bullet_world.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/smooth_contact.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr int kPooledContacts = 512;
/// A body that stays below both speeds for this long falls asleep.
constexpr float kDozingSeconds = 0.5f, kDozingSpeed = 0.1f, kDozingRadiansPerSecond = 0.3f;

// Bullet falls back on the heap when a pool is full, so the sizes are no limit on the number of
// contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

// Bullet pairs two objects only if each one's role is in the other's mask, so the cases must stay
// symmetric. A sensor (8) meets a static object because the static mask is 1 | 8 and the sensor's
// own is 2; it passes through dynamic bodies, whose mask lacks 8.
int RolesTouchedBy(Role role) {
    switch (role) {
        case Role::Dynamic: return int(Role::Dynamic) | int(Role::Static) | int(Role::Kinematic);
        case Role::Static: return int(Role::Dynamic) | int(Role::Sensor);
        case Role::Kinematic: return int(Role::Dynamic);
        case Role::Sensor: return int(Role::Static);
        case Role::Absent: break;
    }
    return 0;
}

bool IsTriangle(const btCollisionObjectWrapper& side) {
    return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

// Bullet tests a mesh triangle by triangle with temporary shapes that carry no Collider, so for
// those the shape of the whole object is asked. In a compound the side's own shape is the child,
// which lets each part of a body keep its material.
const PhysicsMaterial& MaterialOf(const btCollisionObjectWrapper& side) {
    const btCollisionShape* shape =
        IsTriangle(side) ? side.getCollisionObject()->getCollisionShape() : side.getCollisionShape();
    return static_cast<const Collider*>(shape->getUserPointer())->Material();
}

// Bullet calls this when either object has the flag CF_CUSTOM_MATERIAL_CALLBACK, which AddBody
// sets. The values replace Bullet's own products: frictions of 0.6 and 0.2 give 0.2, bounces of 0
// and 0.5 give 0.25.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
    const PhysicsMaterial &first = MaterialOf(*a), &second = MaterialOf(*b);
    point.m_combinedFriction = std::min(first.friction, second.friction);
    point.m_combinedRestitution = (first.bounce + second.bounce) / 2;
    if (IsTriangle(*a)) SmoothContact(point, *a, false);
    if (IsTriangle(*b)) SmoothContact(point, *b, true);
    return true;
}

int LayerOf(const btCollisionObject& object) {
    return static_cast<const Node*>(object.getUserPointer())->layer;
}

}  // namespace

BulletWorld::LayerDispatcher::LayerDispatcher(btCollisionConfiguration& configuration, const PhysicsWorld& settings)
    : btCollisionDispatcher(&configuration), settings(settings) {
    // One fixed distance at which contacts break, whatever the sizes of the shapes.
    setDispatcherFlags(getDispatcherFlags() & ~CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
}

// Two sleeping objects need no test, and statics count as asleep. One layer mask is enough, since
// SetLayersCollide writes both. With layer 2 cleared in the mask, shifting it right by 2 leaves 0
// in the lowest bit. checkCollideWith also leaves out bodies that a joint links.
bool BulletWorld::LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->isActive() || b->isActive()) && (settings.LayersCollidingWith(LayerOf(*a)) >> LayerOf(*b) & 1) &&
           a->checkCollideWith(b) && b->checkCollideWith(a);
}

void BulletWorld::RepeatableBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Pairs are added as objects move; only those that have come apart are left to deal with.
    struct DropParted final : btOverlapCallback {
        // Answering true makes the pair cache remove the pair along with its contacts.
        bool processOverlap(btBroadphasePair& pair) override {
            return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                              static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
        }
    } dropParted;
    m_paircache->processAllOverlappingPairs(&dropParted, dispatcher);
}

// dynamics keeps pointers to the other members, so it has to be declared after them.
BulletWorld::BulletWorld(const PhysicsWorld& settings)
    : configuration(SmallPools()),
      dispatcher(configuration, settings),
      dynamics(&dispatcher, &broadphase, &solver, &configuration) {
    // This callback and the sleeping time are Bullet globals, shared by every world in the
    // process.
    gContactAddedCallback = OnContactAdded;
    gDeactivationTime = kDozingSeconds;
    // Sleeping bodies then keep their bounds instead of having them computed at each step.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity({0, 0, 0});
    dynamics.getSolverInfo().m_numIterations = 20;
    // Impacts slower than this do not bounce, which lets bodies come to rest.
    dynamics.getSolverInfo().m_restitutionVelocityThreshold = 1;
}

void BulletWorld::AddStatic(btCollisionObject& object) {
    // Lets needsCollision skip the pair of a static object and a sleeping body.
    object.forceActivationState(ISLAND_SLEEPING);
    btVector3 min, max;
    // The bounds are taken once, from the pose that the object has now.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    object.setBroadphaseHandle(broadphase.createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                      int(Role::Static), RolesTouchedBy(Role::Static), &dispatcher));
    const auto [found, isNew] = staticLeaves.try_emplace(&object, StaticLeaf{&object, nullptr});
    if (!isNew) statics.remove(found->second.node);
    // The tree points into staticLeaves. That holds because an unordered_map never moves its
    // elements, even when it grows.
    found->second.node = statics.insert(btDbvtVolume::FromMM(min, max), &found->second);
    staticsChanged = true;
}

void BulletWorld::RemoveStatic(btCollisionObject& object) {
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
    // Without a handle, ForgetContacts passes the object over.
    object.setBroadphaseHandle(nullptr);
    if (const auto found = staticLeaves.find(&object); found != staticLeaves.end()) {
        statics.remove(found->second.node);
        staticLeaves.erase(found);
    }
    staticsChanged = true;
}

// The callback's inverse direction, signs and m_lambda_max must be set beforehand: they alone give
// the ray its direction and reach, and the tree ignores its end point, so `from` is passed twice.
// The callback must neither start another such test nor add or remove statics, since the list
// being walked is a member and points into staticLeaves.
void BulletWorld::RayTestStatics(const btVector3& from, btBroadphaseRayCallback& callback) {
    struct Collect final : btDbvt::ICollide {
        explicit Collect(std::vector<const StaticLeaf*>& met) : met(met) {}
        void Process(const btDbvtNode* node) override { met.push_back(static_cast<const StaticLeaf*>(node->data)); }
        std::vector<const StaticLeaf*>& met;
    } collect(staticsOnRay);

    // Put off until a ray needs it, so that any number of changes in a row costs one rebuild.
    if (std::exchange(staticsChanged, false)) {
        statics.optimizeTopDown();
        RankStatics();
    }
    staticsOnRay.clear();
    const btVector3 noMargin(0, 0, 0);
    statics.rayTestInternal(statics.m_root, from, from, callback.m_rayDirectionInverse, callback.m_signs,
                            callback.m_lambda_max, noMargin, noMargin, rayStack, collect);
    // Balancing has changed the order of the tree, so the ranks restore the broad phase's.
    std::ranges::sort(staticsOnRay, {}, &StaticLeaf::rank);
    for (const StaticLeaf* leaf : staticsOnRay) callback.process(leaf->object->getBroadphaseHandle());
}

// The broad phase only ever puts a new leaf beside an old one or takes one out, since it is never rebalanced, so the
// statics keep their order among themselves while bodies move. Its ray test pops the second child before the first.
void BulletWorld::RankStatics() {
    int rank = 0;
    std::vector<const btDbvtNode*> stack;
    for (const btDbvt& set : broadphase.m_sets) {
        if (set.m_root) stack.push_back(set.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            if (node->isinternal()) {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
                continue;
            }
            const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
            const auto found = staticLeaves.find(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            // Bodies share these trees but have no entry, and take no rank: static, body, static
            // gives the statics 0 and 1.
            if (found != staticLeaves.end()) found->second.rank = rank++;
        }
    }
}

void BulletWorld::AddBody(btRigidBody& body, Role role) {
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (role == Role::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (role == Role::Sensor) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Replaces all flags, including those of an earlier role and the static flag that a body made
    // with zero mass starts with. addRigidBody reads them, so they must be set before it.
    body.setCollisionFlags(flags);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kDozingSpeed, kDozingRadiansPerSecond);
    // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION, and a body may have
    // come from another role.
    body.forceActivationState(role == Role::Dynamic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    body.setDeactivationTime(0);
    dynamics.addRigidBody(&body, int(role), RolesTouchedBy(role));
}

// Frees the contacts but keeps the pairs, so contacts with whatever still overlaps are found anew.
// An object outside the broad phase has no handle and nothing to forget.
void BulletWorld::ForgetContacts(btCollisionObject& object) {
    if (btBroadphaseProxy* handle = object.getBroadphaseHandle())
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(handle, &dispatcher);
}

void BulletWorld::Step(float seconds) {
    // With zero substeps Bullet takes a single step of exactly this length, with no remainder
    // carried over. Statics are not counted here, so a world of nothing else does no work.
    if (dynamics.getNumCollisionObjects() > 0) dynamics.stepSimulation(seconds, 0);
}

}  // namespace fw
