/*
 * Each LateUpdateCamera call picks one mode: a glide target comes first, then a followed node, and
 * with neither the camera stays put. Follow, TransformTo and Reset switch modes through these two
 * handles. While following, the zone offset moveStep is eased first, because position and tilt
 * both read it. currentPosition keeps the smoothed place apart from the hover drift, so the drift
 * does not feed back into the smoothing. A shake runs beside this as a routine that turns the same
 * node.
 */
#include "game/ride/camera_move.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/race/game.h"

namespace fw {

void CameraMove::OnCreate() {
    orgRotation = GetNode().Rotation();
    lerpFactor = 1;
}

void CameraMove::OnStart() {
    initFOV = GetNode().Require<Camera>().fieldOfView;
}

void CameraMove::Follow(Node& go, float zoomIn, float moveCamX, float moveCamZ, float camHeight, float camDistance) {
    constexpr float kDegreesPerZoom = 2;
    follow = go;
    transformTo = nullptr;
    zoom = zoomIn;
    camY = camHeight;
    camZ = camDistance;
    moveX = moveCamX;
    moveZ = moveCamZ;
    hover = false;
    // initFOV is read in OnStart, so this has to come later. A zoomIn of 3 narrows the view by 6
    // degrees.
    SetFOV(initFOV - kDegreesPerZoom * zoomIn);
}

void CameraMove::TransformTo(Node& transformToCam, float initTimer, float speedFactor) {
    constexpr float kLeastShare = 0.01f;
    transformTo = transformToCam;
    follow = nullptr;
    // Glide grows the share by multiplication, so a start of 0 would stay 0 and the camera would
    // not move.
    transformTimer = std::max(initTimer, kLeastShare);
    transformSpeedFactor = speedFactor;
}

void CameraMove::Reset() {
    follow = nullptr;
    transformTo = nullptr;
    GetNode().SetPosition(basePos);
    GetNode().SetRotation(orgRotation);
    currentPosition = basePos;
    zoom = 0;
}

void CameraMove::SetFOV(float fov) {
    GetNode().Require<Camera>().fieldOfView = fov;
}

void CameraMove::LateUpdateCamera() {
    if (transformTo) return Glide();
    if (!follow) return;
    EaseZoneOffset();
    FollowPosition();
    FollowRotation();
}

void CameraMove::Glide() {
    constexpr float kGrowthPerFrame = 1.1721023f;
    Node& node = GetNode();
    // The share applies to the way still left. From 0.1, with both factors at 1, it goes to 0.117,
    // then 0.137, and passes 1 after 15 frames.
    node.SetPosition(Lerp(node.Position(), transformTo->Position(), transformTimer));
    node.SetRotation(Lerp(node.Rotation(), transformTo->Rotation(), transformTimer));
    // Bounded so that a long glide cannot overflow; anything above 1 already means "arrived".
    constexpr float kMostShare = 1e6f;
    transformTimer =
        std::min(transformTimer * Game::deltaTimeFactor() * transformSpeedFactor * kGrowthPerFrame, kMostShare);
}

void CameraMove::EaseZoneOffset() {
    constexpr float kStep = 0.035f, kOneZoneLimit = 1.2f, kTwoDownZonesLimit = 1.5f, kSnap = 0.03f;
    // With one zone replacing another of the opposite kind, both blocks push the same way until
    // moveStep crosses 0: 0.07 per frame, not 0.035.
    if (moveUp > 0) {
        const float strength = moveUp > 1 ? 2 : 1;
        if (moveStep < kOneZoneLimit * strength) moveStep += kStep * strength;
    } else if (moveStep > 0) {
        moveStep -= kStep;
    }

    if (moveDown > 0) {
        if (moveStep > -(moveDown > 1 ? kTwoDownZonesLimit : kOneZoneLimit)) moveStep -= kStep;
    } else if (moveStep < 0) {
        moveStep += kStep;
    }
    // A remainder of 0.02 would go to -0.015 and back to 0.02 within one call, so with no zone
    // active anything under 0.03 becomes 0.
    if (moveUp == 0 && moveDown == 0 && std::abs(moveStep) < kSnap) moveStep = 0;
}

void CameraMove::FollowPosition() {
    constexpr float kMostZoom = 4, kMetresPerZoom = 2;
    constexpr Vec3 kMetresPerZoneStep{0, 5, 4};
    constexpr Vec3 kCatchUpShare{0.2f, 0.05f, 0.2f};
    constexpr float kLockedTolerance = 0.01f;

    Vec3 wanted = follow->Position();
    // Limits the followed point, not the camera: moveX is added afterwards and can carry the
    // camera past maxX.
    if (maxX != 0) wanted.x = Clamp(wanted.x, -std::abs(maxX), std::abs(maxX));
    wanted += Vec3{moveX, camY + kMetresPerZoom * Clamp(-zoom, -kMostZoom, kMostZoom), camZ + moveZ};
    wanted += kMetresPerZoneStep * moveStep;

    const Vec3 share = kCatchUpShare * Game::deltaTimeFactor() * lerpFactor;
    for (int axis = 0; axis < 3; ++axis) currentPosition[axis] = Lerp(currentPosition[axis], wanted[axis], share[axis]);
    // With lerpFactor at about 1, x follows without lag; other values smooth it like z.
    if (std::abs(lerpFactor - 1) < kLockedTolerance) currentPosition.x = wanted.x;

    const float t = Time::SinceSceneLoad();
    const Vec3 drift = hover ? Vec3{0.1f * std::sin(0.7f * t), 0, 0.3f * std::sin(0.4f * t)} : Vec3{};
    GetNode().SetPosition(currentPosition + drift);
}

void CameraMove::FollowRotation() {
    constexpr float kMostZoom = 5, kDegreesPerZoom = 5, kDegreesPerZoneStep = 25, kCatchUpShare = 0.15f;
    const float tilt = kDegreesPerZoom * Clamp(-zoom, -kMostZoom, kMostZoom) + kDegreesPerZoneStep * moveStep;
    const Quat wanted = Euler(EulerAngles(orgRotation) + Vec3{tilt, 0, 0});
    GetNode().SetRotation(Lerp(GetNode().Rotation(), wanted, Game::deltaTimeFactor() * lerpFactor * kCatchUpShare));
}

void CameraMove::Shake(float duration, bool smooth) {
    StartRoutine(ShakeRoutine(duration, smooth));
}

Routine CameraMove::ShakeRoutine(float duration, bool smooth) {
    constexpr float kRadiansPerFrame = 0.5f, kRollDegrees = 4, kJitterDegrees = 2;
    Node& node = GetNode();
    // Pitch and yaw are read afresh each time, so what FollowRotation did to them since the last
    // frame is kept.
    const auto setRoll = [&node](float roll) { node.SetEulerAngles({Vec2(node.EulerAngles()), roll}); };
    const float restingRoll = node.EulerAngles().z;
    Random jitter{uint64_t(Time::Frame())};

    float phase = 0;
    // A duration of 0 or less skips the loop, which also keeps the division by duration away from
    // 0.
    for (float remaining = duration; remaining > 0;) {
        remaining -= Game::deltaTime();
        phase += kRadiansPerFrame * Game::deltaTimeFactor();
        const float strength = remaining / duration;
        if (smooth)
            setRoll(std::sin(phase) * kRollDegrees * strength);
        else
            node.SetEulerAngles(node.EulerAngles() + jitter.InsideUnitSphere() * kJitterDegrees * strength);
        co_await NextFrame();
    }
    setRoll(restingRoll);
}

}  // namespace fw
