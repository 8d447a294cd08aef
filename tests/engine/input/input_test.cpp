/*
 * Pushes hand-made device events into Input and checks what players, keystrokes and touches
 * report. Send() queues its events and then runs one tick, so events sent together fall into the
 * same tick, and a bare Tick() shows what carries over without new input. Player 0 has the
 * keyboard, and gamepads go to the players in the order they connect.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace fw {
namespace {

class InputTest : public EngineTest {
protected:
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Push(event);
        Tick();
    }
    Vec2 Move() { return {player.Axis("Move Horizontal"), player.Axis("Move Vertical")}; }

    Input& input = GetInput();
    InputPlayer& player = input.Player();
};

TEST_F(InputTest, EdgesLastOneTickAndAQuickPressIsNotLost) {
    // Press and release fall into one tick. The press shows now and the release only in the next
    // tick, so neither is lost.
    Send({KeyEvent{Key::Space, true}, KeyEvent{Key::Space, false}});
    EXPECT_TRUE(player.ButtonDown("Jump") && player.Button("Jump") && player.AnyButtonDown());
    Tick();
    EXPECT_TRUE(player.ButtonUp("Jump"));
    EXPECT_FALSE(player.Button("Jump") || player.AnyButtonDown());
    Tick();
    EXPECT_FALSE(player.ButtonUp("Jump"));

    Send({KeyEvent{Key::Escape, true}});
    EXPECT_TRUE(player.ButtonDown(5) && player.ButtonDown("Pause"));
    Send({KeyEvent{Key::Escape, true}});
    EXPECT_FALSE(player.ButtonDown(5)) << "a repeat is no new press";
    EXPECT_EQ(input.Keystrokes().size(), 1u);
    EXPECT_FALSE(player.Button("No such action") || player.Button(99));
}

TEST_F(InputTest, TheKeyboardRidesAndSteersMenusButIsNoGamepad) {
    Send({KeyEvent{Key::Left, true}, KeyEvent{Key::W, true}, KeyEvent{Key::Up, true}});
    // W and Up drive the same axis and do not add up. The diagonal is scaled to length 1, which
    // makes each part 0.7071, while the menu axes below keep their full -1 and 1.
    EXPECT_NEAR(Move().x, -0.7071f, 1e-3f);
    EXPECT_NEAR(Move().y, 0.7071f, 1e-3f);
    EXPECT_TRUE(player.NegativeButtonDown("Move Horizontal"));
    EXPECT_EQ(player.Axis(kUiHorizontal), -1);
    EXPECT_EQ(player.Axis(kUiVertical), 1);
    EXPECT_FALSE(player.HasGamepad());
    EXPECT_TRUE(input.Gamepads().empty());
    EXPECT_EQ(input.Player(1).Axis("Move Vertical"), 0);

    Send({FocusLostEvent{}});
    EXPECT_EQ(Move(), Vec2{});
}

TEST_F(InputTest, TheKeyboardIsInUseFromABoundKeyToThePressOfAPointerOrAGamepad) {
    // The pad's own dead zone takes 0.15 of a stick's lean, and the menus' the first half of what is left.
    const struct {
        // The steps build on each other. Left X at 0.5 leaves (0.5 - 0.15) / 0.85 = 0.41, under
        // the menus' half, so the keyboard stays in use. Left Y at 0.3 brings the lean to 0.58,
        // which leaves 0.51 and counts as a press. Going on to 0.35 is no new press, as the stick
        // was already out. Pad 9 was never connected, so its button changes nothing.
        InputEvent event;
        bool inUse;
    } steps[] = {{KeyEvent{Key::F11, true}, false},
                 {KeyEvent{Key::PageDown, true}, true},
                 {MouseMoveEvent{{5, 5}}, true},
                 {MouseButtonEvent{{5, 5}, true}, false},
                 {KeyEvent{Key::Return, true}, true},
                 {FingerEvent{1, TouchPhase::Began, {9, 9}}, false},
                 {KeyEvent{Key::D, true}, true},
                 {PadConnectionEvent{7, true}, true},
                 {PadAxisEvent{7, PadAxis::LeftX, 0.5f}, true},
                 {PadAxisEvent{7, PadAxis::LeftY, 0.3f}, false},
                 {KeyEvent{Key::Up, true}, true},
                 {PadAxisEvent{7, PadAxis::LeftY, 0.35f}, true},
                 {PadAxisEvent{7, PadAxis::RightY, -0.6f}, false},
                 {KeyEvent{Key::Down, true}, true},
                 {PadAxisEvent{7, PadAxis::RightTrigger, 1}, true},
                 {PadButtonEvent{7, PadButton::X, true}, false},
                 {KeyEvent{Key::Left, true}, true},
                 {PadButtonEvent{7, PadButton::X, false}, true},
                 {PadButtonEvent{9, PadButton::A, true}, true}};
    int step = 0;
    for (const auto& [event, inUse] : steps) {
        Send({event});
        EXPECT_EQ(input.IsKeyboardInUse(), inUse) << "step " << step++;
    }
}

TEST_F(InputTest, KeysUsedForTypingDriveNoActions) {
    input.isTyping = true;
    Send({KeyEvent{Key::Escape, true}, TextEvent{"é"}});
    EXPECT_EQ(input.Keystrokes().at(1).text, "é");
    // Escape is still held when typing ends, but a key pressed for typing stays without effect
    // until it is released and pressed again.
    input.isTyping = false;
    Tick();
    EXPECT_FALSE(player.Button(kUiCancel));

    Send({KeyEvent{Key::Escape, false}});
    Send({KeyEvent{Key::Escape, true}});
    EXPECT_TRUE(player.ButtonDown(kUiCancel));
}

TEST_F(InputTest, BindingsCanBeSwitchedOff) {
    Send({PadConnectionEvent{7, true}, PadButtonEvent{7, PadButton::A, true}, KeyEvent{Key::C, true}});
    player.SetDeviceEnabled(DeviceKind::Keyboard, false);
    player.SetCategoryEnabled(kUiCategory.name, false);
    Tick();
    // Camera was held through the keyboard and submit belongs to the menu category, so both go,
    // while Jump still comes from the pad. The raw key state is not affected.
    EXPECT_FALSE(player.Button("Camera") || player.Button(kUiSubmit));
    EXPECT_TRUE(player.Button("Jump") && input.Keys().IsHeld(Key::C));

    player.SetGamepadLayoutEnabled(kDefaultCategory.id, kDefaultLayout, false);
    Tick();
    EXPECT_FALSE(player.Button("Jump"));
}

TEST_F(InputTest, SticksHaveARoundDeadZone) {
    Send({PadConnectionEvent{7, true}});
    // The dead zone acts on the length of the lean: (0.1, -0.1) is 0.14 long, below 0.15, and
    // gives nothing. -0.575 gives -(0.575 - 0.15) / 0.85 = -0.5, and the corner (1, 1) is cut back
    // to length 1.
    const struct {
        Vec2 raw, expected;
    } cases[] = {{{0.1f, -0.1f}, {0, 0}}, {{0, 1}, {0, 1}}, {{-0.575f, 0}, {-0.5f, 0}}, {{1, 1}, {0.7071f, 0.7071f}}};
    for (const auto& [raw, expected] : cases) {
        Send({PadAxisEvent{7, PadAxis::LeftX, raw.x}, PadAxisEvent{7, PadAxis::LeftY, raw.y}});
        EXPECT_LT(Distance(Move(), expected), 1e-3f) << raw.x << ", " << raw.y;
    }
}

TEST_F(InputTest, UnpluggingReleasesTheButtonsAndPassesTheNextGamepadOn) {
    int changes = 0;
    input.onGamepadConnected.Add([&] { ++changes; });
    input.onGamepadDisconnected.Add([&] { ++changes; });
    Send({PadConnectionEvent{7, true}, PadConnectionEvent{9, true}, PadButtonEvent{7, PadButton::A, true},
          PadButtonEvent{9, PadButton::Y, true}});
    EXPECT_TRUE(player.Button("Jump") && input.Player(1).Button("Camera"));

    // The A of pad 7 counts as released, and pad 9 moves to the first player with Y still held.
    // That move raises no event: two connections and one disconnection make 3.
    Send({PadConnectionEvent{7, false}});
    EXPECT_TRUE(player.ButtonUp("Jump") && player.Button("Camera"));
    EXPECT_FALSE(input.Player(1).HasGamepad());
    EXPECT_EQ(changes, 3);
}

TEST_F(InputTest, TheMouseIsAFingerAmongOthers) {
    const auto& touches = input.Touches();
    Send({MouseMoveEvent{{1, 1}}});
    EXPECT_TRUE(touches.empty());

    // A touch shows one phase per tick, so the move sent along with the press waits for the next
    // one. Finger 500 is reported under the small id 0 and the mouse under 1.
    Send({FingerEvent{500, TouchPhase::Began, {5, 5}}, MouseButtonEvent{{10, 10}, true}, MouseMoveEvent{{30, 10}}});
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].fingerId, 1);
    EXPECT_EQ(touches[1].position, Vec2(10, 10));
    Tick();
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[1].delta, Vec2(20, 0));

    // The finger lifts and lands in one tick. The end shows first, and the new touch follows a
    // tick later, behind the mouse and with the freed id 0.
    Send({FingerEvent{500, TouchPhase::Ended, {5, 5}}, FingerEvent{500, TouchPhase::Began, {6, 6}}});
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    Tick();
    EXPECT_EQ(touches.at(1).fingerId, 0);
    EXPECT_EQ(touches.at(1).phase, TouchPhase::Began);

    // Canceled touches stay in the list for one tick, so that readers can see how they ended.
    Send({FocusLostEvent{}});
    EXPECT_TRUE(touches[0].phase == TouchPhase::Canceled && touches[1].phase == TouchPhase::Canceled);
    Tick();
    EXPECT_TRUE(touches.empty());
}

}  // namespace
}  // namespace fw
