#pragma once

#include <functional>

#include "drive/ride_controls.h"

namespace fw::drive {

/// Plays a level as a player does: through its intro and its dialogs, and along its route.
class Pilot {
public:
    /// Waits for a level scene. A gamepad that it has to connect is disconnected again when the ride is over.
    explicit Pilot(Session& session, RideDevice device = RideDevice::Gamepad);

    /// Makes him ride worse than he would.
    std::function<void(RideIntent&)> interfere;

    /// Rides until the summary is open or the scene is left. False when that has not happened in good time.
    bool Ride();
    /// Also stops once the condition holds, and answers whether it does.
    bool RideUntil(const std::function<bool()>& condition);
    bool IsDone() const;

private:
    void Step();
    void WorkMenu();
    /// By keys, Return presses the focus when it lies within the node; else a tap does.
    void PressWithin(const Node& node);
    void TapWithin(const Node& node);

    Session& session;
    RideDevice device;
    Handle<Game> game;
    RouteFollower follower;
    RideControls controls;
};

}  // namespace fw::drive
