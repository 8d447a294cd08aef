#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/ui/box.h"
#include "engine/ui/handlers.h"

namespace fw::ui {

class Graphic;
class Selectable;

enum class NavigationMode { None, Automatic, Explicit };

/// Where a move takes the selection. The links count in explicit mode only.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Handle<Selectable> left, up, right, down;
};

/// What a selectable's look is multiplied by in each state.
struct ColorSet {
    Color normal = kWhite;
    Color pressed{0.82f, 0.82f, 0.82f, 1};
    Color disabled{0.62f, 0.62f, 0.62f, 0.6f};
};

/// Something that can be pressed and can hold the selection. It needs a graphic that takes hits, on its node or below.
class Selectable : public Element, public PointerHandler, public SelectionHandler {
public:
    bool interactable = true;  // its own flag; see AcceptsInput
    Navigation navigation;
    ColorSet colors;
    Handle<Graphic> tintTarget;  // the one graphic that `colors` apply to; the whole subtree when empty
    float pressedScale = 0.95f;  // of the subtree while it is held; only drawn, so nothing else sees it

    /// Running and interactable, with every group above it.
    bool AcceptsInput() const;
    bool IsPressed() const { return pressCount > 0; }
    bool IsSelected() const;
    void Select();

    /// The nearest selectable that way which accepts input and takes part in navigation, or null.
    Selectable* FindNearest(Vec2 direction) const;
    /// Where a move leads under `navigation`, or null.
    Selectable* Neighbor(Direction direction) const;

    /// The look of this moment. It follows the unscaled clock, and costs nothing between drawn frames.
    Color CurrentTint() const;
    float CurrentScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnMove(Direction direction) override;

protected:
    void OnDisable() override;
    /// Looks pressed for a moment.
    void FlashPressed();

private:
    /// 0 at rest, 1 when held.
    float PressDepth() const;

    int pressCount = 0;
    std::optional<double> releaseTime;
};

class Button : public Selectable {
public:
    Event<> onClick;
    /// For controls that act while they are held. Every press is followed by a release.
    Event<> onPress;
    Event<> onRelease;

    /// Raises onClick if the button accepts input.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent&) override { Click(); }
    void OnSubmit() override;

protected:
    void OnDisable() override;
};

}  // namespace fw::ui
