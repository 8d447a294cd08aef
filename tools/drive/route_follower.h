#pragma once

#include <optional>

#include "content/courses/route.h"

namespace fw {
class Game;
class PlayerBiker;
}  // namespace fw

namespace fw::drive {

/// What a rider wants of the next tick, whatever the device.
struct RideIntent {
    std::optional<float> heading;  // none lets the bike roll
    content::RouteAction action = content::RouteAction::None;
};

/// Keeps the local rider on the active route. It only looks at the game.
class RouteFollower {
public:
    /// Once a tick.
    RideIntent Decide(const Game& game);

private:
    const content::RoutePoint& PointAt(int index) const;
    int Count() const { return int(route->points.size()); }
    int Nearest(Vec3 position, int first, int count) const;
    void Locate(Vec3 position);
    void TurnBackForMisses(const Game& game, Vec3 position);
    /// The point nearest to an objective.
    int PlaceOf(Vec3 objective);
    void BackOffWhenStuck();
    Vec3 Aim(float speed) const;

    Handle<content::Route> route;
    int cursor = 0;  // the point that the bike is at; on a closed route it counts on past the end
    Vec3 lastPosition;
    int ticksWithoutProgress = 0;

    struct ObjectivePlace {
        Vec3 objective;
        Handle<content::Route> route;
        int place;
    };
    std::optional<ObjectivePlace> objectivePlace;
};

}  // namespace fw::drive
