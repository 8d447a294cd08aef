#pragma once

#include "engine/ui/scroll_area.h"
#include "game/menu_framework/game_engine_navigatable_content.h"

namespace fw {

/// The companion of a scroll area: it keeps the selected entry in view, and snaps to an entry after a drag.
/// The content is anchored and pivoted at the viewport's centre, and its entries are anchored top left with a centred
/// pivot, so the content's position runs from minus half the overhang to plus half.
class GameEngineScrollView : public GameEngineNavigatableContent, public ui::DragHandler {
public:
    enum class ScrollTo { Top, Bottom };

    // Shares of the remaining way per second.
    float scrollSpeedOnFocusSelect = 10;
    float scrollSpeedOnSnap = 2;
    float scrollSpeed = 10;  // the one in use
    bool useUnscaledDeltaTime = false;
    Handle<Node> lastFocusedObject;  // the entry that it last brought into view

    void Scroll(ScrollTo scrollTo, bool animated);
    /// Starts a scroll that brings a direct child of the content wholly into view.
    void EnsureVisible(Node& child);
    /// Starts a scroll along the axis: 1 is the start, 0 the end.
    void SetVerticalNormalizedPosition(float position);
    void SnapToCenterNode();
    void SnapToNode(Node& child);
    /// Leaves the content where it is, for a caller that moves it.
    void StopScrolling() { lerp = dragEnd = false; }

    void OnDragBegin(const ui::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const ui::PointerEvent&) override { StopScrolling(); }
    void OnDragEnd(const ui::PointerEvent&) override;

protected:
    void OnCreate() override;
    void OnEnable() override { scrollDone = false; }
    void OnUpdate() override;

private:
    static Rect GetNodeRect(Node& child);

    /// Also before creation, since a closed menu may be filled and scrolled.
    ui::ScrollArea& Area() const { return GetNode().Require<ui::ScrollArea>(); }
    ui::Axis ScrollAxis() const { return Area().vertical ? ui::kVertical : ui::kHorizontal; }
    float ContentSize() const { return content->Size()[ScrollAxis()]; }
    /// How much longer the content is than the viewport.
    float Overhang() const { return ContentSize() - Area().Viewport().Size()[ScrollAxis()]; }
    float ContentPosition() const { return content->AnchoredPosition()[ScrollAxis()]; }

    void StartLerp(float target);
    void NoteReachedEnds();
    void AdvanceLerp();
    void FollowSelection();

    bool lerp = false;
    Vec2 lerpTarget;
    bool dragEnd = false;  // the finger has let go and the content still glides
    bool reachedMin = false;
    bool reachedMax = false;
    bool scrollDone = false;  // the selected entry was found in view
};

}  // namespace fw
