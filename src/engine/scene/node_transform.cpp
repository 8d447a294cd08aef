#include "engine/scene/node.h"

namespace fw {
namespace {

/// The product of two matrices whose last rows are 0, 0, 0, 1, as a full product would give it, without the work on
/// that row: a node's pose is only ever such a matrix.
Mat4 AffineProduct(const Mat4& a, const Mat4& b) {
    Mat4 product;
    for (int column = 0; column < 3; ++column)
        product[column] = a[0] * b[column][0] + a[1] * b[column][1] + a[2] * b[column][2];
    product[3] = a[0] * b[3][0] + a[1] * b[3][1] + a[2] * b[3][2] + a[3];
    return product;
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
    if (localPosition == position) return;
    localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (localRotation == rotation) return;
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (localScale == scale) return;
    localScale = scale;
    MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? Inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 basis(WorldMatrix());
    const Vec3 offset = worldPoint - Position();
    if (glm::determinant(basis) != 0) return glm::inverse(basis) * offset;

    // An axis scaled to nothing has no inverse; the others still do.
    Vec3 local = Inverse(Rotation()) * offset;
    for (int axis = 0; axis < 3; ++axis) local[axis] = world.scale[axis] != 0 ? local[axis] / world.scale[axis] : 0;
    return local;
}

void Node::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float angle) {
    const Quat turn = AngleAxis(angle, worldAxis);
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    SetRotation(turn * Rotation());
}

void Node::LookAt(Vec3 target, Vec3 up) {
    if (!NearlyEqual(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

void Node::RefreshWorld() const {
    world.matrix = Compose(localPosition, localRotation, localScale);
    world.rotation = localRotation;
    world.scale = localScale;
    if (parent && !parent->isSceneRoot) {
        const WorldPose& above = parent->World();
        world.matrix = AffineProduct(above.matrix, world.matrix);
        world.rotation = above.rotation * localRotation;
        world.scale *= above.scale;
    }
    ++world.version;
    worldIsStale = false;
}

// Below a stale node everything is stale, so the walk can stop there.
void Node::MarkMoved() {
    if (std::exchange(worldIsStale, true)) return;
    if (reportsMoves)
        for (const auto& component : components) component->OnMoved();
    for (const auto& child : children) child->MarkMoved();
}

}  // namespace fw
