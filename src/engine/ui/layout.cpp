/*
 * Merges what a node's components ask for into one Extent, and gives layout groups the means to
 * pick and align their children. Setters store a value through SetAndInvalidate, which asks for a
 * new layout only if the value changed. SizeFitter applies the merged Extent to its own box, one
 * axis at a time.
 */
#include "engine/ui/layout.h"

#include <limits>

namespace fw::ui {
namespace {

/// Picks one value out of what a node's components offer.
struct Choice {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    // A negative offer is no opinion and leaves the choice to others, whatever its priority.
    // Offers of 50 and 80 at priority 0 give 80; a following 30 at priority 1 replaces it.
    void Offer(float offered, int offerPriority) {
        if (offered < 0 || offerPriority < priority) return;
        value = offerPriority > priority ? offered : std::max(value, offered);
        priority = offerPriority;
    }
};

}  // namespace

// The three values are chosen independently: a LayoutElement that sets only a minimum leaves the
// preferred size to a label beside it.
Extent Measure(const Node& node, Axis axis) {
    Choice min, preferred, flexible;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        auto* source = dynamic_cast<Measurable*>(&component);
        if (!source || !component.IsEnabled()) continue;
        const Extent extent = source->Measure(axis);
        min.Offer(extent.min, source->MeasurePriority());
        preferred.Offer(extent.preferred, source->MeasurePriority());
        flexible.Offer(extent.flexible, source->MeasurePriority());
    }
    // A minimum of 60 lifts a preferred 40 to 60. Values that nobody offered are 0.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

LayoutElement& LayoutElement::SetMinSize(Vec2 size) {
    SetAndInvalidate(min, size);
    return *this;
}

LayoutElement& LayoutElement::SetPreferredSize(Vec2 size) {
    SetAndInvalidate(preferred, size);
    return *this;
}

LayoutElement& LayoutElement::SetFlexible(Vec2 shares) {
    SetAndInvalidate(flexible, shares);
    return *this;
}

LayoutElement& LayoutElement::SetIgnored(bool value) {
    SetAndInvalidate(ignored, value);
    return *this;
}

std::vector<Box*> LayoutGroup::LayoutChildren() const {
    std::vector<Box*> boxes;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        const Node& child = GetNode().Child(i);
        Box* box = child.IsActive() ? child.Get<Box>() : nullptr;
        if (!box) continue;
        const auto* element = child.Get<LayoutElement>();
        // A disabled LayoutElement cannot take its node out of the layout.
        if (!element || !element->IsEnabled() || !element->IsIgnored()) boxes.push_back(box);
    }
    return boxes;
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
    const Vec2 point = PointOf(alignment);
    // PointOf counts y upwards, while layout runs from the top.
    return axis == kHorizontal ? point.x : 1 - point.y;
}

// In a box 200 wide with 10 of padding on either side, content of 100 leaves 80 spare; centred, it
// starts at 10 + 40 = 50. Content that is too large makes the spare room negative, and centred
// content then sticks out equally at both ends.
float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
    const float spare = GetBox().Size()[axis] - padding.Total(axis) - contentSize;
    return padding.Leading(axis) + spare * AlignmentAlong(axis);
}

void SizeFitter::FitSelf(Axis axis) {
    if (fits[axis] == Fit::Unconstrained) return;
    const Extent extent = Measure(GetNode(), axis);
    GetBox().SetSize(axis, fits[axis] == Fit::MinSize ? extent.min : extent.preferred);
}

}  // namespace fw::ui
