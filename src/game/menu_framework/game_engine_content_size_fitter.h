#pragma once

#include "engine/ui/layout.h"

namespace fw {

/// Gives its box the size that its node asks for, but on request never less than its parent's.
class GameEngineContentSizeFitter : public ui::LayoutParticipant, public ui::SelfSizing {
public:
    using FitMode = ui::Fit;

    bool useParentMinWidth = false;
    bool useParentMinHeight = false;

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode fit) { SetAndInvalidate(m_HorizontalFit, fit); }
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode fit) { SetAndInvalidate(m_VerticalFit, fit); }

    void SetDirty() { Invalidate(); }
    void FitSelf(ui::Axis axis) override { HandleSelfFittingAlongAxis(axis); }

private:
    void HandleSelfFittingAlongAxis(ui::Axis axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace fw
