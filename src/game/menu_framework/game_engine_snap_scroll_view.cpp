/*
 * Rests a scroll area's content on pages and tells listeners which page is selected. Late in the
 * frame a rebuild, if one is due, measures the item size and the content's position at each page;
 * MoveTo then jumps to a page or sets a target that Animate closes in on. Buttons, drags and focus
 * changes all lead to MoveTo, many through ScrollTo, which also announces the page at once.
 * Positions fall as page numbers rise. While pages is 0, scroll requests and drag ends do nothing.
 */
#include "game/menu_framework/game_engine_snap_scroll_view.h"

#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/game_engine_scroll_indicators.h"

namespace fw {
namespace {

constexpr int kLongestFastSwipeFrames = 10;
// Share of the remaining way per second: at 60 frames per second a step covers 15 / 60, a quarter
// of what is left.
constexpr float kSnapRatePerSecond = 15;
constexpr float kSettleDistanceUnits = 1;

}  // namespace

ui::ScrollArea& GameEngineSnapScrollView::Area() const {
    if (!scrollArea) scrollArea = GetNode().Require<ui::ScrollArea>();
    return *scrollArea;
}

int GameEngineSnapScrollView::GetActiveChildren() const {
    const Node& items = content();
    int count = 0;
    for (int i = 0; i < items.ChildCount(); ++i) count += items.Child(i).IsActive();
    return count;
}

Node* GameEngineSnapScrollView::GetActiveChild(int index) const {
    for (Node* child : content().Children())
        if (child->IsActive() && index-- == 0) return child;
    return nullptr;
}

// With items of 300 and page 0 at 1050, content at 500 is 550 along, and 550 / 300 rounds to page
// 2.
int GameEngineSnapScrollView::CurrentPage() const {
    if (pages == 0 || itemSize == 0) return 0;
    return ClampPage(RoundToInt(Clamp(contentMaxPosition - ContentPosition(), 0.0f, contentSize) / itemSize));
}

// A change of itemsVisibleAtOnce or itemsPerPage alone is not noticed here and needs a call of
// RebuildContent.
bool GameEngineSnapScrollView::NeedsRebuild() const {
    return GetActiveChildren() != countItems || GetBox().Size() != cachedScrollRectSize ||
           autoLayoutChildren != cachedAutoLayoutChildren;
}

void GameEngineSnapScrollView::RebuildContent() {
    ui::UpdateLayoutNow();
    horizontal = Area().horizontal;
    cachedScrollRectSize = GetBox().Size();
    cachedAutoLayoutChildren = autoLayoutChildren;
    countItems = GetActiveChildren();
    itemSize = cachedScrollRectSize[ScrollAxis()] / float(itemsVisibleAtOnce);

    if (autoLayoutChildren) SizeChildren();
    Area().content->SetSize(ScrollAxis(), itemSize * float(countItems) / float(itemsPerPage));
    pages = 0;
    if (countItems == 0) return;

    // Ten items, three visible and one per page, give 10 + 1 - 3 = 8 pages; fewer items than fit
    // still give one.
    pages = std::max(itemsVisibleAtOnce == 1 ? countItems : countItems / itemsPerPage + 1 - itemsVisibleAtOnce, 1);
    MeasurePages();
    MoveTo(selectedPage, true);
    if (scrollIndicators) scrollIndicators->SetPage(selectedPage, pages);
}

void GameEngineSnapScrollView::SizeChildren() {
    Vec2 minSize;
    minSize[ScrollAxis()] = itemSize;
    for (Node* child : content().Children())
        if (child->IsActive()) child->GetOrAdd<ui::LayoutElement>().SetMinSize(minSize);
}

// Scrolls to both ends to read the content's position there, then restores it, so that the pages
// keep its place on the other axis. From 1050 with items of 300, pages lie at 1050, 750, 450 and
// so on.
void GameEngineSnapScrollView::MeasurePages() {
    ui::ScrollArea& area = Area();
    const auto scrollTo = [&](Vec2 position) {
        area.SetNormalizedPosition(ui::kHorizontal, position.x);
        area.SetNormalizedPosition(ui::kVertical, position.y);
    };
    const Vec2 saved = area.NormalizedPosition();
    scrollTo({0, 0});
    contentMaxPosition = ContentPosition() / float(itemsPerPage);
    area.SetNormalizedPosition(ScrollAxis(), 1);
    contentSize = contentMaxPosition - ContentPosition();
    scrollTo(saved);

    pagesAnchorPosition.assign(size_t(pages), content().LocalPosition());
    for (int page = 0; page < pages; ++page)
        pagesAnchorPosition[size_t(page)][ScrollAxis()] = contentMaxPosition - float(page) * itemSize;
}

// Needs at least one page, which the callers check. It leaves selectedPage alone: ScrollTo
// announces the page itself, and after a drag Animate does so on settling.
void GameEngineSnapScrollView::MoveTo(int page, bool immediate) {
    page = ClampPage(page);
    // What is left of a drag's speed would carry the content off the page again.
    Area().StopMovement();
    lerp = !immediate;
    if (immediate)
        Area().SetNormalizedPosition(ScrollAxis(), pages > 1 ? float(page) / float(pages - 1) : 0);
    else
        lerpTarget = pagesAnchorPosition[size_t(page)];
}

void GameEngineSnapScrollView::ScrollTo(int page, bool immediate) {
    if (pages == 0) return;
    MoveTo(page, immediate);
    AnnouncePage(ClampPage(page));
}

void GameEngineSnapScrollView::ScrollToNode(const Node& node, bool immediate) {
    if (node.Parent() == &content()) ScrollTo(node.SiblingIndex(), immediate);
}

// With three items visible, item 4 is in view on pages 2 to 4. From page 0 this scrolls to 2, or
// to 4 for an entire page; from page 6, to 4 or 2.
void GameEngineSnapScrollView::EnsureVisible(Node& node, bool immediately, bool scrollEntirePage) {
    const int divisor = TruncateToInt(itemSize);
    if (divisor == 0) return;
    ui::UpdateLayoutNow();
    const int lastShowing = TruncateToInt(ui::BoxOf(node).AnchoredPosition().x) / divisor;
    const int firstShowing = std::max(lastShowing + 1 - itemsVisibleAtOnce, 0);
    if (selectedPage < firstShowing)
        ScrollTo(scrollEntirePage ? lastShowing : firstShowing, immediately);
    else if (selectedPage > lastShowing)
        ScrollTo(scrollEntirePage ? firstShowing : lastShowing, immediately);
}

void GameEngineSnapScrollView::AnnouncePage(int page) {
    selectedPage = page;
    const Handle<Node> child = page < countItems ? GetActiveChild(page) : nullptr;
    onPageChange.Raise(selectedPage, child);
    selectedTransform = child;
    if (scrollIndicators) scrollIndicators->SetPage(horizontal ? selectedPage : pages - selectedPage - 1, pages);
}

void GameEngineSnapScrollView::OnLateUpdate() {
    if (NeedsRebuild()) RebuildContent();
    if (lerp) Animate();
    if (fastSwipeTimer) ++fastSwipeCounter;

    if (!autoscrollToFocusNode) return;
    Node* focused = GameEngineInput::Instance()->justSelectedObject;
    if (focused && focused->IsBelow(content())) EnsureVisible(*focused, false, false);
}

// Settles within one unit of the target, or when a step would end farther from it than it began,
// and then lands exactly on it. The page is read back from the position, since a snap after a drag
// has not announced one.
void GameEngineSnapScrollView::Animate() {
    const Vec3 from = content().LocalPosition();
    const Vec3 to = Lerp(from, lerpTarget, kSnapRatePerSecond * Time::UnscaledDelta());
    const float remaining = Distance(to, lerpTarget);
    lerp = remaining >= kSettleDistanceUnits && remaining <= Distance(from, lerpTarget);
    content().SetLocalPosition(lerp ? to : lerpTarget);
    Area().StopMovement();
    if (!lerp) AnnouncePage(CurrentPage());
}

void GameEngineSnapScrollView::OnUpdate() {
    if (WasPressed(buttonAxisScrollLeft)) ScrollPrev(false);
    if (WasPressed(buttonAxisScrollRight)) ScrollNext(false);
    if (WasPressed(buttonAxisSelectLeft)) ActivateChild(selectedPage - 1);
    if (WasPressed(buttonAxisSelectRight)) ActivateChild(selectedPage + 1);
}

bool GameEngineSnapScrollView::WasPressed(const std::string& button) const {
    return !button.empty() && GameEngineInput::IsObjectSelected(&GetNode(), false) &&
           !ui::Events().IsBlocked(GetNode()) && GameEngineInput::Instance()->GetButtonDown(button);
}

void GameEngineSnapScrollView::ActivateChild(int index) {
    if (index < 0 || index >= content().ChildCount()) return;
    const Handle<Node> child = content().Child(index);
    if (child->Get<ui::Button>()) ui::Submit(*child);
    // The click may have destroyed the item, so the handle is tested again.
    if (child) ScrollToNode(*child, false);
}

void GameEngineSnapScrollView::OnDragBegin(const ui::PointerEvent& event) {
    fastSwipeCounter = 0;
    fastSwipeTimer = true;
    positionOnDragStart = event.position;
    pageOnDragStart = CurrentPage();
}

void GameEngineSnapScrollView::OnDrag(const ui::PointerEvent& event) {
    lerp = false;
    // The first drag event of a gesture restarts the measurement, even if OnDragBegin has already
    // run.
    if (std::exchange(startDrag, false)) OnDragBegin(event);
}

void GameEngineSnapScrollView::OnDragEnd(const ui::PointerEvent& event) {
    startDrag = true;
    fastSwipeTimer = false;
    if (pages == 0) return;
    const float travel = (positionOnDragStart - event.position)[ScrollAxis()];
    if (useFastSwipe && fastSwipeCounter <= kLongestFastSwipeFrames && std::abs(travel) > float(fastSwipeThreshold))
        SwipePage(travel > 0);
    else
        MoveTo(CurrentPage(), false);
}

// Steps by a whole view from the page where the drag began: from page 6 of 8 with three visible, 9
// is clamped to 7.
void GameEngineSnapScrollView::SwipePage(bool forward) {
    const int lastThatWay = forward ? pages - 1 : 0;
    const int page = ClampPage(pageOnDragStart);
    if (page != lastThatWay) return ScrollTo(page + (forward ? itemsVisibleAtOnce : -itemsVisibleAtOnce), false);

    // The scroll area pulls content back from beyond its ends, but would leave it short of them.
    const float ahead = ContentPosition() - pagesAnchorPosition[size_t(page)][ScrollAxis()];
    // With the last page at -1050, content at -1000 is 50 short and is moved on; at -1100 it is
    // beyond the end and left to the scroll area.
    if ((forward ? ahead : -ahead) > kSettleDistanceUnits) MoveTo(page, false);
}

}  // namespace fw
