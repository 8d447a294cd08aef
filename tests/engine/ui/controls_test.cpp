/*
 * Works buttons, groups, lists, sliders and text fields through simulated fingers, keys, gamepads,
 * wheel and text, and checks what they report. Buttons made by the fixture add their names to one
 * shared list, so a test reads from it who was clicked and in what order. Rects are x, y, width
 * and height from the lower left corner, with y growing upwards. A tick is a sixtieth of a second,
 * which the speeds and repeat times rely on.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/ui_test.h"

namespace fw::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public UiTest {
protected:
    // The click listener is the first one added, so a listener that a test adds later runs after
    // the name has been noted.
    Button& AddButton(Node& parent, const std::string& name, Rect rect) {
        Node& node = AddAt(parent, name, rect);
        node.Add<Image>();
        AddBox(node, "Caption").Add<Label>(name);
        auto& button = node.Add<Button>();
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    /// A window of 200 x 200 in the screen's corner, on content that is 1000 high and begins at its top.
    ScrollArea& AddList() {
        Node& node = AddAt(*canvas, "List", {0, 0, 200, 200});
        node.Add<Image>();
        node.Add<Mask>();
        auto& area = node.Add<ScrollArea>();
        // The window shows the content from 800 to 1000 at first. The anchored y is 0 at the top
        // and 800 at the lower end.
        area.content = BoxOf(AddBox(node, "Content")).Place(Align::Top, {}, {200, 1000});
        return area;
    }

    static std::string SelectedName() { return Events().Selected() ? Events().Selected()->name : "none"; }

    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnTheTopmostButton) {
    AddButton(*canvas, "under", {0, 0, 200, 100});
    AddButton(*canvas, "over", {100, 0, 200, 100});
    Tap({150, 50});
    EXPECT_EQ(SelectedName(), "over");
    // Pressed on one button and released on the other, so neither is clicked. The next drag stays
    // on "under" all the way and does click it.
    Drag({50, 50}, {150, 50}, 3);
    Drag({10, 50}, {90, 50}, 3);
    Finger(TouchPhase::Began, {50, 50});
    // A canceled touch is no release, so it gives no click.
    Finger(TouchPhase::Canceled, {50, 50});
    EXPECT_THAT(clicks, ElementsAre("over", "under"));
    Tap({600, 600});
    EXPECT_EQ(SelectedName(), "none");
}

TEST_F(ControlsTest, GroupsRefuseInputOrLetItThrough) {
    AddButton(*canvas, "under", {0, 0, 100, 100});
    auto& group = AddBox(*canvas, "Menu").Add<Group>();
    AddButton(group.GetNode(), "over", {0, 0, 100, 100});
    // The group still stops the pointer, so the button beneath gets nothing either. Only without
    // blocksPointer does the tap go through.
    group.interactable = false;
    Tap({50, 50});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(TapTargets(), IsEmpty());
    group.blocksPointer = false;
    Tap({50, 50});
    EXPECT_THAT(clicks, ElementsAre("under"));
}

TEST_F(ControlsTest, FingersHoldButtonsApartAndEveryPressIsReleased) {
    std::vector<std::string> calls;
    for (const auto& [name, x] : {std::pair{"pump", 0.0f}, {"jump", 500.0f}}) {
        Button& button = AddButton(*canvas, name, {x, 0, 100, 100});
        button.onPress.Add([&calls, &button] { calls.push_back("+" + button.GetNode().name); });
        button.onRelease.Add([&calls, &button] { calls.push_back("-" + button.GetNode().name); });
    }
    Finger(TouchPhase::Began, {50, 50}, 1);
    Finger(TouchPhase::Began, {550, 50}, 2);
    // Finger 1 lets go far from its button: that releases it but does not click.
    Finger(TouchPhase::Ended, {300, 300}, 1);
    // Hiding a button while it is held must not cost it its release call.
    canvas->FindChild("jump")->SetActive(false);
    Finger(TouchPhase::Ended, {550, 50}, 2);
    EXPECT_THAT(calls, ElementsAre("+pump", "+jump", "-pump", "-jump"));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ControlsTest, AButtonMayDestroyItselfInItsClick) {
    Button& button = AddButton(*canvas, "once", {0, 0, 100, 100});
    // Runs inside the click itself, so the button is gone before its own call has returned; the
    // second tap finds nothing.
    button.onClick.Add([&] { button.GetNode().DestroyNow(); });
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_THAT(clicks, ElementsAre("once"));
}

TEST_F(ControlsTest, AGamepadMovesToTheNearestUsableButtonAndRepeats) {
    for (int i = 0; i < 6; ++i) AddButton(*canvas, std::to_string(i), {float(i) * 120, 300, 100, 50});
    Button& wide = AddButton(*canvas, "wide", {0, 200, 700, 50});
    // An unusable button is passed over, so one step right from "0" arrives at "2".
    canvas->FindChild("1")->Require<Button>().interactable = false;
    Events().Select(canvas->FindChild("0"));

    PressPad(PadButton::DpadRight);
    EXPECT_EQ(SelectedName(), "2");
    // Held for a second, the direction repeats from "2" through to "5" and stays there at the end
    // of the row.
    PressPad(PadButton::DpadRight, 60);
    EXPECT_EQ(SelectedName(), "5");
    PressPad(PadButton::DpadDown);
    PressPad(PadButton::A);
    EXPECT_THAT(clicks, ElementsAre("wide"));

    // In explicit mode only the given neighbors count. Up is not set, so it keeps the selection,
    // and left goes to "4".
    wide.navigation = {.mode = NavigationMode::Explicit, .left = canvas->FindChild("4")->Get<Button>()};
    PressPad(PadButton::DpadUp);
    PressPad(PadButton::DpadLeft);
    EXPECT_EQ(SelectedName(), "4");
    Events().sendNavigationEvents = false;
    PressPad(PadButton::DpadLeft);
    EXPECT_EQ(SelectedName(), "4");
}

TEST_F(ControlsTest, TheKeyboardMovesAndPressesAsTheDpadDoesUnlessItsMapsAreOff) {
    for (int i = 0; i < 3; ++i) AddButton(*canvas, std::to_string(i), {float(i) * 120, 300, 100, 50});
    AddButton(*canvas, "below", {0, 200, 100, 50});
    Events().Select(canvas->FindChild("0"));
    // Each row continues from the selection the previous one left, so the order of the moves
    // matters.
    const struct {
        Key key;
        const char* selected;
    } moves[] = {{Key::Right, "1"},    {Key::D, "2"},  {Key::Left, "1"},  {Key::A, "0"},
                 {Key::Down, "below"}, {Key::Up, "0"}, {Key::S, "below"}, {Key::W, "0"}};
    for (const auto& [key, selected] : moves) {
        PressKey(key);
        EXPECT_EQ(SelectedName(), selected) << int(key);
    }
    for (const Key key : {Key::Return, Key::Space, Key::KeypadEnter}) PressKey(key);
    EXPECT_THAT(clicks, ElementsAre("0", "0", "0"));
    EXPECT_TRUE(GetInput().Gamepads().empty());

    // With the keyboard off for this player, neither moving nor pressing gets through, and the
    // count stays at 3.
    GetInput().Player(0).SetDeviceEnabled(DeviceKind::Keyboard, false);
    PressKey(Key::Right);
    PressKey(Key::Return);
    EXPECT_EQ(SelectedName(), "0");
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(ControlsTest, ACapturingOverlaySwallowsEverythingUntilItIsGone) {
    AddButton(*canvas, "play", {0, 0, 100, 100}).Select();
    Node& overlay = AddBox(*canvas, "Overlay");
    AddButton(overlay, "close", {500, 0, 100, 100}).navigation.mode = NavigationMode::None;
    // The press begins before the capture and ends after it, so it must not become a click.
    Finger(TouchPhase::Began, {50, 50});
    Events().Capture(overlay);
    Finger(TouchPhase::Ended, {50, 50});
    Tap({50, 50});
    // "play" is still selected, but it lies outside the overlay, so the button press is swallowed
    // too.
    PressPad(PadButton::A);
    Tap({550, 50});
    // The capture ends with its node, and the next A reaches "play" again.
    overlay.DestroyNow();
    PressPad(PadButton::A);
    EXPECT_THAT(clicks, ElementsAre("close", "play"));
}

TEST_F(ControlsTest, TapTargetsAreExactlyWhatATapWouldPress) {
    Node& content = AddList().content->GetNode();
    // Reaches from 720 to 820, while the window begins at 800, so only a strip of 20 can be
    // tapped. The reported point has to lie in that strip.
    AddButton(content, "peeking", {0, 720, 200, 100});
    AddButton(content, "masked", {0, 500, 200, 100});
    AddButton(*canvas, "covered", {500, 0, 100, 100});
    AddAt(*canvas, "Cover", {490, 0, 200, 200}).Add<Image>();
    const std::vector<TapTarget> targets = TapTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].caption, "peeking");
    Tap(targets[0].point);
    EXPECT_THAT(clicks, ElementsAre("peeking"));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsGlidesAndDoesNotClick) {
    Time::SetScale(0);
    ScrollArea& list = AddList();
    Button& row = AddButton(list.content->GetNode(), "row", {0, 800, 200, 200});
    // Moves 120 up in 12 ticks, 10 a tick, which is a speed of 600 a second. The 30 sideways must
    // not move the list.
    Drag({100, 20}, {130, 140}, 12);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(row.IsPressed());
    EXPECT_NEAR(list.velocity.y, 600, 60);
    // Five seconds let the glide run out even at time scale 0. It adds about 280 to the 120
    // dragged.
    Tick(300);
    EXPECT_EQ(list.velocity, Vec2(0));
    EXPECT_EQ(list.content->AnchoredPosition().x, 0);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 400, 30);
}

TEST_F(ControlsTest, AListSpringsBackToItsEndsAndTakesNormalizedPositions) {
    ScrollArea& list = AddList();
    // The list is already at its top, so pulling down takes it past the end, to a normalized
    // position above 1.
    Drag({100, 190}, {100, 10}, 10);
    EXPECT_GT(list.NormalizedPosition().y, 1.03f);
    Tick(90);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.1f);

    list.SetNormalizedPosition(kVertical, 0.25f);
    // Normalized 0 is the lower end and 1 the top, so 0.25 leaves three quarters of the travel of
    // 800 above: 600.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 600, 0.01f);
    Send(WheelEvent{{0, -10}});
    // The wheel stops at the end instead of going past it.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 800, 0.01f);

    Tick(5);
    // Content smaller than its window has nothing to scroll and must come to rest at the top.
    list.content->SetSize(kVertical, 50);
    Tick(90);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.1f);
}

TEST_F(ControlsTest, ASliderFollowsPointerAndGamepad) {
    Node& node = AddAt(*canvas, "Slider", {100, 0, 200, 50});
    node.Add<Image>();
    auto& slider = node.Add<Slider>();
    slider.fill = BoxOf(AddBox(node, "Fill"));
    slider.wholeNumbers = true;
    slider.SetMaxValue(20);
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    // 51 of 200 along a range of 20 is 5.1, rounded to 5; the far point is held to the maximum of
    // 20.
    Drag({151, 25}, {900, 25}, 1);
    // One step is a tenth of the range, here 2, so 20 becomes 18.
    PressPad(PadButton::DpadLeft);
    slider.SetValueWithoutNotify(10);
    EXPECT_THAT(values, ElementsAre(5, 20, 18));
    EXPECT_EQ(slider.fill->Width(), 100);
}

TEST_F(ControlsTest, ATextFieldEditsMasksAndGivesTheKeyboardBack) {
    Node& node = AddAt(*canvas, "Field", {0, 0, 300, 50});
    node.Add<Image>();
    auto& field = node.Add<TextField>();
    field.label = AddBox(node, "Text").Add<Label>("", TextStyle{.alignment = Align::Left});
    field.isPassword = true;
    field.characterLimit = 5;
    std::string submitted;
    field.onSubmitted.Add([&](const std::string& text) { submitted = text; });

    // Nothing is being edited yet, so this text must be dropped.
    Send(TextEvent{"early"});
    Tap({200, 25});
    EXPECT_TRUE(GetInput().isTyping);
    // The line break is left out, giving "aéc". Left and Backspace then remove "é" as one letter,
    // though it is two bytes in UTF-8.
    Send(TextEvent{"aé\nc"});
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    // Two letters are left and the limit is 5, so only "123" fits in at the cursor.
    Send(TextEvent{"12345"});
    PressKey(Key::Return);
    EXPECT_EQ(submitted, "a123c");
    EXPECT_THAT(VisibleTexts(), ElementsAre("•••••"));
    EXPECT_FALSE(GetInput().isTyping);

    field.BeginEditing();
    // A field destroyed while editing must give the keyboard back, or the input would stay in
    // typing mode.
    node.DestroyNow();
    EXPECT_FALSE(GetInput().isTyping);
}

}  // namespace
}  // namespace fw::ui
