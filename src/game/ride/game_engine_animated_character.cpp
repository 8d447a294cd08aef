/*
 * Switches a body between two drivers, the owner's animator and the physics of its parts, so that
 * only one poses the bones at a time. Both switches walk ragdollBodyParts and skip missing parts.
 * A new character starts out animated, and InstantiateCharacter then ties it to its animator and
 * delegate.
 */
#include "game/ride/game_engine_animated_character.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace fw {
namespace {

void SetSimulated(RigidBody& body, bool simulated) {
    body.isKinematic = !simulated;
    if (auto* collider = body.GetNode().Get<Collider>()) collider->SetEnabled(simulated);
}

}  // namespace

void GameEngineAnimatedCharacter::OnCreate() {
    ragdollBodyParts = {bodyPelvis,    bodyLeftHips, bodyLeftKnee,   bodyRightHips,   bodyRightKnee, bodyLeftArm,
                        bodyLeftElbow, bodyRightArm, bodyRightElbow, bodyMiddleSpine, bodyHead};
    // Recorded before any ragdoll can move the parts. Both arrays share one index, so their order
    // must match.
    for (size_t i = 0; i < kBodyCount; ++i)
        if (ragdollBodyParts[i]) restPositions[i] = ragdollBodyParts[i]->GetNode().LocalPosition();
    EnableAnimation();
}

GameEngineAnimatedCharacter& GameEngineAnimatedCharacter::InstantiateCharacter(
    const Template<GameEngineAnimatedCharacter>& source, Node& parent,
    IGameEngineAnimatedCharacter* animatedCharacterInterface, Vec3 position, Quat rotation, Animator* animator) {
    if (animator) animator->SetEnabled(false);

    GameEngineAnimatedCharacter& character = source.Instantiate(position, rotation);
    character.GetNode().SetParent(&parent);
    character.GetNode().SetSiblingIndex(0);
    character.parentAnimator = animator;
    character.characterDelegate = animatedCharacterInterface;

    if (animator) {
        animator->SetAvatar(character.avatar);
        animator->SetEnabled(true);
        // Comes after the parenting and the new avatar, since the animator has to bind to these
        // bones.
        animator->Rebind();
    }
    return character;
}

void GameEngineAnimatedCharacter::EnableAnimation() {
    if (parentAnimator) parentAnimator->SetEnabled(true);
    for (size_t i = 0; i < kBodyCount; ++i) {
        RigidBody* body = ragdollBodyParts[i];
        if (!body) continue;
        // Otherwise the next ragdoll could start with the speed of the last fall.
        body->velocity = body->angularVelocity = {};
        SetSimulated(*body, false);
        // isRagdoll still holds the old mode here, which is why it is cleared only after the loop.
        if (isRagdoll) body->GetNode().SetLocalPosition(restPositions[i]);
    }
    isRagdoll = false;
    isAnimated = true;
}

void GameEngineAnimatedCharacter::EnableRagdoll() {
    isRagdoll = true;
    if (parentAnimator) parentAnimator->SetEnabled(false);
    for (RigidBody* body : ragdollBodyParts) {
        if (!body) continue;
        SetSimulated(*body, true);
        // Called once the part is simulated, so the delegate's settings are not undone by the
        // switch.
        if (characterDelegate) characterDelegate->EnableRagdollForBody(*body, *this);
    }
}

}  // namespace fw
