// What may happen to the window and the devices in the middle of a race.

#include "drive/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/render/texture.h"
#include "game/race/joypad.h"
#include "game/race/race_test.h"
#include "game/ride/bike.h"

namespace fw {
namespace {

using drive::RideDevice;

class InterruptionTest : public RaceTest {
protected:
    InterruptionTest() {
        Boot({.quality = GraphicsPreset::Low});
        Start(kFirstLevel);
    }

    // The deadline is worked out once, when the lambda is created, and is measured on the game's
    // own life clock, so the ride ends only when the race itself has moved on by that much.
    void RideFor(float seconds, RideDevice device) {
        drive::Pilot(*session, device).RideUntil([this, until = game->life + seconds] { return game->life > until; });
    }
    // A stick off its centre counts as held just as a button does, so false means that both have
    // been let go.
    bool IsAnythingHeld() const {
        return game->joypad->joyL() != Vec2{} || game->joypad->ButtonPush(JoypadData::kAllButtons);
    }
    void ExpectToFinishBy(RideDevice device) {
        EXPECT_TRUE(drive::Pilot(*session, device).Ride());
        EXPECT_GT(local->checkpointCount, 5);
    }
};

TEST_F(InterruptionTest, PictureAndTouchControlsFollowTheWindowsSize) {
    // The sizes take in a single pixel, a very wide window and one taller than it is wide. Each is
    // ridden for a second by touch before the next, and only the height of the captured frame is
    // compared.
    for (const auto& [width, height] : {std::pair{400, 300}, {1, 1}, {900, 200}, {200, 400}, {640, 360}}) {
        GetScreen().Resize(width, height);
        RideFor(1, RideDevice::Touch);
        const TexturePtr frame = CaptureFrame();
        EXPECT_EQ(frame->Height(), height);
    }
    ExpectToFinishBy(RideDevice::Touch);
}

TEST_F(InterruptionTest, MinimisingHoldsTheRaceAndLetsGoOfTheKeys) {
    // No release is ever pushed for these two keys, so the check after coming back can only pass
    // if going to the background let go of them.
    GetInput().Push(KeyEvent{Key::Right, true});
    GetInput().Push(KeyEvent{Key::LeftShift, true});
    session->Wait(1);
    ASSERT_TRUE(IsAnythingHeld());
    const float time = local->time;
    const Vec3 opponentPosition = opponent->bike->GetNode().Position();

    Play({"background", "wait 1", "clock +3600"});
    EXPECT_EQ(opponent->bike->GetNode().Position(), opponentPosition);
    Play({"foreground", "wait 0.1"});
    // The tolerance covers the 0.1 seconds waited in the foreground, while a race that had
    // followed the clock's jump of 3600 would be far outside it.
    EXPECT_NEAR(local->time, time, 0.2f);
    EXPECT_FALSE(IsAnythingHeld());
    ExpectToFinishBy(RideDevice::Keyboard);
}

TEST_F(InterruptionTest, AnUnpluggedGamepadLetsGoAndTheKeyboardTakesOver) {
    drive::ConnectGamepad(*session);
    drive::MoveStick({1, 0});
    // The button is never released by an event, so only the disconnection can clear it.
    GetInput().Push(PadButtonEvent{drive::kGamepad, PadButton::X, true});
    session->Wait(1);
    ASSERT_TRUE(IsAnythingHeld());

    drive::DisconnectGamepad(*session);
    session->Wait(0.1f);
    EXPECT_FALSE(IsAnythingHeld());
    RideFor(3, RideDevice::Keyboard);

    // Nor does it leave the pause menu without a way out.
    Play({"pad start", "wait 0.5"});
    drive::DisconnectGamepad(*session);
    Play({"key Escape", "wait 0.5"});
    EXPECT_FALSE(game->ignoreControls());
    ExpectToFinishBy(RideDevice::Gamepad);
}

}  // namespace
}  // namespace fw
