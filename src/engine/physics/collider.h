#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class RigidBody;
class TerrainData;
struct ColliderProxy;
struct Mesh;

/// How a surface behaves, and the name by which game code recognises it.
struct PhysicsMaterial {
    std::string name;       // empty for the default material
    float friction = 0.6f;  // the lower of two touching surfaces counts
    float bounce = 0;       // 0..1; the mean of the two counts

    bool operator==(const PhysicsMaterial&) const = default;
};

enum class Axis { X, Y, Z };

struct BoxGeometry {
    Vec3 size{1};
};
struct SphereGeometry {
    float radius = 0.5f;
};
struct CapsuleGeometry {
    float radius = 0.5f;
    float height = 2;  // with both caps
    Axis axis = Axis::Y;
};
struct MeshGeometry {
    std::shared_ptr<const Mesh> mesh;
    bool convex = false;
};
struct TerrainGeometry {
    std::shared_ptr<const TerrainData> data;
};
using Geometry = std::variant<BoxGeometry, SphereGeometry, CapsuleGeometry, MeshGeometry, TerrainGeometry>;

/// A solid shape or a trigger volume in its node's space. A solid one belongs to the nearest RigidBody at or above its
/// node; without one it is static, and costs nothing until it moves. One without volume touches nothing.
///
/// A trigger sends one OnTriggerEnter and one OnTriggerExit for each body, to the components on its own node and on
/// the body's. Switching it off sends no exit.
class Collider : public Component {
public:
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(PhysicsMaterial value);
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    const Geometry& GetGeometry() const { return geometry; }

    /// Null for a static collider.
    RigidBody* Body() const;

protected:
    Collider(Geometry geometry, Vec3 center) : geometry(std::move(geometry)), center(center) {}

    template <class T>
    const T& As() const {
        return std::get<T>(geometry);
    }
    void SetGeometry(Geometry value);

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnMoved() override;

    Geometry geometry;
    Vec3 center;
    PhysicsMaterial material;
    bool trigger = false;
    ColliderProxy* proxy = nullptr;  // while running
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : Collider(BoxGeometry{size}, center) {}

    Vec3 Size() const { return As<BoxGeometry>().size; }
    void SetSize(Vec3 size) { SetGeometry(BoxGeometry{size}); }
};

/// Scaled by the largest of its node's scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(SphereGeometry{radius}, center) {}

    float Radius() const { return As<SphereGeometry>().radius; }
    void SetRadius(float radius) { SetGeometry(SphereGeometry{radius}); }
};

class CapsuleCollider : public Collider {
public:
    /// The height includes both caps.
    CapsuleCollider(float radius, float height, Axis axis = Axis::Y, Vec3 center = {})
        : Collider(CapsuleGeometry{radius, height, axis}, center) {}
};

/// A mesh's triangles, or its convex hull when asked for, when it is a trigger and when it belongs to a body.
/// A triangle's front is the side of Cross(b - a, c - a).
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr, bool convex = false)
        : Collider(MeshGeometry{std::move(mesh), convex}, {}) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return As<MeshGeometry>().mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { SetGeometry(MeshGeometry{std::move(mesh), IsConvex()}); }
    bool IsConvex() const { return As<MeshGeometry>().convex; }
};

/// Solid ground with its lowest corner at the node. Always static; it follows changes to the heights by itself.
class TerrainCollider : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const TerrainData> data = nullptr)
        : Collider(TerrainGeometry{std::move(data)}, {}) {}

    const std::shared_ptr<const TerrainData>& Data() const { return As<TerrainGeometry>().data; }
    void SetData(std::shared_ptr<const TerrainData> data) { SetGeometry(TerrainGeometry{std::move(data)}); }
};

/// A body touching a collider, as seen from one side. One begins and one ends for each such pair, however many of
/// the body's colliders touch.
struct Contact {
    Collider& own;
    Collider& other;
    float impulse;  // N·s, in the step in which the contact began
};

}  // namespace fw
