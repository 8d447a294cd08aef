#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace fw {

/// Lays its children out like words: at their preferred sizes, in rows that wrap.
class GameEngineFlowLayoutGroup : public ui::LayoutGroup {
public:
    float SpacingX = 0;
    float SpacingY = 0;
    bool ExpandHorizontalSpacing = false;  // spreads a row's free width over its gaps
    bool ChildForceExpandWidth = false;    // spreads it over its children
    bool ChildForceExpandHeight = false;   // every child takes its row's height
    bool ChildForceWidth = false;          // a child without a preferred width takes one of ChildColumns
    int ChildColumns = 4;

    int columnCount = 0;  // the most children in one row at the last layout

    ui::Extent Measure(ui::Axis axis) override;
    void Arrange(ui::Axis axis) override { SetLayout(axis, false); }

    /// Breaks the children into rows, places them along the axis unless `layoutInput`, and answers the total height.
    float SetLayout(ui::Axis axis, bool layoutInput);
    float GetGreatestMinimumChildWidth() const;
    /// From the top edge to the row's top.
    float CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const;

    bool IsCenterAlign() const { return AlignmentAlong(ui::kHorizontal) == 0.5f; }
    bool IsRightAlign() const { return AlignmentAlong(ui::kHorizontal) == 1; }
    bool IsMiddleAlign() const { return AlignmentAlong(ui::kVertical) == 0.5f; }
    bool IsLowerAlign() const { return AlignmentAlong(ui::kVertical) == 1; }

private:
    struct Row {
        std::vector<ui::Box*> children;
        float width = 0;
        float height = 0;
        float yOffset = 0;  // from the edge at which the rows begin
    };

    std::vector<Row> BreakRows(float maxWidth) const;
    float ChildWidth(const ui::Box& child, float extraWidth, float maxWidth) const;
    void LayoutRow(Row row, float maxWidth, ui::Axis axis) const;
    void PlaceWidths(const Row& row, float maxWidth) const;
    void PlaceHeights(const Row& row) const;

    float _layoutHeight = 0;
};

}  // namespace fw
