#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/resources.h"

namespace fw::gl {

/// Draws what has no depth: draw lists, and a finished scene on its way to the screen.
class FlatPass {
public:
    FlatPass(Resources& resources, FrameStats& stats);

    /// Stretches a list made for a screen of `listSize` over the destination.
    void Draw(const DrawList& list, Vec2 listSize, const Destination& destination);
    /// Fills the destination with a picture of its own size.
    void Copy(const RenderTarget& picture, const Destination& destination, bool smoothEdges);

private:
    enum class Effect { Plain, Textured, Copy, SmoothEdges };

    void Begin(const DrawList& list, const Destination& destination);
    void Use(Effect effect, Vec2 listSize, Blend blend);

    Resources& resources;
    FrameStats& stats;
    Geometry geometry;
    std::map<Effect, Program> programs;
};

}  // namespace fw::gl
