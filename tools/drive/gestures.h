#pragma once

// What a player's hands do, as device events. Each returns once the game has seen the gesture end.

#include <string>

#include "engine/input/input_event.h"

namespace fw::drive {

class Session;

/// The id of the driver's own gamepad.
inline constexpr int kGamepad = 0;

/// Between a pixel as scripts and pictures count them, from the top left, and the screen's point at its centre.
Vec2 PointOfPixel(Vec2 pixel);
Vec2 PixelOfPoint(Vec2 point);

void Tap(Session& session, Vec2 point);
void Drag(Session& session, Vec2 from, Vec2 to, float seconds);
void HoldKey(Session& session, Key key, float seconds = 0);
void Type(Session& session, const std::string& text);

void DisconnectGamepad(Session& session);
/// Leaves the left stick there, and does not tick.
void MoveStick(Vec2 deflection);

/// These connect the gamepad if need be.
void ConnectGamepad(Session& session);
void HoldPadButton(Session& session, PadButton button, float seconds = 0);
/// The left stick, up and right positive.
void HoldStick(Session& session, Vec2 deflection, float seconds);

}  // namespace fw::drive
