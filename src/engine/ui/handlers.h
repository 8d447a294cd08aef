#pragma once

// A component hears UI events by deriving from these. An event reaches every running handler of its node.

#include "engine/core/math.h"

namespace fw::ui {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last tick
};

/// A press goes to the nearest node with such a handler, from the graphic that was hit upwards.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press: at the release, wherever that is, or when a drag takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the pressed node, unless a drag began in between.
    virtual void OnClick(const PointerEvent&) {}
};

/// A drag goes to the nearest node with such a handler, once the pointer has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// A pointer went down that may become a drag of this node.
    virtual void OnDragPossible(const PointerEvent&) {}
};

/// The wheel goes to the nearest node with such a handler under the mouse.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Up and right are positive.
    virtual void OnWheel(Vec2 notches) = 0;
};

enum class Direction { Left, Up, Right, Down };

constexpr Vec2 VectorOf(Direction direction) {
    constexpr Vec2 kVectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    return kVectors[int(direction)];
}

/// These go to the selected node only.
class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnMove(Direction) {}
    virtual void OnSubmit() {}
};

}  // namespace fw::ui
