/*
 * Animates props by setting the poses of their nodes. The types work independently, though a
 * FlagWave may blend in the rotation of another. MovingObject, the height of a Marker and FlagWave
 * are worked out from a pose stored in OnStart, so errors do not add up, while Spinner turns on
 * from the current pose.
 */
#include "game/ride/moving_scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/race/game.h"
#include "game/ride/scenery_random.h"

namespace fw {
namespace {

/// The sine of each phase, in degrees, on the axes that have an amplitude; a prop mostly sways along one.
Vec3 Sway(Vec3 phase, Vec3 amplitude) {
    Vec3 sine;
    for (int axis = 0; axis < 3; ++axis)
        if (amplitude[axis] != 0) sine[axis] = std::sin(phase[axis] * kDegToRad);
    return sine;
}

}  // namespace

void MovingObject::OnStart() {
    orgPosition = GetNode().Position();
    orgAngle = GetNode().LocalEulerAngles();
    // What the riders can touch, now or once it is switched on, must move with the ticks; for the rest only the
    // picture needs the pose.
    posedByTicks = GetNode().GetInChildren<Collider>(Inactive::Include) != nullptr;
}

void MovingObject::OnUpdate() {
    moveAngle += moveSpeed * Game::deltaTimeFactor();
    rotateAngle += rotateSpeed * Game::deltaTimeFactor();
    if (posedByTicks) TakePose();
}

void MovingObject::OnBeforeDraw() {
    if (!posedByTicks) TakePose();
}

void MovingObject::TakePose() {
    // kUp adds 1 to the upright sine only, so a y amplitude of 0.5 moves between 0 and 1 m above
    // the start, while x and z swing both ways.
    if (moveAmplitude != Vec3{})
        GetNode().SetPosition(orgPosition + (Sway(moveAngle, moveAmplitude) + kUp) * moveAmplitude);
    if (rotateAmplitude == Vec3{}) return;
    const glm::bvec3 turning = glm::notEqual(rotateAmplitude, Vec3{});
    if (turns.Turning() != turning) turns = EulerTurns(orgAngle, turning);
    GetNode().SetLocalRotation(turns(orgAngle + Sway(rotateAngle, rotateAmplitude) * rotateAmplitude));
}

void Marker::OnStart() {
    initialY = GetNode().Position().y;
}

void Marker::OnUpdate() {
    Node& node = GetNode();
    const Vec3 position = node.Position();
    node.RotateAround(position, kUp, speed * Time::Delta());
    // Climbs and falls at 1 m/s; with half the height taken off, 0.5 gives 0.25 m either way of
    // the start.
    const float heightPingPong = PingPong(float(Time::Now()), animationHeight);
    node.SetPosition({position.x, initialY + heightPingPong - animationHeight / 2, position.z});
}

void Spinner::OnUpdate() {
    GetNode().Rotate(speed * Time::Delta());
}

void LandingBeamBillboard::OnLateUpdate() {
    if (const Camera* camera = Camera::Main()) GetNode().SetRotation(LookRotation(camera->GetNode().Forward()));
}

void SpriteShadow::OnUpdate() {
    constexpr float kHeightMetres = 0.1f;
    const Vec3 position = GetNode().Position();
    spriteShadow->SetPosition({position.x, kHeightMetres, position.z});
    spriteShadow->SetEulerAngles({90, GetNode().EulerAngles().y, 0});
}

void FlagWave::OnStart() {
    constexpr float kFirstAmplitudeDegrees = 65;
    org = GetNode().LocalEulerAngles();
    speed = SceneryRandom().Real(4, 16);
    amplitude = kFirstAmplitudeDegrees;
}

void FlagWave::OnUpdate() {
    // Unscaled time keeps the flags moving when the game's time is slowed or stopped.
    timer += Time::UnscaledDelta();
    if (timer > 1) {
        speed = SceneryRandom().Real(4, 10);
        timer = 0;
    }
    angle += Time::UnscaledDelta() * speed;
    // The amplitude is redrawn here, where the sine is near 0, so the flag does not jump;
    // subtracting keeps the overshoot.
    if (angle > 2 * kPi) {
        angle -= 2 * kPi;
        amplitude = SceneryRandom().Real(25, 80);
    }
    rotation = std::sin(angle) * amplitude * masterWeight;
    // With weight 0.25, an own sway of 40 and a master at 20, this is 10 * 0.75 + 20 * 0.25 =
    // 12.5.
    if (master) rotation = rotation * (1 - masterWeight) + master->rotation * masterWeight;
    GetNode().SetLocalEulerAngles(org + kRight * rotation);
}

}  // namespace fw
