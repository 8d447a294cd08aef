/*
 * Builds the rider's body and runs its regular updates. Physics steps advance the action timers
 * and then the animation, while the late update places and turns the rider; both are skipped in
 * playback and before a body exists. A build removes the old body, creates the new one, prepares
 * its ragdoll and moves its hat to the cap node. That order matters, because the later stages use
 * the new head and body parts.
 */
#include "game/ride/stick.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/items/game_profile.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/ride/bike.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/ghost_fire.h"
#include "game/ride/player_biker.h"

namespace fw {
namespace {

constexpr float kTrailSpeed = 2;  // m/s; the trail goes out below it
constexpr std::string_view kHatNames[] = {"Cap", "cap", "Hat", "hat", "PoliceHat"};

void MoveToLayer(Node& node, int layer) {
    node.layer = layer;
    for (int i = 0; i < node.ChildCount(); ++i) MoveToLayer(node.Child(i), layer);
}

// The names are tried in order, and the first child found is taken.
Node* FindHat(const Node& head) {
    for (const std::string_view name : kHatNames)
        if (Node* hat = head.FindChild(name)) return hat;
    return nullptr;
}

}  // namespace

void Stick::OnCreate() {
    animator = GetNode().Get<Animator>();
    if (animator) animator->onInverseKinematics = Bind(&Stick::SetIkGoals);
    animationState = AnimationState::Unknown;
    sensor = GetNode().Get<RigidBody>();
    // Without a Global, game stays null, and then OnStart builds no body.
    if (const Global* global = Global::global()) game = global->game;
}

void Stick::OnStart() {
    bikerIndex = -1;
    if (game) CreateAnimatedCharacter(-1);
}

void Stick::OnPhysicsStep() {
    if (*Game::playbackModeActive || !animatedCharacter) return;
    timer += Game::deltaTime();
    life += Game::deltaTime();
    timerTrick += Game::deltaTime();
    isStanding = ShouldStandOnPedals();
    // Applied again on every step, so a change to the active field takes effect here without a
    // call of its own.
    SetBodyColliderActive(active);
    Anim();
    LookAt();
    CheckYell();
}

void Stick::OnUpdate() {
    const bool isMoving = bike && (bike->currentSpeed > kTrailSpeed || bike->lastSpeedXZ > kTrailSpeed);
    ShowTrail(allowTrails && isRiding && faint == 0 && isMoving && !*Game::playbackModeActive);
    // These three run on during playback, unlike the timers of the physics step.
    timeSinceCollisionSound += Time::Delta();
    timeSinceBoneSound += Time::Delta();
    timerLastPump += Time::Delta();
}

void Stick::OnLateUpdate() {
    if (*Game::playbackModeActive || !game || !animatedCharacter) return;
    Position();
    Rotations();
}

int Stick::ResolveIndex(int index) const {
    const GameProfile& profile = *GameProfile::Instance();
    if (index == -1) index = profile.selectedCharacter.at(size_t(playerBiker->playerNo));
    // With 8 characters, an index of 12 becomes 7.
    return Clamp(index, 0, int(profile.characterDefinitions.size()) - 1);
}

const CharacterDefinition& Stick::GetCharacterDefinition(int index) const {
    const GameProfile& profile = *GameProfile::Instance();
    // In tutor mode the index is ignored, and the choice depends only on whether the player is
    // local.
    if (game && game->isTutor)
        return playerBiker->IsLocal() ? *profile.tutorialCharacter : *profile.tutorialCharacterTutor;
    return *profile.characterDefinitions.at(size_t(ResolveIndex(index)));
}

void Stick::CreateAnimatedCharacter(int index) {
    index = ResolveIndex(index);
    // Only the resolved index is compared, so asking for the current character keeps its body, hat
    // and ragdoll.
    if (index == bikerIndex) return;
    bikerIndex = index;
    RemoveBody();

    const CharacterDefinition& definition = GetCharacterDefinition(index);
    Node& node = GetNode();
    animatedCharacter = GameEngineAnimatedCharacter::InstantiateCharacter(
        definition.templateAnimatedCharacter, node, nullptr, node.Position(), node.Rotation(), animator);
    animatedCharacter->GetNode().SetLocalScale(Vec3{1});
    MoveToLayer(node, node.layer);
    PrepareRagdoll();
    TakeOverHat();

    isGirl = definition.isGirl;
    isGhost = definition.isGhost;
    if (ghostFire) {
        // The old head went with the old body, so the flame must be pointed at the new one after
        // each build.
        ghostFire->ghostHead = Head();
        ghostFire->GetNode().SetActive(isGhost);
    }
    animatedCharacter->EnableAnimation();
    ResetCap();
}

void Stick::RemoveBody() {
    // The cap outlives the bodies. If it hung under the old one, it would be destroyed along with
    // it, so it returns to the rider's node first.
    cap->SetParent(&GetNode());
    for (Node* hat : cap->Children()) hat->Destroy();
    if (animatedCharacter) animatedCharacter->GetNode().Destroy();
}

void Stick::PrepareRagdoll() {
    for (RigidBody* body : animatedCharacter->ragdollBodyParts) {
        if (!body) continue;
        // Keeps fast limbs from passing through thin colliders between two steps.
        body->continuousCollision = true;
        if (body->GetNode().Get<Collider>()) body->GetNode().Add<CollisionForwarder>();
    }
}

void Stick::TakeOverHat() {
    Node* hat = FindHat(Head());
    cap->SetActive(hat != nullptr);
    if (!hat) return;
    // The pose is read before the hat is moved, since the hat is then zeroed within the cap. From
    // here on these fields alone hold its place on the head.
    capLocalRotation = hat->LocalRotation();
    capLocalPosition = hat->LocalPosition();
    hat->SetParent(cap, Keep::LocalPose);
    hat->SetLocalPosition({});
    hat->SetLocalRotation({});
}

Node& Stick::Head() const {
    // Needs a built body, as the handle is not tested.
    return animatedCharacter->bodyHead->GetNode();
}

void Stick::SwitchToAnimatedCharacter(std::string_view itemID, bool silent) {
    SwitchToAnimatedCharacter(GameProfile::Instance()->GetCharacterIndex(std::string(itemID)), silent);
}

void Stick::SwitchToAnimatedCharacter(int index, bool silent) {
    CreateAnimatedCharacter(index);
    // Runs even if no new body was built, so a switch always ends riding and clears the action
    // counters.
    doStand();
    if (silent) return;
    switchPlayerParticles->Play();
    if (game) GetAudio().PlayAt(game->audioClipScoreAdded, {});
}

void Stick::SetBodyColliderActive(bool value) {
    if (bodyCollider->IsActive() != value) bodyCollider->SetActive(value);
    // A kinematic body is not moved by forces, so the sensor stays with the rider while it is off.
    if (sensor) sensor->isKinematic = !value;
    if (!value) ResetCollision();
}

void Stick::ShowTrail(bool show) {
    if (!show && trail->GetNode().IsActiveInScene()) trail->GetNode().SetActive(false);
}

void Stick::OnPlayback(bool playbackMode) {
    if (!animator) return;
    // Calls must alternate, beginning with true. A second true in a row would record the animator
    // as disabled, and leaving playback would then not enable it.
    if (playbackMode) playbackAnimatorWasEnabled = animator->IsEnabled();
    animator->SetEnabled(!playbackMode && playbackAnimatorWasEnabled);
}

}  // namespace fw
