/*
 * Turns taps, drags, key presses, typing and gamepad moves into device events, and ticks the
 * session so that the game can react to them. Most gestures push a press, tick for as long as it
 * is held, push the release and tick a little longer. MoveStick is the exception: it only pushes
 * events, and its caller has to tick. The gamepad gestures share one gamepad id.
 */
#include "drive/gestures.h"

#include "drive/session.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace fw::drive {
namespace {

/// No hand is quicker than this.
constexpr int kShortestHoldTicks = 2;
/// One tick sees the release, and the next runs what was put off by a frame.
constexpr int kSettleTicks = 2;

// Short times are raised to the minimum, so a tap of 0 seconds still lasts 2 ticks.
int HoldTicks(float seconds) {
    return std::max(TicksIn(seconds), kShortestHoldTicks);
}

void Hold(Session& session, const InputEvent& press, const InputEvent& release, float seconds) {
    GetInput().Push(press);
    session.Tick(HoldTicks(seconds));
    GetInput().Push(release);
    session.Tick(kSettleTicks);
}

}  // namespace

// Flips y, since pixels count down from the top and points count up from the bottom. On a screen
// 1080 high, pixel (0, 0) becomes (0.5, 1079.5).
Vec2 PointOfPixel(Vec2 pixel) {
    return {pixel.x + 0.5f, GetScreen().Size().y - pixel.y - 0.5f};
}

// Undoes PointOfPixel. Rounding down maps a point inside a pixel to that pixel: (0.5, 1079.5) goes
// back to (0, 0).
Vec2 PixelOfPoint(Vec2 point) {
    return glm::floor(Vec2{point.x, GetScreen().Size().y - point.y});
}

void Tap(Session& session, Vec2 point) {
    Hold(session, MouseButtonEvent{point, true}, MouseButtonEvent{point, false}, 0);
}

void Drag(Session& session, Vec2 from, Vec2 to, float seconds) {
    GetInput().Push(MouseButtonEvent{from, true});
    // The press gets a tick of its own at the start point, before the pointer moves.
    session.Tick();
    const int steps = HoldTicks(seconds);
    for (int step = 1; step <= steps; ++step) {
        // The fraction runs from 1 / steps to exactly 1, so the last move lands on the end point,
        // where the release follows. HoldTicks answers at least 2, so the division is by a
        // positive number.
        GetInput().Push(MouseMoveEvent{Lerp(from, to, float(step) / float(steps))});
        session.Tick();
    }
    GetInput().Push(MouseButtonEvent{to, false});
    session.Tick(kSettleTicks);
}

void HoldKey(Session& session, Key key, float seconds) {
    Hold(session, KeyEvent{key, true}, KeyEvent{key, false}, seconds);
}

void Type(Session& session, const std::string& text) {
    GetInput().Push(TextEvent{text});
    session.Tick(kSettleTicks);
}

void ConnectGamepad(Session& session) {
    // A gamepad that is already connected is enough, and then no tick is spent.
    if (!GetInput().Gamepads().empty()) return;
    GetInput().Push(PadConnectionEvent{kGamepad, true});
    session.Tick(kSettleTicks);
}

void DisconnectGamepad(Session& session) {
    GetInput().Push(PadConnectionEvent{kGamepad, false});
    session.Tick(kSettleTicks);
}

void MoveStick(Vec2 deflection) {
    GetInput().Push(PadAxisEvent{kGamepad, PadAxis::LeftX, deflection.x});
    GetInput().Push(PadAxisEvent{kGamepad, PadAxis::LeftY, deflection.y});
}

void HoldPadButton(Session& session, PadButton button, float seconds) {
    ConnectGamepad(session);
    Hold(session, PadButtonEvent{kGamepad, button, true}, PadButtonEvent{kGamepad, button, false}, seconds);
}

void HoldStick(Session& session, Vec2 deflection, float seconds) {
    ConnectGamepad(session);
    MoveStick(deflection);
    session.Tick(HoldTicks(seconds));
    // The stick stays where it was last put, so it has to be sent back to the centre.
    MoveStick({});
    session.Tick(kSettleTicks);
}

}  // namespace fw::drive
