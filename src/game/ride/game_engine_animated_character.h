#pragma once

#include <array>
#include <memory>

#include "engine/scene/template.h"

namespace fw {

class Animator;
class GameEngineAnimatedCharacter;
class RigidBody;
class SkinnedMeshRenderer;
struct Avatar;

/// Lets a body's owner set up each part as the ragdoll is switched on.
class IGameEngineAnimatedCharacter {
public:
    virtual ~IGameEngineAnimatedCharacter() = default;
    virtual void EnableRagdollForBody(RigidBody& body, GameEngineAnimatedCharacter& character) = 0;
};

/// A humanoid body: a skinned mesh on a skeleton that is either posed by its owner's animator or falls as a ragdoll.
class GameEngineAnimatedCharacter : public Component {
public:
    static constexpr size_t kBodyCount = 11;

    Handle<Node> bonePelvis, boneMiddleSpine, boneHead;
    Handle<Node> boneLeftHips, boneLeftKnee, boneLeftFoot, boneRightHips, boneRightKnee, boneRightFoot;
    Handle<Node> boneLeftArm, boneLeftElbow, boneLeftHand, boneRightArm, boneRightElbow, boneRightHand;
    float totalMass = 75;  // kg

    /// Each has one collider on its node. Any may be missing.
    Handle<RigidBody> bodyPelvis, bodyMiddleSpine, bodyHead;
    Handle<RigidBody> bodyLeftHips, bodyLeftKnee, bodyRightHips, bodyRightKnee;
    Handle<RigidBody> bodyLeftArm, bodyLeftElbow, bodyRightArm, bodyRightElbow;

    /// Points to measure from and to attach things to.
    Handle<Node> transformLeftHand, transformRightHand, transformLeftFoot, transformRightFoot;

    std::shared_ptr<const Avatar> avatar;
    Handle<SkinnedMeshRenderer> meshRenderer;

    std::array<Handle<RigidBody>, kBodyCount> ragdollBodyParts;
    Handle<Animator> parentAnimator;
    IGameEngineAnimatedCharacter* characterDelegate = nullptr;  // an ancestor, which outlives the body
    bool isRagdoll = false;
    bool isAnimated = true;  // stays true in ragdoll mode: test isRagdoll

    /// Makes a copy of `source` the first child of `parent`, in animated mode, and has `animator` drive it.
    /// The callback and the animator may be null.
    static GameEngineAnimatedCharacter& InstantiateCharacter(const Template<GameEngineAnimatedCharacter>& source,
                                                             Node& parent,
                                                             IGameEngineAnimatedCharacter* animatedCharacterInterface,
                                                             Vec3 position, Quat rotation, Animator* animator);

    virtual void EnableAnimation();
    /// The bodies fall from the pose that the animator last gave them.
    virtual void EnableRagdoll();

protected:
    void OnCreate() override;

private:
    /// Clips only turn the bones, so whatever the joints of a ragdoll gave way has to be taken back.
    std::array<Vec3, kBodyCount> restPositions;
};

}  // namespace fw
