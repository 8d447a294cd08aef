/*
 * Swings a padlock against the sideways movement of its box. PhysicLock turns each shift of the
 * box into torque, Pendulum turns the torque into a damped swing, and the picture copies the
 * rotation.
 */
#include "game/menus_front/base/physic_lock.h"

#include "engine/ui/box.h"
#include "game/foundation/game_engine_device.h"

namespace fw {

void Pendulum::OnPhysicsStep() {
    constexpr float kWidestSwing = 1.1f;  // radians
    // The exchange empties the torque, so a push acts for one step only.
    const float acceleration =
        std::exchange(torque, 0) / inertia - stiffness * std::sin(angle) - damping * angularSpeed;
    // The speed is updated before the angle uses it, which keeps the swing from gaining energy
    // step by step.
    angularSpeed += acceleration * Time::Delta();
    angle += angularSpeed * Time::Delta();
    if (std::abs(angle) > kWidestSwing) {
        angle = std::copysign(kWidestSwing, angle);
        angularSpeed = 0;
    }
    GetNode().SetLocalEulerAngles({0, 0, glm::degrees(angle)});
}

void PhysicLock::OnStart() {
    if (!physic) return;
    // Detached, the body no longer follows its old parent, so OnDestroy has to destroy it
    // explicitly.
    physic->GetNode().SetParent(nullptr);
    physic->GetNode().SetLocalScale(Vec3{1});
}

void PhysicLock::OnPhysicsStep() {
    constexpr float kTorquePerUnit = 2500;
    constexpr float kLeftLimit = -100, kRightLimit = 1236;  // just off the screen
    if (!physic) return;

    const auto corners = ui::BoxOf(*this).WorldCorners();
    const float x = (corners[1].x + corners[2].x) / 2 * GameEngineDevice::screenScaleFactor();
    // Without this the first step would see a jump from 0 and kick the lock.
    if (lastLockPosX == 0) lastLockPosX = x;
    // A shift of 8 units to the right gives -20000, which an inertia of 4000 makes -5 rad/s²:
    // clockwise.
    if (x > kLeftLimit && x < kRightLimit) physic->AddTorque((lastLockPosX - x) * kTorquePerUnit);
    physicGfx->SetRotation(physic->GetNode().Rotation());
    lastLockPosX = x;
}

void PhysicLock::OnDestroy() {
    if (physic) std::exchange(physic, nullptr)->GetNode().Destroy();
}

}  // namespace fw
