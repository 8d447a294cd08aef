#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"

namespace fw {

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr size_t kLimbCount = 4;

/// Which nodes of a skeleton inverse kinematics may move, by name.
struct Avatar {
    /// Three nodes, each the child of the one before.
    struct LimbBones {
        std::string upper, lower, end;
        Vec3 bendAxis = kRight;  // local to `upper`: a positive turn of `lower` about it folds the limb
        Quat endOffset;          // from a goal's rotation to that of `end`
    };

    std::array<LimbBones, kLimbCount> limbs;  // by Limb
    std::string spine, head;                  // the head looks along its +z
    float maxStretch = 1;                     // how much longer a limb may get to reach its goal
};

/// In world space. A weight of 0 leaves the clip's pose, 1 meets the goal.
struct LimbGoal {
    Vec3 position;
    float positionWeight = 0;
    Quat rotation;
    float rotationWeight = 0;
};

struct LookGoal {
    Vec3 position;
    float weight = 0;      // scales the next two
    float bodyWeight = 0;  // the share of the turn that the spine makes
    float headWeight = 1;  // the share of the rest that the head makes
    float clamp = 0;       // 0 lets it turn all the way round, 0.5 by 90 degrees, 1 not at all
};

/// What one tick asks of a skeleton.
struct IkGoals {
    std::array<LimbGoal, kLimbCount> limbs;
    LookGoal look;

    LimbGoal& operator[](Limb limb) { return limbs[size_t(limb)]; }
};

/// An avatar bound to one skeleton. Bones that are missing or gone are passed over.
class IkRig {
public:
    IkRig() = default;
    IkRig(const Avatar& avatar, Node& root);

    /// Bends the skeleton from the pose that it has; each limb keeps the side to which it folds.
    void Solve(const IkGoals& goals);
    /// Gives stretched limbs their own length back.
    void Relax();

private:
    struct Chain {
        Handle<Node> upper, lower, end;
        Vec3 bendAxis;
        Quat endOffset;
        float stretch = 1;

        bool IsWhole() const { return upper && lower && end; }
        void SetStretch(float factor);
        void Reach(Vec3 target, float stretchLimit);
    };

    void Look(const LookGoal& goal);

    std::array<Chain, kLimbCount> chains;
    Handle<Node> spine, head;
    float maxStretch = 1;
};

}  // namespace fw
