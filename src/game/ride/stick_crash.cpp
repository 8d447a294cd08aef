/*
 * Takes the rider through a crash: thrown off the bike as a ragdoll, pulled back down, reset and
 * stood up again. doFaint works out the launch and hands it to doMultiplayerFaint, which switches
 * the ragdoll on and sets faint to kLaunched. StepCrash then moves faint on to kFalling and
 * finally calls EndFaint, which resets the rider. Contacts are counted alongside, and the hat is
 * detached and put back by its own pair of methods.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

// The pelvis alone is thrown, and drags the rest of the body along.
constexpr float kThrowUpSpeed = 30;   // m/s
constexpr float kThrowFactor = 3;     // on the bike's speed
constexpr float kArmForce = 100;      // N
constexpr float kPelvisForce = 1000;  // N
constexpr float kCrashSeconds = 2;

constexpr float kLoseHatChance = 0.75f;
constexpr Vec3 kHatShareOfVelocity{0.1f, 0.2f, 0.1f};
constexpr float kHatSpin = 10;  // rad/s

constexpr float kBoneSoundHeadStart = 1.4f;                      // s
constexpr float kMinFirstYellPause = 2, kMaxFirstYellPause = 3;  // s

}  // namespace

// The begin and end handlers both ask this, so that the count in colliding goes up and down for
// the same contacts. Wheels don't count, nor do cones for the tutor.
bool Stick::CountsAsContact(const Contact& contact) const {
    const std::string& material = contact.other.Material().name;
    return !material.starts_with("Wheel") && !(game && game->isTutor && material.starts_with("Cone"));
}

void Stick::OnContactBegin(const Contact& contact) {
    if (!CountsAsContact(contact)) return;
    ++colliding;
    lastCollision = contact.other.Material().name;
}

void Stick::OnContactEnd(const Contact& contact) {
    if (CountsAsContact(contact)) --colliding;
    // A contact that began before a ResetCollision still ends after it and would take the count
    // below zero, so the reset also brings it back to 0.
    if (colliding <= 0) ResetCollision();
}

void Stick::ResetCollision() {
    colliding = 0;
    lastCollision.clear();
}

// Ignored while a crash is under way, so a second hit neither relaunches the rider nor repeats the
// cry.
void Stick::doFaint(bool onSide) {
    if (faint != 0) return;
    PlayPainClip();
    timeSinceCollisionSound = 0;
    // Cracks need more than 1.5 s since the last one, so starting at 1.4 lets the first come about
    // 0.1 s into the crash.
    timeSinceBoneSound = kBoneSoundHeadStart;

    // Falling sideways keeps the bike's own horizontal velocity; otherwise it is tripled. At 10
    // m/s along x the pelvis gets (30, 60, 0), or (10, 60, 0) on the side, as the upward part is 3
    // * 10 + 30 both times.
    const Vec3 along = bike->lastVelocity * (onSide ? 1 : kThrowFactor);
    doMultiplayerFaint({along.x, kThrowFactor * bike->lastSpeedXZ + kThrowUpSpeed, along.z});
    // Must follow the launch, because the hat takes its speed from the pelvis: (30, 60, 0) gives
    // it (3, 12, 0).
    if (GameRandom().Chance(kLoseHatChance)) LooseCap();
}

// The argument is written to the pelvis as its velocity, in m/s, so the body's mass plays no part.
void Stick::doMultiplayerFaint(Vec3 force) {
    BeginAction();
    faint = kLaunched;
    isRiding = false;
    animatedCharacter->EnableRagdoll();
    animatedCharacter->bodyPelvis->velocity = force;
}

void Stick::StepCrash() {
    RigidBody& pelvis = *animatedCharacter->bodyPelvis;
    if (faint == kLaunched) {
        // While the pelvis rises the arms are pulled up, and the crash cannot time out. The step
        // that finds it no longer rising goes straight on into the falling part.
        if (pelvis.velocity.y > 0) return PullArms(kArmForce);
        faint = kFalling;
    }
    if (faint != kFalling) return;
    if (timer > kCrashSeconds) return EndFaint();
    pelvis.AddForce(-kUp * kPelvisForce);
    // The negative force pulls the arms down along with the pelvis.
    PullArms(-kArmForce);
}

void Stick::PullArms(float force) {
    for (RigidBody* arm : {animatedCharacter->bodyRightArm.Get(), animatedCharacter->bodyLeftArm.Get()})
        if (arm) arm->AddForce(kUp * force);
}

void Stick::EndFaint() {
    timer = 0;
    Reset(true);
}

void Stick::Reset(bool enableTrails) {
    runTo = pos3d;
    life = 0;
    faint = 0;
    playedPain = false;
    timeBeforeAllowYell = GameRandom().Real(kMinFirstYellPause, kMaxFirstYellPause);
    // Forgetting the state makes the next SetAnimationState go through even if it asks for the
    // same animation as before.
    animationState = AnimationState::Unknown;
    if (animatedCharacter) {
        animatedCharacter->EnableAnimation();
        ResetCap();
    }
    ResetCollision();
    timeSinceCollisionSound = timeSinceBoneSound = 0;
    allowTrails = enableTrails;
    trail->Clear();
    trail->GetNode().SetActive(allowTrails);
}

void Stick::LooseCap() {
    // Hangs the hat on the rider's node instead of the head, so that it can fly off under physics.
    cap->SetParent(&GetNode());
    auto& body = cap->Require<RigidBody>();
    body.isKinematic = false;
    body.velocity = animatedCharacter->bodyPelvis->velocity * kHatShareOfVelocity;
    body.angularVelocity = Vec3{GameRandom().Real(), GameRandom().Real(), GameRandom().Real()} * kHatSpin;
    cap->Require<BoxCollider>().SetEnabled(true);
}

// Undoes LooseCap. The local rotation and position are relative to the head, so they are set after
// the change of parent.
void Stick::ResetCap() {
    if (!cap->IsActive() || !animatedCharacter) return;
    cap->Require<BoxCollider>().SetEnabled(false);
    cap->Require<RigidBody>().isKinematic = true;
    cap->SetParent(&Head());
    cap->SetLocalScale(glm::abs(cap->LocalScale()));
    cap->SetLocalRotation(capLocalRotation);
    cap->SetLocalPosition(capLocalPosition);
}

void Stick::doStandUp() {
    if (standup > 0) return;
    BeginAction();
    standup = 1;
    runTo = pos3d;
    // An enabled animator means there is no ragdoll to recover from, so the pose and heading stay
    // as they are.
    if (animator->IsEnabled()) return;

    // Read while the ragdoll still holds the pose, before the animation takes over. On the back
    // the rider will face towards the feet, on the belly towards the head; dropping y keeps the
    // result level.
    const Node& pelvis = animatedCharacter->bodyPelvis->GetNode();
    const bool liesOnBack = pelvis.Forward().y >= 0;
    const Vec3 facing = liesOnBack ? -pelvis.Up() : pelvis.Up();
    const Quat rotation = LookRotation({facing.x, 0, facing.z});

    SetAnimationState(AnimationState::StandUp, liesOnBack ? 1 : 0);
    GetNode().SetPosition(pos3d);
    GetNode().SetRotation(rotation);
    // Rotations adds kHeadingToYaw again. Setting the wanted and the current heading together
    // keeps TurnTowardsHeading from swinging the rider round.
    rot3d = rot3dnow = EulerAngles(rotation).y - kHeadingToYaw;
    animatedCharacter->EnableAnimation();
    ResetCollision();
}

// Passes a hit on a body part up to the rider it belongs to. A part with no Stick above it is
// ignored.
void CollisionForwarder::OnContactBegin(const Contact& contact) {
    if (Stick* rider = GetNode().GetInParents<Stick>()) rider->OnChildCollision(contact);
}

}  // namespace fw
