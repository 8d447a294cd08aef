/*
 * Casts rays against static colliders and the parts of bodies, and keeps fast bodies from crossing
 * static surfaces. A RayTest is shown one shape after another and remembers the nearest hit, which
 * shortens the cast for those that follow. Statics are found through Bullet's broadphase, bodies
 * by going through a list of proxies. Raycast first brings colliders and poses up to date, while
 * RaycastStatics and CastFrom take the world as it stands. Directions must have unit length by the
 * time they reach a RayTest, since positions along the ray are used as distances.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

/// How much of a collider's inner radius is left between its centre and the surface that stopped it. The rest is
/// overlap, from which the next step makes an ordinary contact.
constexpr float kStoppedClearance = 0.9f;
constexpr float kTeleportMetres = 0.5f;

bool IsOnLayers(const Node& node, uint32_t layers) {
    return layers >> node.layer & 1;
}

/// Finds the nearest hit among the shapes that it is shown.
class RayTest final : btCollisionWorld::RayResultCallback {
public:
    RayTest(Vec3 origin, Vec3 direction, float length, RayFilter filter)
        : origin(origin), direction(direction), length(length), layers(filter.layers) {
        // A box around the whole ray, for passing over bodies cheaply. Taking the minimum and
        // maximum allows for negative directions: from 5 along -1 for 3 metres spans 2 to 5.
        bounds[0] = ToBullet(glm::min(origin, origin + direction * length));
        bounds[1] = ToBullet(glm::max(origin, origin + direction * length));
        if (!filter.hitBackFaces) m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    void TestStatics(BulletWorld& world) {
        StaticsOnRay statics(*this);
        world.RayTestStatics(ToBullet(origin), statics);
    }

    bool CanHit(const RigidBody& body) const { return !body.isSensor && IsOnLayers(body.GetNode(), layers); }

    void Test(const BodyProxy& proxy) {
        // These bounds date from the last push or pull, so the body must have been synced before
        // it is tested.
        if (!TestAabbAgainstAabb2(bounds[0], bounds[1], proxy.boundsMin, proxy.boundsMax)) return;
        for (size_t i = 0; i < proxy.parts.size(); ++i)
            Test(proxy.rigid, *proxy.parts[i]->shape->Get(), proxy.PartPose(i));
    }

    std::optional<RayHit> hit;

private:
    struct StaticsOnRay final : btBroadphaseRayCallback {
        explicit StaticsOnRay(RayTest& ray) : ray(ray) {
            for (int axis = 0; axis < 3; ++axis) {
                // Bullet's broadphase expects the inverse direction, the signs and the length to
                // be filled in. An axis the ray does not move along gets a huge number in place of
                // a division by zero.
                m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
                m_signs[axis] = m_rayDirectionInverse[axis] < 0;
            }
            m_lambda_max = ray.length;
        }

        bool process(const btBroadphaseProxy* proxy) override {
            const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // The broadphase holds bodies as well, and they are tested separately. The user
            // pointer is the node that Place stored.
            if (proxy->m_collisionFilterGroup == int(Role::Static) &&
                IsOnLayers(*static_cast<const Node*>(object.getUserPointer()), ray.layers))
                ray.Test(object, *object.getCollisionShape(), object.getWorldTransform());
            // Goes on after a hit, since boxes are not visited in order of distance and a later
            // one may be nearer.
            return true;
        }

        RayTest& ray;
    };

    void Test(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose) {
        // Only the stretch within the shape's bounds is cast: Bullet loses time and precision on a long ray.
        btVector3 min, max;
        shape.getAabb(pose, min, max);
        const float reach = hit ? hit->distance : length;
        const Span span = SpanInBox(origin, direction, FromBullet(min) - kSlackMetres, FromBullet(max) + kSlackMetres);
        // A ray of 100 metres that meets the bounds from 40 to 42 is cast from 39.9 to 42.1, or
        // only to 41 if a hit is known there. A ray that starts inside begins at 0.
        tested = {std::max(span.enter, 0.0f), std::min(span.leave, reach)};
        if (tested.enter >= tested.leave) return;

        candidate = static_cast<Collider*>(shape.getUserPointer());
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return TestBox(static_cast<const btBoxShape&>(shape), pose);
        // Fractions count along this shape's own stretch, so the one left by the last shape means
        // nothing here.
        m_closestHitFraction = 1;
        btCollisionWorld::rayTestSingle(ToBullet(origin + direction * tested.enter, {}),
                                        ToBullet(origin + direction * tested.leave, {}),
                                        const_cast<btCollisionObject*>(&object), &shape, pose, *this);
    }

    /// Bullet's cast is iterative and would make a wheel tremble on a large box.
    void TestBox(const btBoxShape& box, const btTransform& pose) {
        const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
        // A vector times the basis multiplies by its transpose, which turns a world direction into
        // the box's own axes.
        const Vec3 localDirection = FromBullet(ToBullet(direction) * pose.getBasis());
        const Span span = SpanInBox(FromBullet(pose.invXform(ToBullet(origin))), localDirection, -half, half);
        // A ray that starts inside the box does not hit it. The stretch already ends at the
        // nearest known hit, so anything farther is dropped too.
        if (span.enter < 0 || span.enter > span.leave || span.enter > tested.leave) return;
        const Vec3 side = FromBullet(pose.getBasis().getColumn(span.enterAxis));
        // The normal faces the ray: one travelling along the box's +X enters through the -X side.
        Accept(span.enter, side * -Sign(localDirection[span.enterAxis]), -1);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
        // Terrain may report a triangle as well, but the index is passed on for meshes alone.
        const bool onMesh = result.m_localShapeInfo && std::holds_alternative<MeshGeometry>(candidate->GetGeometry());
        // The fraction is turned back into metres: 0.25 of the way from 39.9 to 42.1 is 40.45.
        Accept(Lerp(tested.enter, tested.leave, result.m_hitFraction), Normalized(FromBullet(result.m_hitNormalLocal)),
               onMesh ? result.m_localShapeInfo->m_triangleIndex : -1);
        // Lowering the closest fraction makes Bullet look only for nearer hits within this shape.
        return m_closestHitFraction = result.m_hitFraction;
    }

    // Replaces the hit without comparing distances, so callers must have ruled out anything
    // farther than the last.
    void Accept(float distance, Vec3 normal, int triangleIndex) {
        hit = RayHit{candidate, origin + direction * distance, normal, distance, triangleIndex};
    }

    /// Distances along a ray; empty when `enter` is past `leave`.
    struct Span {
        float enter = -INFINITY, leave = INFINITY;
        int enterAxis = 0;
    };

    // Cuts the ray by the box's three pairs of planes and keeps the latest entry and earliest
    // exit. From 7 along -1, a side from 2 to 5 is entered at 2 and left at 5. The axis of the
    // latest entry tells which side was hit. A box behind the ray gives negative distances.
    static Span SpanInBox(Vec3 from, Vec3 along, Vec3 min, Vec3 max) {
        Span span;
        for (int axis = 0; axis < 3; ++axis) {
            if (along[axis] == 0) {
                // Parallel to this pair of planes, the ray either misses the box altogether or is
                // not limited by them.
                if (from[axis] < min[axis] || from[axis] > max[axis]) return {INFINITY, -INFINITY};
                continue;
            }
            const float toMin = (min[axis] - from[axis]) / along[axis], toMax = (max[axis] - from[axis]) / along[axis];
            if (std::min(toMin, toMax) > span.enter) span = {std::min(toMin, toMax), span.leave, axis};
            span.leave = std::min(span.leave, std::max(toMin, toMax));
        }
        return span;
    }

    static constexpr float kSlackMetres = 0.1f;

    Vec3 origin, direction;
    float length;
    uint32_t layers;
    btVector3 bounds[2];
    Collider* candidate = nullptr;
    Span tested;
};

}  // namespace

std::optional<RayHit> Simulation::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter) {
    direction = Normalized(direction);
    if (direction == Vec3{}) return std::nullopt;
    PlaceColliders();

    RayTest ray(origin, direction, maxDistance, filter);
    ray.TestStatics(world);
    for (BodyProxy* proxy : BodiesWithColliders()) {
        if (!ray.CanHit(proxy->body)) continue;
        // Nodes may have moved since the last step. A resting body's copy is still right and costs
        // nothing.
        if (!proxy->IsResting()) SyncPose(*proxy);
        ray.Test(*proxy);
    }
    return ray.hit;
}

std::optional<RayHit> Simulation::RaycastStatics(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter) {
    direction = Normalized(direction);
    if (direction == Vec3{}) return std::nullopt;
    RayTest ray(origin, direction, maxDistance, filter);
    ray.TestStatics(world);
    return ray.hit;
}

std::optional<RayHit> Simulation::CastFrom(const BodyProxy& caster, Vec3 origin, Vec3 direction, float maxDistance) {
    RayTest ray(origin, direction, maxDistance, {settings.LayersCollidingWith(caster.body.GetNode().layer)});
    ray.TestStatics(world);
    // The caster's own parts are left out, or a ray that starts within the body could hit them.
    for (const BodyProxy* proxy : present)
        if (proxy != &caster && ray.CanHit(proxy->body)) ray.Test(*proxy);
    return ray.hit;
}

/// Bullet sweeps no compounds. Instead each part's centre is kept from crossing a static surface.
/// A teleport, or a turn against something, could leave the body astride a wall for good; then the parts count as
/// coming from the body's centre.
void Simulation::StopAtSurfaces(BodyProxy& proxy) {
    const RayFilter filter{settings.LayersCollidingWith(proxy.body.GetNode().layer)};
    const btVector3& start = proxy.poseBeforeStep.getOrigin();
    // A start more than half a metre from where the last step left the centre counts as a
    // teleport.
    const bool mayStraddle = !proxy.contacts.empty() || start.distance(proxy.centerAfterStep) > kTeleportMetres;
    for (size_t i = 0; i < proxy.parts.size(); ++i) {
        const btVector3& center = proxy.compound.getChildTransform(int(i)).getOrigin();
        const Vec3 from = FromBullet(mayStraddle ? start : proxy.poseBeforeStep * center);
        const Vec3 to = FromBullet(proxy.rigid.getWorldTransform() * center);
        const float travel = Distance(from, to);
        const float radius = proxy.parts[i]->shape->InnerRadius();
        // A part with an inner radius of 0.4 is checked only once it has moved more than 0.2
        // metres. This also rules out dividing by a travel of zero, even when the radius is zero.
        if (travel <= radius / 2) continue;

        RayTest ray(from, (to - from) / travel, travel, filter);
        ray.TestStatics(world);
        if (!ray.hit) continue;
        const float depth = Dot(ray.hit->point - to, ray.hit->normal);
        // Moves the body along the normal only, so sliding is kept. Over a floor at 0, a part of
        // radius 0.5 that ended at -0.3 is lifted by 0.3 + 0.45, to 0.45. The parts after it are
        // checked from the corrected pose.
        proxy.rigid.translate(ToBullet(ray.hit->normal * (depth + radius * kStoppedClearance)));
    }
}

}  // namespace fw
