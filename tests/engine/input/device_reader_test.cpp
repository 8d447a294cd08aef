/*
 * Feeds SDL events through a DeviceReader and checks what Input reports after a tick. One test
 * drives a virtual gamepad through SDL's event queue, the other hands the reader a mouse event
 * directly.
 */
#include "engine/input/device_reader.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace fw {
namespace {

class DeviceReaderTest : public EngineTest {
protected:
    DeviceReaderTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }
    ~DeviceReaderTest() override {
        // Must come before SDL_Quit(), because the member would otherwise be destroyed only after
        // this body, with SDL already shut down.
        reader.reset();
        SDL_Quit();
    }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) reader->Read(event, kWindowSize);
        Tick();
    }

    static constexpr Vec2 kWindowSize{1000, 360};
    Input& input = GetInput();
    std::optional<DeviceReader> reader{std::in_place};
};

TEST_F(DeviceReaderTest, AGamepadIsPluggedInUsedAndPulledOut) {
    Pump();
    if (!input.Gamepads().empty()) GTEST_SKIP() << "a real gamepad is in the way";

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    ASSERT_EQ(input.Gamepads().size(), 1u);

    // SDL finds a joystick by instance id only while it is open, so this relies on the reader
    // having opened it during Pump().
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Pump();
    EXPECT_TRUE(input.Player().ButtonDown("Pause"));
    EXPECT_FLOAT_EQ(input.Player().Axis("Move Vertical"), 1);

    SDL_JoystickDetachVirtual(device);
    Pump();
    EXPECT_TRUE(input.Gamepads().empty());
}

TEST_F(DeviceReaderTest, TheMouseIsPlacedInThePillarboxedViewportOfADenseDisplay) {
    GetScreen().Resize(2000, 720);
    SDL_Event event{};
    event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 250, .y = 90};
    reader->Read(event, kWindowSize);
    Tick();
    // The screen has 2 pixels per window unit, so the click is at pixel (500, 180). A 16:9 view
    // 720 high is 1280 wide and leaves bars of 360, so x is 140. y counts from the bottom: 720 -
    // 180 = 540.
    EXPECT_EQ(input.Touches().at(0).position, Vec2(140, 540));
}

}  // namespace
}  // namespace fw
