#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace fw {
class GameEngineAnimatedCharacter;
class Node;
}  // namespace fw

/// The one skeleton of all riders. At rest it stands on the origin and faces +z, with its right side towards +x; no
/// bone is turned and the limbs hang straight down.
namespace fw::content::rider {

/// Every bone comes after its parent, and the bones of a limb follow each other.
enum Bone {
    kPelvis,
    kSpine,
    kHead,
    kLeftHips,
    kLeftKnee,
    kLeftFoot,
    kRightHips,
    kRightKnee,
    kRightFoot,
    kLeftArm,
    kLeftElbow,
    kLeftHand,
    kRightArm,
    kRightElbow,
    kRightHand,
    kBoneCount,
};

inline constexpr float kLegBoneLength = 0.49f;  // m, thigh and shin alike
inline constexpr float kArmBoneLength = 0.37f;  // m, upper arm and forearm alike
inline constexpr float kAnkleHeight = 0.1f;     // m
inline constexpr float kPelvisHeight = kAnkleHeight + 2 * kLegBoneLength;
inline constexpr float kHeadRadius = 0.29f;      // m
inline constexpr Vec3 kHeadCenter{0, 0.27f, 0};  // from the head's bone

struct BoneDefinition {
    const char* name;
    Bone parent;  // the pelvis names itself
    Vec3 offset;  // m from the parent
};

inline constexpr std::array<BoneDefinition, kBoneCount> kBones{{
    {"Pelvis", kPelvis, {0, kPelvisHeight, 0}},
    {"Spine", kPelvis, {0, 0.16f, 0}},
    {"Head", kSpine, {0, 0.52f, 0}},
    {"LeftHips", kPelvis, {-0.09f, 0, 0}},
    {"LeftKnee", kLeftHips, {0, -kLegBoneLength, 0}},
    {"LeftFoot", kLeftKnee, {0, -kLegBoneLength, 0}},
    {"RightHips", kPelvis, {0.09f, 0, 0}},
    {"RightKnee", kRightHips, {0, -kLegBoneLength, 0}},
    {"RightFoot", kRightKnee, {0, -kLegBoneLength, 0}},
    {"LeftArm", kSpine, {-0.16f, 0.41f, 0}},
    {"LeftElbow", kLeftArm, {0, -kArmBoneLength, 0}},
    {"LeftHand", kLeftElbow, {0, -kArmBoneLength, 0}},
    {"RightArm", kSpine, {0.16f, 0.41f, 0}},
    {"RightElbow", kRightArm, {0, -kArmBoneLength, 0}},
    {"RightHand", kRightElbow, {0, -kArmBoneLength, 0}},
}};

/// Where the bone is at rest, from the origin.
Vec3 RestPosition(Bone bone);

/// Adds the bones, the ragdoll and the attachment points below the character's node and fills in its references.
/// Answers the bones' nodes, by Bone.
std::vector<Node*> BuildSkeleton(GameEngineAnimatedCharacter& character);

}  // namespace fw::content::rider
