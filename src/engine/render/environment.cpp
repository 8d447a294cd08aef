/*
 * Registers the running environments and lights, and draws the sun into the sky. Each adds itself
 * to its list in RenderWorld when enabled and leaves it when disabled, so the last entry is the
 * one that Current answers, and an older one takes over when it goes.
 */
#include "engine/render/environment.h"

#include "engine/render/draw_queue.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

template <class T>
T* Latest(const std::vector<T*>& running) {
    return running.empty() ? nullptr : running.back();
}

}  // namespace

Environment* Environment::Current() {
    return Latest(Service<RenderWorld>().environments);
}

void Environment::OnEnable() {
    Service<RenderWorld>().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(Service<RenderWorld>().environments, this);
}

Light* Light::Current() {
    return Latest(Service<RenderWorld>().lights);
}

void Light::OnEnable() {
    Service<RenderWorld>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<RenderWorld>().lights, this);
}

void LensFlare::Submit(DrawQueue& queue) const {
    constexpr int kSides = 24;
    constexpr float kShareOfFarClip = 0.9f;
    constexpr float kGlowOpacity = 0.45f;
    constexpr float kGlowRadii = 4;
    if (!queue.view.sky) return;

    const Node& sun = GetNode();
    // Just inside the far plane, so that it is not clipped: with a farClip of 250 the disc lies
    // 225 m away, and 5 degrees make a radius of about 9.8 m.
    const float distance = queue.view.farClip * kShareOfFarClip;
    const float radius = distance * std::tan(size * kDegToRad / 2);
    // The light shines along the node's forward axis, so the sun stands the other way.
    const Vec3 center = queue.view.position - sun.Forward() * distance;
    Material material = EffectMaterial();
    material.fogged = false;
    queue.AddImmediate({.material = material}, [&](Mesh& mesh) {
        // The glow comes first, as the disc lies over it within the same draw.
        AppendDisc(mesh, center, sun.Right() * radius, sun.Up() * radius, color.WithAlpha(kGlowOpacity), kSides,
                   kGlowRadii);
        AppendDisc(mesh, center, sun.Right() * radius, sun.Up() * radius, color, kSides);
    });
}

Environment& AddDaylight(Node& node, Vec3 sunAngles) {
    Node& sun = node.AddChild("Sun", {}, Euler(sunAngles));
    sun.Add<Light>();
    sun.Add<LensFlare>();
    return node.Add<Environment>();
}

}  // namespace fw
