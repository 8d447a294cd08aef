#pragma once

// What devices report. The window, the driver and tests all hand these to Input::Push.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace fw {

/// A key by its place on the keyboard. The values are USB usage ids, so keys without a name here pass too.
enum class Key {
    None = 0,
    // clang-format off
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Return = 40, Escape, Backspace, Tab, Space,
    F11 = 68,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
    // clang-format on
};

enum class MouseButton { Left, Right, Middle };

enum class PadButton {
    // clang-format off
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    // clang-format on
};

/// Sticks run from -1 to 1 with up and right positive, triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// By SDL's names: "Left Shift", "Space"; "a", "dpup", "start".
std::optional<Key> KeyNamed(const std::string& name);
std::optional<PadButton> PadButtonNamed(const std::string& name);

struct KeyEvent {
    Key key;
    bool down;  // sent again while a held key repeats
};

struct TextEvent {
    std::string text;
};

/// Positions are viewport pixels with the origin at the bottom left.
struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    Vec2 position;
    bool down;
    MouseButton button = MouseButton::Left;
};

struct WheelEvent {
    Vec2 notches;  // up and right positive
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct FingerEvent {
    int64_t finger;  // any number that tells the device's fingers apart
    TouchPhase phase;
    Vec2 position;
};

struct PadConnectionEvent {
    int pad;  // any number that tells the gamepads apart
    bool connected;
    std::string name = "Gamepad";
};

struct PadButtonEvent {
    int pad;
    PadButton button;
    bool down;
};

struct PadAxisEvent {
    int pad;
    PadAxis axis;
    float value;
};

/// The window no longer gets input: keys are let go and touches canceled.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, FingerEvent,
                                PadConnectionEvent, PadButtonEvent, PadAxisEvent, FocusLostEvent>;

}  // namespace fw
