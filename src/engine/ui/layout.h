#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace fw::ui {

/// Marks a size about which a component has nothing to say.
inline constexpr float kNoSize = -1;

/// The room that something asks for along one axis.
struct Extent {
    float min = kNoSize;
    float preferred = kNoSize;
    float flexible = kNoSize;  // its share of the room that is left over
};

/// A component that asks for room. Widths are settled before heights are asked for.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual Extent Measure(Axis axis) = 0;
    /// Of a node's components the highest that gives a value decides; among equals the largest value.
    virtual int MeasurePriority() const { return 0; }
};

/// A component that sets its own box's size during layout, before the node's children are arranged.
class SelfSizing {
public:
    virtual ~SelfSizing() = default;
    virtual void FitSelf(Axis axis) = 0;
};

/// What the node's enabled components ask for: no value is below 0, and preferred is not below min.
Extent Measure(const Node& node, Axis axis);

/// Asks for the layout that the node takes part in to be redone at the end of the tick.
void InvalidateLayout(Node& node);
/// Lays the subtree out before returning, whether or not it is active.
void RebuildLayoutNow(Node& node);
/// Fits the canvases to the screen and does all layout that is due before returning.
void UpdateLayoutNow();

/// An element that takes part in layout, which it invalidates when it is switched on or off.
class LayoutParticipant : public Element {
protected:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void Invalidate() { InvalidateLayout(GetNode()); }

    template <class T>
    void SetAndInvalidate(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
};

/// Overrides what its node asks for. kNoSize leaves a value to the node's other components.
class LayoutElement final : public LayoutParticipant, public Measurable {
public:
    Vec2 MinSize() const { return min; }
    Vec2 PreferredSize() const { return preferred; }
    Vec2 Flexible() const { return flexible; }
    LayoutElement& SetMinSize(Vec2 size);
    LayoutElement& SetPreferredSize(Vec2 size);
    LayoutElement& SetFlexible(Vec2 shares);
    LayoutElement& SetMinWidth(float width) { return SetMinSize({width, min.y}); }
    LayoutElement& SetMinHeight(float height) { return SetMinSize({min.x, height}); }
    LayoutElement& SetPreferredWidth(float width) { return SetPreferredSize({width, preferred.y}); }
    LayoutElement& SetPreferredHeight(float height) { return SetPreferredSize({preferred.x, height}); }

    /// An ignored node keeps its own anchors inside a layout group.
    bool IsIgnored() const { return ignored; }
    LayoutElement& SetIgnored(bool value);

    Extent Measure(Axis axis) override { return {min[axis], preferred[axis], flexible[axis]}; }
    int MeasurePriority() const override { return 1; }

private:
    Vec2 min{kNoSize};
    Vec2 preferred{kNoSize};
    Vec2 flexible{kNoSize};
    bool ignored = false;
};

/// Places its node's children, anchoring them top left. The public fields of a group are for its builder: whoever
/// changes one later calls InvalidateLayout or RebuildLayoutNow.
class LayoutGroup : public LayoutParticipant, public Measurable {
public:
    Align alignment = Align::TopLeft;

    const Margins& Padding() const { return padding; }
    void SetPadding(Margins margins) { SetAndInvalidate(padding, margins); }

    /// Sets the children's places and sizes along the axis: first all widths, then all heights.
    virtual void Arrange(Axis axis) = 0;

protected:
    /// The active children with a box that are not ignored.
    std::vector<Box*> LayoutChildren() const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentAlong(Axis axis) const;
    /// From the left or top edge to where content of that size begins, under the alignment and the padding.
    float StartOffset(Axis axis, float contentSize) const;

private:
    Margins padding;
};

/// Lines the children up in a row or, from the top, in a column.
class StackLayout final : public LayoutGroup {
public:
    explicit StackLayout(Axis direction = kVertical) : direction(direction) {}

    Axis direction;
    float spacing = 0;
    bool controlWidth = true;  // false: the children keep the size that their boxes have
    bool controlHeight = true;
    bool expandWidth = false;  // true: every child counts as flexible
    bool expandHeight = false;

    Extent Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    Extent MeasureChild(const Box& child, Axis axis) const;
    Extent Combine(const std::vector<Extent>& extents, Axis axis) const;
    void ArrangeInLine(const std::vector<Box*>& children);
    void ArrangeAcross(const std::vector<Box*>& children, Axis axis);
    void PlaceInSlot(Box& child, Axis axis, float start, float slot) const;
};

/// Puts the children into equal cells, from the top left.
class GridLayout final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    Vec2 cellSize{100};
    Vec2 spacing;
    Axis fillAxis = kHorizontal;  // horizontal fills row by row
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Extent Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows.
    glm::ivec2 Dimensions(int cellCount) const;
    float Span(Axis axis, int cells) const;
};

enum class Fit { Unconstrained, MinSize, PreferredSize };

/// Gives its box the size that its node asks for.
class SizeFitter final : public LayoutParticipant, public SelfSizing {
public:
    SizeFitter(Fit horizontal, Fit vertical) : fits{horizontal, vertical} {}

    void SetFit(Axis axis, Fit fit) { SetAndInvalidate(fits[axis], fit); }
    void FitSelf(Axis axis) override;

private:
    std::array<Fit, 2> fits;
};

}  // namespace fw::ui
