#pragma once

#include <array>
#include <bitset>
#include <string>

#include "engine/input/input_event.h"

namespace fw {

/// A device's buttons in this tick and the one before.
template <class Button, size_t kCount>
class ButtonSet {
public:
    bool IsHeld(Button button) const { return Test(now, button); }
    bool WentDown(Button button) const { return Test(now, button) && !Test(before, button); }
    bool WentUp(Button button) const { return !Test(now, button) && Test(before, button); }
    bool IsAnyHeld() const { return now.any(); }

    void BeginTick() { before = now; }
    /// Refuses a second change within one tick, which would hide the first.
    bool Set(Button button, bool down) {
        if (size_t(button) >= kCount || IsHeld(button) == down) return true;
        if (WentDown(button) || WentUp(button)) return false;
        now[size_t(button)] = down;
        return true;
    }
    /// Refused likewise while a button has just gone down.
    bool ReleaseAll() {
        if ((now & ~before).any()) return false;
        now.reset();
        return true;
    }

private:
    static bool Test(const std::bitset<kCount>& bits, Button button) {
        return size_t(button) < kCount && bits[size_t(button)];
    }

    std::bitset<kCount> now;
    std::bitset<kCount> before;
};

using Keyboard = ButtonSet<Key, 512>;
using MouseButtons = ButtonSet<MouseButton, 3>;

struct Gamepad {
    int id = 0;
    std::string name;
    int player = 0;
    ButtonSet<PadButton, size_t(PadButton::DpadRight) + 1> buttons;
    std::array<float, size_t(PadAxis::RightTrigger) + 1> rawAxes{};

    /// Zero inside the dead zone, and rising smoothly from its edge.
    float Axis(PadAxis axis) const;
};

/// A finger on the screen, or the mouse while its left button is held.
struct Touch {
    int fingerId = 0;  // the lowest number from 0 that was free when the finger came down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // viewport pixels, origin bottom left
    Vec2 delta;     // since the last tick

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// One step of typing: either text, or a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool control = false;
};

}  // namespace fw
