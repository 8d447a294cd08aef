// The bike's physics step, and what it measures.

#include "game/ride/bike.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/ride/stick.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

// Both the reach of the ground rays and the height reported when they hit nothing.
constexpr float kNoGroundMetres = 999;
/// Without a wheel on the ground the bike takes off above the first height, and lands at the second.
constexpr float kTakeOffMetres = 0.3f, kTouchDownMetres = 0.1f;
constexpr float kHorizontalDegrees = 50;
constexpr float kSharpTurnDegrees = 45, kSharpTurnSpeedShare = 0.75f;
constexpr float kBrakingTurnDegrees = 90, kBrakingSpeedShare = 0.3f;
constexpr float kFarLeanDegrees = 10;
constexpr float kHardLandingSeconds = 0.5f;
constexpr float kFullSpeedShare = 0.95f;
constexpr int kLastRidingEndStep = 2;

}  // namespace

void Bike::OnCreate() {
    rigid = GetNode().Get<RigidBody>();
    if (const Global* global = Global::global()) game = global->game;
    // This holds for the whole layer, so every bike that is created writes the same setting.
    Physics().SetLayersCollide(kRacerLayer, kRacerLayer, false);
}

void Bike::OnStart() {
    bikeIndex = -1;
    if (game) CreateMesh(kSelectedBike);
}

void Bike::OnUpdate() {
    trail->SetActive(false);
}

// The order matters: the old values are saved before new ones are measured, and steering and
// driving then work from the fresh measurements. Without a game the bike is measured but not
// driven.
void Bike::OnPhysicsStep() {
    if (*Game::playbackModeActive) return;
    RememberLastStep();
    // currentSpeed is still the last step's here. At 30 with a limit of 25 the velocity is divided
    // by 1.2, which keeps its direction.
    if (currentSpeed > speedLimit && timerAccelTrigger == 0) rigid->velocity /= currentSpeed / speedLimit;

    currentPosition = GetNode().Position();
    MeasureVelocity();
    if (currentSpeed < kFullSpeedShare * maxSpeed) timerMaxSpeed = 0;
    // Only this speed is zeroed; currentVelocity and currentSpeedXZ keep what was measured. It
    // comes after the test for timerMaxSpeed, which needs the real speed.
    if (game && !IsRaceOn()) currentSpeed = 0;
    MeasureGround();
    MeasureAttitude();
    if (!game) return;

    if (stick->isRiding) {
        if (isHover && !inAir) Hover();
        Rotations();
        Velocity();
    } else {
        LimitCrash();
    }
    if (!isHover) DrawSkidMarks();
    EmitDust();
    PlaySounds();
    // Cleared last, so that the calls above still find the length of the flight in the step of the
    // landing.
    if (!inAir) timerInAir = 0;
}

void Bike::RememberLastStep() {
    const float dt = Game::deltaTime();
    timerInAir += dt;
    timerLastJumpSound += dt;
    timerHardLanding -= dt;
    timerMaxSpeed += dt;

    lastPosition = currentPosition;
    lastVelocity = currentVelocity;
    lastSpeedXZ = currentSpeedXZ;
    // Both flags come from earlier steps, as MeasureGround has not run yet. Two grounded steps in
    // a row are needed, so a brief touch does not move the point.
    if (!inAir && !inAirPrev) lastGroundPosition = GetNode().Position();
    std::shift_right(lastSpeedsXZ.begin(), lastSpeedsXZ.end(), 1);
    lastSpeedsXZ[0] = lastSpeedXZ;
}

void Bike::MeasureVelocity() {
    currentVelocity = rigid->velocity;
    currentSpeed = Length(currentVelocity);
    currentSpeedXZ = Length(Vec2{currentVelocity.x, currentVelocity.z});
}

void Bike::MeasureGround() {
    if (game && game->terrainTextureData) terrainTexture = game->terrainTextureData->GetTerrainTexture(currentPosition);

    // The ray starts a little way along the up direction, so that a position slightly below the
    // surface still finds it.
    const auto groundUnder = [this](Vec3 up) {
        return Physics().Raycast(currentPosition + up, -up, kNoGroundMetres, {EveryLayerBut(kRacerLayer)});
    };
    const auto below = groundUnder(kUp);
    const auto underWheels = groundUnder(GetNode().Up());
    // Comes after the terrain lookup, because a bridge overrides the ground texture beneath it.
    if (below && below->collider->Material().name.starts_with(zone::kBridge)) terrainTexture = TerrainTexture::Bridge;
    // The smaller of the drop straight down and the distance along the bike's own down direction
    // counts. On the wall of a loop the second stays small while the first may be large.
    height = std::min(below ? currentPosition.y - below->point.y : kNoGroundMetres,
                      underWheels ? Distance(currentPosition, underWheels->point) : kNoGroundMetres);

    inAirPrev = inAir;
    // At 0.2 m without wheel contact a riding bike stays grounded and a flying one stays in the
    // air, so the state does not flicker between the two heights.
    inAir = !hasGroundContact() && height > (inAirPrev ? kTouchDownMetres : kTakeOffMetres);
}

void Bike::MeasureAttitude() {
    rot3dnow = GetNode().EulerAngles().y;
    const float turn = std::abs(DeltaAngle(rot3dnow, rot3d));
    // With a top speed of 20, a sharp turn needs more than 45 degrees between wanted and current
    // heading above a speed of 15; braking needs more than 90 degrees above 6.
    sharpTurn = turn > kSharpTurnDegrees && currentSpeed > kSharpTurnSpeedShare * maxSpeed;
    braking = turn > kBrakingTurnDegrees && currentSpeed > kBrakingSpeedShare * maxSpeed;
    leaningFar = std::abs(leanover) > kFarLeanDegrees;
    horizontal = std::abs(Pitch()) < kHorizontalDegrees;
    // Set again at each step of a fast, level fall, so the half second starts to run out once the
    // bike has landed.
    if (inAir && horizontal && lastVelocity.y < -hardLandingSpeedY) timerHardLanding = kHardLandingSeconds;
}

void Bike::Hover() {
    constexpr float kBobMetres = 0.05f, kBobRadiansPerSecond = 6;
    Vec3 position = mesh->LocalPosition();
    // Moves the model, not the body, so the bob does not disturb the physics. During a trick the
    // model sits at 0.
    position.y = stick->trick != 0 ? 0 : kBobMetres * std::sin(kBobRadiansPerSecond * Time::SinceSceneLoad());
    mesh->SetLocalPosition(position);
}

float Bike::Pitch() const {
    // The Euler angle is made signed, so that 350 reads -10 and limits can be tested with its
    // absolute value.
    return DeltaAngle(0, GetNode().EulerAngles().z);
}

// Needs a game; callers check for one first.
bool Bike::IsRaceOn() const {
    return game->start != 0 && game->endRun <= kLastRidingEndStep;
}

bool Bike::hasGroundContact() const {
    return wheelColliderBack->IsGrounded() || wheelColliderFront->IsGrounded();
}

bool Bike::hasFullGroundContact() const {
    return wheelColliderBack->IsGrounded() && wheelColliderFront->IsGrounded();
}

float Bike::GetVelocityY() const {
    return rigid ? rigid->velocity.y : 0;
}

bool Bike::DidMove() const {
    constexpr float kLeastMoveMetres = 0.001f;
    return Distance(currentPosition, lastPosition) > kLeastMoveMetres;
}

bool Bike::StoppedNoEdge() const {
    constexpr float kStandingSpeed = 0.1f;
    // Looks at this step and those two and three steps ago, so a speed that only touches zero for
    // a moment, as at a turning point, does not count as standing.
    return currentSpeedXZ < kStandingSpeed && lastSpeedsXZ[1] < kStandingSpeed && lastSpeedsXZ[2] < kStandingSpeed;
}

bool Bike::NearMaxSpeed() const {
    constexpr float kNearShare = 0.9f;
    return currentSpeed > kNearShare * maxSpeed;
}

bool Bike::IsGoingUpRamp() const {
    constexpr float kLeastClimbSpeed = 1, kRampDegrees = 20;
    return currentVelocity.y > kLeastClimbSpeed && GetNode().EulerAngles().z > kRampDegrees;
}

bool Bike::OnSlowTerrain() const {
    using enum TerrainTextureData::TerrainTexture;
    return terrainTexture == Gras || terrainTexture == Sand || terrainTexture == Snow;
}

}  // namespace fw
