// Jumping, pumping, skidding, crashing and starting over.

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/foundation/game_engine_math.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr float kLockingTorque = 99999;  // N·m

}  // namespace

void Bike::doJump() {
    constexpr float kForwardGain = 1.1f, kKeptRise = 0.333f, kPowerPerSpeed = 50;
    const float slowMotionFactor = GameEngineMath::ScaleValueInvertedWithSource(Time::Scale(), 0.5f, 1, 2, 1);
    // The old vertical speed is cut to a third before the kick is added, whether rising or
    // falling: 3 becomes about 1, and a jumpPower of 250 at a factor of 1 then adds 5. Forward
    // speed gains a tenth.
    rigid->velocity *= Vec3{kForwardGain, kKeptRise, kForwardGain};
    rigid->velocity.y += jumpPower * slowMotionFactor / kPowerPerSpeed;
    timerJump = 0;
}

void Bike::doJumpRampUp() {
    // Scaled by the mass, so the acceleration is the same for a bike of any weight.
    rigid->AddForceAtPosition(kUp * rigid->mass * jumpPowerRampUp, GetNode().Position());
    timerJump = 0;
}

void Bike::DoPump() {
    // Pushes downwards until the fall reaches maxPumpPower. With a limit of -8 and a pumpPower of
    // -1, a speed of -7.5 still gets one more push, to -8.5, and then no further one.
    if (rigid->velocity.y > maxPumpPower && stick->jump <= Stick::kPumping) rigid->velocity.y += pumpPower;
    if (rigid->velocity.y < 0 && wheelColliderBack->IsGrounded()) wheelColliderBack->motorTorque = accelPower;
    doingPump = true;
}

void Bike::doSkid(float skidStrength) {
    constexpr float kSlowingStrength = 0.3f, kStoppingStrength = 0.9f;
    // A strength of 0.5 or more keeps the whole old horizontal velocity, and 0.2 keeps 40% of it.
    // The last step's velocity is used, from before the current step changed it.
    skidVelocity = Vec3{lastVelocity.x, 0, lastVelocity.z} * Clamp01(2 * skidStrength);
    skidRecudeSpeed = skidStrength > kSlowingStrength;
    // Above 0.9 the skid starts from what the strength leaves over: 0.95 at a speed of 20 gives 1.
    skidStartSpeedXZ = skidStrength > kStoppingStrength ? (1 - skidStrength) * currentSpeedXZ : currentSpeedXZ;
}

void Bike::doSkidBrake() {
    constexpr float kStrength = 1.2f, kEndSpeed = 2, kLeastSwingDegrees = 70, kMostSwingDegrees = 145;
    doBrake();
    // The brake is applied at every call, but the swing, the skid and its sound start once, until
    // Reset clears the flag.
    if (isSkidBraking) return;
    doSkid(kStrength);
    skidSpeed = kEndSpeed;
    // The wanted heading jumps to either side: from 10, a swing of -100 gives -90.
    rot3d = rot3dnow + RandomNegativePositiveMinMax(kLeastSwingDegrees, kMostSwingDegrees);
    isSkidBraking = true;
    PlayClip(audioClipSkid, 1);
}

void Bike::doCrash() {
    constexpr float kKeptSpeed = 0.25f, kKeptFall = 0.5f, kFastFallSpeed = -10;
    constexpr float kLeastToss = 50, kMostToss = 60, kTossPerSpeed = 2;  // m/s²
    constexpr float kTossOffsetMetres = 0.1f;
    EnableCrashColliders(true);

    Random& random = GameRandom();
    // Judged by the last step's velocity, since the impact may already have changed the body's
    // own.
    const bool fallingFast = lastVelocity.y <= kFastFallSpeed;
    rigid->velocity *= Vec3{kKeptSpeed, fallingFast ? kKeptFall : 0, kKeptSpeed};
    if (!fallingFast) {
        // At a speed of 10 the upward toss is 70 to 80. A fast fall gets none and keeps half of
        // its downward speed instead.
        const float toss = random.Real(kLeastToss, kMostToss) + kTossPerSpeed * currentSpeed;
        // Pushing slightly off the node's position varies the turning effect of the toss from
        // crash to crash.
        const Vec3 offset{random.Real(-1, 1), random.Real(-1, 1), random.Real(-1, 1)};
        rigid->AddForceAtPosition(kUp * rigid->mass * toss, GetNode().Position() + offset * kTossOffsetMetres);
    }
    rigid->angularVelocity = Vec3{RandomNegativePositiveMinMax(4, 6), RandomNegativePositiveMinMax(10, 15),
                                  RandomNegativePositiveMinMax(15, 20)};
    SetRearTorques(0, kLockingTorque);
}

// Swaps between two sets of colliders. Riding uses the simple boxes and spheres; a crash shrinks
// those to nothing and enables the hulls of frame and handlebar, while the wheels keep their
// spheres with another material. Does nothing until the model is built.
void Bike::EnableCrashColliders(bool crash) {
    constexpr float kTumblingAngularDrag = 1;
    if (!frame) return;
    for (BoxCollider* box : colliderFrame->GetAll<BoxCollider>()) box->SetSize(Vec3{crash ? 0 : kFrameBoxMetres});
    for (SphereCollider* sphere : colliderWheels->GetAll<SphereCollider>())
        sphere->SetRadius(crash ? 0 : kWheelSphereMetres);
    for (const Node* part : {frame.Get(), handlebar.Get()})
        for (Collider* hull : part->GetAll<Collider>()) hull->SetEnabled(crash);
    for (const Node* wheel : {wheelBack.Get(), wheelFront.Get()})
        wheel->Require<SphereCollider>().SetMaterial(crash ? materialWheelCrash : materialWheel);
    // The lower drag lets the bike tumble; riding needs the high one to damp turns from the
    // physics.
    rigid->angularDrag = crash ? kTumblingAngularDrag : kRidingAngularDrag;
}

void Bike::LimitCrash() {
    constexpr float kMostSpeed = 5;
    // Each axis is limited by itself, so a diagonal slide can reach about 7. The vertical speed is
    // left alone, so the bike still falls freely.
    rigid->velocity.x = Clamp(rigid->velocity.x, -kMostSpeed, kMostSpeed);
    rigid->velocity.z = Clamp(rigid->velocity.z, -kMostSpeed, kMostSpeed);
    SetRearTorques(0, brakePower);
}

void Bike::Reset() {
    Reset({}, 0, true);
    // A reset in place leaves both headings alone, so without this the bike would turn towards the
    // heading wanted before the reset.
    rot3d = rot3dnow;
}

void Bike::Reset(Vec3 resetPosition, float rotation, bool enableTrails) {
    constexpr float kLiftMetres = 1.25f;
    Node& node = GetNode();
    if (resetPosition != Vec3{}) {
        node.SetPosition(resetPosition);
        rot3d = rot3dnow = rotation;
    } else {
        // The yaw is read before the angles are overwritten below, which clear pitch and roll.
        if (rotation == 0) rotation = node.EulerAngles().y;
        node.SetPosition(node.Position() + kUp * kLiftMetres);
    }
    node.SetEulerAngles({0, rotation, 0});
    currentSpeed = currentSpeedXZ = lastSpeedXZ = 0;
    // Without a body only the pose and the measured speeds are reset.
    if (!rigid) return;

    rigid->velocity = rigid->angularVelocity = {};
    wheelColliderFront->motorTorque = wheelColliderFront->brakeTorque = 0;
    SetRearTorques(0, kLockingTorque);
    timerHardLanding = timerInAir = 0;
    timerJump = 1;
    isSkidBraking = false;
    allowTrails = enableTrails;
    trail->SetActive(allowTrails);
    // Undoes doCrash: riding colliders, wheel material and angular drag come back.
    EnableCrashColliders(false);
}

void Bike::DisableTrails() {
    allowTrails = false;
    if (trail) trail->SetActive(false);
}

// Keeps the result away from zero: 4 and 6 give a value from 4 to 6 or from -6 to -4, with even
// odds.
float Bike::RandomNegativePositiveMinMax(float min, float max) {
    const float size = GameRandom().Real(min, max);
    return GameRandom().Chance(0.5f) ? -size : size;
}

}  // namespace fw
