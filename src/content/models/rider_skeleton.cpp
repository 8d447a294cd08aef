#include "content/models/rider_skeleton.h"

#include "engine/animation/inverse_kinematics.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/race/game.h"
#include "game/ride/game_engine_animated_character.h"

namespace fw::content::rider {
namespace {

using Character = GameEngineAnimatedCharacter;

/// One body of the ragdoll: a capsule along its bone, and how far it turns against its parent.
struct RagdollPart {
    Bone bone;
    Handle<RigidBody> Character::*field;
    float mass;    // kg
    float radius;  // m
    float reach;   // m up the bone's y, or down when negative
    Vec3 minAngles, maxAngles;
};

const RagdollPart kRagdoll[] = {
    {kPelvis, &Character::bodyPelvis, 12, 0.16f, 0.05f, {}, {}},
    {kSpine, &Character::bodyMiddleSpine, 21, 0.15f, 0.38f, {-25, -30, -25}, {50, 30, 25}},
    {kHead, &Character::bodyHead, 6, kHeadRadius, 0, {-50, -45, -30}, {40, 45, 30}},
    {kLeftHips, &Character::bodyLeftHips, 7, 0.1f, -kLegBoneLength, {-125, -35, -55}, {30, 35, 20}},
    {kLeftKnee, &Character::bodyLeftKnee, 4, 0.1f, -kLegBoneLength, {0, 0, 0}, {140, 0, 0}},
    {kRightHips, &Character::bodyRightHips, 7, 0.1f, -kLegBoneLength, {-125, -35, -20}, {30, 35, 55}},
    {kRightKnee, &Character::bodyRightKnee, 4, 0.1f, -kLegBoneLength, {0, 0, 0}, {140, 0, 0}},
    {kLeftArm, &Character::bodyLeftArm, 4, 0.09f, -kArmBoneLength, {-150, -60, -130}, {60, 60, 40}},
    {kLeftElbow, &Character::bodyLeftElbow, 3, 0.09f, -kArmBoneLength, {-140, 0, 0}, {0, 0, 0}},
    {kRightArm, &Character::bodyRightArm, 4, 0.09f, -kArmBoneLength, {-150, -60, -40}, {60, 60, 130}},
    {kRightElbow, &Character::bodyRightElbow, 3, 0.09f, -kArmBoneLength, {-140, 0, 0}, {0, 0, 0}},
};

const std::array<Handle<Node> Character::*, kBoneCount> kBoneFields{
    &Character::bonePelvis,    &Character::boneMiddleSpine, &Character::boneHead,      &Character::boneLeftHips,
    &Character::boneLeftKnee,  &Character::boneLeftFoot,    &Character::boneRightHips, &Character::boneRightKnee,
    &Character::boneRightFoot, &Character::boneLeftArm,     &Character::boneLeftElbow, &Character::boneLeftHand,
    &Character::boneRightArm,  &Character::boneRightElbow,  &Character::boneRightHand};

/// Far more than a thin limb really has, as if its mass lay this far out: it keeps the joints calm. In m.
constexpr float kGyrationRadius = 0.25f;
constexpr float kRagdollDrag = 0.1f;
constexpr float kRagdollAngularDrag = 2.5f;

/// The pedalling goal tips the foot by 50 degrees, which suits an ankle; the shoe takes this much of it back.
constexpr float kShoePitch = -32;
constexpr float kMaxLimbStretch = 1.3f;

/// Between along the arm and across it, so that the trophy looks held both at the chest and overhead.
constexpr Vec3 kGripAngles{140, 0, 0};

void AddRagdollPart(const RagdollPart& part, Character& character, const std::vector<Node*>& bones) {
    Node& node = *bones[part.bone];
    auto& body = node.Add<RigidBody>();
    body.mass = part.mass;
    body.inertia = Vec3{part.mass * kGyrationRadius * kGyrationRadius};
    body.drag = kRagdollDrag;
    body.angularDrag = kRagdollAngularDrag;
    body.isKinematic = true;
    character.*part.field = body;

    if (part.bone == kHead)
        node.Add<SphereCollider>(part.radius, kHeadCenter);
    else
        node.Add<CapsuleCollider>(part.radius, std::abs(part.reach) + 2 * part.radius, Axis::Y,
                                  Vec3{0, part.reach / 2, 0});

    if (part.bone == kPelvis) return;
    auto& joint = node.Add<Joint>();
    joint.connectedBody = bones[kBones[part.bone].parent]->Require<RigidBody>();
    joint.minAngles = part.minAngles;
    joint.maxAngles = part.maxAngles;
}

/// A point under which the trophy's own offset puts it into the fist.
Node& AddGripPoint(Node& hand) {
    const Quat rotation = Euler(kGripAngles) * Inverse(Euler(Game::kTrophyAngles));
    return hand.AddChild("Grip", -(rotation * Game::kTrophyOffset), rotation);
}

Avatar MakeAvatar() {
    auto limb = [](Bone upper, Vec3 bendAxis, Quat endOffset = {}) {
        return Avatar::LimbBones{kBones[upper].name, kBones[upper + 1].name, kBones[upper + 2].name, bendAxis,
                                 endOffset};
    };
    const Quat shoe = Euler(kShoePitch, 0, 0);
    return {.limbs = {limb(kLeftHips, kRight, shoe), limb(kRightHips, kRight, shoe), limb(kLeftArm, -kRight),
                      limb(kRightArm, -kRight)},
            .spine = kBones[kSpine].name,
            .head = kBones[kHead].name,
            .maxStretch = kMaxLimbStretch};
}

}  // namespace

Vec3 RestPosition(Bone bone) {
    return kBones[bone].offset + (bone == kPelvis ? Vec3() : RestPosition(kBones[bone].parent));
}

std::vector<Node*> BuildSkeleton(GameEngineAnimatedCharacter& character) {
    std::vector<Node*> bones;
    for (const BoneDefinition& bone : kBones) {
        Node& parent = bones.empty() ? character.GetNode() : *bones[bone.parent];
        Node& node = parent.AddChild(bone.name, bone.offset);
        character.*kBoneFields[bones.size()] = node;
        bones.push_back(&node);
    }
    for (const RagdollPart& part : kRagdoll) AddRagdollPart(part, character, bones);

    character.transformLeftFoot = bones[kLeftFoot];
    character.transformRightFoot = bones[kRightFoot];
    character.transformLeftHand = bones[kLeftHand];
    character.transformRightHand = AddGripPoint(*bones[kRightHand]);
    character.avatar = std::make_shared<const Avatar>(MakeAvatar());
    return bones;
}

}  // namespace fw::content::rider
