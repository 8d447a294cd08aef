/*
 * Bends a skeleton from the pose it already has towards goals in world space. Solve restores the
 * limbs' lengths, turns spine and head, and only then places the limbs, as turning the spine also
 * moves the limbs that hang from it. Each chain remembers its stretch, the one record of how far
 * its bones have been lengthened.
 */
#include "engine/animation/inverse_kinematics.h"

namespace fw {
namespace {

/// Of a limb's length. A limb that locks straight snaps visibly as the goal moves.
constexpr float kLongestReach = 0.995f;

/// The turn from `from` to `to` about `axis`, in degrees.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Both arguments grow with the lengths of `from` and `to`, so those need not be unit vectors,
    // but the axis must be.
    return std::atan2(Dot(Cross(from, to), axis), Dot(from, to)) * kRadToDeg;
}

// The turn is in world space, so it goes on the left of the bone's rotation.
void TurnBy(Node& bone, Quat worldTurn, float share) {
    if (share > 0) bone.SetRotation(Lerp(Quat(), worldTurn, share) * bone.Rotation());
}

}  // namespace

IkRig::IkRig(const Avatar& avatar, Node& root) : maxStretch(avatar.maxStretch) {
    auto find = [&](const std::string& name) {
        return name.empty() ? nullptr : root.FindDescendant(name, Inactive::Include);
    };
    for (size_t limb = 0; limb < kLimbCount; ++limb) {
        const Avatar::LimbBones& bones = avatar.limbs[limb];
        chains[limb] = {find(bones.upper), find(bones.lower), find(bones.end), bones.bendAxis, bones.endOffset};
    }
    spine = find(avatar.spine);
    head = find(avatar.head);
}

void IkRig::Solve(const IkGoals& goals) {
    Relax();
    if (goals.look.weight > 0 && spine && head) Look(goals.look);

    for (size_t limb = 0; limb < kLimbCount; ++limb) {
        const LimbGoal& goal = goals.limbs[limb];
        Chain& chain = chains[limb];
        if (!chain.IsWhole()) continue;
        Node& end = *chain.end;
        if (goal.positionWeight >= 1)
            chain.Reach(goal.position, maxStretch);
        else if (goal.positionWeight > 0)
            chain.Reach(Lerp(end.Position(), goal.position, goal.positionWeight), maxStretch);
        // The wanted rotation is made local to the lower bone, so this has to follow Reach, which
        // turns that bone.
        if (goal.rotationWeight > 0) {
            const Quat wanted = Inverse(chain.lower->Rotation()) * goal.rotation * chain.endOffset;
            end.SetLocalRotation(Lerp(end.LocalRotation(), wanted, goal.rotationWeight));
        }
    }
}

void IkRig::Relax() {
    for (Chain& chain : chains)
        if (chain.stretch != 1 && chain.IsWhole()) chain.SetStretch(1);
}

void IkRig::Look(const LookGoal& goal) {
    const Vec3 facing = head->Forward();
    const Vec3 toTarget = Normalized(goal.position - head->Position());
    // A target at the head itself gives no direction to face.
    if (toTarget == Vec3()) return;

    const float limit = 180 * (1 - Clamp01(goal.clamp));
    const Quat turn = RotateTowards(Quat(), FromToRotation(facing, toTarget), limit);
    // For a head that hangs below the spine the shares add up: with weights of 1, 0.3 for the body
    // and 1 for the head, the spine makes 0.3 of the turn and the head the other 0.7.
    const float bodyShare = Clamp01(goal.weight * goal.bodyWeight);
    TurnBy(*spine, turn, bodyShare);
    TurnBy(*head, turn, (1 - bodyShare) * Clamp01(goal.weight * goal.headWeight));
}

void IkRig::Chain::SetStretch(float factor) {
    // The positions already contain the old factor, so it is divided out: going from 1.1 back to 1
    // scales by 1 / 1.1.
    lower->SetLocalPosition(lower->LocalPosition() * (factor / stretch));
    end->SetLocalPosition(end->LocalPosition() * (factor / stretch));
    stretch = factor;
}

// Works in the space of the upper bone, where the limb's own lengths hold whatever scales it.
void IkRig::Chain::Reach(Vec3 target, float stretchLimit) {
    const Vec3 localTarget = upper->ToLocal(target);
    const float distance = Length(localTarget);
    const float reach = (Length(lower->LocalPosition()) + Length(end->LocalPosition())) * kLongestReach;
    if (distance == 0 || reach == 0) return;
    // Two bones of length 1 reach 1.99. A target at 2.189 with a limit of 1.2 stretches them by
    // 1.1. The bones must be read after this, since it moves them.
    if (distance > reach && stretchLimit > 1) SetStretch(std::min(distance / reach, stretchLimit));

    const Vec3 upperBone = lower->LocalPosition();
    const Vec3 lowerBone = lower->LocalRotation() * end->LocalPosition();
    const float a = Length(upperBone), b = Length(lowerBone), c = std::min(distance, reach * stretch);
    if (a == 0 || b == 0) return;
    // The law of cosines, with 0 for a straight limb: lengths of 1 and 1 and a distance of 1 give
    // acos(-0.5), a fold of 120 degrees. The clamp catches targets too near for the limb to fold
    // to.
    const float fold = std::acos(Clamp((c * c - a * a - b * b) / (2 * a * b), -1.0f, 1.0f)) * kRadToDeg;
    // Only the difference from the present fold is turned. The last step then swings the folded
    // limb so that its end points at the target.
    const Quat bend = AngleAxis(fold - SignedAngle(upperBone, lowerBone, bendAxis), bendAxis);

    lower->SetLocalRotation(bend * lower->LocalRotation());
    upper->SetLocalRotation(upper->LocalRotation() * FromToRotation(upperBone + bend * lowerBone, localTarget));
}

}  // namespace fw
