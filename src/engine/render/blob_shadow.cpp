/*
 * Draws a soft disc on the ground below a node where no real shadow can be relied on. Submit casts
 * a ray down for the ground, gives up if there is none or the shadow map covers that point, and
 * otherwise queues a disc laid along the slope.
 */
#include "engine/render/blob_shadow.h"

#include "engine/physics/physics_world.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr float kRayStartMetres = 0.3f;  // above the node, which may have sunk into the ground
constexpr float kLiftMetres = 0.06f;
constexpr int kSides = 12;
constexpr float kCoreShare = 0.55f;
constexpr Color kShade{0.03f, 0.06f, 0.18f};
/// Real shadows begin to fade this far from the middle of their map.
constexpr float kSureShadowShare = 0.85f;

bool HasRealShadow(const View& view, Vec3 point) {
    if (!view.shadows) return false;
    // Clip space runs from -1 to 1 across the map, so the larger of the two distances tells how
    // near the point is to an edge.
    const Vec4 place = glm::abs(view.shadows->worldToClip * Vec4(point, 1));
    return std::max(place.x, place.y) < kSureShadowShare;
}

}  // namespace

void BlobShadow::Submit(DrawQueue& queue) const {
    const std::optional<Ground> ground = FindGround();
    if (!ground || HasRealShadow(queue.view, ground->point)) return;
    const Node& node = GetNode();
    // Zero on the ground and also for a node sunk below it. At 0.5 the disc is half again as large
    // and half as opaque.
    const float height = Clamp01((node.Position().y - ground->point.y) / reach);
    const Vec3 heading = Cross(ground->normal, node.Forward());
    // A node facing nearly along the normal gives a cross product too short for a steady
    // direction, so its right side is used instead.
    const Vec3 along = Normalized(Length(heading) > 0.1f ? heading : node.Right());
    const Vec3 across = Cross(along, ground->normal);
    const Vec2 core = size / 2.0f * kCoreShare * (1 + height);

    queue.AddImmediate({.material = EffectMaterial()}, [&](Mesh& mesh) {
        AppendDisc(mesh, ground->point + ground->normal * kLiftMetres, along * core.x, across * core.y,
                   kShade.WithAlpha(opacity * (1 - height)), kSides, 1 / kCoreShare);
    });
}

std::optional<BlobShadow::Ground> BlobShadow::FindGround() const {
    PhysicsWorld* physics = Runtime::Current().Find<PhysicsWorld>();
    if (!physics) return std::nullopt;
    // The ray's length includes the raised start, so ground is found only down to reach less 0.3
    // below the node.
    const auto hit = physics->RaycastStatics(GetNode().Position() + kUp * kRayStartMetres, -kUp, reach, {groundMask});
    if (!hit) return std::nullopt;
    return Ground{hit->point, hit->normal};
}

}  // namespace fw
