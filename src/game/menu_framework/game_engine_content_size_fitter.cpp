/*
 * Sizes the box along one axis from its node's measured extent, leaving an unconstrained axis
 * alone.
 */
#include "game/menu_framework/game_engine_content_size_fitter.h"

namespace fw {

void GameEngineContentSizeFitter::HandleSelfFittingAlongAxis(ui::Axis axis) {
    const FitMode fit = axis == ui::kHorizontal ? m_HorizontalFit : m_VerticalFit;
    if (fit == FitMode::Unconstrained) return;
    const ui::Extent extent = ui::Measure(GetNode(), axis);
    float size = fit == FitMode::MinSize ? extent.min : extent.preferred;

    const ui::Box* parent = GetBox().ParentBox();
    // The parent's size is a lower bound only; a box without a parent keeps its own measure.
    if (parent && (axis == ui::kHorizontal ? useParentMinWidth : useParentMinHeight))
        size = std::max(size, parent->Size()[axis]);
    GetBox().SetSize(axis, size);
}

}  // namespace fw
