/*
 * Feeds key, touch and gamepad events to a joypad built from the race screen's layout and checks
 * what a reader of it gets: the stick's vector, the button counters and the visible controls. The
 * fixture sets the screen to two pixels per layout unit and turns the controls on before any event
 * is sent. Touch tests get their pixel positions from the live controls through Stick and Button,
 * so they follow the layout. Gamepad and finger share the same stick output, and the last test
 * settles which of them wins.
 */
#include "game/race/joypad.h"

#include "content/screens/race_screen_parts.h"
#include "game/game_test.h"
#include "support/ui_test.h"

namespace fw {
namespace {

namespace layout = content::race_screen;

class JoypadTest : public WithUi<GameTest> {
protected:
    JoypadTest() {
        // Two pixels to a unit, so that mixing them up shows.
        GetScreen().Resize(2272, 1280);
        joypad = layout::AddJoypad(*canvas);
        joypad->showControls = true;
        Tick(2);
    }

    // Takes an offset in layout units and gives screen pixels: {7, 0} lies 14 pixels to the right
    // of the base.
    Vec2 Stick(Vec2 units) const { return Vec2(joypad->joyBack->Position()) + units * 2.0f; }
    Vec2 Button(const char* name) const { return Vec2(joypad->joyButtonsR->FindChild(name)->Position()); }

    Handle<Joypad> joypad;
};

TEST_F(JoypadTest, AButtonCountsItsHoldAndShowsItsReleaseForFourUpdates) {
    // An empty `down` lets an update pass without an event. Holding counts 1, 2, 3; letting go
    // runs through -1 to -4 and then 0. The press in the fifth row falls into that run and does
    // not break it, so a new hold begins at 1 only after the 0.
    const struct {
        std::optional<bool> down;
        int counter;
    } ticks[] = {{true, 1}, {{}, 2}, {{}, 3}, {false, -1}, {true, -2}, {false, -3}, {{}, -4}, {{}, 0}, {true, 1}};
    for (auto [down, counter] : ticks) {
        down ? Send(KeyEvent{Key::Space, *down}) : Tick();
        ASSERT_EQ(joypad->button2(), counter);
        EXPECT_EQ(joypad->ButtonPushStart(JoypadData::kAllButtons), counter == 1);
        EXPECT_EQ(joypad->ButtonPushAfterStart(JoypadData::kJump), counter > 1);
        EXPECT_EQ(joypad->ButtonPushEnd(JoypadData::kJump), counter < 0);
        EXPECT_FALSE(joypad->ButtonPush(JoypadData::kPump));
    }
    EXPECT_EQ(joypad->lastButtonPushed(), JoypadData::kJump);
    // The hold is the three rows counted 1 to 3, and the five rows from -1 to 0 separate it from
    // the new press.
    EXPECT_FLOAT_EQ(joypad->lastButtonPressTime(), 3 * kTickSeconds);
    EXPECT_FLOAT_EQ(joypad->timeSinceLastButtonPushed(), 5 * kTickSeconds);

    // Resetting the pump leaves the jump's count at 1 but still clears the last button pushed,
    // even though that was the jump.
    joypad->ButtonReset(JoypadData::kPump, false);
    EXPECT_EQ(joypad->button2(), 1);
    EXPECT_EQ(joypad->lastButtonPushed(), 0);
}

TEST_F(JoypadTest, AFingerPushesTheStickByItsDistanceFromTheBase) {
    constexpr float kRadius = layout::kStickSize / 2;
    // Seven units are too little to move the stick, and half the radius gives 0.5. The last offset
    // is twice the radius long, since 1.2 and 1.6 make 2, and is cut to length 1 in the same
    // direction: 0.6 and 0.8.
    const struct {
        Vec2 offset, stick;
    } cases[] = {{{7, 0}, {0, 0}}, {{0, kRadius / 2}, {0, 0.5f}}, {{1.2f * kRadius, 1.6f * kRadius}, {0.6f, 0.8f}}};
    Finger(TouchPhase::Began, Stick({}));
    for (auto [offset, stick] : cases) {
        Finger(TouchPhase::Moved, Stick(offset));
        EXPECT_LT(Length(joypad->joyL() - stick), 1e-4f) << offset.x;
        // The knob travels only nine tenths of the radius, so a full push does not reach the rim.
        EXPECT_LT(Length(Vec2(joypad->joyFront->LocalPosition()) - stick * kRadius * 0.9f), 0.01f);
    }

    // At 1270 of 1280 pixels a move is ignored and the stick keeps 0.6 from the last case, yet
    // lifting the finger there still centres it.
    const Vec2 inTopBand{100, 1270};
    Finger(TouchPhase::Moved, inTopBand);
    EXPECT_NEAR(joypad->joyL().x, 0.6f, 1e-4f);
    Finger(TouchPhase::Ended, inTopBand);
    EXPECT_EQ(joypad->joyL(), Vec2{});
}

TEST_F(JoypadTest, ASecondFingerHoldsAButtonWhileTheFirstSteers) {
    Finger(TouchPhase::Began, Stick({200, 0}), 0);
    for (auto [name, button] : {std::pair{"Jump", JoypadData::kJump}, {"Pump", JoypadData::kPump}}) {
        Finger(TouchPhase::Began, Button(name), 1);
        Tick(10);
        EXPECT_TRUE(joypad->ButtonPush(button)) << name;
        Finger(TouchPhase::Ended, Button(name), 1);
        EXPECT_FALSE(joypad->ButtonPush(JoypadData::kAllButtons));
        EXPECT_EQ(joypad->joyR(), Vec2{});
        EXPECT_EQ(joypad->joyL(), Vec2(1, 0));
    }
}

TEST_F(JoypadTest, AGamepadHidesTheControlsAndOverridesAFingerWhileItIsPushed) {
    EXPECT_TRUE(joypad->joyBack->IsActive() && joypad->joyButtonsR->IsActive());
    Send(PadConnectionEvent{0, true});
    // The finger goes down while the controls are hidden and stays down to the end, which is why
    // the stick returns to full right once the gamepad's axes are centred and one more update has
    // passed.
    Finger(TouchPhase::Began, Stick({200, 0}));
    EXPECT_FALSE(joypad->joyBack->IsActive() || joypad->joyButtonsR->IsActive());

    // 0.15 is within the dead zone and reads as exactly 0, while 0.9 on the other axis passes.
    Send(PadAxisEvent{0, PadAxis::LeftX, 0.15f});
    Send(PadAxisEvent{0, PadAxis::LeftY, 0.9f});
    EXPECT_EQ(joypad->joyL().x, 0);
    EXPECT_GT(joypad->joyL().y, 0.8f);

    Send(PadAxisEvent{0, PadAxis::LeftX, 0});
    Send(PadAxisEvent{0, PadAxis::LeftY, 0});
    EXPECT_EQ(joypad->joyL(), Vec2{});
    Tick();
    EXPECT_EQ(joypad->joyL(), Vec2(1, 0));
}

}  // namespace
}  // namespace fw
