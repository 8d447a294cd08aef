/*
 * Resolves a box's anchors, pivot, anchored position and size delta against its parent's rectangle
 * and writes the result to the node's local position. Setters store their values and end in Apply,
 * which compares with what it applied last, passes a change down to the child boxes and asks for a
 * new layout. Since the node can also be moved directly, most paths first adopt such a move into
 * the anchored position, or Apply would undo it.
 */
#include "engine/ui/box.h"

#include "engine/scene/runtime.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_queue.h"

namespace fw::ui {

Box& Box::SetAnchors(Vec2 min, Vec2 max) {
    // Comes before the new anchors are stored, because after a change of parent the anchored
    // position is worked out from the current anchors.
    AdoptNodePosition();
    anchorMin = min;
    anchorMax = max;
    Apply();
    return *this;
}

Box& Box::SetPivot(Vec2 value) {
    AdoptNodePosition();
    // The local rectangle starts at minus size times pivot, so a new pivot shifts the children's
    // anchor points even when the size stays. The flag makes Apply refresh them.
    Apply(std::exchange(pivot, value) != value);
    return *this;
}

Vec2 Box::AnchoredPosition() const {
    const Vec2 position = GetNode().LocalPosition();
    if (position == appliedPosition) return anchoredPosition;
    // Under the same parent, the node's own move is simply added. Under another parent the old
    // offset has no meaning, so the position is measured from the new anchor point.
    if (GetNode().Parent() == appliedParent) return anchoredPosition + (position - appliedPosition);
    return position - AnchorPoint(ParentRect());
}

Box& Box::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    Apply();
    return *this;
}

Box& Box::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refresh();
    return *this;
}

Box& Box::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // With a centred pivot, offsets (10, 20) and (-10, -20) give a size delta of (-20, -40) and an
    // anchored position of (0, 0).
    return SetAnchoredPosition(min + sizeDelta * pivot);
}

Box& Box::SetSize(Vec2 size) {
    return SetSizeDelta(size - (anchorMax - anchorMin) * ParentRect().Size());
}

Box& Box::SetSize(Axis axis, float size) {
    Vec2 delta = sizeDelta;
    // In a parent 400 wide with anchors at 0 and 1, a width of 300 becomes a delta of -100.
    delta[axis] = size - (anchorMax - anchorMin)[axis] * ParentRect().Size()[axis];
    return SetSizeDelta(delta);
}

Box& Box::Stretch(Margins margins) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    return SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Box& Box::Place(Align at, Vec2 position, Vec2 size) {
    const bool pivotMoves = pivot != PointOf(at);
    anchorMin = anchorMax = pivot = PointOf(at);
    anchoredPosition = position;
    sizeDelta = size;
    Apply(pivotMoves);
    return *this;
}

void Box::PlaceAlong(Axis axis, float inset, float size) {
    AdoptNodePosition();
    anchorMin[axis] = anchorMax[axis] = PointOf(Align::TopLeft)[axis];
    sizeDelta[axis] = size;
    // y is up, so an inset from the top counts downwards: inset 10, size 100 and pivot 0.5 give 60
    // horizontally but -60 vertically.
    anchoredPosition[axis] = axis == kHorizontal ? inset + size * pivot.x : -inset - size * (1 - pivot.y);
    Apply();
}

Rect Box::LocalRect() const {
    // With both anchors together the parent's size does not matter, which ends the climb through
    // the ancestors here.
    const Vec2 size = anchorMin == anchorMax ? sizeDelta : Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

std::array<Vec2, 4> Box::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min(), max = rect.Max();
    std::array<Vec2, 4> corners{min, {min.x, max.y}, max, {max.x, min.y}};
    for (Vec2& corner : corners) corner = GetNode().ToWorld({corner, 0});
    return corners;
}

Rect Box::ScreenRect() const {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec2& corner : WorldCorners()) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromCorners(min, max);
}

Vec2 Box::ToLocal(Vec2 screenPoint) const {
    // Inverting only the flat part keeps this right for a node that is tilted out of the screen or has no depth.
    const Mat4& world = GetNode().WorldMatrix();
    const glm::mat2 flat{Vec2(world[0]), Vec2(world[1])};
    if (glm::determinant(flat) == 0) return Vec2(INFINITY);
    return glm::inverse(flat) * (screenPoint - Vec2(world[3]));
}

Box* Box::ParentBox() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<Box>() : nullptr;
}

void Box::OnEnable() {
    Refresh();
    InvalidateLayout(GetNode());
    if (announcedSize != appliedSize) Service<LayoutQueue>().AnnounceLater(*this);
}

void Box::OnDisable() {
    if (Node* parent = GetNode().Parent()) InvalidateLayout(*parent);
}

void Box::OnParentChanged() {
    Refresh();
}

void Box::OnChildrenChanged() {
    // Only boxes last applied under another parent need a refresh, such as a child that was just
    // added.
    for (Node* child : GetNode().Children())
        if (Box* box = child->Get<Box>(); box && box->appliedParent != &GetNode()) box->Refresh();
    InvalidateLayout(GetNode());
}

Rect Box::ParentRect() const {
    const Box* parent = ParentBox();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 Box::AnchorPoint(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Box::Refresh() {
    AdoptNodePosition();
    Apply();
}

void Box::Apply(bool pivotMoved) {
    Node& node = GetNode();
    const Rect parentRect = ParentRect();
    appliedParent = node.Parent();
    appliedPosition = AnchorPoint(parentRect) + anchoredPosition;
    if (Vec2(node.LocalPosition()) != appliedPosition) node.SetLocalPosition({appliedPosition, node.LocalPosition().z});

    const Vec2 size = sizeDelta + (anchorMax - anchorMin) * parentRect.Size();
    // Nothing changed for the children, so the recursion stops. The first call always passes, as
    // no size has been applied yet.
    if (size == appliedSize && !pivotMoved) return;
    appliedSize = size;
    ++resizeCount;

    // A layout pass covers the whole subtree, and announces the sizes once they are final.
    const bool spreads = IsRunning() && !Service<LayoutQueue>().IsArranging();
    for (Node* child : node.Children()) {
        if (Box* box = child->Get<Box>()) box->Refresh();
        if (spreads) InvalidateLayout(*child);
    }
    if (!spreads) return;
    InvalidateLayout(node);
    // The first announcement is left to the layout queue, so only later changes are raised from
    // here.
    if (announcedSize) AnnounceSize();
}

void Box::AnnounceSize() {
    if (!IsRunning() || announcedSize == appliedSize) return;
    // Stored before raising, so that a listener which resizes the box is compared with the size
    // just announced.
    announcedSize = appliedSize;
    onResized.Raise();
}

Box& BoxOf(Node& node) {
    return node.GetOrAdd<Box>();
}

Node& AddBox(Node& parent, std::string name) {
    Node& child = parent.AddChild(std::move(name));
    child.Add<Box>().Stretch();
    return child;
}

Box& Element::GetBox() const {
    if (!ownBox) ownBox = BoxOf(GetNode());
    return *ownBox;
}

}  // namespace fw::ui
