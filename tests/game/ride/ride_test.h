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

    Vec2 leftStick, rightStick;
    int crashes = 0;
    Handle<Game> game;
    Handle<PlayerBiker> pair;
    Handle<Bike> bike;
    Handle<Stick> stick;

private:
    void AddRace();
};

}  // namespace fw
