#pragma once

#include <optional>

#include "engine/ui/box.h"
#include "engine/ui/handlers.h"

namespace fw::ui {

/// Lets a drag or the mouse wheel move `content` behind a viewport, on unscaled time. It needs a graphic that takes
/// hits, on its node or below, and a Mask to clip.
class ScrollArea final : public Element, public DragHandler, public WheelHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Required<Box> content;  // somewhere below the viewport
    Handle<Box> viewport;   // the area's own box when empty
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // s to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed that is left after a second
    Vec2 velocity;                    // units/s

    /// The content moved; with the normalized position.
    Event<Vec2> onScrolled;

    Box& Viewport() const { return viewport ? *viewport : GetBox(); }
    bool IsDragging() const { return dragPointer.has_value(); }
    void StopMovement() { velocity = {}; }

    /// x is 0 at the left end, y is 1 at the top. Layout that is due is done first, and a write moves the content at
    /// once. Content smaller than the viewport rests where its pivot puts it.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    /// Acts as a short flick, so the node's other drag handlers see a drag begin and end.
    void OnWheel(Vec2 notches) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    /// The content in the viewport's space, widened to at least the viewport's size.
    Rect ContentRect() const;
    /// The move that would bring the content, shifted by `shift`, back within its ends.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void Glide();
    uint32_t Version() const { return content->Version() + Viewport().Version(); }

    std::optional<int> dragPointer;
    Vec2 dragStartPoint;
    Vec2 dragStartPosition;
    Vec2 lastPosition;
    std::optional<uint32_t> restingVersion;  // of the content and the viewport, when last found at rest
};

}  // namespace fw::ui
