/*
 * Lines children up along one direction and aligns them across it, one axis per call. Measuring
 * and both ways of arranging share MeasureChild, so the room asked for and the room given out rest
 * on the same figures. Combine joins the children's extents by sum in line and by maximum across,
 * then adds padding and gaps. PlaceInSlot decides at the end whether a child takes its slot's size
 * or keeps its own.
 */
#include "engine/ui/layout.h"

namespace fw::ui {

Extent StackLayout::Measure(Axis axis) {
    std::vector<Extent> extents;
    for (const Box* child : LayoutChildren()) extents.push_back(MeasureChild(*child, axis));
    return Combine(extents, axis);
}

void StackLayout::Arrange(Axis axis) {
    if (axis == direction)
        ArrangeInLine(LayoutChildren());
    else
        ArrangeAcross(LayoutChildren(), axis);
}

Extent StackLayout::MeasureChild(const Box& child, Axis axis) const {
    Extent extent =
        Controls(axis) ? ui::Measure(child.GetNode(), axis) : Extent{child.Size()[axis], child.Size()[axis], 0};
    if (axis == kHorizontal ? expandWidth : expandHeight) extent.flexible = std::max(extent.flexible, 1.0f);
    return extent;
}

Extent StackLayout::Combine(const std::vector<Extent>& extents, Axis axis) const {
    const bool inLine = axis == direction;
    const auto join = [inLine](float& total, float value) { total = inLine ? total + value : std::max(total, value); };
    Extent total{0, 0, 0};
    for (const Extent& extent : extents) {
        join(total.min, extent.min);
        join(total.preferred, extent.preferred);
        join(total.flexible, extent.flexible);
    }
    // The test for empty matters because the size is unsigned and 0 - 1 would wrap.
    const float gaps = inLine && !extents.empty() ? spacing * float(extents.size() - 1) : 0;
    const float fixed = gaps + Padding().Total(axis);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void StackLayout::ArrangeInLine(const std::vector<Box*>& children) {
    std::vector<Extent> extents;
    extents.reserve(children.size());
    for (const Box* child : children) extents.push_back(MeasureChild(*child, direction));
    const Extent total = Combine(extents, direction);

    const float room = GetBox().Size()[direction];
    const float spare = std::max(room - total.preferred, 0.0f);
    // Between the minimum and the preferred total, children grow by the same share: with totals of
    // 100 and 200 and a room of 150, growth is 0.5 and a child of 40..80 gets 60.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // A spare of 60 over flexible shares of 1 and 2 gives 20 per share, so 20 and 40.
    const float sparePerShare = total.flexible > 0 ? spare / total.flexible : 0;

    float position = Padding().Leading(direction);
    if (total.flexible == 0) position += spare * AlignmentAlong(direction);
    for (size_t i = 0; i < children.size(); ++i) {
        const Extent& extent = extents[i];
        const float slot = Lerp(extent.min, extent.preferred, growth) + extent.flexible * sparePerShare;
        PlaceInSlot(*children[i], direction, position, slot);
        position += slot + spacing;
    }
}

void StackLayout::ArrangeAcross(const std::vector<Box*>& children, Axis axis) {
    const float room = GetBox().Size()[axis] - Padding().Total(axis);
    for (Box* child : children) {
        const Extent extent = MeasureChild(*child, axis);
        // In a room of 100, a child of 20..60 gets 60, or 100 if flexible; the minimum holds even
        // where it sticks out.
        const float slot = Clamp(room, extent.min, extent.flexible > 0 ? INFINITY : extent.preferred);
        PlaceInSlot(*child, axis, StartOffset(axis, slot), slot);
    }
}

void StackLayout::PlaceInSlot(Box& child, Axis axis, float start, float slot) const {
    const float size = Controls(axis) ? slot : child.Size()[axis];
    child.PlaceAlong(axis, start + (slot - size) * AlignmentAlong(axis), size);
}

}  // namespace fw::ui
