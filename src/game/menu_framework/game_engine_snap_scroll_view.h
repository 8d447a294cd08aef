#pragma once

#include <string>
#include <vector>

#include "engine/ui/scroll_area.h"

namespace fw {

class GameEngineScrollIndicators;

/// Turns the ui::ScrollArea on its node, whose box is the viewport, into a carousel of equal items that rests only on
/// pages. It moves on unscaled time.
class GameEngineSnapScrollView : public ui::Element, public ui::DragHandler {
public:
    /// With the page, and the child on it or null.
    using PageSnapChange = Event<int, Node*>;

    int itemsVisibleAtOnce = 1;
    int itemsPerPage = 1;             // items that share one position along the axis
    bool autoLayoutChildren = false;  // gives every active child a minimum size of one item
    bool useFastSwipe = true;
    int fastSwipeThreshold = 10;  // screen pixels
    int selectedPage = 0;
    Handle<GameEngineScrollIndicators> scrollIndicators;

    // Input buttons, which act while the view's own node is selected.
    std::string buttonAxisScrollLeft, buttonAxisScrollRight;
    std::string buttonAxisSelectLeft, buttonAxisSelectRight;  // click the neighbouring item, and show it
    bool autoscrollToFocusNode = false;

    /// An animated scroll raises it twice: when asked for, and when it settles. A rebuild does not raise it.
    PageSnapChange onPageChange;
    Handle<Node> selectedTransform;  // the child on the page that was last announced

    // As of the last rebuild.
    int countItems = 0;
    int pages = 0;
    float itemSize = 0;

    Node& content() const { return Area().content->GetNode(); }
    int GetActiveChildren() const;
    /// Null for an index out of range.
    Node* GetActiveChild(int index) const;
    /// The page nearest to where the content is now.
    int CurrentPage() const;

    /// Measures items and pages again and jumps to the selected page. The view calls it itself, late in the frame,
    /// when the number of items or its size has changed.
    void RebuildContent();

    /// Pages out of range are clamped.
    void ScrollTo(int page, bool immediate);
    void ScrollNext(bool immediate) { ScrollTo(selectedPage + 1, immediate); }
    void ScrollPrev(bool immediate) { ScrollTo(selectedPage - 1, immediate); }
    /// Inactive children count too.
    void ScrollToNode(const Node& node, bool immediate);
    /// Scrolls just far enough to show the node, or so far that it is the first to be seen in that direction.
    void EnsureVisible(Node& node, bool immediately, bool scrollEntirePage);
    void EnsureVisibleOnSelect(Node& node) { EnsureVisible(node, false, false); }

    void OnDragBegin(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnDragEnd(const ui::PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    ui::ScrollArea& Area() const;
    ui::Axis ScrollAxis() const { return horizontal ? ui::kHorizontal : ui::kVertical; }
    float ContentPosition() const { return content().LocalPosition()[ScrollAxis()]; }
    int ClampPage(int page) const { return Clamp(page, 0, pages - 1); }

    bool NeedsRebuild() const;
    void SizeChildren();
    void MeasurePages();
    void MoveTo(int page, bool immediate);
    void Animate();
    void AnnouncePage(int page);
    void SwipePage(bool forward);
    bool WasPressed(const std::string& button) const;
    void ActivateChild(int index);

    mutable Handle<ui::ScrollArea> scrollArea;
    bool horizontal = true;
    Vec2 cachedScrollRectSize;
    bool cachedAutoLayoutChildren = false;
    std::vector<Vec3> pagesAnchorPosition;  // the content's local position at each page
    float contentMaxPosition = 0;
    float contentSize = 0;

    bool lerp = false;
    Vec3 lerpTarget;

    bool startDrag = true;
    Vec2 positionOnDragStart;
    int pageOnDragStart = 0;
    bool fastSwipeTimer = false;
    int fastSwipeCounter = 0;  // frames
};

}  // namespace fw
