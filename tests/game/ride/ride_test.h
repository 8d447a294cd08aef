#pragma once

#include "engine/physics/rigid_body.h"
#include "game/game_test.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {

/// One racer in a race that is already running, under a controller that is switched off. The test holds the sticks.
class RideTest : public GameTest {
protected:
    static constexpr Vec2 kJumpButton{0, 1}, kPumpButton{0, -1};
    static constexpr int kSlowestBike = 0, kFastestBike = 7;

    /// Level road at y = 0, 400 m square around the origin.
    static Terrain& LayGround();
    static BoxCollider& AddZone(std::string_view material, Vec3 center, Vec3 size);

    /// Sets the race up on the ground that is in the scene, and starts it with the bike standing at `position`.
    void StartRide(Vec3 position, int bikeIndex = kSlowestBike, float heading = 0);
    Vec3 Position() const { return bike->GetNode().Position(); }
    /// With FREEWHEEL_SHOTS naming a folder, keeps what a camera at `eye` from the bike sees, in metres along the
    /// world's axes. The race's own camera stands still here.
    void KeepShot(const std::string& name, Vec3 eye = {1.5f, 1.4f, -3.6f}) const;
    void KeepShot(const std::string& name, Vec3 eye, Vec3 aim) const;

    /// Where the sticks are held. With `byGamepad` they reach the rider as a gamepad's axes, and the jump and pump
    /// positions of the right one as its buttons, through the devices and the race's joypad, a tick or two late as a
    /// player's do; otherwise they are handed to the rider update directly.
    Vec2 leftStick, rightStick;
    bool byGamepad = false;
    int crashes = 0;
    /// The farthest that a hand has been from its grip and a foot from its pedal while riding, in metres.
    float handGap = 0, footGap = 0;
    Handle<Game> game;
    Handle<PlayerBiker> pair;
    Handle<Bike> bike;
    Handle<Stick> stick;

private:
    void AddRace();
    /// Tells the devices of each stick that has moved since the last step.
    void MoveGamepadSticks();

    Vec2 sentLeftStick, sentRightStick;
};

}  // namespace fw
