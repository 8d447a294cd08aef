/*
 * Translates SDL events into the input layer's own and pushes them to GetInput(). Read() handles
 * the coming and going of gamepads itself, and passes everything else to the Translate()
 * overloads, which answer nothing for events that are not wanted. Mouse and finger positions are
 * both brought to a share of the window first, so that one function can convert them to the
 * viewport.
 */
#include "engine/input/device_reader.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace fw {
namespace {

// Keys, buttons and axes are converted by a plain cast, so their values must equal SDL's. These
// checks sample a few of them and stop the build if the numbering has shifted.
static_assert(int(Key::A) == SDL_SCANCODE_A && int(Key::Up) == SDL_SCANCODE_UP &&
              int(Key::RightAlt) == SDL_SCANCODE_RALT);
static_assert(int(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(int(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

/// From a share of the window's width and height.
Vec2 ToViewport(Vec2 share) {
    const Screen& screen = GetScreen();
    return screen.ToViewport(share * Vec2{screen.WindowWidth(), screen.WindowHeight()});
}

KeyEvent Translate(const SDL_KeyboardEvent& event) {
    // The back key of a phone or a remote control.
    const bool isBack = event.keysym.scancode == SDL_SCANCODE_AC_BACK;
    // The back key arrives as Escape and so triggers whatever Escape is bound to.
    return {isBack ? Key::Escape : Key(event.keysym.scancode), event.state == SDL_PRESSED};
}

std::optional<InputEvent> Translate(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    // Dividing by the window's size in the same units gives the share: x = 400 in a window 800
    // wide is 0.5.
    const Vec2 position = ToViewport(Vec2{event.x, event.y} / windowSize);
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
        case SDL_BUTTON_LEFT: return MouseButtonEvent{position, down, MouseButton::Left};
        case SDL_BUTTON_RIGHT: return MouseButtonEvent{position, down, MouseButton::Right};
        case SDL_BUTTON_MIDDLE: return MouseButtonEvent{position, down, MouseButton::Middle};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    // Both indirect kinds are dropped; an unknown device type still passes as a screen.
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return std::nullopt;
    // SDL already reports fingers as a share of the window, so nothing is divided here.
    return FingerEvent{event.fingerId, phase, ToViewport({event.x, event.y})};
}

PadAxisEvent Translate(const SDL_ControllerAxisEvent& event) {
    const auto axis = PadAxis(event.axis);
    // SDL's range is lopsided: 32767 becomes 1, while -32768 lands a hair beyond -1.
    const float value = float(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // SDL counts a stick's y as positive downwards. It is negated so that up is positive, as the
    // "Move Vertical" bindings expect; triggers and x axes keep their sign.
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    return {event.which, axis, pointsDown ? -value : value};
}

std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Translate(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEMOTION: return MouseMoveEvent{ToViewport(Vec2{event.motion.x, event.motion.y} / windowSize)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Translate(event.button, windowSize);
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return Translate(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return Translate(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return Translate(event.tfinger, TouchPhase::Ended);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return PadButtonEvent{event.cbutton.which, PadButton(event.cbutton.button),
                                  event.cbutton.state == SDL_PRESSED};
        case SDL_CONTROLLERAXISMOTION: return Translate(event.caxis);
        case SDL_WINDOWEVENT:
            // Of the window's events only the loss of focus is passed on.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Key> KeyNamed(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(Key(code));
}

std::optional<PadButton> PadButtonNamed(const std::string& name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    // Buttons that SDL numbers after the D-pad, such as paddles, count as unknown names.
    if (button == SDL_CONTROLLER_BUTTON_INVALID || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return std::nullopt;
    return PadButton(button);
}

DeviceReader::DeviceReader() {
    // A failure is only logged, so keyboard, mouse and touch go on working without gamepads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Input: no gamepads: {}", SDL_GetError());
}

DeviceReader::~DeviceReader() {
    // The gamepads must be closed while the subsystem still runs. Left to the member's own
    // destruction, they would be closed after SDL_QuitSubSystem.
    gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DeviceReader::Read(const SDL_Event& event, Vec2 windowSize) {
    // `which` changes its meaning: a device index when a gamepad is added, but an instance id when
    // it is removed.
    if (event.type == SDL_CONTROLLERDEVICEADDED)
        OpenGamepad(event.cdevice.which);
    else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
        CloseGamepad(event.cdevice.which);
    else if (auto translated = Translate(event, windowSize))
        GetInput().Push(std::move(*translated));
}

void DeviceReader::OpenGamepad(int deviceIndex) {
    // Device indices shift as gamepads come and go, so the map is keyed by the instance id, which
    // stays with a gamepad while it is connected.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts how often a gamepad is opened. A second open for the same id would not be matched
    // by the single close.
    if (gamepads.contains(id)) return;

    SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex);
    if (!gamepad) {
        LogWarning("Input: cannot open a gamepad: {}", SDL_GetError());
        return;
    }
    gamepads.try_emplace(id, gamepad, &SDL_GameControllerClose);

    PadConnectionEvent connection{id, true};
    // SDL may have no name for a gamepad and return null, which must not be assigned to a string.
    if (const char* name = SDL_GameControllerName(gamepad)) connection.name = name;
    GetInput().Push(connection);
}

void DeviceReader::CloseGamepad(SDL_JoystickID id) {
    // Erasing closes the gamepad through the pointer's deleter. One that was never opened erases
    // nothing, so no disconnection is announced without a connection before it.
    if (gamepads.erase(id) > 0) GetInput().Push(PadConnectionEvent{id, false});
}

}  // namespace fw
