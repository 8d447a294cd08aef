/*
 * Builds scrolling lists and a paged carousel from one shared skeleton: a surface that takes the
 * input, a masked viewport and a content node that grows with its entries. The lists add a scroll
 * view and differ only in the layout put on the content. The carousel puts a snapping view and a
 * focusable selectable on the same skeleton, so that a gamepad can turn its pages.
 */
#include "content/kit/lists.h"

#include "engine/input/bindings.h"
#include "game/menu_framework/game_engine_content_size_fitter.h"
#include "game/menu_framework/game_engine_flow_layout_group.h"

namespace fw::kit {
namespace {

// Entries can show a focus mark beyond their own edges. Across the scrolling direction the mask is
// widened by this much; along it, the lists pad their content by the same amount.
constexpr float kRoomForFocus = kFocusReach;

/// Turns a carousel's pages with the moves left and right, unless it has been left without page buttons.
class PageTurner final : public Component, public ui::SelectionHandler {
    void OnMove(ui::Direction direction) override {
        auto& view = GetNode().Require<GameEngineSnapScrollView>();
        // Only the left name is tested, so clearing it switches paging off in both directions.
        // Carousel sets both names.
        if (view.buttonAxisScrollLeft.empty() || !GetNode().Require<ui::Selectable>().AcceptsInput()) return;
        if (direction == ui::Direction::Left) view.ScrollPrev(false);
        if (direction == ui::Direction::Right) view.ScrollNext(false);
    }
};

/// A clipped window whose content grows along the axis and is never smaller than the window.
ui::ScrollArea& Scroller(NodeRef parent, std::string name, ui::Axis axis, float contentPivot) {
    ui::Image& surface = Patch(parent, std::move(name), kClear);
    // The surface is invisible but still takes hits, so a drag that starts between two entries
    // reaches the scroll area.
    surface.takesHits = true;
    auto& area = surface.GetNode().Add<ui::ScrollArea>();
    area.horizontal = axis == ui::kHorizontal;
    area.vertical = !area.horizontal;

    auto& viewport = Area(surface, "Viewport").Add<ui::Mask>();
    viewport.outset = area.vertical ? Margins::Symmetric(kRoomForFocus, 0) : Margins::Symmetric(0, kRoomForFocus);
    area.viewport = viewport.GetBox();

    Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f};
    // Along the scrolling axis the content hangs on one point, and across it the content spans the
    // viewport. A vertical list with pivot 0.5 gets anchors {0, 0.5} to {1, 0.5}.
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = contentPivot;
    Node& content = Area(viewport, "Content");
    area.content = ui::BoxOf(content).SetAnchors(anchorMin, anchorMax).SetPivot(pivot);

    auto& fitter = content.Add<GameEngineContentSizeFitter>();
    // Without this minimum, a short list would shrink around its middle anchor and its entries
    // would stand in the middle of the window instead of at the top.
    fitter.useParentMinWidth = area.horizontal;
    fitter.useParentMinHeight = area.vertical;
    if (area.horizontal)
        fitter.SetHorizontalFit(ui::Fit::PreferredSize);
    else
        fitter.SetVerticalFit(ui::Fit::PreferredSize);
    return area;
}

ListParts EmptyList(NodeRef parent, std::string name, ui::Axis axis) {
    ui::ScrollArea& area = Scroller(parent, std::move(name), axis, 0.5f);
    auto& view = area.GetNode().Add<GameEngineScrollView>();
    view.content = area.content;
    view.useUnscaledDeltaTime = true;
    // The parts are references into the scene tree, so they are valid only as long as the list's
    // node lives.
    return {area.GetNode(), view, area, area.content->GetNode()};
}

}  // namespace

ListParts List(NodeRef parent, std::string name, float spacing) {
    const ListParts list = EmptyList(parent, std::move(name), ui::kVertical);
    AsColumn(list.content, spacing, Align::Top, Margins::Symmetric(0, kRoomForFocus));
    return list;
}

ListParts HorizontalList(NodeRef parent, std::string name, float spacing) {
    const ListParts list = EmptyList(parent, std::move(name), ui::kHorizontal);
    AsRow(list.content, spacing, Align::Center, Margins::Symmetric(kRoomForFocus, 0));
    return list;
}

ListParts FlowList(NodeRef parent, std::string name, float spacing) {
    const ListParts list = EmptyList(parent, std::move(name), ui::kVertical);
    auto& flow = list.content.Add<GameEngineFlowLayoutGroup>();
    flow.SpacingX = flow.SpacingY = spacing;
    flow.SetPadding(Margins::Symmetric(0, kRoomForFocus));
    return list;
}

CarouselParts Carousel(NodeRef parent, std::string name, int itemsVisibleAtOnce, int itemsPerPage) {
    // Pivot 0 ties the content to the left edge, so it grows to the right and the first page stays
    // where it is as entries are added.
    ui::ScrollArea& area = Scroller(parent, std::move(name), ui::kHorizontal, 0);
    Node& node = area.GetNode();
    Node& content = area.content->GetNode();
    area.viewport->SetPivot({0, 0.5f}).Stretch();
    AsRow(content, 0, Align::Left).expandHeight = true;

    auto& view = node.Add<GameEngineSnapScrollView>();
    view.itemsVisibleAtOnce = itemsVisibleAtOnce;
    view.itemsPerPage = itemsPerPage;
    view.autoLayoutChildren = itemsPerPage == 1;
    view.buttonAxisScrollLeft = kUiPageLeft;
    view.buttonAxisScrollRight = kUiPageRight;

    auto& selectable = node.Add<ui::Selectable>();
    // The selectable covers the whole carousel, so a press must neither shrink nor tint it.
    selectable.pressedScale = 1;
    selectable.colors.pressed = kWhite;
    GameEngineFocusable& focus = AddFocus(node);
    // Up and down lead the focus out of the carousel. Left and right are not made automatic here,
    // because PageTurner uses them.
    focus.overideStandardNavigation = focus.upAuto = focus.downAuto = true;
    node.Add<PageTurner>();
    return {node, view, area, selectable, content};
}

}  // namespace fw::kit
