// Every piece of the kit on one screen. Set FREEWHEEL_SHOTS to a folder to keep the pictures.

#include <cstdlib>

#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "drive/gestures.h"
#include "drive/session.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspection.h"

namespace fw {
namespace {

using kit::Align;
using kit::Margins;

// The screen under test. It keeps handles to the widgets that the tests work and a record of the
// row clicks in their order.
class Gallery : public Menu {
public:
    std::vector<std::string> clicks;
    std::vector<Handle<ui::Button>> rows;
    Handle<GameEngineScrollView> list;
    Handle<GameEngineSnapScrollView> carousel;
    Handle<Menu> popup;

    void OnMenuOpen() override {
        Menu::OnMenuOpen();
        // Done on opening rather than on creation, because AddList puts the rows in after the
        // Gallery itself has been made.
        list->RebuildNavigation();
        list->Scroll(GameEngineScrollView::ScrollTo::Top, false);
    }
};

void AddList(Gallery& menu, Node& body) {
    const kit::ListParts list = kit::List(kit::Dock(kit::Panel(body), Align::Left, 340), "List");
    kit::Fill(list.node, Margins::Symmetric(16, 8));
    menu.list = list.view;
    for (int i = 1; i <= 20; ++i) {
        const std::string name = fmt::format("Rider {}", i);
        ui::Button& row = kit::AsListRow(kit::Area(list.content, name));
        kit::AsRow(row, 10, Align::Left, Margins::Symmetric(10, 0));
        kit::Avatar(row, 46);
        kit::Grow(kit::Label(row, kit::kStrong.Left(), name));
        kit::Amount(row, i % 2 ? "CN" : "CA", 22).label.SetText(std::to_string(i * 125));
        // The name is captured by copy, since the local string is gone by the time the row is
        // clicked; the menu by reference, since the rows live inside it.
        menu.rows.emplace_back(kit::OnClick(row, menu, [&menu, name] { menu.clicks.push_back(name); }));
    }
    menu.AddInitialSelectable(menu.rows[0]);
}

void AddCarousel(Gallery& menu, Node& body) {
    const kit::CarouselParts carousel = kit::Carousel(body, "Carousel");
    kit::Place(carousel.node, Align::TopRight, {}, {300, 300});
    menu.carousel = carousel.view;
    for (const char* currency : {"CN", "CA", "SP", "XP"}) {
        ui::Image& card = kit::Fill(kit::Card(kit::Area(carousel.content, "Page")), Margins::All(6));
        kit::Picture(card, "Rays", kit::RaysPicture()).color.a = 0.3f;
        kit::Size(kit::Picture(card, "Prize", kit::CurrencyPicture(currency)), Vec2{150});
        kit::Place(kit::Badge(card, "NEW").pill, Align::TopLeft, {10, -10});
        kit::Place(kit::Picture(card, "Finger", kit::FingerPicture()), Align::BottomRight, {-20, 20}, Vec2{80});
    }
}

void AddControls(Gallery& menu, Node& body) {
    // The margins leave room for the list, 340 units wide, and the carousel, 300 high, with 12
    // units between.
    auto& column = kit::AsColumn(kit::Fill(kit::Panel(body), {352, 312, 0, 0}), 14, Align::Top, Margins::All(20));
    kit::Label(column, kit::kHeading, "A HEADING");
    kit::Label(column, kit::kParagraph, "Running text wraps at the panel's edge and stays sharp.");
    auto& buttons = kit::Row(column);
    // The popup is looked up when the button is clicked, not now: the fixture builds it only after
    // these controls.
    kit::OnClick(kit::Button(buttons, "Play", "PLAY", kit::kPrimary.Sized(170), "play"), menu,
                 [&menu] { menu.menuManager->PushMenu(menu.popup); });
    kit::Button(buttons, "Locked", "LOCKED", kit::kSecondary.Sized(130)).interactable = false;
    kit::IconButton(buttons, "Options", "settings");
    kit::Input(column, "Name", "Your name");
    kit::Slider(column, "Slider").SetValue(0.4f);
    kit::Bar(column, kit::kSky).fill.GetBox().SetAnchors({0, 0}, {0.7f, 1});
    kit::Divider(column);
    auto& hints = kit::Row(column);
    kit::KeyCap(hints, "Space");
    kit::Label(hints, kit::kSmall, "jumps");
    kit::Badge(hints, "3");
    kit::Badge(hints, "BEST VALUE", kit::kGold);
    kit::Amount(hints, "SF");
}

Menu& AddPopup(Node& layer) {
    auto& popup = kit::Popup<Menu>(layer, "A POPUP", {520, 300});
    // Shared by the Ok button and the back button, so both ways out pop the same menu.
    const auto close = [&popup] { popup.menuManager->PopMenu(); };
    kit::Dock(kit::Label(kit::Body(popup), kit::kParagraph, "It covers the screen until it is closed."), Align::Top,
              90);
    ui::Button& ok = kit::Place(kit::Button(kit::Body(popup), "Ok", "OK", kit::kPrimary), Align::Bottom);
    popup.AddInitialSelectable(&kit::OnClick(ok, popup, close));
    kit::BackButton(popup, close);
    return popup;
}

class GalleryTest : public testing::Test {
protected:
    GalleryTest() {
        // Runs when Load builds the scene, so the menu handle is set only from then on. The list,
        // the controls and the carousel need the menu to exist first, as they store their handles
        // in it.
        GetScene().Register("Gallery", [this](Node& root) {
            const kit::MenuScene scene = kit::AddMenuScene(root);
            kit::Patch(scene.backdrop, "Sky", Color::Hex(0x6FB8E8));
            scene.manager.intialMenu = menu = kit::Screen<Gallery>(scene.screens, "THE KIT", "Gallery");
            kit::BackButton(*menu);
            kit::Tab(kit::TitleRow(*menu), "Daily", "DAILY", "calendar");
            AddList(*menu, kit::Body(*menu));
            AddControls(*menu, kit::Body(*menu));
            AddCarousel(*menu, kit::Body(*menu));
            menu->popup = AddPopup(scene.popups);
        });
        GetScene().Load("Gallery");
        session.Wait(1);
    }

    static Rect RectOf(kit::NodeRef widget) { return ui::BoxOf(*widget).ScreenRect(); }

    Node& Find(const std::string& name) const { return Find(name, *menu); }
    // Throws with the name when there is no such widget, so a renamed one fails the test with a
    // clear message instead of a null dereference.
    static Node& Find(const std::string& name, const Component& in) {
        Node* found = in.GetNode().FindDescendant(name);
        return found ? *found : throw std::invalid_argument("no " + name);
    }

    // Looks at the vertical extent only. A row that is partly cut off is not in view, but one
    // pixel at either end is forgiven.
    bool IsInView(kit::NodeRef row) const {
        const Rect window = RectOf(menu->list);
        return RectOf(row).Min().y >= window.Min().y - 1 && RectOf(row).Max().y <= window.Max().y + 1;
    }

    // Waits once, after the last press, so that scrolling or a change of menu can settle before
    // the caller looks.
    void Press(PadButton button, int times = 1) {
        for (int i = 0; i < times; ++i) drive::HoldPadButton(session, button);
        session.Wait(1);
    }

    static void KeepShot(const std::string& name) {
        if (const char* folder = std::getenv("FREEWHEEL_SHOTS"))
            CaptureFrame()->SavePng(std::filesystem::path(folder) / (name + ".png"));
    }

    /// No text is cut, nothing leaves the screen, and whatever is tapped is large enough and apart from the rest.
    static void ExpectEverythingFits(const Menu& shown) {
        const Rect screen = Rect::FromCorners({}, GetScreen().Size());
        const auto inside = [&](const Rect& rect) {
            // Half a pixel of slack on each side keeps rounding from failing a widget that ends
            // exactly at the edge.
            return rect.x >= screen.x - 0.5f && rect.y >= screen.y - 0.5f && rect.Max().x <= screen.Max().x + 0.5f &&
                   rect.Max().y <= screen.Max().y + 0.5f;
        };
        for (const ui::Label* label : shown.GetNode().GetAllInChildren<ui::Label>())
            EXPECT_FALSE(label->Layout().isCut) << label->Text();
        // Images under a mask may lie beyond the screen, as scrolled rows do, so they are left out
        // here; tap targets are checked below by the part that shows.
        for (const ui::Image* image : shown.GetNode().GetAllInChildren<ui::Image>())
            if (!image->GetNode().GetInParents<ui::Mask>())
                EXPECT_TRUE(inside(RectOf(*image))) << image->GetNode().Path();

        // Rects are in pixels but the touch size is in canvas units. At 1280 pixels a unit is 1136
        // / 1280 = 0.8875 per pixel, so a button 60 pixels high counts as 53.25 units.
        const float unitsPerPixel = kCanvasWidth / screen.width;
        // Takes no menu, unlike the searches for labels and images above, so the popup must
        // already be open when its turn comes.
        const std::vector<ui::TapTarget> targets = ui::TapTargets();
        // Without this an empty list would pass the loop with nothing checked.
        EXPECT_THAT(targets, testing::Not(testing::IsEmpty()));
        for (auto one = targets.begin(); one != targets.end(); ++one) {
            // Size is judged by the whole rect, since a row half scrolled away is still a
            // full-sized row; position and overlap go by the visible part.
            const Rect whole = RectOf(*one->selectable);
            const std::string& name = one->selectable->GetNode().name;
            EXPECT_GE(std::min(whole.width, whole.height) * unitsPerPixel, kit::kTouchSize - 0.01f) << name;
            EXPECT_TRUE(inside(VisiblePart(*one->selectable))) << name;
            // Starts behind the first of the pair, so no target meets itself and no pair is
            // compared twice.
            for (auto other = std::next(one); other != targets.end(); ++other)
                EXPECT_FALSE(Overlap(VisiblePart(*one->selectable), VisiblePart(*other->selectable)))
                    << name << " and " << other->selectable->GetNode().name;
        }
    }

    /// What the masks above a widget leave of it.
    static Rect VisiblePart(const Component& widget) {
        Rect rect = RectOf(widget);
        for (const Node* node = widget.GetNode().Parent(); node; node = node->Parent()) {
            const auto* mask = node->Get<ui::Mask>();
            if (!mask) continue;
            const Rect window = RectOf(*mask);
            const Vec2 min = glm::max(rect.Min(), window.Min());
            // The outer max keeps the rect from turning inside out. A row from y 700 to 760 under
            // a window that ends at 650 becomes zero high at 700, not minus 50.
            rect = Rect::FromCorners(min, glm::max(min, glm::min(rect.Max(), window.Max())));
        }
        return rect;
    }

    // Rects that share an edge or run into each other by up to half a pixel don't count: with one
    // ending at 100 and the next starting at 99.6, 99.6 + 0.5 is not below 100.
    static bool Overlap(const Rect& a, const Rect& b) {
        constexpr float kTouching = 0.5f;  // px
        return a.x + kTouching < b.Max().x && b.x + kTouching < a.Max().x && a.y + kTouching < b.Max().y &&
               b.y + kTouching < a.Max().y;
    }

    // The canvas has this width in units for each window size; its height follows from the shape,
    // as 1136 * 768 / 1024 = 852.
    static constexpr float kCanvasWidth = 1136;

    // Members are built before the constructor's body runs, so the session is there when the body
    // loads the scene and waits on it.
    drive::Session session{{}};
    Handle<Gallery> menu;
};

// One continuous session in which each block starts from what the last one left, so the order
// matters: the single click made here on the list is counted again once the popup is open.
TEST_F(GalleryTest, IsWorkedByPointer) {
    const Vec2 onRow = RectOf(menu->rows[3]).Center();
    drive::Drag(session, onRow, onRow + Vec2{0, 250}, 0.3f);
    // Gives the list time to come to rest before the tap below.
    session.Wait(4);
    EXPECT_THAT(menu->clicks, testing::IsEmpty()) << "a drag that starts on a button is no click";
    EXPECT_FALSE(IsInView(menu->rows[0]));
    drive::Tap(session, RectOf(menu->list).Center() + Vec2{0, 10});
    EXPECT_THAT(menu->clicks, testing::SizeIs(1));

    const Rect window = RectOf(menu->carousel);
    // A drag of 0.6 of the window's width must turn exactly one page, and page 1 must then stand
    // with its left edge on the window's.
    drive::Drag(session, window.Center(), window.Center() - Vec2{window.width * 0.6f, 0}, 0.5f);
    session.Wait(2);
    EXPECT_EQ(menu->carousel->selectedPage, 1);
    EXPECT_NEAR(RectOf(menu->carousel->content().Child(1)).x, window.x, 1);
    // Let go a third of the way to the next page, slowly: it goes back.
    drive::Drag(session, window.Center(), window.Center() - Vec2{window.width * 0.3f, 0}, 0.6f);
    session.Wait(2);
    EXPECT_EQ(menu->carousel->selectedPage, 1);
    EXPECT_NEAR(RectOf(menu->carousel->content().Child(1)).x, window.x, 1);

    auto& slider = Find("Slider").Require<ui::Slider>();
    const Rect track = ui::BoxOf(*slider.handle->GetNode().Parent()).ScreenRect();
    // Pulled 40 pixels beyond the end of the track, where the value has to stop at exactly 1.
    drive::Drag(session, RectOf(*slider.handle).Center(), {track.Max().x + 40, track.Center().y}, 0.3f);
    EXPECT_EQ(slider.Value(), 1);
    auto& field = Find("Name").Require<ui::TextField>();
    drive::Tap(session, RectOf(field).Center());
    drive::Type(session, "Ada");
    EXPECT_EQ(field.Text(), "Ada");
    drive::HoldKey(session, Key::Return);

    const Vec2 onPlay = RectOf(Find("Play")).Center();
    drive::Drag(session, onPlay, onPlay + Vec2{0, -120}, 0.3f);
    session.Wait(1);
    EXPECT_FALSE(menu->popup->GetNode().IsActive()) << "a drag that starts on a button is no click";
    drive::Tap(session, onPlay);
    session.Wait(1);
    ASSERT_TRUE(menu->popup->IsInteractable());
    drive::Tap(session, RectOf(menu->list).Center());
    EXPECT_THAT(menu->clicks, testing::SizeIs(1)) << "the popup covers the screen";
    for (const char* way : {"Ok", "Back"}) {
        drive::Tap(session, RectOf(Find(way, *menu->popup)).Center());
        session.Wait(1);
        EXPECT_FALSE(menu->popup->GetNode().IsActive()) << way;
        EXPECT_TRUE(menu->IsInteractable()) << way;
        // Opens the popup again for the second pass, which leaves by Back; the comma keeps the
        // wait under the same condition as the tap.
        if (std::string_view(way) == "Ok") drive::Tap(session, onPlay), session.Wait(1);
    }
}

TEST_F(GalleryTest, IsWorkedByGamepad) {
    // Fifteen steps from rows[0], the initial selectable, reach rows[15], which is called Rider 16
    // because the names count from 1.
    Press(PadButton::DpadDown, 15);
    EXPECT_TRUE(IsInView(menu->rows[15]));
    Press(PadButton::A);
    EXPECT_THAT(menu->clicks, testing::ElementsAre("Rider 16"));
    Press(PadButton::DpadUp, 14);
    EXPECT_TRUE(IsInView(menu->rows[1]));

    Press(PadButton::DpadRight);
    // Asserted rather than expected, since the A press below would go to whatever else had the
    // focus.
    ASSERT_EQ(ui::Events().Selected()->name, "Play");
    KeepShot("focus");
    Press(PadButton::A);
    EXPECT_TRUE(menu->popup->IsInteractable());
    KeepShot("popup");
    Press(PadButton::B);
    // Closing the popup has to hand the focus back to the button that opened it.
    EXPECT_EQ(ui::Events().Selected()->name, "Play");

    Press(PadButton::DpadDown, 2);
    ASSERT_EQ(ui::Events().Selected()->name, "Slider");
    Press(PadButton::DpadRight, 2);
    // AddControls set the slider to 0.4, so two steps to the right end at 0.6, a tenth for each
    // step.
    EXPECT_NEAR(Find("Slider").Require<ui::Slider>().Value(), 0.6f, 1e-4f);
    Press(PadButton::DpadUp, 2);
    ASSERT_EQ(ui::Events().Selected()->name, "Play");

    Press(PadButton::DpadRight, 4);
    EXPECT_EQ(menu->carousel->selectedPage, 2);
    session.Wait(1);
    EXPECT_NEAR(RectOf(menu->carousel->content().Child(2)).x, RectOf(menu->carousel).x, 1) << "it snaps";
    // Kept for the end, as nothing here takes the spinner away again.
    menu->ShowSpinner();
    session.Wait(0.5f);
    KeepShot("spinner");
}

// Wider windows are pillarboxed to 16:9; at 4:3 the screen is 852 units high.
TEST_F(GalleryTest, FitsEveryWindow) {
    // The third window is wider than 16:9: its viewport is 1080 * 16 / 9 = 1920 pixels wide, which
    // leaves 640 for the bars.
    const struct {
        int width, height, viewportWidth;
    } windows[] = {{1024, 768, 1024}, {1280, 720, 1280}, {2560, 1080, 1920}, {3840, 2160, 3840}};
    for (const auto& [width, height, viewportWidth] : windows) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        GetScreen().Resize(width, height);
        session.Wait(0.5f);
        EXPECT_EQ(GetScreen().Width(), viewportWidth);
        ExpectEverythingFits(*menu);
        KeepShot(fmt::format("gallery-{}x{}", width, height));

        menu->menuManager->PushMenu(menu->popup);
        session.Wait(0.5f);
        ExpectEverythingFits(*menu->popup);
        KeepShot(fmt::format("popup-{}x{}", width, height));
        // Leaves the gallery alone on the screen again, as the next window size needs it for its
        // first check.
        menu->menuManager->PopMenu();
        session.Wait(0.5f);
    }
}

}  // namespace
}  // namespace fw
