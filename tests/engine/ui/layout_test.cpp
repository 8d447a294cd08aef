/*
 * Checks where boxes, rows, columns and grids end up after a change of window, parent, content or
 * size. The nodes hang below a canvas that starts at 1136 by 640 units with y growing upwards, so
 * expected positions count from the lower left corner. Anchored boxes are checked straight after a
 * change, while stacks, grids and fitters get a Tick or a RebuildLayoutNow first.
 */
#include "engine/ui/layout.h"

#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace fw::ui {
namespace {

using testing::ElementsAre;

// Compares screen pixels, not canvas units, so a canvas scaled by 2 doubles the expected numbers.
MATCHER_P4(Covers, x, y, width, height, "") {
    const Rect rect = BoxOf(*arg).ScreenRect();
    *result_listener << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
    return Distance(rect.Min(), Vec2(x, y)) < 0.01f && Distance(rect.Size(), Vec2(width, height)) < 0.01f;
}

class LayoutTest : public UiTest {
protected:
    static Node& AddItem(Node& parent, Vec2 preferred) {
        Node& item = AddBox(parent, "Item");
        item.Add<LayoutElement>().SetPreferredSize(preferred);
        return item;
    }
};

TEST_F(LayoutTest, BoxesFollowTheirAnchorsWhenTheWindowChanges) {
    Node& panel = AddBox(*canvas, "Panel");
    BoxOf(panel).Stretch({.left = 10, .right = 20, .top = 30, .bottom = 40});
    Node& badge = AddBox(panel, "Badge");
    BoxOf(badge).Place(Align::TopRight, {-6, -10}, {100, 50});
    EXPECT_THAT(&panel, Covers(10, 40, 1106, 570));
    // The panel ends at x 1116 and y 610. Going 6 and 10 inwards puts the badge's top right corner
    // at 1110, 600, and its size puts the lower left one at 1010, 550.
    EXPECT_THAT(&badge, Covers(1010, 550, 100, 50));

    GetScreen().Resize(2272, 1704);
    Tick();
    EXPECT_EQ(BoxOf(*canvas).Size(), Vec2(1136, 852));
    // The canvas is now 852 units high at scale 2. The panel's top rises to 822, the badge starts
    // at 1010, 762 in units, and doubling gives the pixels.
    EXPECT_THAT(&badge, Covers(2020, 1524, 200, 100));
}

TEST_F(LayoutTest, MovingOrReparentingTheNodeKeepsTheAnchoredPositionTrue) {
    Node& left = AddAt(*canvas, "Left", {0, 0, 200, 200});
    Node& right = AddAt(*canvas, "Right", {600, 100, 400, 400});
    Node& coin = AddBox(left, "Coin");
    Box& box = BoxOf(coin).Place(Align::TopLeft, {}, {10, 10});

    coin.SetPosition({30, 150, 0});
    // The anchor is the parent's top left corner at y 200, hence 150 - 200 = -50.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(30, -50));
    BoxOf(left).SetOffsetMax({200, 300});
    EXPECT_THAT(&coin, Covers(30, 240, 10, 10));

    coin.SetParent(&right, Keep::WorldPose);
    // The coin's corner stays at 30, 250 on screen, while the new anchor is at 600, 500.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-570, -250));
    coin.SetParent(&left, Keep::LocalPose);
    // LocalPose carries over the anchored position, not the point within the parent: 250 below the
    // top at 300 leaves the box between y 40 and 50.
    EXPECT_THAT(&coin, Covers(-570, 40, 10, 10));
}

TEST_F(LayoutTest, AnInactiveTreeTakesItsSizeWhenAttached) {
    auto tree = std::make_unique<Node>("Menu");
    BoxOf(*tree).Stretch();
    Node& button = AddBox(*tree, "Button");
    BoxOf(button).Place(Align::BottomRight, {}, {100, 50});
    tree->SetActive(false);
    GetScene().Attach(std::move(tree), canvas);
    EXPECT_THAT(&button, Covers(1036, 0, 100, 50));
}

TEST_F(LayoutTest, ResizingIsAnnouncedFirstByLayoutAndThenOnRealChanges) {
    Box& box = BoxOf(AddAt(*canvas, "Bar", {0, 0, 100, 10}));
    std::vector<float> widths;
    box.onResized.Add([&] {
        widths.push_back(box.Width());
        // Sets the size from within its own announcement. The nested call sees 300, which is not
        // above the limit, so the recursion ends there.
        if (box.Width() > 300) box.SetSize(kHorizontal, 300);
    });
    Tick(2);
    box.SetSize({100, 10}).SetAnchoredPosition({5, 5}).SetSize({400, 10});
    // Setting the same size again and moving the box add no entry.
    EXPECT_THAT(widths, ElementsAre(100, 400, 300));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndShrinksTowardsMinimums) {
    Node& row = AddAt(*canvas, "Row", {0, 0, 530, 100});
    auto& stack = row.Add<StackLayout>(kHorizontal);
    stack.spacing = 10;
    stack.alignment = Align::Center;
    stack.SetPadding(Margins::All(10));
    Node& fixed = AddItem(row, {100, 40});
    Node& elastic = AddItem(row, {200, 200});
    fixed.Require<LayoutElement>().SetMinWidth(100);
    AddItem(row, {50, 50}).SetActive(false);
    AddItem(row, {50, 50}).Require<LayoutElement>().SetIgnored(true);
    Tick();
    // Inside the padding there are 510 by 80. The two items and one gap take 310, and half of the
    // spare 200 shifts the row to x 110. The inactive and the ignored item cost neither room nor
    // spacing.
    EXPECT_THAT(&fixed, Covers(110, 30, 100, 40));
    EXPECT_THAT(&elastic, Covers(220, 10, 200, 80));

    elastic.Require<LayoutElement>().SetFlexible({1, 0});
    Tick();
    EXPECT_THAT(&elastic, Covers(120, 10, 400, 80));

    BoxOf(row).SetOffsetMax({180, 100});
    Tick();
    EXPECT_THAT(&fixed, Covers(10, 30, 100, 40));
    // Only 160 are left inside. The gap takes 10 and the fixed item keeps its minimum of 100, so
    // the elastic one, which has no minimum, drops to 50.
    EXPECT_THAT(&elastic, Covers(120, 10, 50, 80));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildrenAndTheirWrappedText) {
    Node& column = AddAt(*canvas, "Column", {0, 0, 120, 0});
    column.Add<StackLayout>().expandWidth = true;
    column.Add<SizeFitter>(Fit::Unconstrained, Fit::PreferredSize);
    Node& item = AddItem(column, {10, 30});
    auto& label = AddBox(column, "Text").Add<Label>("one", TextStyle{.size = 20, .wrap = true});
    RebuildLayoutNow(column);
    EXPECT_FLOAT_EQ(BoxOf(column).Height(), 30 + 24);

    label.SetText("wheels spokes handlebars");
    Tick();
    // A line of this text is 24 high, and at a width of 120 the three words need a line each.
    EXPECT_FLOAT_EQ(BoxOf(column).Height(), 30 + 3 * 24);
    item.Destroy();
    Tick();
    EXPECT_FLOAT_EQ(BoxOf(column).Height(), 3 * 24);
}

TEST_F(LayoutTest, AGridFillsByRowsOrByColumns) {
    using enum GridLayout::Constraint;
    // Three cells of 100 with two gaps of 10 fill the width of 320 exactly, so Flexible puts the
    // fourth cell first in row two. The fixed cases leave the count at its default, which the
    // expected numbers show to be 2.
    const struct {
        GridLayout::Constraint constraint;
        Axis fill;
        Vec2 fourthCell;
        float height;
    } cases[] = {{Flexible, kHorizontal, {0, 290}, 110},
                 {FixedColumns, kHorizontal, {110, 290}, 170},
                 {FixedRows, kVertical, {110, 290}, 110},
                 {FixedColumns, kVertical, {110, 350}, 170}};
    for (const auto& [constraint, fill, fourthCell, height] : cases) {
        Node& node = AddAt(*canvas, "Grid", {0, 0, 320, 400});
        auto& grid = node.Add<GridLayout>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 10};
        grid.constraint = constraint;
        grid.fillAxis = fill;
        for (int i = 0; i < 5; ++i) AddBox(node, "Cell");
        Tick();
        EXPECT_THAT(&node.Child(3), Covers(fourthCell.x, fourthCell.y, 100, 50));
        EXPECT_EQ(Measure(node, kVertical).preferred, height);
    }
}

}  // namespace
}  // namespace fw::ui
