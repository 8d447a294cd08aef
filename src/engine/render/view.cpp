/*
 * Works out in View's constructor what a camera sees and how it is lit, then answers questions
 * about visibility and size from the result. The pose comes first, then sky and fog, which may
 * bring the far clip nearer, then the projection and its frustum. Lighting comes last because the
 * shadow volume and the studio light are placed by the camera's pose.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/graphics_settings.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

// Half the side of the square that the map covers. There is a single map, so a higher cascade
// setting only widens it: 4 cascades give 21 + 3 * 5 = 36 m, or 21.6 m with the close fit.
constexpr float kShadowRadiusMetres = 21;
constexpr float kShadowRadiusPerCascadeMetres = 5;
constexpr float kCloseFitShare = 0.6f;
constexpr float kShadowHalfDepthMetres = 60;
/// How far ahead of the camera the map's centre lies, in radii.
constexpr float kShadowLead = 0.8f;
/// How far below itself something that is out of sight is still expected to throw its shadow.
constexpr float kShadowDropMetres = 10;
// Limits how far SeesShadowOf stretches a box when the sun is near the horizon.
constexpr float kLowestSunSine = 0.2f;
// Indexed by the shadowResolution setting, so the order must follow its values.
constexpr int kShadowMapPixels[] = {512, 1024, 1536, 2048};

/// Without a scene's own light, models are lit from over the camera's left shoulder.
constexpr Vec3 kStudioToSun{-0.45f, 0.65f, -0.61f};
constexpr Color kStudioSunColor{0.42f, 0.39f, 0.32f};

ShadowVolume FitShadows(const View& view, const Light& sun) {
    const GraphicsSettings& settings = Graphics();
    const bool stable = settings.shadowProjection == ShadowProjection::StableFit;
    const float radius =
        (kShadowRadiusMetres + kShadowRadiusPerCascadeMetres * float(std::max(settings.shadowCascades - 1, 0))) *
        (stable ? 1 : kCloseFitShare);

    ShadowVolume volume;
    volume.pixels = kShadowMapPixels[size_t(settings.shadowResolution)];
    volume.texelSize = 2 * radius / float(volume.pixels);
    volume.soft = settings.shadows == ShadowMode::All && sun.shadows == LightShadows::Soft;

    const Quat intoLight = Inverse(sun.GetNode().Rotation());
    // With a radius of 36 m the centre lies 28.8 m ahead, so the covered ball reaches from 7.2 m
    // behind the camera to 64.8 m in front.
    Vec3 center = intoLight * (view.position + view.forward * radius * kShadowLead);
    // Moving in whole texels keeps the map's grid fixed to the world, or shadow edges would
    // shimmer as the camera moves.
    if (stable) center = glm::round(center / volume.texelSize) * volume.texelSize;
    const Vec3 reach{radius, radius, kShadowHalfDepthMetres};
    const Vec3 low = center - reach, high = center + reach;
    volume.worldToClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(intoLight);
    volume.frustum = Frustum(volume.worldToClip);
    return volume;
}

void LightUp(View& view, const Environment* environment) {
    if (environment) view.ambient = environment->ambient;
    if (const Light* sun = Light::Current()) {
        view.toSun = -sun->GetNode().Forward();
        view.sunColor = sun->color;
        if (Graphics().shadows != ShadowMode::Off && sun->shadows != LightShadows::None)
            view.shadows = FitShadows(view, *sun);
    } else if (!environment) {
        view.toSun = glm::mat3(view.right, view.up, view.forward) * kStudioToSun;
        view.sunColor = kStudioSunColor;
    }
}

bool AllowsGloss(const GraphicsSettings& settings) {
    const auto own = settings.shaderDetailLimits.find("Lit");
    // The shader's own limit can lower the general one but not raise it.
    const int limit = own == settings.shaderDetailLimits.end() ? settings.shaderDetailLimit
                                                               : std::min(own->second, settings.shaderDetailLimit);
    return limit >= GraphicsSettings::kFullShaderDetail;
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is inside while -w <= x, y, z <= w, and each plane is one of those tests: i = 3
    // gives w - y >= 0, the top. The planes are not normalised, which suffices for the sign test
    // in Touches.
    for (size_t i = 0; i < planes.size(); ++i) planes[i] = rows[3] + rows[int(i / 2)] * (i % 2 == 0 ? 1.0f : -1.0f);
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2.0f;
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0; });
}

View::View(const Camera& camera, float aspect)
    : position(camera.GetNode().Position()),
      right(camera.GetNode().Right()),
      up(camera.GetNode().Up()),
      forward(camera.GetNode().Forward()),
      farClip(camera.farClip),
      layerMask(camera.layerMask),
      background(camera.background.value_or(kBlack)),
      gloss(AllowsGloss(Graphics())) {
    const Environment* environment = Environment::Current();
    if (environment && !camera.background) {
        sky = environment->sky;
        background = sky->horizon;
        if (environment->fog.enabled) fog = environment->fog;
    }
    // Must precede the projection, so that the frustum also leaves out what the fog hides.
    if (fog) farClip = std::min(farClip, fog->end);
    worldToClip = camera.ProjectionMatrix(aspect, farClip) * camera.ViewMatrix();
    frustum = Frustum(worldToClip);
    LightUp(*this, environment);
}

float View::FurthestDepth(const Bounds& bounds) const {
    return Dot(forward, bounds.Center() - position) + Dot(glm::abs(forward), bounds.Size() / 2.0f);
}

bool View::SeesShadowOf(const Bounds& bounds) const {
    if (!shadows || !shadows->frustum.Touches(bounds)) return false;
    // The distance along the light that drops by the box's height plus the margin. A box 2 m high
    // under a sun with toSun.y = 0.5 is swept 12 / 0.5 = 24 m.
    const Vec3 fall = -toSun * (bounds.Size().y + kShadowDropMetres) / std::max(toSun.y, kLowestSunSine);
    Bounds swept = bounds;
    swept.Include(Bounds{bounds.min + fall, bounds.max + fall});
    return frustum.Touches(swept);
}

float View::MetreShareAt(Vec3 point) const {
    constexpr float kNearestDepth = 0.01f;
    // The view's height spans 2w in clip space, hence the half. With a vertical field of 90
    // degrees, a metre at depth 10 covers 1 / 2 / 10 = 0.05. The least depth avoids dividing by
    // zero or less at or behind the camera.
    return (worldToClip * Vec4(up, 0)).y / 2 / std::max((worldToClip * Vec4(point, 1)).w, kNearestDepth);
}

float View::DistanceTo(const Bounds& bounds) const {
    // Zero when the camera is inside the box, since clamping then leaves its position unchanged.
    return Distance(position, glm::clamp(position, bounds.min, bounds.max));
}

}  // namespace fw
