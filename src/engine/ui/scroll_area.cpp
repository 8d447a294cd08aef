/*
 * Drags, wheel notches, gliding and direct writes all set the content's anchored position, and
 * Overshoot tells the first three how far a move would go past the ends. During a drag OnDrag
 * places the content while OnLateUpdate only samples the speed; once dragPointer is clear, Glide
 * carries on from that speed. OnLateUpdate alone raises onScrolled, by comparing the position with
 * lastPosition, so several moves within one tick give one event.
 */
#include "engine/ui/scroll_area.h"

#include "engine/ui/dispatch.h"
#include "engine/ui/layout.h"

namespace fw::ui {
namespace {

constexpr float kRestSpeed = 1;  // units/s
constexpr float kRestDistanceUnits = 0.01f;
/// The share of the way by which, each tick, the speed follows that of the dragging finger.
constexpr float kSpeedFollowing = 0.3f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kWheelNotchUnits = 90;

/// How far content follows a finger that pulls it `distance` past its end: never a whole viewport.
float RubberBand(float distance, float viewSize) {
    // With a viewport of 100 and a distance of 100, pull is 55 and the content follows by 5500 /
    // 155, about 35.5. The test for zero below also avoids 0 / 0 in an empty viewport.
    const float pull = std::abs(distance) * kRubberStiffness;
    return pull > 0 ? std::copysign(viewSize * pull / (pull + viewSize), distance) : 0;
}

/// One tick of a critically damped spring whose rest lies `distance` away. Answers the step.
float Spring(float distance, float& speed, float seconds) {
    // The lower bound keeps a spring time of zero from dividing by zero. The step solves the
    // spring exactly over one tick, so a stiff spring stays stable.
    const float frequency = 2 / std::max(seconds, kTickSeconds);
    const float decay = std::exp(-frequency * kTickSeconds);
    const float push = (speed - frequency * distance) * kTickSeconds;
    speed = (speed - frequency * push) * decay;
    return distance + (push - distance) * decay;
}

}  // namespace

Vec2 ScrollArea::NormalizedPosition() const {
    UpdateLayoutNow();
    const Rect view = Viewport().LocalRect(), rect = ContentRect();
    Vec2 position;
    for (Axis axis : {kHorizontal, kVertical}) {
        const float hidden = rect.Size()[axis] - view.Size()[axis];
        // Content 300 wide in a viewport of 100, with 50 hidden on the left, gives 50 / 200 =
        // 0.25. An axis with next to nothing hidden is skipped, as the division would blow up.
        if (hidden > kRestDistanceUnits) position[axis] = (view.Min()[axis] - rect.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollArea::SetNormalizedPosition(Axis axis, float position) {
    UpdateLayoutNow();
    const Rect view = Viewport().LocalRect(), rect = ContentRect();
    Vec2 shift;
    shift[axis] = (view.Min() - (rect.Size() - view.Size()) * position - rect.Min())[axis];
    if (std::abs(shift[axis]) <= kRestDistanceUnits) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    velocity[axis] = 0;
}

Rect ScrollArea::ContentRect() const {
    // Going by local poses keeps the result exact, also while an ancestor is scaled to nothing.
    Vec2 min = content->LocalRect().Min(), max = content->LocalRect().Max();
    for (const Node* node = &content->GetNode(); node && node != &Viewport().GetNode(); node = node->Parent()) {
        min = min * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
        max = max * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
    }
    // Content 60 high in a viewport of 100 with its pivot at y = 1 misses 40, all of it added
    // below, so it rests at the top.
    const Vec2 missing = glm::max(Viewport().Size() - (max - min), 0.0f);
    return Rect::FromCorners(min - missing * content->Pivot(), max + missing * (1.0f - content->Pivot()));
}

Vec2 ScrollArea::Overshoot(Vec2 shift) const {
    Vec2 back;
    if (movement == Movement::Unrestricted) return back;
    const Rect view = Viewport().LocalRect(), rect = ContentRect();
    // The widened rect is no smaller than the view, so least <= most holds. For a view of 0..100,
    // content of -50..250 and a shift of 80, the bounds are -230 and -30, and the answer -30 lets
    // 50 of the 80 through.
    const Vec2 least = view.Max() - rect.Max() - shift, most = view.Min() - rect.Min() - shift;
    for (Axis axis : {kHorizontal, kVertical})
        if (Scrolls(axis)) back[axis] = Clamp(0.0f, least[axis], most[axis]);
    return back;
}

void ScrollArea::OnDragBegin(const PointerEvent& event) {
    if (dragPointer) return;
    dragPointer = event.pointerId;
    dragStartPoint = Viewport().ToLocal(event.position);
    dragStartPosition = lastPosition = content->AnchoredPosition();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    if (dragPointer != event.pointerId) return;
    const Vec2 current = content->AnchoredPosition();
    // Measured from the start of the drag rather than step by step, so the content meets the
    // finger again after a pull past an end.
    const Vec2 wanted = dragStartPosition + Viewport().ToLocal(event.position) - dragStartPoint;
    const Vec2 back = Overshoot(wanted - current);
    Vec2 position = current;
    for (Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis) || !std::isfinite(wanted[axis])) continue;
        position[axis] = wanted[axis] + back[axis];
        if (movement == Movement::Elastic) position[axis] -= RubberBand(back[axis], Viewport().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollArea::OnDragEnd(const PointerEvent& event) {
    if (dragPointer == event.pointerId) dragPointer.reset();
}

void ScrollArea::OnWheel(Vec2 notches) {
    if (dragPointer) return;
    const Vec2 way = vertical ? Vec2(horizontal ? -notches.x : 0, -notches.y) : Vec2(notches.y - notches.x, 0);
    const Vec2 shift = way * kWheelNotchUnits;
    const Vec2 start = Viewport().ScreenRect().Center();
    PointerEvent event{.pointerId = -1, .position = start, .pressPosition = start};
    Send(&GetNode(), &DragHandler::OnDragBegin, event);
    Send(&GetNode(), &DragHandler::OnDrag, event);

    // Set directly, so a notch stops at the end without a rubber band, and the cleared speed
    // leaves nothing to glide.
    content->SetAnchoredPosition(content->AnchoredPosition() + shift + Overshoot(shift));
    StopMovement();
    event.delta = shift * Vec2(Viewport().GetNode().WorldScale());
    event.position += event.delta;
    Send(&GetNode(), &DragHandler::OnDragEnd, event);
}

void ScrollArea::OnLateUpdate() {
    if (!content) return;
    if (!dragPointer && velocity == Vec2(0) && restingVersion == Version()) return;
    UpdateLayoutNow();
    if (!dragPointer)
        Glide();
    else if (inertia)
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / kTickSeconds, kSpeedFollowing);

    const Vec2 position = content->AnchoredPosition();
    const bool moved = std::exchange(lastPosition, position) != position;
    // A tick that moved the content is followed by another full one, so a move made by an
    // onScrolled handler is still noticed.
    restingVersion = moved || dragPointer ? std::nullopt : std::optional(Version());
    if (moved) onScrolled.Raise(NormalizedPosition());
}

void ScrollArea::Glide() {
    const Vec2 back = Overshoot();
    Vec2 shift;
    for (Axis axis : {kHorizontal, kVertical}) {
        float& speed = velocity[axis];
        if (movement == Movement::Elastic && std::abs(back[axis]) > kRestDistanceUnits) {
            shift[axis] = Spring(back[axis], speed, elasticity);
            continue;
        }
        speed *= std::pow(decelerationRate, kTickSeconds);
        // Decay alone would take very long to reach zero, and OnLateUpdate goes idle only at a
        // speed of exactly zero.
        if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestSpeed) speed = 0;
        shift[axis] = speed * kTickSeconds;
    }
    if (movement == Movement::Clamped) {
        const Vec2 blocked = Overshoot(shift);
        for (Axis axis : {kHorizontal, kVertical})
            if (std::abs(blocked[axis]) > kRestDistanceUnits) velocity[axis] = 0;
        shift += blocked;
    }
    if (shift != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollArea::OnDisable() {
    // A drag whose end is not delivered would otherwise keep later drags and the wheel blocked.
    dragPointer.reset();
    StopMovement();
}

}  // namespace fw::ui
