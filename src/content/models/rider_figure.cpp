/*
 * Builds a skinned body in the skeleton's rest pose, and a hat as a mesh of its own. The body's
 * builder keeps exactly one open transform between calls: the constructor pushes an empty one, and
 * On replaces it with the next place's. Rigid shapes belong wholly to the bone set for them, while
 * the torso and the limb tubes are weighed by height, which works because the limbs hang straight
 * down in that pose.
 */
#include "content/models/rider_figure.h"

namespace fw::content::rider {
namespace {

constexpr float kLimbRadius = 0.064f;  // m
constexpr float kBendLength = 0.07f;   // m to either side of a knee or an elbow
constexpr int kLimbSides = 8;
constexpr int kTorsoSides = 10;
constexpr int kHeadSides = 18;
constexpr float kChestHeight = 0.36f;  // m up the spine's bone

Quat FaceDirection(float right, float up) {
    return Euler(-up, right, 0);
}

// `share` is the second bone's part of the weight; the first has the rest.
BoneWeight Between(int first, int second, float share) {
    return {uint8_t(first), uint8_t(second), Clamp01(share)};
}

}  // namespace

Figure::Figure(Color color, float detail) : color(color) {
    body.Detail(detail).Push({});
    // Shapes are given from the middle of the head, so this shift makes the hat's own origin the
    // mesh's zero.
    hat.Detail(detail).Push(-kHatOrigin);
}

// Smooth ends a Flat that the previous place may have left on.
MeshBuilder& Figure::On(Bone bone, Vec3 origin) {
    return body.Pop().Push(origin).Bone(bone).Smooth();
}

MeshBuilder& Figure::Head() {
    return On(kHead, RestPosition(kHead) + kHeadCenter);
}

MeshBuilder& Figure::Hat() {
    return hat.Smooth();
}

MeshBuilder& Figure::Chest() {
    return On(kSpine, RestPosition(kSpine) + kUp * kChestHeight);
}

MeshBuilder& Figure::Hips() {
    return On(kPelvis, RestPosition(kPelvis));
}

void Figure::OnFace(float right, float up, const std::function<void(MeshBuilder&)>& shapes) {
    const Quat direction = FaceDirection(right, up);
    shapes(Head().Push(direction * kForward * kHeadRadius, direction));
    body.Pop();
}

void Figure::FaceLine(Color ink, float radius, const std::vector<Vec2>& points) {
    std::vector<Vec3> path;
    path.reserve(points.size());
    for (const Vec2& point : points) path.push_back(FaceDirection(point.x, point.y) * kForward * kHeadRadius);
    Head().Paint(ink).Tube(path, radius, 4);
}

void Figure::Wear(const Outfit& outfit) {
    Head().Paint(color).Sphere({}, kHeadRadius, kHeadSides);
    AddTorso(outfit);
    for (const Bone arm : {kLeftArm, kRightArm}) AddArm(arm, outfit);
    for (const Bone leg : {kLeftHips, kRightHips}) AddLeg(leg, outfit);
}

void Figure::AddTorso(const Outfit& outfit) {
    Hips().Paint(outfit.shorts).Ellipsoid({0, 0.02f, 0}, {0.17f, 0.14f, 0.135f}, kTorsoSides);

    const size_t mark = body.Mark();
    const std::vector<Vec2> profile{{0.12f, 0.05f}, {0.115f, 0.16f}, {0.13f, 0.3f},   {0.155f, 0.46f},
                                    {0.15f, 0.57f}, {0.1f, 0.64f},   {0.055f, 0.67f}, {0.05f, 0.76f}};
    body.Paint(color).Push({}, {}, {1.1f, 1, 0.88f}).Lathe({}, profile, kTorsoSides).Pop();
    // The mark leaves out the shorts above, which stay on the pelvis. Profile heights count from
    // the pelvis: up to 0.05 m a vertex follows it alone, at 0.175 m both bones equally, from 0.3
    // m the spine alone.
    body.Weigh(mark, [&](Vec3 position) {
        return Between(kPelvis, kSpine, InverseLerp(profile[0].y, profile[2].y, position.y - kPelvisHeight));
    });
}

// One tube that bends at the middle joint, where a ball keeps it from pinching. Its end follows the last bone, so the
// limb stays whole when it is stretched.
void Figure::AddLimb(Bone upper, float boneLength) {
    const Vec3 top = RestPosition(upper);
    std::vector<Vec3> path;
    for (const float depth : {0.0f, boneLength - kBendLength, boneLength, boneLength + kBendLength, 2 * boneLength})
        path.push_back(-kUp * depth);

    const size_t mark = On(upper, top).Paint(color).Mark();
    body.Tube(path, kLimbRadius, kLimbSides, Cap::None).Weigh(mark, [&](Vec3 position) {
        // The tube's rings lie at -boneLength, -0.07, 0, 0.07 and boneLength from the joint. The
        // middle three get shares of 0, 0.5 and 1, and only the last ring passes the test for the
        // end bone. This relies on a limb's three bones being numbered in a row.
        const float belowJoint = top.y - position.y - boneLength;
        if (belowJoint > boneLength / 2) return Between(upper + 2, upper + 2, 0);
        return Between(upper, upper + 1, InverseLerp(-kBendLength, kBendLength, belowJoint));
    });
    body.Bone(upper + 1).Sphere(-kUp * boneLength, kLimbRadius, kLimbSides);
}

void Figure::AddArm(Bone upper, const Outfit& outfit) {
    AddLimb(upper, kArmBoneLength);
    // AddLimb changes the bone but not the place, so {} is still the shoulder.
    body.Bone(upper).Sphere({}, kLimbRadius * 1.05f, kLimbSides);
    const Bone hand = Bone(upper + 2);
    On(hand, RestPosition(hand)).Paint(outfit.gloves).Sphere({}, 0.098f, 8);
}

void Figure::AddLeg(Bone upper, const Outfit& outfit) {
    AddLimb(upper, kLegBoneLength);
    body.Bone(upper)
        .Paint(outfit.shorts)
        .Lathe({}, {{0, -0.27f}, {0.088f, -0.28f}, {0.092f, -0.04f}, {0.05f, 0.07f}}, 8);
    const Bone foot = Bone(upper + 2);
    On(foot, RestPosition(foot))
        .Paint(outfit.shoes)
        .Taper({0, -0.01f, -0.01f}, {0, -0.018f, 0.16f}, 0.092f, 0.084f, 8, Cap::Round);
}

}  // namespace fw::content::rider
