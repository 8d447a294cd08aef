#pragma once

#include "engine/ui/layout.h"

namespace fw {

class GameEngineSafeArea {
public:
    static constexpr Vec2 kReferenceSize{1136, 640};

    /// The usable part of the screen, in reference units. On this platform that is all of it.
    static Rect GetSafeArea();
};

/// Applies a rule late in each frame in which the screen, its usable part or the element has changed.
class GameEngineSafeAreaBase : public ui::Element {
public:
    bool debug = false;  // logs the working

    /// The element's horizontal extent in reference units; y and height are 0.
    static Rect GetScreenRectPosition(const ui::Box& rectTransform);

protected:
    virtual void ApplySafeArea(const Rect& /*safeArea*/) {}
    void OnLateUpdate() override;

private:
    Vec2 lastScreenSize;
    Rect lastSafeArea;
    uint32_t lastVersion = 0;
};

/// Keeps its element between the usable area's left and right edges, and lets it go back when there is room again.
class GameEngineSafeAreaInset : public GameEngineSafeAreaBase {
public:
    enum class InsetMode {
        Inset,  // moves only that side's edge
        Move,   // shifts the whole element
    };

    InsetMode insetLeft = InsetMode::Inset;
    InsetMode insetRight = InsetMode::Inset;

protected:
    void OnCreate() override;
    void ApplySafeArea(const Rect& safeArea) override;

private:
    void LogState(const Rect& safeArea) const;

    Vec2 initialOffsetMin;
    Vec2 initialOffsetMax;
};

/// Widens the layout element on its node by the part of the element that lies beyond the usable edge.
class GameEngineSafeAreaAdjustLayoutElement : public GameEngineSafeAreaBase {
public:
    enum class InsetMode { None, Enlarge };

    InsetMode insetLeft = InsetMode::None;
    InsetMode insetRight = InsetMode::None;  // wins when both are set

protected:
    void OnCreate() override;
    void ApplySafeArea(const Rect& safeArea) override;

private:
    Handle<ui::LayoutElement> layoutElement;
    float initialLayoutElementMinimumSize = 0;
};

}  // namespace fw
