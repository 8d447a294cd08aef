/*
 * Places children in equal cells, filling lines along `fillAxis` and starting a new line when one
 * is full. Measure and Arrange both take the grid's size from Dimensions. In a flexible grid that
 * depends on the box's size along `fillAxis`, which must be settled before the other axis is
 * measured.
 */
#include "engine/ui/layout.h"

namespace fw::ui {
namespace {

/// Keeps a rounding error from costing a row its last cell.
constexpr float kFitToleranceUnits = 0.01f;

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

Extent GridLayout::Measure(Axis axis) {
    const float size = Span(axis, Dimensions(int(LayoutChildren().size()))[axis]) + Padding().Total(axis);
    // A flexible grid can wrap down to one cell along this axis, so it needs no more.
    const bool wrapsAlongAxis = constraint == Constraint::Flexible && axis == fillAxis;
    return {wrapsAlongAxis ? Span(axis, 1) + Padding().Total(axis) : size, size, kNoSize};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Box*> children = LayoutChildren();
    const glm::ivec2 dimensions = Dimensions(int(children.size()));
    const int lineLength = dimensions[fillAxis];
    const float start = StartOffset(axis, Span(axis, dimensions[axis]));
    for (int i = 0; i < int(children.size()); ++i) {
        const int cell = axis == fillAxis ? i % lineLength : i / lineLength;
        children[size_t(i)]->PlaceAlong(axis, start + float(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

glm::ivec2 GridLayout::Dimensions(int cellCount) const {
    if (cellCount == 0) return {0, 0};
    Axis limited = constraint == Constraint::FixedColumns ? kHorizontal : kVertical;
    int limit = constraintCount;
    if (constraint == Constraint::Flexible) {
        limited = fillAxis;
        // The last cell needs no gap after it, so one spacing is added: 320 units hold three cells
        // of 100 with gaps of 10, as 330 / 110 = 3.
        const float room = GetBox().Size()[limited] - Padding().Total(limited) + spacing[limited];
        limit = FloorToInt((room + kFitToleranceUnits) / (cellSize + spacing)[limited]);
    }
    // Even a box too narrow for one cell gets one, which also keeps the division below valid.
    limit = Clamp(limit, 1, cellCount);
    glm::ivec2 dimensions(DivideRoundingUp(cellCount, limit));
    dimensions[limited] = limit;
    return dimensions;
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? float(cells) * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

}  // namespace fw::ui
