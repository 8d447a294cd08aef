#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input_player.h"
#include "engine/scene/runtime.h"

namespace fw {

/// The state of every device, which stands still for the length of a tick.
class Input : public System {
public:
    static constexpr int kPlayerCount = 4;

    /// Takes effect in the next tick. No press is lost: its release, and all that follows, waits for a later tick.
    void Push(InputEvent event) { pending.push_back(std::move(event)); }

    /// Player 0 has the keyboard; each new gamepad goes to the first player without one. Throws for a bad index.
    InputPlayer& Player(int index = 0) { return players.at(size_t(index)); }

    /// In the order of connecting. The keyboard is not a gamepad.
    const std::vector<Gamepad>& Gamepads() const { return gamepads; }
    Event<> onGamepadConnected;
    Event<> onGamepadDisconnected;

    /// Escape is the back key.
    const Keyboard& Keys() const { return keyboard; }
    /// A key that drives an action went down after the last press of a finger, of the mouse or of a gamepad's button,
    /// and after a stick was last pushed past the menus' dead zone. The keyboard still counts as no gamepad.
    bool IsKeyboardInUse() const { return keyboardInUse; }

    /// Each is listed in every tick while it is down, and once more when it ends.
    const std::vector<Touch>& Touches() const { return touches; }
    Vec2 MousePosition() const { return mousePosition; }
    const MouseButtons& Mouse() const { return mouseButtons; }
    /// Notches in this tick, up and right positive.
    Vec2 Wheel() const { return wheel; }

    /// What was typed in this tick, in order.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }
    /// While a text field has the keyboard, keys drive no actions, and a device with an on-screen keyboard shows it.
    bool isTyping = false;

    void Run(Phase phase) override;

private:
    void BeginTick();
    void UpdatePlayers();

    /// Each answers false when the event must wait for the next tick.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const PadConnectionEvent& event);
    bool Apply(const PadButtonEvent& event);
    bool Apply(const PadAxisEvent& event);
    bool Apply(const FocusLostEvent& event);

    Touch* FindTouch(int64_t finger);
    void BeginTouch(const FingerEvent& event);
    Gamepad* FindGamepad(int id);
    const Gamepad* GamepadOf(int player) const;

    std::deque<InputEvent> pending;
    std::array<InputPlayer, kPlayerCount> players;
    std::vector<Gamepad> gamepads;
    Keyboard keyboard;
    bool keyboardInUse = false;
    bool keysBelongToTyping = false;
    std::vector<Keystroke> keystrokes;
    MouseButtons mouseButtons;
    Vec2 mousePosition;
    Vec2 wheel;
    std::vector<Touch> touches;
    std::vector<int64_t> deviceFingers;  // by finger id
};

/// The running game's input.
Input& GetInput();

}  // namespace fw
