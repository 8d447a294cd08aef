#pragma once

#include "engine/ui/graphic.h"

namespace fw::ui {

/// The edge from which a partly filled image grows.
enum class FillFrom { Left, Right, Bottom, Top };

/// A picture, or without one a rectangle of plain colour; `shape` rounds, shades and outlines either.
/// It asks for no room in a layout.
class Image : public Graphic {
public:
    SpritePtr sprite;    // one with a border is drawn in nine slices
    TexturePtr texture;  // shown whole when there is no sprite: a camera's target, for one
    Shape shape;

    bool hideWhenEmpty = false;   // draw nothing without a picture
    bool preserveAspect = false;  // the picture fits inside the box
    bool cropToFill = false;      // the picture covers the box, and loses what sticks out
    float fillAmount = 1;         // the share that is drawn, 0..1
    FillFrom fillFrom = FillFrom::Left;
    Blend blend = Blend::Alpha;

    void Paint(Painter& painter) override;
    TexturePtr MainTexture() const override;
};

}  // namespace fw::ui
