#pragma once

#include "engine/ui/box.h"
#include "engine/ui/geometry.h"

namespace fw::ui {

/// Takes a graphic's triangles to the screen, applying its node's pose and the masks, groups and tints above it.
class Painter {
public:
    virtual ~Painter() = default;

    /// Without a texture the vertex colours are drawn as they are, which is much cheaper.
    virtual void Draw(const Geometry& geometry, const TexturePtr& texture = {}, Blend blend = Blend::Alpha) = 0;
    /// An empty buffer to build in; asking again empties it.
    virtual Geometry& Scratch() = 0;

    /// The size of a screen pixel in the node's units.
    virtual float PixelSize() const = 0;
    /// True while the node is neither turned nor scaled against its canvas, so that its edges can lie on pixels.
    virtual bool IsPixelAligned() const = 0;
    /// The nearest pixel corner while that holds, else the point itself.
    virtual Vec2 Snap(Vec2 localPoint) const = 0;
};

/// Something drawn in a box. It is painted afresh for each frame that is drawn, so its fields may be written freely.
/// Parents are drawn before their children, and siblings in order.
class Graphic : public Element {
public:
    Color color = kWhite;
    bool takesHits = true;  // catches pointers over its whole box, whatever it draws

    /// Hands over the geometry. By default that is BuildGeometry's, with MainTexture.
    virtual void Paint(Painter& painter);
    /// Fills an empty buffer, in the node's own space.
    virtual void BuildGeometry(Geometry& /*geometry*/) {}
    /// Null draws plain colour.
    virtual TexturePtr MainTexture() const { return nullptr; }
};

}  // namespace fw::ui
