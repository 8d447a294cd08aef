/*
 * Answers the layout system's measure and arrange calls for a row of pages. Both forward to const
 * helpers that read the spacing, the two switches and the parent's size afresh, and keep no result
 * between calls.
 */
#pragma once

#include "engine/ui/layout.h"

namespace fw {

/// A row in which every child is as wide as the row's parent: one page each.
class GameEngineFullWidthLayoutGroup : public ui::LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float value) { SetAndInvalidate(m_Spacing, value); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetAndInvalidate(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetAndInvalidate(m_ChildForceExpandHeight, value); }

    ui::Extent Measure(ui::Axis axis) override { return CalcAlongAxis(axis); }
    void Arrange(ui::Axis axis) override { SetChildrenAlongAxis(axis); }

private:
    ui::Extent CalcAlongAxis(ui::Axis axis) const;
    void SetChildrenAlongAxis(ui::Axis axis) const;
    Vec2 PageSize() const;

    float m_Spacing = 0;
    // Changes the flexible extent the row reports; the children take the page width either way.
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
};

}  // namespace fw
