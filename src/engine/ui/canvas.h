#pragma once

#include "engine/ui/box.h"

namespace fw::ui {

/// The top of a tree of UI. The outermost canvas fills the screen and scales so that its width is always
/// `referenceSize.x` units. One inside another only gives its subtree a place of its own in the drawing order.
class Canvas final : public Element {
public:
    Vec2 referenceSize{1136, 640};
    int sortOrder = 0;  // higher is drawn later and hit first; among equals the one created later

    /// Screen pixels per unit.
    float ScaleFactor() const;
    bool IsOutermost() const;

private:
    friend class Canvases;

    void OnCreate() override;
    void OnEnable() override { FitScreen(); }
    void OnParentChanged() override { FitScreen(); }
    void FitScreen();
};

/// Makes a node the top of a tree of UI, with the reference size until it is attached.
Canvas& AddCanvas(Node& node, int sortOrder = 0);

/// Fades or switches off a subtree as a whole. Groups nest; a disabled one has no effect.
class Group final : public Component {
public:
    float alpha = 1;            // multiplies downwards; drawn clamped to 0..1
    bool interactable = true;   // false: selectables below ignore clicks and navigation, and look unchanged
    bool blocksPointer = true;  // false: pointers pass through everything below
};

/// Clips the drawing and the pointer hits of its node's subtree to the box.
class Mask final : public Element {
public:
    Margins outset;  // widens the window, to leave room for shadows and focus frames
};

}  // namespace fw::ui
