/*
 * Queued device events become one picture of the input that holds still for a tick. In the input
 * phase, Run first ages the old state, then applies events from the front of the queue until one
 * answers false, and last gives the devices to the players. A refused event stays at the front and
 * everything behind it waits too, which keeps the order. The mouse feeds the touch list as one
 * more finger, so drags with it take the same path as touches.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace fw {
namespace {

constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();

bool DrivesAnAction(Key key) {
    return std::ranges::any_of(InputActions(), [key](const InputAction& action) {
        return std::ranges::any_of(action.bindings, [key](const Binding& binding) {
            const Key* bound = std::get_if<Key>(&binding.control);
            return bound && *bound == key;
        });
    });
}

struct Stick {
    PadAxis x, y;
};

/// The stick that an axis belongs to; none for a trigger. Without a default, a new axis must be placed here.
std::optional<Stick> StickOf(PadAxis axis) {
    switch (axis) {
        case PadAxis::LeftX:
        case PadAxis::LeftY: return Stick{PadAxis::LeftX, PadAxis::LeftY};
        case PadAxis::RightX:
        case PadAxis::RightY: return Stick{PadAxis::RightX, PadAxis::RightY};
        case PadAxis::LeftTrigger:
        case PadAxis::RightTrigger: return std::nullopt;
    }
    return std::nullopt;
}

/// The stick that the axis belongs to leans past the menus' dead zone. A stick at rest stays inside, noise and all.
bool IsStickPushed(const Gamepad& gamepad, PadAxis axis) {
    // Both axes count together, so a diagonal push is measured by its full length.
    const std::optional<Stick> stick = StickOf(axis);
    return stick && Length(Vec2{gamepad.Axis(stick->x), gamepad.Axis(stick->y)}) >= kUiMoveDeadZone;
}

}  // namespace

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;

    BeginTick();
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!pending.empty() && std::visit(apply, pending.front())) pending.pop_front();
    UpdatePlayers();
}

void Input::BeginTick() {
    keyboard.BeginTick();
    mouseButtons.BeginTick();
    for (Gamepad& gamepad : gamepads) gamepad.buttons.BeginTick();
    keystrokes.clear();
    wheel = {};

    // Touches that ended were listed for one tick and go now. This must come before the loop,
    // which would turn Ended into Stationary and keep them alive.
    std::erase_if(touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

// If Escape ends the typing while it is held, the flag stays set in each later tick until no key
// is down. The first player gets a null keyboard meanwhile.
void Input::UpdatePlayers() {
    // The Escape that leaves a text field must not also leave the menu.
    keysBelongToTyping = isTyping || (keysBelongToTyping && keyboard.IsAnyHeld());
    for (int index = 0; index < kPlayerCount; ++index)
        Player(index).Update(index == 0 && !keysBelongToTyping ? &keyboard : nullptr, GamepadOf(index));
}

bool Input::Apply(const KeyEvent& event) {
    // A repeat of a held key passes Set unchanged and still adds a keystroke. A refused change
    // returns before that, so its keystroke is not added twice.
    if (!keyboard.Set(event.key, event.down)) return false;
    if (event.down && DrivesAnAction(event.key)) keyboardInUse = true;
    if (event.down) {
        const bool control = keyboard.IsHeld(Key::LeftControl) || keyboard.IsHeld(Key::RightControl);
        keystrokes.push_back({.key = event.key, .control = control});
    }
    return true;
}

bool Input::Apply(const TextEvent& event) {
    keystrokes.push_back({.text = event.text});
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    if (!Apply(FingerEvent{kMouseFinger, TouchPhase::Moved, event.position})) return false;
    mousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
    // Set also answers true when nothing changes, so a repeat must stop here, or the mouse's
    // finger would begin or end again.
    if (mouseButtons.IsHeld(event.button) == event.down) return true;
    if (!mouseButtons.Set(event.button, event.down)) return false;

    mousePosition = event.position;
    // The answer can be dropped: a second left change in one tick, which the finger would refuse,
    // was already refused by Set.
    if (event.button == MouseButton::Left)
        Apply(FingerEvent{kMouseFinger, event.down ? TouchPhase::Began : TouchPhase::Ended, event.position});
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

bool Input::Apply(const FingerEvent& event) {
    Touch* touch = FindTouch(event.finger);
    if (!touch) {
        if (event.phase == TouchPhase::Began) BeginTouch(event);
        return true;
    }
    // The ended touch stays listed for this tick, so a new Began waits for its removal; anything
    // else for it is dropped.
    if (touch->IsOver()) return event.phase != TouchPhase::Began;
    // A touch is seen for one tick at the place where it began.
    if (touch->phase == TouchPhase::Began) return false;

    // Several moves in one tick add up: x going from 10 to 13 to 18 gives 3 + 5 = 8. A move there
    // and back sums to zero and counts as stationary.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    if (!touch->IsOver()) touch->phase = touch->delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    return true;
}

bool Input::Apply(const PadConnectionEvent& event) {
    if (event.connected == (FindGamepad(event.pad) != nullptr)) return true;

    if (event.connected) {
        int player = 0;
        while (GamepadOf(player)) ++player;
        gamepads.push_back({.id = event.pad, .name = event.name, .player = player});
        onGamepadConnected.Raise();
        return true;
    }

    std::erase_if(gamepads, [&](const Gamepad& gamepad) { return gamepad.id == event.pad; });
    // The first player is the one who rides, so a gamepad that is left goes to them.
    if (!gamepads.empty() && !GamepadOf(0)) gamepads.front().player = 0;
    onGamepadDisconnected.Raise();
    return true;
}

bool Input::Apply(const PadButtonEvent& event) {
    Gamepad* gamepad = FindGamepad(event.pad);
    if (!gamepad) return true;
    if (!gamepad->buttons.Set(event.button, event.down)) return false;
    if (event.down && gamepad->buttons.WentDown(event.button)) keyboardInUse = false;
    return true;
}

bool Input::Apply(const PadAxisEvent& event) {
    Gamepad* gamepad = FindGamepad(event.pad);
    if (!gamepad || size_t(event.axis) >= gamepad->rawAxes.size()) return true;
    // Only crossing the edge counts, so a stick that is held over does not take over again from a
    // key pressed later.
    const bool wasPushed = IsStickPushed(*gamepad, event.axis);
    gamepad->rawAxes[size_t(event.axis)] = event.value;
    if (!wasPushed && IsStickPushed(*gamepad, event.axis)) keyboardInUse = false;
    return true;
}

bool Input::Apply(const FocusLostEvent&) {
    // Touches are canceled only once nothing refuses. If the mouse alone refuses, the keys are
    // already up, and the next try passes them because none is held.
    const bool touchJustBegan = std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
    if (touchJustBegan || !keyboard.ReleaseAll() || !mouseButtons.ReleaseAll()) return false;

    for (Touch& touch : touches)
        if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    return true;
}

Touch* Input::FindTouch(int64_t finger) {
    for (Touch& touch : touches)
        if (deviceFingers[size_t(touch.fingerId)] == finger) return &touch;
    return nullptr;
}

void Input::BeginTouch(const FingerEvent& event) {
    keyboardInUse = false;
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::fingerId) > 0) ++id;
    deviceFingers.resize(std::max(deviceFingers.size(), size_t(id) + 1));
    deviceFingers[size_t(id)] = event.finger;
    touches.push_back({.fingerId = id, .position = event.position});
}

// The pointer is good only until a gamepad is added or removed, since both can shift the vector.
Gamepad* Input::FindGamepad(int id) {
    const auto found = std::ranges::find(gamepads, id, &Gamepad::id);
    return found == gamepads.end() ? nullptr : &*found;
}

const Gamepad* Input::GamepadOf(int player) const {
    const auto found = std::ranges::find(gamepads, player, &Gamepad::player);
    return found == gamepads.end() ? nullptr : &*found;
}

Input& GetInput() {
    return Service<Input>();
}

}  // namespace fw
