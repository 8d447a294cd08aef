/*
 * Builds the Bullet shape for one collider at one scale. The constructor picks a Build overload by
 * the geometry's type; an overload that finds nothing solid returns early and leaves the shape
 * null. The scale is worked into sizes and vertices, except for terrain, which ignores it. Meshes
 * and terrain also fill buffers that Bullet reads in place, so these must stay unchanged while the
 * shape lives.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/terrain.h"
#include "engine/render/mesh.h"

namespace fw {
namespace {

constexpr float kScaleTolerance = 1e-4f;
constexpr float kHullMarginMetres = 0.01f;

float Smallest(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}
float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

Shape::Shape(Collider& collider, Vec3 scale, bool mustBeConvex) : scale(scale), mustBeConvex(mustBeConvex) {
    std::visit([this](const auto& geometry) { Build(geometry); }, collider.GetGeometry());
    if (shape) shape->setUserPointer(&collider);
}

// The difference is absolute: against a scale of 1, 1.00005 matches and 1.001 does not.
bool Shape::HasScale(Vec3 other) const {
    return Largest(glm::abs(other - scale)) < kScaleTolerance;
}

void Shape::Build(const BoxGeometry& box) {
    const Vec3 half = glm::abs(box.size * scale) / 2.0f;
    innerRadius = Smallest(half);
    if (innerRadius > 0) shape = std::make_unique<btBoxShape>(ToBullet(half));
}

// A sphere cannot become an ellipsoid, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
// gives 1.5.
void Shape::Build(const SphereGeometry& sphere) {
    innerRadius = sphere.radius * Largest(glm::abs(scale));
    if (innerRadius > 0) shape = std::make_unique<btSphereShape>(innerRadius);
}

void Shape::Build(const CapsuleGeometry& capsule) {
    const Vec3 size = glm::abs(scale);
    const int axis = int(capsule.axis);
    innerRadius = capsule.radius * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    if (innerRadius <= 0) return;

    // The height includes both caps, while Bullet wants the part between them: height 2 with
    // radius 0.5 leaves 1. A capsule shorter than its caps becomes a sphere.
    const float shaft = std::max(capsule.height * size[axis] - 2 * innerRadius, 0.0f);
    switch (capsule.axis) {
        case Axis::X: shape = std::make_unique<btCapsuleShapeX>(innerRadius, shaft); break;
        case Axis::Y: shape = std::make_unique<btCapsuleShape>(innerRadius, shaft); break;
        case Axis::Z: shape = std::make_unique<btCapsuleShapeZ>(innerRadius, shaft); break;
    }
}

void Shape::Build(const MeshGeometry& geometry) {
    if (!geometry.mesh || geometry.mesh->TriangleCount() == 0) return;
    if (geometry.convex || mustBeConvex)
        BuildHull(*geometry.mesh);
    else
        BuildTriangles(*geometry.mesh);
}

void Shape::BuildHull(const Mesh& mesh) {
    const Bounds bounds = mesh.ComputeBounds();
    // The points are stored around the middle of the bounds, so whoever places the hull has to add
    // the offset back.
    offset = bounds.Center() * scale;
    innerRadius = Smallest(glm::abs(bounds.Size() * scale)) / 2;

    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds until recalcLocalAabb, which must come after setMargin because
    // it includes the margin.
    for (const Vertex& vertex : mesh.vertices) hull->addPoint(ToBullet(vertex.position * scale - offset), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMarginMetres);
    hull->recalcLocalAabb();
    shape = std::move(hull);
}

void Shape::BuildTriangles(const Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices)
        for (int axis = 0; axis < 3; ++axis) numbers.push_back(vertex.position[axis] * scale[axis]);
    indices.assign(mesh.indices.begin(), mesh.indices.end());
    // An odd number of negative axes turns triangles inside out: (-1, 1, 1) needs the swap, (-1,
    // -1, 1) is only a rotation.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    if (mirrored)
        for (size_t first = 0; first + 2 < indices.size(); first += 3) std::swap(indices[first], indices[first + 1]);

    // Holds raw pointers into both vectors, which must not grow from here on.
    triangles = std::make_unique<btTriangleIndexVertexArray>(mesh.TriangleCount(), indices.data(), 3 * sizeof(int),
                                                             mesh.vertices.size(), numbers.data(), 3 * sizeof(float));
    auto surface = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    edgeAngles = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(surface.get(), edgeAngles.get());
    shape = std::move(surface);
}

void Shape::Build(const TerrainGeometry& terrain) {
    if (!terrain.data || mustBeConvex) return;
    const Vec3 size = terrain.data->Size();
    const int resolution = terrain.data->Resolution();
    numbers = terrain.data->Heights().values;
    for (float& height : numbers) height *= size.y;

    // A tight height range keeps long rays short.
    const auto [lowest, highest] = std::ranges::minmax(numbers);
    shape = std::make_unique<btHeightfieldTerrainShape>(resolution, resolution, numbers.data(), lowest, highest,
                                                        int(Axis::Y), false);
    shape->setLocalScaling({size.x / float(resolution - 1), 1, size.z / float(resolution - 1)});
    // Bullet centres a heightfield on the middle of its bounds: heights from 2 to 10 put the
    // origin at 6.
    offset = {size.x / 2, (lowest + highest) / 2, size.z / 2};
}

}  // namespace fw
