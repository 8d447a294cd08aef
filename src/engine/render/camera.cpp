/*
 * Converts between the world, a camera's own axes and screen pixels, and keeps the running cameras
 * in a list. OnEnable and OnDisable add and remove a camera, and Main picks from that list.
 * WorldToScreen and ScreenToWorld mirror each other because both scale by PixelSize and by the
 * same half height at a distance.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

/// Half the height that the camera sees at that distance.
float HalfHeightAt(const Camera& camera, float distance) {
    return camera.orthographicHeight ? *camera.orthographicHeight / 2
                                     : distance * std::tan(camera.fieldOfView * kDegToRad / 2);
}

}  // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : Service<RenderWorld>().cameras)
        if (!camera->target && (!best || camera->priority > best->priority)) best = camera;
    return best;
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : GetScreen().Size();
}

Mat4 Camera::ViewMatrix() const {
    // The translation acts on a point first, then the inverse turn.
    return glm::translate(glm::mat4_cast(Inverse(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect, float reach) const {
    // The far plane stays beyond the near one even for a tiny reach: 0.1 m with a nearClip of 0.3
    // gives 0.6.
    const float farPlane = std::max(reach, nearClip * 2);
    if (!orthographicHeight) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farPlane);
    const float half = *orthographicHeight / 2;
    return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearClip, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen(ViewMatrix() * Vec4(point, 1));
    const float halfHeight = HalfHeightAt(*this, seen.z);
    const Vec2 middle = PixelSize() / 2.0f;
    // In perspective the half height is 0 level with the camera, where the division has no answer,
    // so the middle stands in.
    return {halfHeight == 0 ? middle : middle + Vec2(seen) * middle.y / halfHeight, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 pixelAndDistance) const {
    const Vec2 middle = PixelSize() / 2.0f;
    const Vec2 across = (Vec2(pixelAndDistance) - middle) / middle.y * HalfHeightAt(*this, pixelAndDistance.z);
    return GetNode().Position() + GetNode().Rotation() * Vec3(across, pixelAndDistance.z);
}

void Camera::OnEnable() {
    Service<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RenderWorld>().cameras, this);
}

}  // namespace fw
