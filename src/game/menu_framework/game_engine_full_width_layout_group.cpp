/*
 * Sizes and places one row of pages, taking the page width from the parent box and not from the
 * children. Measuring and placing use the same page width, padding and spacing, so a change to one
 * has to be matched in the other.
 */
#include "game/menu_framework/game_engine_full_width_layout_group.h"

namespace fw {

Vec2 GameEngineFullWidthLayoutGroup::PageSize() const {
    const ui::Box* parent = GetBox().ParentBox();
    return parent ? parent->Size() : Vec2(0);
}

ui::Extent GameEngineFullWidthLayoutGroup::CalcAlongAxis(ui::Axis axis) const {
    const auto count = float(LayoutChildren().size());
    const float pagesInLine = axis == ui::kHorizontal ? count : std::min(count, 1.0f);
    // Three children on pages 400 wide, with spacing 10 and no padding, ask for 3 * 400 + 2 * 10 =
    // 1220. Vertically the count is capped at 1, so no spacing is added.
    const float size =
        Padding().Total(axis) + pagesInLine * PageSize()[axis] + std::max(pagesInLine - 1, 0.0f) * m_Spacing;
    const bool expands = axis == ui::kHorizontal ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    return {size, size, expands ? pagesInLine : 0};
}

void GameEngineFullWidthLayoutGroup::SetChildrenAlongAxis(ui::Axis axis) const {
    if (axis == ui::kHorizontal) {
        float position = Padding().left;
        for (ui::Box* child : LayoutChildren()) {
            child->PlaceAlong(axis, position, PageSize().x);
            position += PageSize().x + m_Spacing;
        }
        return;
    }
    const float height = GetBox().Height();
    for (ui::Box* child : LayoutChildren()) {
        const ui::Extent extent = ui::Measure(child->GetNode(), axis);
        const bool isFlexible = m_ChildForceExpandHeight || extent.flexible > 0;
        // With height 300, padding 20 and minimum 50, a child that prefers 100 gets 100, or 280
        // when it is flexible.
        const float size = Clamp(height - Padding().Total(axis), extent.min, isFlexible ? height : extent.preferred);
        child->PlaceAlong(axis, StartOffset(axis, size), size);
    }
}

}  // namespace fw
