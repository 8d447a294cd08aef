#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/devices.h"

namespace fw {

class Joypad;
class Node;

/// The controls of one input slot: two sticks and three buttons.
/// A button is a counter that takes one step per update: 0 while it is up, 1, 2, 3... from its press, and -1 down to
/// -4 from its release. Where an operation takes a button, any number but 1 to 3 stands for all of them.
struct JoypadData {
    static constexpr int kAllButtons = 0, kPump = 1, kJump = 2, kCamera = 3;
    static constexpr int kNoPlayer = -1;
    static constexpr int kNoFinger = -1;

    int button1 = 0, button2 = 0, button3 = 0;
    Vec2 joyL, joyR;            // at most 1 long, with y up
    float buttonPressTime = 0;  // s that the present press has lasted
    int indexPlayer = 0;        // of the input layer
    /// Once a gamepad has pressed a button, its idle buttons end every press.
    bool pushStartWithJoypad = false;
    /// The left and the right stick were last written from the gamepad.
    bool runWithJoypad = false, trickWithJoypad = false;
    Handle<Joypad> joypadVisuals;         // shows this slot and feeds it touches
    int lastButtonPushed = 0;             // the button released last
    float lastButtonPressTime = 0;        // s that it was held
    float timeSinceLastButtonPushed = 0;  // s
    int fingerIdLeft = 0, fingerIdRight = 0;
    /// A menu was left by the gamepad's or the keyboard's buttons that are held: they start no press until all of
    /// them have been let go.
    bool buttonsLeftAMenu = false;

    /// Keeps the fingers and the gamepad's flags.
    void Reset();
    /// Also forgets the last release. Only 0 stands for all buttons here.
    void ButtonReset(int button);
    /// Takes one step of a release.
    void ButtonResetInternal(int button);

    bool ButtonPush(int button) const;
    bool ButtonPushAfterStart(int button) const;
    bool ButtonPushStart(int button) const;
    /// False until a press of some length has been released.
    bool ButtonPushEnd(int button) const;

    void UpdateData();
    /// `touchPos` is in pixels from the bottom left. Needs `joypadVisuals`.
    void HandleTouchInput(Vec2 touchPos, TouchPhase touchPhase, int fingerId);
    static Rect GetScreenCoordinates(Node& uiElement);

private:
    struct Thumbstick;

    static Thumbstick LeftStick();
    static Thumbstick RightStick();

    bool AnyCounter(int button, bool (*matches)(int counter)) const;
    void StepCounters();
    void TouchStick(const Thumbstick& stick, Vec2 touchPos, bool isRelease, int fingerId);
    void ReadGamepadStick(const Thumbstick& stick);
    void ReadGamepadButton(int& counter, std::string_view action);
    bool IsAnyGamepadButtonHeld() const;
    void MoveKnob(const Thumbstick& stick) const;
    void NoteRelease();
};

}  // namespace fw
