#pragma once

#include <optional>

#include "drive/route_follower.h"

namespace fw::drive {

class Session;

enum class RideDevice { Gamepad, Keyboard, Touch };

/// "gamepad", "keyboard" or "touch". Throws a StepFailure for another name.
RideDevice RideDeviceNamed(std::string_view name);

/// A rider's two thumbs on one device. It sends device events and nothing else.
class RideControls {
public:
    explicit RideControls(RideDevice device) : device(device) {}

    /// Holds the stick and the buttons that come closest to the intent, from the next tick on.
    void Hold(const Game& game, const RideIntent& intent);
    void Release();

private:
    Vec2 StickFor(const Game& game, float heading) const;
    void MoveStick(Vec2 stick);
    void Press(content::RouteAction button, bool down) const;

    RideDevice device;
    Vec2 heldStick;
    content::RouteAction heldButton = content::RouteAction::None;
};

}  // namespace fw::drive
