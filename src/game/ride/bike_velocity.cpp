// The velocity controller and the drive.

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/stick.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

/// Steeper than this, the bike gets help uphill and runs free downhill.
constexpr float kSteepDegrees = 20;

}  // namespace

// Zones come first, since they can start the boost timer that decides who steers. While it runs,
// neither ground nor air control acts and timerJump stands still.
void Bike::Velocity() {
    const float startYaw = GetNode().EulerAngles().y;
    ApplySpeedZones();
    if (timerAccelTrigger > 0) return FlyOnBoost();

    // Asks for two grounded steps in a row, so the step of touchdown leaves the velocity to the
    // physics.
    if (!inAir && !inAirPrev) ControlOnGround();
    if (!IsRaceOn()) return;
    timerJump += Game::deltaTime();
    if (inAir) ControlInAir(startYaw);
}

// Inside a boost zone the velocity is overwritten in each step and the timer put back to 0.1 s, so
// its count effectively starts on leaving the zone.
void Bike::ApplySpeedZones() {
    constexpr float kFreshBoostSeconds = 0.1f;
    if (accelTrigger > 0 && accelComponent) {
        rigid->velocity = accelComponent->velocity;
        // The limits below read currentSpeed, which must match the velocity just written.
        MeasureVelocity();
        timerAccelTrigger = kFreshBoostSeconds;
    }
    if (airSpeedTrigger > 0 && airSpeedComponent) {
        const AirSpeedTrigger& window = *airSpeedComponent;
        // The minimum holds only for a boosted bike: with a minimum of 12, one at 8 m/s is raised
        // to 12 in the same direction. A maxSpeed of 0 means no upper limit.
        if (timerAccelTrigger > 0 && currentSpeed < window.minSpeedWithAcceleration)
            rigid->velocity = Normalized(rigid->velocity) * window.minSpeedWithAcceleration;
        else if (window.maxSpeed > 0 && currentSpeed > window.maxSpeed)
            rigid->velocity = ClampLength(rigid->velocity, window.maxSpeed);
        MeasureVelocity();
    }
}

// The timer counts up from 0.1 s. Until 0.25 s the nose is pulled up; after 0.5 s the bike is
// levelled in the air unless it is flipping.
void Bike::FlyOnBoost() {
    constexpr float kRearingSeconds = 0.25f, kRearingDegrees = 65, kRearingShare = 0.1f;
    constexpr float kSettledSeconds = 0.5f, kLevellingShare = 0.05f;
    timerAccelTrigger += Game::deltaTime();
    if (timerAccelTrigger < kRearingSeconds) EaseRotationTowards({0, rot3dnow, kRearingDegrees}, kRearingShare);
    if (timerAccelTrigger <= kSettledSeconds) return;

    if (inAir && timerInAir > kSettledSeconds && !doingBackflip && !doingFrontflip)
        EaseRotationTowards({0, rot3dnow, 0}, kLevellingShare);
    // Zero ends the boost and gives control back to Velocity. Inside an air-speed zone touching
    // the ground doesn't end it, so that zone's minimum speed stays in force.
    if (hasGroundContact() && airSpeedTrigger == 0) timerAccelTrigger = 0;
}

// Rebuilds the velocity from heading and speed, or follows the loop, and lastly eases out the roll
// while keeping yaw and pitch.
void Bike::ControlOnGround() {
    constexpr float kCrawlSpeed = 5, kClimbingHelp = 0.2f;
    constexpr float kHoldSpeed = -0.5f, kHoldSpeedOnOneWheel = -1, kMostHeldDegrees = 5;
    constexpr float kUprightShare = 0.2f;
    const float tf = Game::deltaTimeFactor();
    const Vec3 angles = GetNode().EulerAngles();
    const float pitch = DeltaAngle(0, angles.z);

    if (loopingTrigger > 0 && currentSpeed > minLoopingSpeed) {
        FollowLoop();
    } else {
        // Read from 0 to 360, every nose-down pitch counts as steep too.
        const bool needsHelp = currentSpeedXZ < kCrawlSpeed && pedaling && angles.z > kSteepDegrees;
        const float speed = currentSpeedXZ + (needsHelp ? kClimbingHelp * tf : 0);

        float verticalSpeed = rigid->velocity.y;
        // On fairly level ground a small downward speed keeps the bike from hopping: rising at 0.3
        // becomes -0.5, while falling at -3 stays. A jump or a boost must be left out, or it would
        // be cancelled here.
        if (pitch > -kSteepDegrees && pitch < kMostHeldDegrees && stick->jump == 0 && accelTrigger == 0)
            verticalSpeed = std::min(verticalSpeed, hasFullGroundContact() ? kHoldSpeed : kHoldSpeedOnOneWheel);
        FollowHeading(CappedSpeed(speed), verticalSpeed);
    }
    EaseRotationTowards({0, angles.y, angles.z}, kUprightShare * tf);
}

// Pulls a speed above the cap part of the way back instead of cutting it: 20 against a cap of 17
// becomes 19.7 with the firm pull. A speed at or below the cap is returned unchanged.
float Bike::CappedSpeed(float speed) const {
    constexpr float kFirmPull = 0.1f, kSoftPull = 0.05f;
    constexpr float kSlowShare = 0.5f, kSlowShareInBonus = 0.9f, kNoTurningLimit = 0.999f;
    const auto pulledTo = [speed](float cap, float share) { return speed > cap ? Lerp(speed, cap, share) : speed; };

    if (OnSlowTerrain()) {
        // A steep descent on slow terrain has no cap at all.
        if (Pitch() <= -kSteepDegrees) return speed;
        return pulledTo(maxSpeed * (game->isBonus ? kSlowShareInBonus : kSlowShare), kSoftPull);
    }
    if (leaningFar && maxSpeedTurningFactor < kNoTurningLimit)
        return pulledTo(maxSpeedTurningFactor * maxSpeed, kSoftPull);
    return pulledTo(maxSpeed, kFirmPull);
}

// Drives along the bike's own right axis, its direction of travel, so the velocity turns with the
// body round the loop. Vertical speed is replaced too. At 12 m/s with a maxSpeed of 20, the next
// speed is 12.8.
void Bike::FollowLoop() {
    constexpr float kPull = 0.1f, kPullWhenSlow = 0.2f;
    currentSpeed = Lerp(currentSpeed, maxSpeed, currentSpeed < maxSpeed / 2 ? kPullWhenSlow : kPull);
    rigid->velocity = GetNode().Right() * currentSpeed;
}

void Bike::FollowHeading(float speed, float verticalSpeed) {
    constexpr float kSkidBrakeHoldSpeed = -2, kSkidFade = 0.05f;
    const float slide = Length(Vec2{skidVelocity.x, skidVelocity.z});
    const bool sliding = slide >= skidSpeed;
    if (sliding) {
        // A slide eats into the speed the skid began with: from 12 with a slide of 5, 7 is left.
        // Without skidRecudeSpeed the result is the mean with the current speed, so 10 gives 8.5.
        const float left = Clamp(skidStartSpeedXZ - slide, 0.0f, maxSpeed);
        speed = skidRecudeSpeed ? left : (speed + left) / 2;
    } else if (skidVelocity != Vec3{}) {
        // The slide has faded below skidSpeed, so the bike gets its starting speed back. The skid
        // must become exactly zero, as LeanOnTarget and DrawSkidMarks compare it with zero.
        speed = skidStartSpeedXZ;
        skidVelocity = {};
    }

    // Braking removes the drive along the heading, so only the remaining slide moves the bike;
    // once that ends it stands still.
    if (isSkidBraking) {
        speed = 0;
        if (!sliding) {
            verticalSpeed = 0;
        } else {
            PlayDust();
            if (rigid->velocity.y > kSkidBrakeHoldSpeed) verticalSpeed = kSkidBrakeHoldSpeed;
        }
    }

    const float heading = rot3dnow * kDegToRad;
    // Heading 0 points along +x and 90 along -z. The slide is added on top, so the bike can move
    // in another direction than it faces.
    rigid->velocity = Vec3{speed * std::cos(heading), verticalSpeed, -speed * std::sin(heading)} + skidVelocity;
    skidVelocity *= 1 - kSkidFade * skidGrip / Game::deltaTimeFactor();
}

void Bike::ControlInAir(float startYaw) {
    constexpr float kMostStabilisedRoll = 30, kLeastRiseSpeed = 0.1f, kEntryOffsetMetres = 0.75f;
    constexpr float kMostStabilisedSpeed = 5, kStabilisingShare = 0.05f;
    constexpr float kTakeOffSeconds = 0.2f, kTakeOffDegrees = 20, kTakeOffShare = 0.2f;
    constexpr float kLevellingFromSeconds = 0.3f, kLevellingUntilSeconds = 1, kLongFlightSeconds = 0.5f;
    constexpr float kLowMetres = 2.5f, kLevellingShareLow = 0.1f, kLevellingShareHigh = 0.05f;
    constexpr float kDragFromMetres = 0.5f, kKeptAgainstDrag = 0.98f;
    Node& node = GetNode();
    // Drops the spin left by physics, so that collisions on take-off don't tumble the bike.
    rigid->angularVelocity = {};

    // The entry point is decided once, in the first step of flight. A zero vector marks a take-off
    // that doesn't qualify, and the test below relies on it.
    if (stabalizeTrigger > 0 && !inAirPrev) {
        const bool straightUp =
            std::abs(DeltaAngle(0, node.EulerAngles().x)) < kMostStabilisedRoll && rigid->velocity.y > kLeastRiseSpeed;
        stabalizeEntryPoint = straightUp ? node.Position() + node.Up() * kEntryOffsetMetres : Vec3{};
    }

    const bool stabilising = stabalizeTrigger > 0 && stick->jump == 0 && stabalizeEntryPoint != Vec3{} && !horizontal &&
                             currentSpeedXZ < kMostStabilisedSpeed;
    const bool levelling = (timerJump > kLevellingFromSeconds && timerJump < kLevellingUntilSeconds) || doingPump ||
                           timerInAir > kLongFlightSeconds;
    if (stabilising) {
        const Vec3 aboveEntry{stabalizeEntryPoint.x, node.Position().y, stabalizeEntryPoint.z};
        node.SetPosition(Lerp(node.Position(), aboveEntry, kStabilisingShare));
        // Keeps the vertical part only: (1, 4, 2) becomes (0, 4, 0). The bike thus rises and falls
        // over its entry point.
        rigid->velocity *= kUp;
    } else if (timerJump < kTakeOffSeconds) {
        rigid->AddTorque(node.Forward() * rigid->mass * jumpTorque);
        EaseRotationTowards({0, startYaw, kTakeOffDegrees}, kTakeOffShare);
    } else if (levelling && !doingBackflip && !doingFrontflip) {
        // Near the ground it levels twice as fast, to be flat in time for landing.
        EaseRotationTowards({0, rot3dnow, 0}, height < kLowMetres ? kLevellingShareLow : kLevellingShareHigh);
    }

    // Only the horizontal speed loses 2 percent a step; the fall is left alone so the arc's timing
    // doesn't change.
    if (height > kDragFromMetres && currentSpeedXZ > maxSpeedAir)
        rigid->velocity *= Vec3{kKeptAgainstDrag, 1, kKeptAgainstDrag};
}

// Covers a share of what is left in each call, so repeated calls approach the target ever more
// slowly. The angles are roll, yaw and pitch in that order.
void Bike::EaseRotationTowards(Vec3 angles, float share) {
    GetNode().SetRotation(Lerp(GetNode().Rotation(), Euler(angles), share));
}

// Sets both torques together, so a brake from an earlier call can't work against a new motor
// torque.
void Bike::SetRearTorques(float motor, float brake) {
    wheelColliderBack->motorTorque = motor;
    wheelColliderBack->brakeTorque = brake;
}

void Bike::doAccelerate() {
    if (currentSpeedXZ < maxSpeed) SetRearTorques(horizontal ? accelPower : accelPower / 2, 0);
    pedaling = true;
}

void Bike::doBrake() {
    SetRearTorques(0, brakePower);
    pedaling = false;
}

void Bike::doRole(bool withPedaling) {
    SetRearTorques(0, 0);
    pedaling = withPedaling;
}

// Drives at half power below 85 percent of the allowed speed and otherwise rolls. With a maxSpeed
// of 20 and a turning factor of 1, the motor stops at 17 m/s and the pedaling at 10.
void Bike::doKeepSpeed() {
    constexpr float kKeptShare = 0.85f;
    SetRearTorques(currentSpeedXZ < kKeptShare * maxSpeed * maxSpeedTurningFactor ? accelPower / 2 : 0, 0);
    pedaling = currentSpeed < maxSpeed / 2;
}

}  // namespace fw
