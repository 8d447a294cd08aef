#pragma once

#include <vector>

#include "game/ride/checkpoint.h"

namespace fw {

class PlayerBiker;

/// The order of a track: the active points at and below its node, depth first. Positions are in x and z.
class CheckpointController : public Component {
public:
    std::vector<Handle<Checkpoint>> checkpoints;
    int mandatoryCheckpointCount = 0;

    /// The racer's racepoint once the bike is nearer than the distance; until then it counts the racer's time.
    Checkpoint* RacepointReached(PlayerBiker& playerBiker, float distanceToPoint) const;
    void SetNextRacepoint(PlayerBiker& playerBiker) const;
    /// Makes a racer who skipped racepoints go on from the gate just passed.
    void CheckAndFixRacepoint(PlayerBiker& playerBiker, const Checkpoint& checkpoint) const;
    void ResetChecked();

    /// Where a computer rider steers.
    Vec2 GetNextPosition(const PlayerBiker& playerBiker) const;
    /// The next gate of this lap, or zero.
    Vec2 GetNextMandatoryPosition(const PlayerBiker& playerBiker) const;
    /// Moves a computer rider's target `widerTurn` metres to the outside of the turn; a negative value cuts it.
    void AdjustNextRacepoint(PlayerBiker& playerBiker, float widerTurn) const;
    Vec2 LookBack(const PlayerBiker& playerBiker) const;
    Vec2 LookAhead(const PlayerBiker& playerBiker) const;
    bool CanGoOffTrack(const PlayerBiker& playerBiker) const;

    void DrawDebugLines() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    int Count() const { return int(checkpoints.size()); }
    /// The racer's racepoint, or one that many places further round the lap.
    Checkpoint& PointOf(const PlayerBiker& playerBiker, int ahead = 0) const;
};

}  // namespace fw
