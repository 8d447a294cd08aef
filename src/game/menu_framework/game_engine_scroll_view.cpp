/*
 * Scrolls a list so that the selected entry stays in view, and snaps to an entry once a drag has
 * slowed down. The methods that pick a position only set a target through StartLerp, and OnUpdate
 * eases the content towards it. Content positions run from minus to plus half the overhang, the
 * top of a column being the negative end. `lastFocusedObject` and `scrollDone` keep an unchanged
 * selection from pulling the list back after the user has moved it.
 */
#include "game/menu_framework/game_engine_scroll_view.h"

#include "engine/ui/layout.h"
#include "game/foundation/game_engine_input.h"

namespace fw {
namespace {

constexpr float kSnapBelowSpeed = 20;  // units/s

}  // namespace

void GameEngineScrollView::OnCreate() {
    // Must come before the base class's OnCreate, which reports an empty `content`.
    content = Area().content;
    GameEngineNavigatableContent::OnCreate();
}

void GameEngineScrollView::StartLerp(float target) {
    lerp = true;
    // Starts from the current position, so the other axis does not move.
    lerpTarget = content->AnchoredPosition();
    lerpTarget[ScrollAxis()] = target;
}

void GameEngineScrollView::SetVerticalNormalizedPosition(float position) {
    ui::UpdateLayoutNow();
    if (!content) return;
    Area().SetNormalizedPosition(ui::kVertical, 0);
    // With an overhang of 400, position 1 gives -200, 0.5 gives 0 and 0 gives 200. Content shorter
    // than the view rests at 0.
    StartLerp(Overhang() < 0 ? 0 : Overhang() * 0.5f - Overhang() * position);
    reachedMax = reachedMin = dragEnd = scrollDone = false;
}

void GameEngineScrollView::Scroll(ScrollTo scrollTo, bool animated) {
    reachedMin = reachedMax = scrollDone = dragEnd = lerp = false;
    // Makes the next update treat the selected entry as new and bring it into view.
    lastFocusedObject = nullptr;
    ui::RebuildLayoutNow(GetNode());
    SetVerticalNormalizedPosition(scrollTo == ScrollTo::Top ? 1 : 0);
    if (!animated && content) content->SetAnchoredPosition(lerpTarget);
}

void GameEngineScrollView::EnsureVisible(Node& child) {
    const ui::Axis axis = ScrollAxis();
    const ui::Box& viewport = Area().Viewport();
    const float scrolled = Area().NormalizedPosition()[axis] * Overhang();

    // Places count from the content's bottom or left edge.
    const float offset = (ui::BoxOf(child).AnchoredPosition() - viewport.AnchoredPosition())[axis];
    // Vertical offsets run downwards from the top as negatives: content size 700 and offset -250
    // give place 450.
    const float place = axis == ui::kVertical ? ContentSize() + offset : offset;
    const float halfChild = ui::BoxOf(child).Size()[axis] * 0.5f;
    // The range in which the child's centre may lie for the child to be fully visible: scrolled by
    // 100 in a view of 300, a child of size 60 fits from 130 to 370.
    const float lowest = scrolled + halfChild;
    const float highest = scrolled - halfChild + viewport.Size()[axis];
    if (place <= highest && place >= lowest) {
        scrollDone = true;
        return;
    }

    // Scrolls by the shortfall only: place 450 is 80 above 370, so `wanted` is 180, and an
    // overhang of 400 gives the target 200 - 180 = 20.
    const float wanted = scrolled + place - (place > highest ? highest : lowest);
    StartLerp(Overhang() == 0 ? 0 : Overhang() * 0.5f - wanted);
}

void GameEngineScrollView::OnDragEnd(const ui::PointerEvent&) {
    reachedMin = reachedMax = false;
    dragEnd = true;
    scrollSpeed = scrollSpeedOnSnap;
}

void GameEngineScrollView::OnUpdate() {
    if (!content || content->GetNode().ChildCount() == 0) return;
    // Runs before AdvanceLerp, which replaces its target when an end has been passed.
    if (dragEnd) NoteReachedEnds();
    if (lerp) AdvanceLerp();
    if (dragEnd && std::abs(Area().velocity[ScrollAxis()]) < kSnapBelowSpeed) {
        dragEnd = false;
        SnapToCenterNode();
    }

    if (scrollDone && !GameEngineInput::Instance()->justSelectedObject) return;
    scrollDone = false;
    FollowSelection();
}

void GameEngineScrollView::NoteReachedEnds() {
    const bool pastMax = ContentPosition() > Overhang() * 0.5f;
    if (!pastMax && ContentPosition() >= -Overhang() * 0.5f) return;
    reachedMax = pastMax;
    reachedMin = !pastMax;
}

void GameEngineScrollView::AdvanceLerp() {
    if (reachedMin || reachedMax) lerpTarget[ScrollAxis()] = Overhang() * (reachedMin ? -0.5f : 0.5f);
    const float delta = useUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    // Covers a share of the remaining distance: speed 10 and a delta of 0.02 move it by a fifth.
    // Arriving does not clear `lerp`.
    content->SetAnchoredPosition(Lerp(content->AnchoredPosition(), lerpTarget, scrollSpeed * delta));
}

void GameEngineScrollView::FollowSelection() {
    Node* entry = GameEngineInput::selectedObject();
    while (entry && entry->Parent() != &content->GetNode()) entry = entry->Parent();
    // The selection may sit deep inside an entry, hence the climb to a direct child of the
    // content. Null means that it lies outside this list.
    if (!entry || entry == lastFocusedObject) return;

    dragEnd = lerp = reachedMin = reachedMax = false;
    EnsureVisible(*entry);
    scrollSpeed = scrollSpeedOnFocusSelect;
    lastFocusedObject = entry;
}

Rect GameEngineScrollView::GetNodeRect(Node& child) {
    const ui::Box& box = ui::BoxOf(child);
    // Flips y so that it grows downwards, as SnapToCenterNode expects.
    const Vec2 center = box.AnchoredPosition() * Vec2{1, -1};
    return Rect::FromCorners(center - box.Size() * 0.5f, center + box.Size() * 0.5f);
}

void GameEngineScrollView::SnapToCenterNode() {
    const ui::Axis axis = ScrollAxis();
    // The point of the content at the middle of the view: at the top, position -200 with content
    // size 700 gives 150, half of a view of 300.
    const float middle = ContentPosition() + ContentSize() * 0.5f;
    Node* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (Node* child : content->GetNode().Children()) {
        const Rect rect = GetNodeRect(*child);
        // An entry across the middle wins at once; the distances matter only when the middle falls
        // into a gap or beyond the entries.
        if (rect.Min()[axis] < middle && middle < rect.Max()[axis]) return SnapToNode(*child);

        const float distance = std::min(std::abs(middle - rect.Min()[axis]), std::abs(middle - rect.Max()[axis]));
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = child;
    }
    if (nearest) SnapToNode(*nearest);
}

void GameEngineScrollView::SnapToNode(Node& child) {
    const float centered = GetNodeRect(child).Center()[ScrollAxis()] - ContentSize() * 0.5f;
    const bool isShortColumn = ScrollAxis() == ui::kVertical && Overhang() < 0;
    // The limit stops an entry near the top from pulling the content past its start: centre 30 in
    // content of 700 gives -320, which becomes -200. In a short column the overhang is negative,
    // so the limit would be positive and push the content away.
    StartLerp(isShortColumn ? centered : std::max(centered, -Overhang() * 0.5f));
}

}  // namespace fw
