/*
 * Holds the layout arithmetic behind the kit's placing calls. Boxes are positioned through anchors
 * and offsets, while rows and columns read each child's layout element, so sizing a node has to
 * write to both. The templates in the header wrap these functions and hand the widget back, which
 * lets calls nest.
 */
#include "content/kit/placement.h"

namespace fw::kit {
namespace {

ui::StackLayout& Stack(Node& node, ui::Axis direction, float spacing, Align alignment, Margins padding) {
    auto& stack = node.Add<ui::StackLayout>(direction);
    stack.spacing = spacing;
    stack.alignment = alignment;
    stack.expandWidth = direction == ui::kVertical;
    stack.SetPadding(padding);
    // A stack does not grow just because something in it would.
    ui::LayoutElement& element = LayoutOf(node);
    // Only a negative share is raised to 0. A share of 1 given earlier by Grow stays 1, so a
    // growing node can still be made into a row or a column.
    element.SetFlexible(glm::max(element.Flexible(), Vec2{0}));
    return stack;
}

}  // namespace

Node& Area(NodeRef parent, std::string name) {
    return ui::AddBox(*parent, std::move(name));
}
ui::Group& Group(NodeRef parent, std::string name) {
    return Area(parent, std::move(name)).Add<ui::Group>();
}

ui::StackLayout& Row(NodeRef parent, float spacing, Align alignment) {
    return AsRow(Area(parent, "Row"), spacing, alignment);
}

ui::StackLayout& Column(NodeRef parent, float spacing, Align alignment) {
    return AsColumn(Area(parent, "Column"), spacing, alignment);
}

ui::StackLayout& AsRow(NodeRef node, float spacing, Align alignment, Margins padding) {
    return Stack(*node, ui::kHorizontal, spacing, alignment, padding);
}

ui::StackLayout& AsColumn(NodeRef node, float spacing, Align alignment, Margins padding) {
    return Stack(*node, ui::kVertical, spacing, alignment, padding);
}

Node& Spacer(NodeRef parent) {
    return Grow(Area(parent, "Spacer"));
}

// The edge's point tells which axis the thickness runs along: Top is {0.5, 1}, so x = 0.5 means
// vertical. With thickness 70 and margins of 2, a box docked to the top gets vertical offsets -72
// to -2 and keeps 2 free at either side. The thickness does not include the margin.
void DockBox(ui::Box& box, Align edge, float thickness, Margins margins) {
    const Vec2 point = ui::PointOf(edge);
    const ui::Axis across = point.x == 0.5f ? ui::kVertical : ui::kHorizontal;
    Vec2 anchorMin{0}, anchorMax{1};
    Vec2 offsetMin{margins.left, margins.bottom}, offsetMax{-margins.right, -margins.top};
    anchorMin[across] = anchorMax[across] = point[across];
    if (point[across] == 0)
        offsetMax[across] = offsetMin[across] + thickness;
    else
        offsetMin[across] = offsetMax[across] - thickness;
    box.SetAnchors(anchorMin, anchorMax).SetPivot(point).SetOffsets(offsetMin, offsetMax);
}

void SizeNode(Node& node, Vec2 size) {
    ui::Box& box = ui::BoxOf(node);
    ui::LayoutElement& element = LayoutOf(node);
    Vec2 anchorMin = box.AnchorMin(), anchorMax = box.AnchorMax(), delta = box.SizeDelta();
    Vec2 least = element.MinSize(), preferred = element.PreferredSize();
    for (ui::Axis axis : {ui::kHorizontal, ui::kVertical}) {
        if (size[axis] == ui::kNoSize) continue;
        // The size delta is added to the span between the anchors, so it is the real size only
        // when they meet. A stretched axis, 0 to 1, collapses to 0.5; anchors that already meet
        // stay put.
        anchorMin[axis] = anchorMax[axis] = (anchorMin[axis] + anchorMax[axis]) / 2;
        delta[axis] = least[axis] = preferred[axis] = size[axis];
    }
    box.SetAnchors(anchorMin, anchorMax).SetSizeDelta(delta);
    element.SetMinSize(least).SetPreferredSize(preferred);
}

void GrowNode(Node& node, float share) {
    // The axis comes from the parent's stack, so the parent must be a row or a column before its
    // child is told to grow. Without a stack the child grows horizontally.
    const auto* stack = node.Parent() ? node.Parent()->Get<ui::StackLayout>() : nullptr;
    const ui::Axis axis = stack ? stack->direction : ui::kHorizontal;
    ui::LayoutElement& element = LayoutOf(node);
    const auto with = [axis](Vec2 values, float value) {
        values[axis] = value;
        return values;
    };
    // With minimum and preferred size at 0, the shares alone divide the room: shares 1 and 2 in a
    // row of 300 without spacing give 100 and 200. Calling Size afterwards on the same axis would
    // bring a fixed minimum back.
    element.SetMinSize(with(element.MinSize(), 0)).SetPreferredSize(with(element.PreferredSize(), 0));
    element.SetFlexible(with(element.Flexible(), share));
}

}  // namespace fw::kit
