#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include "engine/physics/collider.h"

namespace fw {

/// A collider's geometry at one scale, as Bullet wants it. The Bullet shape's user pointer is the collider.
class Shape {
public:
    Shape(Collider& collider, Vec3 scale, bool mustBeConvex);

    /// Null when the geometry has no volume.
    btCollisionShape* Get() const { return shape.get(); }
    /// From the collider's centre to the origin of the Bullet shape.
    Vec3 Offset() const { return offset; }
    /// The radius of a sphere around the origin that fits inside a convex shape, roughly.
    float InnerRadius() const { return innerRadius; }
    bool HasScale(Vec3 other) const;

private:
    void Build(const BoxGeometry& box);
    void Build(const SphereGeometry& sphere);
    void Build(const CapsuleGeometry& capsule);
    void Build(const MeshGeometry& geometry);
    void Build(const TerrainGeometry& terrain);
    void BuildHull(const Mesh& mesh);
    void BuildTriangles(const Mesh& mesh);

    Vec3 scale;
    bool mustBeConvex;
    Vec3 offset;
    float innerRadius = 0;

    // Bullet reads these in place.
    std::vector<float> numbers;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btTriangleInfoMap> edgeAngles;

    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace fw
