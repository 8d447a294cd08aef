/*
 * Places and turns the rider, and sets the goals for hands, feet and gaze. Position takes the
 * place from the saddle, the ragdoll's pelvis or the ground, depending on whether the rider is
 * riding, fallen or on foot. Rotations follows the bike, or eases rot3dnow towards the wanted
 * heading rot3d. While riding, SetIkGoals turns the gaze after the bike's heading and keeps hands
 * and feet on the handles and pedals.
 */
#include "engine/animation/inverse_kinematics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/items/bike_definition.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr float kSaddleDrop = 0.3f;    // m from the saddle down to the rider's node
constexpr float kMaxStandPos = 0.2f;   // m
// Not scaled by the frame time: getting from the saddle to full standing takes 20 calls.
constexpr float kStandStep = 0.01f;    // m a frame
constexpr float kJumpSitStep = 0.04f;  // m a frame
constexpr float kPedalBob = 0.25f;     // of standPos
constexpr float kPedalRock = 5;        // degrees

// A rider sprints out of the saddle above this speed, while going straight, until the top speed has held for a while.
constexpr float kSprintSpeed = 10;  // m/s
constexpr float kSprintLean = 5;    // degrees
constexpr float kSprintSecondsAtTopSpeed = 1;

constexpr float kGroundRayHeight = 500;  // m
constexpr float kGroundRayLength = 999;  // m
constexpr float kUprightSecondsAfterStart = 0.05f;

constexpr float kIkFadeStep = 0.1f;  // weight a step
constexpr float kHeadSlack = 10;     // degrees off the bike's heading before the head follows
constexpr float kHeadTurnStep = 10;  // degrees a frame while the bike leans
constexpr float kHeadTurnShare = 0.1f;
constexpr float kHeadLean = 1;        // degrees
constexpr float kLookDistance = 500;  // m

constexpr float kAnkleAbovePedal = 0.15f;                              // m
constexpr float kRightAnkleBehind = 0.05f, kLeftAnkleBehind = 0.075f;  // m
constexpr Vec3 kFootAngles{50, 90, 0};

// Moves a weight towards 1 or 0 and keeps it in between. At a time factor of 1 a full fade takes
// ten calls.
float Faded(float weight, bool in) {
    return Clamp01(weight + (in ? kIkFadeStep : -kIkFadeStep) * Game::deltaTimeFactor());
}

Vec3 AnkleOn(const Node& pedal, float behind) {
    return pedal.Position() - pedal.Forward() * behind + pedal.Up() * kAnkleAbovePedal;
}

}  // namespace

// Standing is settled first for a forced rider or a game whose start is 0, even without a bike. In
// the air the rider stands too, except while the jump is rising.
bool Stick::ShouldStandOnPedals() const {
    if (forceStanding || (game && game->start == 0)) return true;
    if (!bike) return false;
    const bool sprints = bike->pedaling && bike->currentSpeed > kSprintSpeed &&
                         bike->timerMaxSpeed < kSprintSecondsAtTopSpeed && std::abs(bike->leanover) < kSprintLean;
    return sprints || (bike->inAir && jump != kJumpRising);
}

void Stick::Position() {
    if (isRiding)
        PlaceOnSaddle();
    else if (animatedCharacter->isRagdoll)
        pos3d = animatedCharacter->bodyPelvis->GetNode().Position();
    else
        PlaceOnGround();
}

void Stick::PlaceOnSaddle() {
    const Vec3 up = bike->mesh->Up();
    if (bike->saddle) pos3d = bike->saddle->Position() - up * kSaddleDrop;

    standPos += isStanding ? kStandStep : -kStandStep;
    // Outweighs the standing step, so a rising jump sits the rider down at 0.03 a call even when
    // isStanding is set: from 0.2 to 0 in seven calls.
    if (jump == kJumpRising) standPos -= kJumpSitStep;
    standPos = Clamp(standPos, 0.0f, kMaxStandPos);
    if (standPos > 0) {
        const float rise = bike->GetBikeDefinition(Bike::kSelectedBike).factorStandPedalPosY;
        // Doubling the crank angle gives two bobs for each turn of the crank, one for each leg.
        const float bob = std::cos(2 * bike->crankRotation * kDegToRad) * kPedalBob;
        // The whole offset is scaled by standPos, so it grows in smoothly. With a rise of 1 and
        // standPos at 0.2, the rider goes up by 0.15 to 0.25 m.
        pos3d += (bike->mesh->Right() + up * (rise + bob)) * standPos;
    }
    GetNode().SetPosition(pos3d);
    // Leaves no old running target behind for when the rider gets off.
    runTo = pos3d;
}

// Casts from 500 m down to -499 m at the pelvis, skipping the racers' layer so that a rider or
// bike is not taken for ground. Only the height is adopted, and without a hit the old one stays.
void Stick::PlaceOnGround() {
    const Vec3 pelvis = animatedCharacter->bodyPelvis->GetNode().Position();
    const Vec3 above{pelvis.x, kGroundRayHeight, pelvis.z};
    if (const auto ground = Physics().Raycast(above, -kUp, kGroundRayLength, {.layers = EveryLayerBut(kRacerLayer)}))
        pos3d.y = ground->point.y;
    GetNode().SetPosition(pos3d);
}

void Stick::Rotations() {
    TurnTowardsHeading();

    Node& node = GetNode();
    if (isRiding)
        node.SetEulerAngles(bike->mesh->EulerAngles() +
                            kRight * (kPedalRock * std::sin(bike->crankRotation * kDegToRad)));
    else if (!animatedCharacter->isRagdoll)
        node.SetEulerAngles({0, rot3dnow + kHeadingToYaw, 0});

    // Holds the rider upright before the start and just after it: pitch and roll go, yaw stays.
    if (game && (game->start == 0 || (game->start == 1 && game->life < kUprightSecondsAfterStart)))
        node.SetEulerAngles({0, node.EulerAngles().y, 0});
}

void Stick::TurnTowardsHeading() {
    while (std::abs(rot3dnow - rot3d) > 180 && rot3dnow > 0) rot3dnow -= 360;
    while (std::abs(rot3dnow - rot3d) > 180 && rot3dnow < 0) rot3dnow += 360;
    // The loops above shift rot3dnow by full turns until the way to rot3d is the short one. From
    // 350 to 10 degrees it becomes -10, so the rider turns by 20 degrees, not 340.
    rot3dnow = MoveTowards(rot3dnow, rot3d, rot3dspeed * Game::deltaTimeFactor());
}

void Stick::LookAt() {
    runTo.y = 0;
    SetRot3d(runTo);
}

// Heading 0 looks along +x and the sign is flipped, so a point straight along +z gives -90
// degrees. A fixed rotation keeps its heading.
void Stick::SetRot3d(Vec3 lookAt) {
    if (!rotationFixed) rot3d = -std::atan2(lookAt.z - pos3d.z, lookAt.x - pos3d.x) * kRadToDeg;
}

void Stick::doStretchLeg(bool stretch, bool rightLeg) {
    stretchLeg = !stretch ? kNoLeg : rightLeg ? kRightLeg : kLeftLeg;
}

void Stick::SetIkGoals(IkGoals& goals) {
    if (!isRiding || !bike || !bike->frame) return;
    LookAhead(goals);
    HoldOnToBike(goals);
}

void Stick::LookAhead(IkGoals& goals) {
    // The gaze lets go during a jump, a landing or a skid, and fades back in afterwards.
    IKWeightHead = Faded(IKWeightHead, jump == 0 && land == 0 && bike->skidVelocity == Vec3());

    // Within 10 degrees the head stays put. On a straight bike it closes a tenth of the gap a
    // call, so a lag of 40 turns it by 4; on a leaning bike it takes fixed steps whose direction
    // comes from the lean.
    if (const float lag = DeltaAngle(rot3dhead, bike->rot3d); std::abs(lag) > kHeadSlack) {
        if (std::abs(bike->leanover) > kHeadLean)
            rot3dhead -= Sign(bike->leanover) * kHeadTurnStep;
        else
            rot3dhead += lag * kHeadTurnShare;
    }
    goals.look = {.position = GetNode().Position() + AngleAxis(rot3dhead, kUp) * kRight * kLookDistance,
                  .weight = IKWeightHead * 0.5f,
                  .bodyWeight = 0.25f,
                  .headWeight = 0.5f,
                  .clamp = 0.5f};
}

void Stick::HoldOnToBike(IkGoals& goals) {
    // The foot on a stretched leg fades off its pedal, while the other one stays on.
    IKWeightRightFoot = Faded(IKWeightRightFoot, stretchLeg != kRightLeg);
    IKWeightLeftFoot = Faded(IKWeightLeftFoot, stretchLeg != kLeftLeg);
    const Quat footRotation = GetNode().Rotation() * Euler(kFootAngles);

    // The goals use the positions stored by the previous call; the fresh ones are stored below for
    // the next. Moving the block below up here would change which frame the limbs follow.
    goals[Limb::RightHand] = {prevIKRightHand, 1};
    goals[Limb::LeftHand] = {prevIKLeftHand, 1};
    goals[Limb::RightFoot] = {prevIKRightFoot, IKWeightRightFoot, footRotation, 1};
    goals[Limb::LeftFoot] = {prevIKLeftFoot, IKWeightLeftFoot, footRotation, 1};

    prevIKRightHand = bike->handleRight->Position();
    prevIKLeftHand = bike->handleLeft->Position();
    prevIKRightFoot = AnkleOn(*bike->pedalRight, kRightAnkleBehind);
    prevIKLeftFoot = AnkleOn(*bike->pedalLeft, kLeftAnkleBehind);
}

}  // namespace fw
