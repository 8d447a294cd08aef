#pragma once

#include <functional>

#include "engine/render/texture.h"

namespace fw::kit {

/// Paints a small picture from smooth shapes. Coordinates run from 0 to 100 across its width, with y up.
class Sketch {
public:
    Sketch(int width, int height, Color background = kClear);

    Sketch& Disc(Vec2 center, float radius, Color color);
    Sketch& Ring(Vec2 center, float radius, float thickness, Color color);
    /// With round ends.
    Sketch& Line(Vec2 from, Vec2 to, float thickness, Color color);
    /// Turned anticlockwise by `angle`.
    Sketch& Slab(Vec2 center, Vec2 size, float cornerRadius, Color color, float angle = 0);
    /// One of the Material Design Icons.
    Sketch& Icon(std::string_view name, Vec2 center, float size, Color color);
    /// One centred line in the heading font; `size` is its em.
    Sketch& Text(std::string_view text, Vec2 center, float size, Color color);
    /// Another picture, `size` wide.
    Sketch& Stamp(const Texture& picture, Vec2 center, float size);
    /// Any shape, given as the signed distance from its edge; nothing is painted beyond `reach` from `center`.
    Sketch& Shape(Vec2 center, float reach, Color color, const std::function<float(Vec2 offset)>& distance);

    SpritePtr Finish() const;

private:
    void Cover(Vec2 center, float reach, Color color, const std::function<float(Vec2 offset)>& coverage);

    TexturePtr texture;
    float pixelsPerUnit;
};

}  // namespace fw::kit
