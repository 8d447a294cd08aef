#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace fw {

/// An unlit picture in the world, in its node's x-y plane and seen from both sides.
class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;  // null shows nothing
    Color color;
    Vec2 size{1};  // m, around the sprite's pivot
    Blend blend = Blend::Alpha;
    bool facesCamera = false;

    void Submit(DrawQueue& queue) const override;
};

}  // namespace fw
