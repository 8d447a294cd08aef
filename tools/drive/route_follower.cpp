/*
 * Steers the local rider along the active route by moving a cursor over its points. Each tick
 * Decide lets Locate bring the cursor up to the bike, lets two checks set it back after a missed
 * objective or a lack of progress, and then heads for a point somewhat ahead of it. Decide has to
 * run every tick, because teleports and lost time are measured from one call to the next.
 */
#include "drive/route_follower.h"

#include "drive/session.h"
#include "game/foundation/game_engine_math.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"
#include "game/ride/star.h"
#include "game/ride/stick.h"

namespace fw::drive {
namespace {

constexpr float kPointSpacingMetres = 2;
/// The points that make a run-up, and those within which the bike is looked for.
constexpr int kRunUpPoints = 10, kSearchPoints = 6;

Vec2 Flat(Vec3 position) {
    return {position.x, position.z};
}

/// The gate that the racer has to pass next, or else the first star that is left.
std::optional<Vec3> NextObjective(const Game& game) {
    // Gates come before stars: a star is an objective only when no mandatory gate has the racer's
    // index.
    for (const Checkpoint* point : game.checkpointController->checkpoints)
        if (point->IsMandatory() && point->checkpointIndex == game.localPlayerBiker->checkpointIndex)
            return point->GetNode().Position();
    if (game.starsToCollect == 0) return std::nullopt;
    for (const Star* star : game.levelGO->GetAllInChildren<Star>())
        if (star->speedUp == 0) return star->GetNode().Position();
    return std::nullopt;
}

}  // namespace

RideIntent RouteFollower::Decide(const Game& game) {
    const PlayerBiker& racer = *game.localPlayerBiker;
    const Bike& bike = *racer.bike;
    const Vec3 position = bike.GetNode().Position();
    Locate(position);
    // Locate has already run, so the cursor keeps up while the rider has no say. The time spent so
    // does not count as being stuck, since that count goes up further down.
    if (!route || !game.isGameRunning() || !racer.stick->isRiding || bike.isSkidBraking) return {};
    TurnBackForMisses(game, position);
    BackOffWhenStuck();

    const content::RoutePoint& here = PointAt(cursor);
    const float heading = -GameEngineMath::AngleFromToD(Flat(position), Flat(Aim(bike.currentSpeedXZ)));
    constexpr float kCoastingErrorDegrees = 12;
    const bool tooFast = here.speedLimit > 0 && bike.currentSpeed > here.speedLimit;
    // Above the limit the bike rolls only if it already points the right way. Otherwise it keeps
    // the heading, as it could not turn without one.
    if (tooFast && std::abs(DeltaAngle(bike.rot3d, heading)) < kCoastingErrorDegrees) return {{}, here.action};
    return {heading, here.action};
}

const content::RoutePoint& RouteFollower::PointAt(int index) const {
    // The cursor may lie below zero or past the end. With 20 points, index 23 means 3 on a closed
    // route and 19 on an open one.
    return route->points[size_t(route->closed ? Modulo(index, Count()) : Clamp(index, 0, Count() - 1))];
}

int RouteFollower::Nearest(Vec3 position, int first, int count) const {
    int nearest = first;
    for (int index = first + 1; index < first + count; ++index)
        if (Distance(PointAt(index).position, position) < Distance(PointAt(nearest).position, position))
            nearest = index;
    return nearest;
}

void RouteFollower::Locate(Vec3 position) {
    constexpr float kTeleportMetres = 2, kOnRouteMetres = 12;
    // A bike that jumps more than this in one tick was put elsewhere, so the whole route is
    // searched again.
    const bool teleported = Distance(std::exchange(lastPosition, position), position) > kTeleportMetres;
    if (teleported || !route || !route->IsRunning()) {
        route = GetScene().Find<content::Route>();
        if (!route) return;
        cursor = Nearest(position, 0, Count());
        ticksWithoutProgress = 0;
    }

    // Only the cursor's point and the five after it are compared, so the cursor does not leap to
    // another stretch that passes close by. The distance to the route below leaves out height, so
    // a bike in the air can still make progress.
    const int reached = Nearest(position, cursor, kSearchPoints);
    if (reached == cursor || Distance(Flat(PointAt(reached).position), Flat(position)) > kOnRouteMetres) return;
    cursor = reached;
    ticksWithoutProgress = 0;
}

void RouteFollower::TurnBackForMisses(const Game& game, Vec3 position) {
    const std::optional<Vec3> objective = NextObjective(game);
    if (!objective) return;
    const int place = PlaceOf(*objective);
    // On a closed route of 100 points, cursor 12 and place 98 give 14, which is just missed. Place
    // 50 gives 62, which is still ahead, and so the window needs its upper bound.
    const int passedBy = route->closed ? Modulo(cursor - place, Count()) : cursor - place;
    const bool atTheEnd = !route->closed && cursor >= Count() - 1;
    const bool justMissed = passedBy >= kRunUpPoints && passedBy < 2 * kRunUpPoints;
    const auto comesAgainSoon = [&] {
        // The coming half of the route may lead past the objective again, nearly as close as its
        // nearest point. Then riding on is enough.
        return Distance(PointAt(Nearest(*objective, cursor, Count() / 2)).position, *objective) <
               Distance(PointAt(place).position, *objective) + kPointSpacingMetres;
    };
    if (atTheEnd || (justMissed && Distance(position, *objective) > kPointSpacingMetres && !comesAgainSoon()))
        cursor = place - kRunUpPoints;
}

// The objective stays put until it is passed, so the whole route is searched once for each.
int RouteFollower::PlaceOf(Vec3 objective) {
    // The route is part of the key, because a place is an index into one route's points.
    if (!objectivePlace || objectivePlace->objective != objective || objectivePlace->route != route)
        objectivePlace = {objective, route, Nearest(objective, 0, Count())};
    return objectivePlace->place;
}

void RouteFollower::BackOffWhenStuck() {
    constexpr float kPatienceSeconds = 5;
    if (++ticksWithoutProgress < TicksIn(kPatienceSeconds)) return;
    ticksWithoutProgress = 0;
    // If the bike still gets nowhere, each further wait of this length sets the cursor back by
    // another 20 points.
    cursor -= 2 * kRunUpPoints;
}

// The farther ahead the aim, the calmer the line and the more it cuts corners.
Vec3 RouteFollower::Aim(float speed) const {
    constexpr float kLeastMetres = 3.5f, kAheadSeconds = 0.22f;
    // At a speed of 20 this is 7.9 metres, or 4 points ahead; at a standstill it is 2 points.
    return PointAt(cursor + RoundToInt((kLeastMetres + kAheadSeconds * speed) / kPointSpacingMetres)).position;
}

}  // namespace fw::drive
