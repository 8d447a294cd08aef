#include "engine/physics/smooth_contact.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

#include "engine/core/math.h"

namespace fw {
namespace {

/// A normal this close to the face's lies on the face even at a rim, which smooths the seam between two meshes.
constexpr float kOnFaceCosine = 0.7f;
/// Triangles that meet at less than this belong to one surface.
constexpr float kCreaseRadians = 30 * kDegToRad;
constexpr float kOnEdgeMetres = 0.05f;

/// `point` and `outwards` are in the mesh's space, as is the answer.
btVector3 MeshNormal(const btTriangleShape& triangle, const btTriangleInfo* neighbours, btVector3 face,
                     const btVector3& point, const btVector3& outwards) {
    if (face.dot(outwards) < 0) face = -face;
    if (face.dot(outwards) > kOnFaceCosine) return face;

    // An edge without a neighbour has a full turn as its angle.
    const btTriangleInfo info = neighbours ? *neighbours : btTriangleInfo();
    const float angles[] = {info.m_edgeV0V1Angle, info.m_edgeV1V2Angle, info.m_edgeV2V0Angle};
    int rimsTouched = 0;
    btVector3 acrossRim = outwards;
    for (int i = 0; i < 3; ++i) {
        const btVector3& start = triangle.getVertexPtr(i);
        const btVector3 along = (triangle.getVertexPtr((i + 1) % 3) - start).safeNormalize();
        if (std::abs(angles[i]) < kCreaseRadians || along.cross(point - start).length() > kOnEdgeMetres) continue;
        ++rimsTouched;
        acrossRim = outwards - along * along.dot(outwards);
    }
    if (rimsTouched == 0 || acrossRim.fuzzyZero()) return face;
    return rimsTouched == 1 ? acrossRim.normalized() : outwards;
}

}  // namespace

void SmoothContact(btManifoldPoint& point, const btCollisionObjectWrapper& triangle, bool triangleIsB) {
    const btCollisionObject& ground = *triangle.getCollisionObject();
    const btTransform& pose = ground.getWorldTransform();
    const auto& corners = *static_cast<const btTriangleShape*>(triangle.getCollisionShape());
    btVector3& onTriangle = triangleIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    const btVector3& onOther = triangleIsB ? point.m_positionWorldOnA : point.m_positionWorldOnB;
    const float side = triangleIsB ? 1 : -1;

    btVector3 normal =
        (corners.getVertexPtr(1) - corners.getVertexPtr(0)).cross(corners.getVertexPtr(2) - corners.getVertexPtr(0));
    if (normal.fuzzyZero()) return;
    normal.normalize();
    if (ground.getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
        normal *= Sign(normal.y());
    } else {
        const auto& mesh = *static_cast<const btBvhTriangleMeshShape*>(ground.getCollisionShape());
        normal = MeshNormal(corners, mesh.getTriangleInfoMap()->find(triangle.m_index), normal,
                            pose.invXform(onTriangle), point.m_normalWorldOnB * side * pose.getBasis());
    }

    normal = pose.getBasis() * normal;
    point.m_normalWorldOnB = normal * side;
    onTriangle = onOther - normal * point.m_distance1;
    (triangleIsB ? point.m_localPointB : point.m_localPointA) = pose.invXform(onTriangle);
}

}  // namespace fw
