#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace fw::ui {

class Selectable;

/// What the nodes from a canvas down to a graphic do to it.
struct Surroundings {
    float canvasScale = 1;
    float alpha = 1;
    bool blocksPointer = true;
    std::optional<Rect> clip;  // screen pixels

    Color tint = kWhite;
    const Selectable* targetedTint = nullptr;  // the nearest one that tints a single graphic
    float pressScale = 1;                      // these two apply to screen pixels
    Vec2 pressOffset;
};

struct ShownGraphic {
    Graphic* graphic;
    Surroundings surroundings;

    /// The part of its box that lies on the screen and inside its masks, if any does.
    std::optional<Rect> VisibleRect() const;
};

/// All the canvases of the run, and so everything that the UI has on screen. Internal to the UI layer.
class Canvases {
public:
    Canvases();

    void Add(Canvas& canvas);
    /// Does nothing unless the screen has changed size.
    void FitScreen();

    /// The running graphics, in drawing order.
    std::vector<ShownGraphic> Graphics() const;
    /// The running selectables.
    std::vector<Selectable*> Selectables() const;

private:
    std::vector<Handle<Canvas>> canvases;
    Vec2 screenSize;
};

/// The node of the last of the graphics that takes a hit at this pixel, unless an overlay has captured the input.
Node* TopmostHit(const std::vector<ShownGraphic>& graphics, Vec2 screenPoint);

void PaintGraphics(const std::vector<ShownGraphic>& graphics, DrawList& list);

}  // namespace fw::ui
