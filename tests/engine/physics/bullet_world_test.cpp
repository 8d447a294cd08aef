/*
 * Checks BulletWorld's ray test over static objects against Bullet's own broad phase, which serves
 * as the reference. Statics and kinematic bodies are moved about at random, and after each step
 * both searches get the same rays through two StaticsMet callbacks. The two lists must agree in
 * order as well as in content. An object needs its shape and transform before it is added, and has
 * to be removed before it is destroyed.
 */
#include "engine/physics/bullet_world.h"

#include <list>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace fw {
namespace {

/// Writes down the static objects that a ray is shown, in the order shown.
struct StaticsMet final : btBroadphaseRayCallback {
    StaticsMet(const btVector3& from, const btVector3& to) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            // A zero component gets a huge inverse in place of a division by zero. For a ray
            // straight down, with direction (0, -1, 0), the inverses are BT_LARGE_FLOAT, -1 and
            // BT_LARGE_FLOAT.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        // The direction has length 1, so this is the length of the ray. RayTestStatics is given
        // the start alone and has to learn the rest from these fields.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy->m_collisionFilterGroup == int(Role::Static)) met.push_back(proxy->m_clientObject);
        return true;
    }

    std::vector<const void*> met;
};

btVector3 Somewhere(Random& random, float across, float height) {
    return {random.Real(-across, across), random.Real(-height, height), random.Real(-across, across)};
}

class BulletWorldTest : public EngineTest {};

// Ground, slabs at one height and boxes in a heap, among bodies that move every step, and statics that come and go.
TEST_F(BulletWorldTest, RaysMeetTheStaticsAsTheBroadPhaseWouldAndInItsOrder) {
    const PhysicsWorld settings;
    BulletWorld world(settings);
    Node& node = GetScene().AddNode("Prop");
    Random random(7);
    btBoxShape ground({120, 1, 120}), slab({8, 0.5f, 3}), box({1, 1, 1});

    std::list<btCollisionObject> statics;
    const auto place = [&](btCollisionObject& object) {
        const btCollisionShape* shape = object.getCollisionShape();
        const float height = shape == &slab ? 0 : random.Real(-3, 3);
        object.setWorldTransform(
            btTransform(btQuaternion({0, 1, 0}, random.Real(0, 3)),
                        Somewhere(random, shape == &ground ? 10 : 40, 0) + btVector3(0, height, 0)));
        world.AddStatic(object);
    };
    for (int i = 0; i < 60; ++i) {
        btCollisionObject& object = statics.emplace_back();
        // Of the 60 objects, 3 become grounds, 19 slabs and 38 boxes; i = 0 meets both conditions
        // and the ground wins.
        object.setCollisionShape(i % 20 == 0 ? &ground : i % 3 == 0 ? &slab : &box);
        object.setUserPointer(&node);
        place(object);
    }
    std::list<btRigidBody> bodies;
    for (int i = 0; i < 8; ++i) {
        btRigidBody& body = bodies.emplace_back(0, nullptr, &box);
        body.setUserPointer(&node);
        world.AddBody(body, Role::Kinematic);
    }

    int crowdedRays = 0;
    for (int step = 0; step < 40; ++step) {
        for (btRigidBody& body : bodies)
            body.setWorldTransform(btTransform(btQuaternion::getIdentity(), Somewhere(random, 40, 3)));
        world.Step(kTickSeconds);
        if (step % 4 == 0) {
            // The iterator must not reach end(), so this relies on Int leaving out its upper
            // bound.
            btCollisionObject& moved = *std::next(statics.begin(), random.Int(0, int(statics.size())));
            world.RemoveStatic(moved);
            place(moved);
        }
        for (int ray = 0; ray < 50; ++ray) {
            const btVector3 from = Somewhere(random, 45, 6);
            const btVector3 to = ray % 2 ? from - btVector3(0, random.Real(1, 12), 0) : Somewhere(random, 45, 6);
            StaticsMet expected(from, to), actual(from, to);
            world.Broadphase().rayTest(from, to, expected);
            world.RayTestStatics(from, actual);
            ASSERT_EQ(actual.met, expected.met) << "step " << step << ", ray " << ray;
            // A wrong order can show only where a ray meets two or more statics. The final check
            // asks for over 200 such rays out of 40 * 50 = 2000, so near-empty lists cannot carry
            // the test.
            crowdedRays += expected.met.size() > 1;
        }
    }
    EXPECT_GT(crowdedRays, 200);

    // The objects die before the world, which would otherwise keep their broad-phase proxies.
    for (btRigidBody& body : bodies) world.RemoveBody(body);
    for (btCollisionObject& object : statics) world.RemoveStatic(object);
}

}  // namespace
}  // namespace fw
