/*
 * Checks the interface widgets by building small layouts, ticking the game, and comparing pages,
 * rectangles and vertices with values worked out by hand. The carousel tests share one builder and
 * record page announcements and item clicks, while the remaining tests place their widgets
 * straight on the canvas. Layout takes effect on a tick, so a test changes sizes or children
 * first, then ticks, then measures. Several tables run on the same widget, where each row starts
 * from the state that the row before left behind.
 */
#include <gmock/gmock.h>

#include "engine/input/bindings.h"
#include "engine/render/particle_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/game_test.h"
#include "game/menu_framework/game_engine_button_hit_area.h"
#include "game/menu_framework/game_engine_content_size_fitter.h"
#include "game/menu_framework/game_engine_flow_layout_group.h"
#include "game/menu_framework/game_engine_full_width_layout_group.h"
#include "game/menu_framework/game_engine_layout_element_same_size.h"
#include "game/menu_framework/game_engine_on_drag_propagator.h"
#include "game/menu_framework/game_engine_safe_area.h"
#include "game/menu_framework/game_engine_scroll_indicators.h"
#include "game/menu_framework/game_engine_snap_scroll_view.h"
#include "game/menu_framework/game_engine_ui_particle_effect.h"
#include "game/menu_framework/game_engine_ui_particle_renderer.h"
#include "game/menu_framework/game_engine_ui_shape.h"
#include "game/menu_framework/game_engine_ui_vertex_helper.h"
#include "support/ui_test.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds a carousel with one button per item. Build does not tick, so a test can still set fields
// such as selectedPage before the first layout. With three items visible each is 200 wide, and
// page n means that item n is the leftmost.
class CarouselTest : public WithUi<GameTest> {
protected:
    /// 600 wide, in the screen's corner.
    void Build(int items, int visibleAtOnce) {
        Node& node = AddAt(*canvas, "Carousel", {0, 0, 600, 200});
        node.Add<GameEngineButtonHitArea>();
        Node& content = ui::AddBox(node, "Content");
        content.Add<ui::StackLayout>(ui::kHorizontal).expandHeight = true;
        auto& area = node.Add<ui::ScrollArea>();
        area.content = ui::BoxOf(content).Place(ui::Align::Left, {}, {0, 200});
        area.horizontal = true;
        area.vertical = false;
        for (int i = 0; i < items; ++i)
            ui::AddBox(content, "Item").Add<ui::Button>().onClick.Add([this, i] { clicked.push_back(i); });

        view = node.Add<GameEngineSnapScrollView>();
        view->itemsVisibleAtOnce = visibleAtOnce;
        view->autoLayoutChildren = true;
        view->onPageChange.Add([this](int page, Node*) { announced.push_back(page); });
    }

    // The content moves left as the view scrolls on, hence the minus sign.
    float Scrolled() const { return -ui::BoxOf(view->content()).AnchoredPosition().x; }

    Handle<GameEngineSnapScrollView> view;
    std::vector<int> announced;
    std::vector<int> clicked;
};

TEST_F(CarouselTest, AnAnimatedScrollAnnouncesTwiceAndARebuildNever) {
    Time::SetScale(0);
    Build(5, 3);
    view->selectedPage = 1;
    Tick();
    // Five items with three visible leave 5 - 3 + 1 = 3 starting positions, pages 0 to 2.
    EXPECT_EQ(view->pages, 3);
    EXPECT_FLOAT_EQ(Scrolled(), 200);
    EXPECT_THAT(announced, IsEmpty());

    // Page 99 is clamped to the last page, 2, which is 400 along. The animation gets there
    // although the time scale is zero.
    view->ScrollTo(99, false);
    Tick(40);
    EXPECT_FLOAT_EQ(Scrolled(), 400);
    EXPECT_THAT(announced, ElementsAre(2, 2));
    EXPECT_EQ(view->selectedTransform, &view->content().Child(2));

    // Four items are left, so page 2 no longer exists and the view falls back to page 1, at 200.
    view->content().Child(0).SetActive(false);
    Tick();
    EXPECT_EQ(view->pages, 2);
    EXPECT_FLOAT_EQ(Scrolled(), 200);
}

TEST_F(CarouselTest, AFastSwipePagesAScreenfulAndASlowDragSnapsToTheNearest) {
    Build(8, 3);
    Tick();
    const struct {
        float travel;
        int ticks, page;
    } drags[] = {{-60, 4, 3}, {-140, 20, 4}, {-60, 20, 4}, {-400, 4, 5}, {-60, 4, 5}, {60, 4, 2}};
    for (const auto& [travel, ticks, page] : drags) {
        Drag({500, 100}, {500 + travel, 100}, ticks);
        Tick(120);
        EXPECT_EQ(view->selectedPage, page) << travel;
        EXPECT_NEAR(Scrolled(), 200 * float(page), 0.1f) << travel;
    }
    Send(WheelEvent{{0, -1}});
    EXPECT_EQ(view->selectedPage, 5);
}

TEST_F(CarouselTest, ASwipeThatInterruptsTheWayToTheLastPageStillEndsOnIt) {
    Build(2, 1);
    Tick();
    view->ScrollNext(false);
    Tick(3);
    // The wheel arrives while the view is still on its way to page 1, the last one. It must
    // neither aim past that page nor stop short of it.
    Send(WheelEvent{{0, -1}});
    Tick(60);
    EXPECT_FLOAT_EQ(Scrolled(), 600);
}

TEST_F(CarouselTest, EnsureVisibleScrollsJustEnoughOrAWholePage) {
    Build(9, 3);
    Tick();
    const struct {
        int item;
        bool entirePage;
        int page;
    } cases[] = {{2, false, 0}, {4, false, 2}, {6, true, 6}, {5, false, 5}, {4, true, 2}};
    for (const auto& [item, entirePage, page] : cases) {
        view->EnsureVisible(view->content().Child(item), true, entirePage);
        EXPECT_EQ(view->CurrentPage(), page) << item;
    }
}

TEST_F(CarouselTest, NothingHappensBeforeARebuildWithoutItemsOrWhenCollapsed) {
    Build(2, 1);
    // No tick has passed, so nothing is laid out yet and the request is dropped rather than kept
    // for later.
    view->EnsureVisible(view->content().Child(1), true, false);
    EXPECT_EQ(view->CurrentPage(), 0);

    // At zero width an item has no size from which a page could be worked out, so the call must
    // leave the page alone.
    view->GetBox().SetSize(ui::kHorizontal, 0);
    Tick();
    view->EnsureVisible(view->content().Child(1), true, false);
    EXPECT_EQ(view->CurrentPage(), 0);

    // The size is restored so that the drag and the scroll below meet an empty carousel and not a
    // collapsed one.
    view->GetBox().SetOffsets({}, {600, 200});
    for (Node* item : view->content().Children()) item->DestroyNow();
    Drag({500, 100}, {100, 100}, 4);
    view->ScrollNext(false);
    Tick(30);
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(CarouselTest, ButtonsActOnlyWhileTheViewItselfIsSelected) {
    Build(4, 1);
    view->buttonAxisScrollLeft = kUiPageLeft;
    view->buttonAxisSelectRight = kUiPageRight;
    PressPad(PadButton::RightShoulder);
    EXPECT_EQ(view->selectedPage, 0);

    ui::Events().Select(&view->GetNode());
    // The select axis moves on by one item and clicks it. The fourth press finds the view on the
    // last item and clicks nothing.
    for (int i = 0; i < 4; ++i) PressPad(PadButton::RightShoulder);
    EXPECT_THAT(clicked, ElementsAre(1, 2, 3));
    PressPad(PadButton::LeftShoulder);
    EXPECT_EQ(view->selectedPage, 2);
}

TEST_F(CarouselTest, DotsFollowThePagesAndHideForASingleOne) {
    Build(3, 1);
    Node& row = ui::AddBox(*canvas, "Dots");
    auto& dots = row.Add<GameEngineScrollIndicators>();
    dots.templateDot = {"Dot", [](Node& dot) { dot.Add<ui::Image>(); }};
    dots.colorNotSelected = kBlack;
    view->scrollIndicators = dots;
    Tick();
    // The jump is immediate, so the dots can be read without another tick: the middle one of three
    // has the selected colour.
    view->ScrollNext(true);
    std::vector<Color> colors;
    for (const ui::Image* dot : row.GetAllInChildren<ui::Image>()) colors.push_back(dot->color);
    EXPECT_THAT(colors, ElementsAre(kBlack, kWhite, kBlack));
    // With a single page there is nothing to choose from, so no dot may be found.
    dots.SetPage(0, 1);
    EXPECT_THAT(row.GetAllInChildren<ui::Image>(), IsEmpty());
}

class WidgetsTest : public UiTest {
protected:
    // The children are 50 high with gaps of 10 both ways. Every flow is placed in the screen's
    // corner, so screen positions equal positions inside the flow.
    GameEngineFlowLayoutGroup& AddFlow(float width, int children, float childWidth) {
        Node& node = AddAt(*canvas, "Flow", {0, 0, width, 400});
        auto& flow = node.Add<GameEngineFlowLayoutGroup>();
        flow.SpacingX = flow.SpacingY = 10;
        for (int i = 0; i < children; ++i)
            ui::AddBox(node, "Child").Add<ui::LayoutElement>().SetPreferredSize({childWidth, 50});
        return flow;
    }

    static Rect ChildRect(const Component& parent, int index) {
        return ui::BoxOf(parent.GetNode().Child(index)).ScreenRect();
    }
};

TEST_F(WidgetsTest, AFlowWrapsItsRowsAndCountsItsColumns) {
    const struct {
        float width;
        int children;
        float childWidth;
        int columns;
        // Three children of 100 and two gaps need exactly 320, so at 310 only two fit. Seven
        // children then take three rows, 3 * 50 + 2 * 10 = 170, or four rows, 4 * 50 + 3 * 10 =
        // 230. A child wider than the flow still gets a row of its own.
        float height;
    } cases[] = {
        {320, 7, 100, 3, 170}, {310, 7, 100, 2, 230}, {320, 2, 100, 2, 50}, {320, 2, 999, 1, 110}, {320, 0, 1, 0, 0}};
    for (const auto& [width, children, childWidth, columns, height] : cases) {
        const auto& flow = AddFlow(width, children, childWidth);
        Tick();
        EXPECT_EQ(flow.columnCount, columns) << width << ", " << children;
        EXPECT_EQ(ui::Measure(flow.GetNode(), ui::kVertical).preferred, height) << width << ", " << children;
    }
}

TEST_F(WidgetsTest, AFlowAlignsSpreadsAndSizesItsRows) {
    auto& centered = AddFlow(340, 4, 100);
    centered.alignment = ui::Align::Top;
    auto& lower = AddFlow(340, 4, 100);
    lower.alignment = ui::Align::BottomLeft;
    auto& spread = AddFlow(340, 4, 100);
    spread.ExpandHorizontalSpacing = true;
    auto& columns = AddFlow(430, 6, 0);
    columns.ChildForceWidth = true;
    Tick();
    // Three children and two gaps fill 320 of 340, so centring shifts the first row by 10.
    EXPECT_EQ(ChildRect(centered, 0), (Rect{10, 350, 100, 50}));
    EXPECT_EQ(ChildRect(centered, 3), (Rect{125, 290, 100, 50}));
    EXPECT_EQ(ChildRect(lower, 0), (Rect{0, 60, 100, 50}));
    EXPECT_EQ(ChildRect(lower, 3), (Rect{220, 0, 100, 50}));
    // Here the spare 20 goes into the two gaps, which grow from 10 to 20 and put the third child
    // at 240.
    EXPECT_EQ(ChildRect(spread, 2).x, 240);
    EXPECT_EQ(ChildRect(columns, 3).width, 100);
    EXPECT_EQ(ChildRect(columns, 4).width, 97.5f);
}

TEST_F(WidgetsTest, PagesAndFittersFollowTheirParentsSize) {
    Node& window = AddAt(*canvas, "Window", {0, 0, 500, 200});
    Node& content = ui::AddBox(window, "Content");
    ui::BoxOf(content).Place(ui::Align::Left, {}, {10, 200});
    content.Add<GameEngineFullWidthLayoutGroup>().SetSpacing(10);
    auto& fitter = content.Add<GameEngineContentSizeFitter>();
    fitter.SetHorizontalFit(ui::Fit::PreferredSize);
    fitter.useParentMinWidth = true;
    Tick();
    // Without pages the content's preferred width is zero, and the parent's 500 serves as the
    // minimum.
    EXPECT_EQ(ui::BoxOf(content).Width(), 500);

    for (int i = 0; i < 3; ++i) ui::AddBox(content, "Page");
    auto& follower = AddAt(*canvas, "Follower", {}).Add<ui::LayoutElement>();
    auto& sameSize = content.Add<GameEngineLayoutElementSameSize>();
    sameSize.layoutElement = follower;
    sameSize.fitHorizontal = true;
    Tick();
    // The window shrinks after a first layout at 500, which shows that the sizes are followed and
    // not just set once. Three pages of 300 with two gaps of 10 make 920, and the last page starts
    // at 620.
    ui::BoxOf(window).SetOffsetMax({300, 200});
    Tick();
    EXPECT_EQ(ChildRect(fitter, 2), (Rect{620, 0, 300, 200}));
    EXPECT_EQ(follower.MinSize().x, 920);
}

TEST_F(WidgetsTest, TheSafeAreaPullsAnOverhangInAndLetsItGoBack) {
    using enum GameEngineSafeAreaInset::InsetMode;
    Node& holder = ui::AddBox(*canvas, "Holder");
    auto& inset = AddAt(holder, "Inset", {-20, 0, 100, 50}).Add<GameEngineSafeAreaInset>();
    auto& moved = AddAt(*canvas, "Moved", {1066, 0, 100, 50}).Add<GameEngineSafeAreaInset>();
    moved.insetRight = Move;
    Node& enlarged = AddAt(*canvas, "Enlarged", {-30, 0, 100, 50});
    enlarged.Add<ui::LayoutElement>().SetMinWidth(100);
    enlarged.Add<GameEngineSafeAreaAdjustLayoutElement>().insetLeft =
        GameEngineSafeAreaAdjustLayoutElement::InsetMode::Enlarge;
    Tick(3);
    // The three modes differ in what they do with an overhang. The first box loses the 20 that
    // stuck out and keeps its right edge. The moved one shifts left by 30 at full width, to end at
    // 1136. The enlarged one adds its 30 to the minimum width of 100.
    EXPECT_EQ(inset.GetBox().ScreenRect(), (Rect{0, 0, 80, 50}));
    EXPECT_EQ(moved.GetBox().ScreenRect(), (Rect{1036, 0, 100, 50}));
    EXPECT_EQ(enlarged.Require<ui::LayoutElement>().MinSize().x, 130);

    // A changed position makes the box take back its own offset of -20 before it is measured
    // again; otherwise the old correction would count as part of its place. With the holder at 5
    // the overhang is 15, so the offset ends at -5.
    ui::BoxOf(holder).SetAnchoredPosition({5, 0});
    Tick();
    EXPECT_EQ(inset.GetBox().OffsetMin().x, -20);
    Tick(3);
    EXPECT_EQ(inset.GetBox().OffsetMin().x, -5);
}

TEST_F(WidgetsTest, ALineRunsFromRimToRimWhileItsEndsAreShown) {
    Node& layer = ui::AddBox(*canvas, "Layer");
    auto& line = ui::AddBox(*canvas, "Line").Add<GameEngineUILineConnection>();
    auto& toCircle = ui::AddBox(*canvas, "Line").Add<GameEngineUILineConnectionForCircle>();
    line.from = toCircle.from = AddAt(*canvas, "From", {548, 300, 40, 40}).Add<ui::Image>().GetBox();
    line.to = toCircle.to = AddAt(layer, "To", {738, 270, 60, 100}).Add<ui::Image>().GetBox();

    ui::Geometry geometry;
    line.BuildGeometry(geometry);
    ASSERT_THAT(geometry.indices, ElementsAre(0, 1, 2, 1, 3, 2));
    // Measured from the centre of the first image, the second one's centre is 200 to the right.
    // Taking off the half widths 20 and 30 leaves a line from 20 to 170, and the opposite corner
    // shows its thickness of 3.
    EXPECT_LT(Distance(geometry.vertices[0].position, {20, 0}), 0.01f);
    EXPECT_LT(Distance(geometry.vertices[3].position, {170, 3}), 0.01f);

    // Hiding the layer hides the end image inside it. The plain line then empties the buffer,
    // while the circle variant still draws its quad.
    layer.SetActive(false);
    toCircle.BuildGeometry(geometry);
    EXPECT_EQ(geometry.vertices.size(), 4u);
    line.BuildGeometry(geometry);
    EXPECT_THAT(geometry.vertices, IsEmpty());
}

TEST_F(WidgetsTest, ArcsAndRingsReplaceWhatTheBufferHeld) {
    ui::Geometry geometry;
    // Four segments have five edges with two vertices each, which makes 10. The last one lies on
    // the inner rim at 90 degrees, at 20 - 5 = 15, and its texture coordinate is 0.5 + 0.5 * 15 /
    // 20 = 0.875.
    GameEngineUIVertexHelper::DrawCone(geometry, {}, {10, 20}, 5, 0, kPi / 2, 4, kWhite);
    ASSERT_EQ(geometry.vertices.size(), 10u);
    EXPECT_LT(Distance(geometry.vertices[9].position, {0, 15}), 0.01f);
    EXPECT_LT(Distance(geometry.vertices[9].uv, {0.5f, 0.875f}), 0.001f);
    // The same buffer is used again, so four vertices, the centre and three on the rim, prove that
    // the ring's ten were replaced and not added to.
    GameEngineUIVertexHelper::DrawArc(geometry, {}, {10, 20}, 0, kPi / 2, 2, kWhite);
    EXPECT_EQ(geometry.vertices.size(), 4u);
    EXPECT_THAT(geometry.indices, ElementsAre(0, 2, 1, 0, 3, 2));
}

TEST_F(WidgetsTest, ParticlesBecomeTurnedQuadsAndMoveWhileTimeStands) {
    EXPECT_FALSE(ui::AddBox(*canvas, "Bare").Add<GameEngineUIParticleRenderer>().IsEnabled());
    Time::SetScale(0);
    Node& node = ui::AddBox(*canvas, "Sparks");
    ParticleSystem& system = AddParticles(node);
    system.maxParticles = 20000;
    system.startSpeed = 0;
    system.startSize = 10;
    system.startRotation = 90;
    system.sheet = {.enabled = true, .tilesX = 4, .tilesY = 2};
    auto& renderer = node.Add<GameEngineUIParticleRenderer>();
    EXPECT_EQ(system.maxParticles, 14000);
    // The ordinary renderer must be off, or the particles would be drawn twice.
    EXPECT_FALSE(node.Require<ParticleRenderer>().IsEnabled());

    system.Emit(1);
    Tick(36);
    ui::Geometry geometry;
    renderer.BuildGeometry(geometry);
    ASSERT_EQ(geometry.vertices.size(), 4u);
    // A particle of size 10 has corners 5 from its centre, and the clockwise turn by 90 degrees
    // takes (-5, -5) to (-5, 5). One cell of the 4 by 2 sheet is 0.25 wide and 0.5 high, and the
    // first lies in the upper row.
    EXPECT_LT(Distance(geometry.vertices[0].position, {-5, 5}), 0.01f);
    EXPECT_EQ(geometry.vertices[0].uv, Vec2(0, 0.5f));
    EXPECT_EQ(geometry.vertices[2].uv, Vec2(0.25f, 1));
}

TEST_F(WidgetsTest, ScriptedParticlesFallOffTheScreenAndLeaveTheListOneAFrame) {
    auto& effect = ui::AddBox(*canvas, "Effect").Add<GameEngineUIParticleEffect>();
    effect.createExplodeAndFallDownEffect(3, &effect.GetNode());
    EXPECT_THAT(effect.activeParticles, IsEmpty());

    effect.templateParticle = {"Spark", [](Node&) {}};
    // Equal limits take the chance out of gravity, so all three particles leave the screen in the
    // same tick. Their nodes go together, but the list drops one entry per frame and still holds
    // two.
    effect.createCustomEffect(3, &effect.GetNode(), {.minGravity = -100, .maxGravity = -100});
    Tick(3);
    EXPECT_EQ(effect.GetNode().ChildCount(), 3);
    Tick();
    EXPECT_EQ(effect.GetNode().ChildCount(), 0);
    EXPECT_EQ(effect.activeParticles.size(), 2u);
}

TEST_F(WidgetsTest, DragsAreForwardedWholeOnceTheyPassTheThreshold) {
    struct Recorder : Component, ui::DragHandler {
        void OnDragBegin(const ui::PointerEvent&) override { calls += '('; }
        void OnDrag(const ui::PointerEvent&) override { calls += '.'; }
        void OnDragEnd(const ui::PointerEvent&) override { calls += ')'; }
        std::string calls;
    };
    // The target lies outside the canvas, so the calls it records come through the propagator.
    auto& recorder = GetScene().AddNode("Target").Add<Recorder>();
    auto& area = ui::AddBox(*canvas, "Area").Add<GameEngineButtonHitArea>();
    auto& propagator = area.GetNode().Add<GameEngineOnDragPropagator>();
    propagator.targets = {area, recorder};
    propagator.thresholdHorizonal = 50;

    // This drag covers 400 vertically but only 10 horizontally, below the threshold of 50. Nothing
    // at all is forwarded, not even the end, so the target never sees an end without a begin.
    Drag({100, 100}, {110, 500}, 4);
    EXPECT_EQ(recorder.calls, "");
    Drag({100, 100}, {200, 100}, 4);
    EXPECT_EQ(recorder.calls, "(...)");
}

}  // namespace
}  // namespace fw
