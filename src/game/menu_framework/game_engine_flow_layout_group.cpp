/*
 * Breaks children into rows and places them one axis at a time. SetLayout serves both passes:
 * measuring only needs the total height, while arranging also hands each row to PlaceWidths or
 * PlaceHeights. Rows are broken afresh on each call from the box's current width, so the height is
 * right only once the width is set.
 */
#include "game/menu_framework/game_engine_flow_layout_group.h"

namespace fw {
namespace {

/// A row may be this much too wide, so that rounding does not wrap it.
constexpr float kRowToleranceUnits = 0.5f;

float PreferredHeight(const ui::Box& child) {
    return ui::Measure(child.GetNode(), ui::kVertical).preferred;
}

}  // namespace

ui::Extent GameEngineFlowLayoutGroup::Measure(ui::Axis axis) {
    if (axis == ui::kHorizontal) return {.min = GetGreatestMinimumChildWidth() + Padding().Total(axis)};
    const float height = SetLayout(axis, true);
    return {.min = height, .preferred = height};
}

float GameEngineFlowLayoutGroup::GetGreatestMinimumChildWidth() const {
    float greatest = 0;
    for (const ui::Box* child : LayoutChildren())
        greatest = std::max(greatest, ui::Measure(child->GetNode(), ui::kHorizontal).min);
    return greatest;
}

float GameEngineFlowLayoutGroup::SetLayout(ui::Axis axis, bool layoutInput) {
    const float maxWidth = GetBox().Width() - Padding().Total(ui::kHorizontal);
    const std::vector<Row> rows = BreakRows(maxWidth);
    // BreakRows gives at least one row, so back() is valid. The last offset already holds the
    // padding at the starting edge, which leaves the opposite one to add.
    _layoutHeight = rows.back().yOffset + rows.back().height + (IsLowerAlign() ? Padding().top : Padding().bottom);

    columnCount = 0;
    for (const Row& row : rows) {
        columnCount = std::max(columnCount, int(row.children.size()));
        if (layoutInput) continue;
        // PlaceWidths takes one spacing off the row's width, but the last row has none after its
        // final child. Narrowing maxWidth evens this out: two children of 40 with a spacing of 10
        // make a width of 90, and 190 - (90 - 10) leaves the true 110 free of 200.
        const bool isSharedLastRow = &row == &rows.back() && row.children.size() > 1;
        LayoutRow(row, isSharedLastRow ? maxWidth - SpacingX : maxWidth, axis);
    }
    return _layoutHeight;
}

std::vector<GameEngineFlowLayoutGroup::Row> GameEngineFlowLayoutGroup::BreakRows(float maxWidth) const {
    std::vector<ui::Box*> children = LayoutChildren();
    // Lower alignment fills rows from the bottom up, starting with the last child, so a partly
    // filled row ends up on top.
    if (IsLowerAlign()) std::ranges::reverse(children);

    std::vector<Row> rows{{.yOffset = IsLowerAlign() ? Padding().bottom : Padding().top}};
    for (ui::Box* child : children) {
        const float width = ChildWidth(*child, 0, maxWidth);
        // With a maxWidth of 100, children of 30 and a spacing of 10, the third child makes 80 +
        // 30 = 110 and wraps. ChildWidth never exceeds maxWidth, so the first child always fits
        // the first row.
        if (rows.back().width + width > maxWidth + kRowToleranceUnits)
            rows.push_back({.yOffset = rows.back().yOffset + rows.back().height + SpacingY});
        Row& row = rows.back();
        row.children.push_back(child);
        row.height = std::max(row.height, PreferredHeight(*child));
        row.width += child == children.back() ? width : width + SpacingX;
    }
    return rows;
}

float GameEngineFlowLayoutGroup::ChildWidth(const ui::Box& child, float extraWidth, float maxWidth) const {
    float width = ui::Measure(child.GetNode(), ui::kHorizontal).preferred + extraWidth;
    // The gaps come off before the division: 430 wide with 4 columns and a spacing of 10 gives
    // (430 - 30) / 4 = 100.
    if (width == 0 && ChildForceWidth) width = (maxWidth - SpacingX * float(ChildColumns - 1)) / float(ChildColumns);
    return std::min(width, maxWidth);
}

float GameEngineFlowLayoutGroup::CalculateRowVerticalOffset(float groupHeight, float yOffset,
                                                            float currentRowHeight) const {
    // Here yOffset counts from the bottom: in a group 300 high, a row of 50 at offset 10 has its
    // top at 240. The middle case below reads _layoutHeight, so SetLayout must set that before it
    // places rows.
    if (IsLowerAlign()) return groupHeight - yOffset - currentRowHeight;
    return IsMiddleAlign() ? (groupHeight - _layoutHeight) / 2 + yOffset : yOffset;
}

void GameEngineFlowLayoutGroup::LayoutRow(Row row, float maxWidth, ui::Axis axis) const {
    if (row.children.empty()) return;
    // Undoes the reversal in BreakRows so that children still read from left to right. The row is
    // passed by value because of this.
    if (IsLowerAlign()) std::ranges::reverse(row.children);
    if (axis == ui::kHorizontal)
        PlaceWidths(row, maxWidth);
    else
        PlaceHeights(row);
}

void GameEngineFlowLayoutGroup::PlaceWidths(const Row& row, float maxWidth) const {
    const auto count = float(row.children.size());
    const float free = maxWidth - (row.width - SpacingX);
    float x = Padding().left;
    float extraWidth = 0;
    float gap = SpacingX;
    // Free width goes to one place only: the children first, then the gaps, and otherwise the left
    // margin by alignment. A single child has no gap to widen, so it is aligned.
    if (ChildForceExpandWidth)
        extraWidth = free / count;
    else if (ExpandHorizontalSpacing && count > 1)
        gap += free / (count - 1);
    else
        x += free * AlignmentAlong(ui::kHorizontal);

    for (ui::Box* child : row.children) {
        const float width = ChildWidth(*child, extraWidth, maxWidth);
        child->PlaceAlong(ui::kHorizontal, x, width);
        x += width + gap;
    }
}

void GameEngineFlowLayoutGroup::PlaceHeights(const Row& row) const {
    const float top = CalculateRowVerticalOffset(GetBox().Height(), row.yOffset, row.height);
    for (ui::Box* child : row.children) {
        const float height = ChildForceExpandHeight ? row.height : PreferredHeight(*child);
        // A child shorter than its row is shifted by its share of the slack: 30 in a row of 50 at
        // middle alignment moves down by 10.
        child->PlaceAlong(ui::kVertical, top + (row.height - height) * AlignmentAlong(ui::kVertical), height);
    }
}

}  // namespace fw
