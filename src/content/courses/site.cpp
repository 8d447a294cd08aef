/*
 * Puts things into a course: it turns spots on the map into world positions, and adds nodes,
 * trigger zones, props and paint there. What never moves goes into one StaticBatch on the scenery
 * node, while colliders and furnishings get nodes of their own. PositionOf decides the height for
 * nodes and zones, and Drape lays paint directly on the ground. A Site keeps references to its
 * plan, ground and scenery, which must outlive it.
 */
#include "content/courses/site.h"

#include "engine/physics/collider.h"

namespace fw::content {

Spot Spot::Moved(float ahead, float left) const {
    // In the spot's own frame +x is ahead and +z is left. `along` grows by `ahead` alone, which
    // matches the new position only while the line runs straight in the direction of the yaw.
    const Vec2 offset = OnMap(Euler(0, yaw, 0) * Vec3{ahead, 0, left});
    return {position + offset, yaw, line, along + ahead};
}

Site::Site(const CoursePlan& plan, const Ground& ground, Node& scenery)
    : plan(plan), ground(ground), trim(plan.place.trim), scenery(scenery), batch(scenery.Add<StaticBatch>()) {}

Vec3 Site::PositionOf(const Spot& spot) const {
    const float earth = ground.Height(spot.position);
    // The higher of the two wins, so something on a track is never buried where the earth stands
    // above the riding height.
    return AtHeight(spot.position, spot.line ? std::max(earth, spot.line->At(spot.along).RidingHeight()) : earth);
}

Node& Site::AddNode(std::string name, const Spot& spot) {
    return scenery.AddChild(std::move(name), PositionOf(spot), Euler(0, spot.yaw, 0));
}

Node& Site::AddZone(std::string_view material, const Spot& spot, Vec3 size) {
    constexpr float kSunkMetres = 1;
    Node& node = AddNode(std::string(material), spot);
    // The box reaches 1 m below the spot, so that uneven ground leaves no gap under it. A size.y
    // of 3 gives a height of 4 centred at 1, from -1 to 3.
    MakeZone(node.Add<BoxCollider>(size + kUp * kSunkMetres, kUp * (size.y - kSunkMetres) / 2.0f), material);
    return node;
}

void Site::Show(const MeshBuilder& model, const Node* at) {
    // The node's pose is read at once, so place the node before calling this.
    batch.Add({.mesh = model.Build(), .transform = at ? at->WorldMatrix() : Mat4{1}});
}

void Site::ShowPaint(const MeshBuilder& model) {
    constexpr float kSeenMetres = 80;
    batch.Add({.mesh = model.Build(), .castsShadow = false, .drawDistance = kSeenMetres});
}

void Site::AddProp(const PropKind& kind, Vec3 position, float yaw, float scale, StaticProp still) {
    constexpr float kPostMetres = 5, kOutOfReachMetres = 30;
    const Quat rotation = Euler(0, yaw, 0);
    still.mesh = kind.mesh;
    still.farMesh = kind.farMesh;
    still.material = kind.material;
    still.transform = Compose(position, rotation, Vec3{scale});
    // What stops a bike must be seen at every quality.
    const bool solid = kind.solidRadius > 0 && still.lowestPreset == GraphicsPreset::Low &&
                       ground.EdgeDistance(OnMap(position)) < kOutOfReachMetres;
    // `still` is moved from here, which is why `solid` is worked out before.
    batch.Add(std::move(still));
    if (!solid && !kind.furnish) return;

    Node& node = scenery.AddChild("Prop", position, rotation);
    // The collider and the furnishings take their scale from the node, so the kind's sizes are
    // passed unscaled.
    node.SetLocalScale(Vec3{scale});
    if (solid) node.Add<CapsuleCollider>(kind.solidRadius, kPostMetres + 2 * kind.solidRadius);
    if (kind.furnish) kind.furnish(node);
}

void Site::Drape(MeshBuilder& model, const std::array<Vec2, 4>& corners) const {
    constexpr float kLiftMetres = 0.07f;
    // Only the corners follow the ground. Keep the pieces small, or a bump between corners will
    // poke through the 7 cm of lift.
    const auto lifted = [&](size_t i) { return AtHeight(corners[i], ground.Height(corners[i]) + kLiftMetres); };
    model.Quad(lifted(0), lifted(1), lifted(2), lifted(3));
}

void MakeZone(Collider& collider, std::string_view material) {
    collider.SetTrigger(true);
    collider.SetMaterial({std::string(material)});
}

void AddChevron(MeshBuilder& model, float width, const std::function<Vec3(Vec2)>& place) {
    constexpr float kSweepShare = 0.4f, kThicknessShare = 0.26f;
    // Centres the arrowhead on the origin: for a width of 1 the tip is at 0.33 and the tails end
    // at 0.33 - 0.4 - 0.26 = -0.33.
    const Vec2 tip{width * (kSweepShare + kThicknessShare) / 2, 0}, back{-width * kThicknessShare, 0};
    const Vec2 left = tip + width * Vec2{-kSweepShare, 0.5f}, right = tip + width * Vec2{-kSweepShare, -0.5f};
    // One quad for each arm, joined along the middle. Every corner goes through `place` by itself,
    // so the arrowhead can bend with the surface it is put on.
    model.Quad(place(tip + back), place(left + back), place(left), place(tip));
    model.Quad(place(right + back), place(tip + back), place(tip), place(right));
}

}  // namespace fw::content
