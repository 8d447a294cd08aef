#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace fw::ui {

/// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

/// Distances inwards from a rectangle's edges.
struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Margins Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }
    /// The margin from which layouts count: left or top.
    float Leading(Axis axis) const { return axis == kHorizontal ? left : top; }
    float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
    bool operator==(const Margins&) const = default;
};

enum class Align {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// The place as fractions of a rectangle, from its bottom left corner.
constexpr Vec2 PointOf(Align align) {
    const int column = int(align) % 3, row = int(align) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

/// A node's rectangle in the UI, hung between two anchors in its parent's rectangle. y is up. The node stands at the
/// pivot, so its world position is in screen pixels from the bottom left; moving the node moves the box.
class Box final : public Component {
public:
    /// Fractions of the parent's rectangle. The anchored position and the size delta stay as they are.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Box& SetAnchors(Vec2 min, Vec2 max);
    /// Fractions of the box itself.
    Vec2 Pivot() const { return pivot; }
    Box& SetPivot(Vec2 value);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    Box& SetAnchoredPosition(Vec2 position);
    /// How much larger the box is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    Box& SetSizeDelta(Vec2 delta);
    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.0f - pivot); }
    Box& SetOffsetMin(Vec2 offset) { return SetOffsets(offset, OffsetMax()); }
    Box& SetOffsetMax(Vec2 offset) { return SetOffsets(OffsetMin(), offset); }
    Box& SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return sizeDelta + (anchorMax - anchorMin) * ParentRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors.
    Box& SetSize(Vec2 size);
    Box& SetSize(Axis axis, float size);

    /// Fills the parent, less the margins.
    Box& Stretch(Margins margins = {});
    /// Anchors and pivots the box at that place of its parent.
    Box& Place(Align at, Vec2 position, Vec2 size);
    /// Along one axis: `inset` from the parent's left or top edge, anchored there. This is how layouts place children.
    void PlaceAlong(Axis axis, float inset, float size);

    /// In the node's own space.
    Rect LocalRect() const;
    /// In screen pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The bounds of the corners.
    Rect ScreenRect() const;
    /// A screen pixel in the node's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const { return LocalRect().Contains(ToLocal(screenPoint)); }

    /// Null under a node without one.
    Box* ParentBox() const;
    /// Differs from its last reading whenever the box has moved or changed size since.
    uint32_t Version() const { return resizeCount + GetNode().PoseVersion(); }

    /// Raised in the active scene by the first layout and by each real change of size after it. A listener may resize.
    Event<> onResized;

private:
    friend class LayoutQueue;

    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect ParentRect() const;
    /// Takes over a move that was made on the node.
    void AdoptNodePosition() { anchoredPosition = AnchoredPosition(); }
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void Refresh();
    void Apply(bool pivotMoved = false);
    void AnnounceSize();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100};

    Vec2 appliedPosition;  // the node's local position as last written here
    std::optional<Vec2> appliedSize;
    const Node* appliedParent = nullptr;  // only compared
    std::optional<Vec2> announcedSize;
    uint32_t resizeCount = 0;
    bool layoutQueued = false;
};

/// The node's box, added when it has none.
Box& BoxOf(Node& node);
inline Box& BoxOf(const Component& component) {
    return BoxOf(component.GetNode());
}

/// A new child node with a box that fills its parent.
Node& AddBox(Node& parent, std::string name);

/// A component that lives in its node's box.
class Element : public Component {
public:
    Box& GetBox() const;

private:
    mutable Handle<Box> ownBox;
};

}  // namespace fw::ui
