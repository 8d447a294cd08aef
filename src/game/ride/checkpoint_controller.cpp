/*
 * Numbers the points of a track and answers where a racer is on it. Progress is stored in each
 * PlayerBiker, so one controller serves many racers. RacepointReached only reports an arrival;
 * SetNextRacepoint moves the racer on. AdjustNextRacepoint works on the racer's current point, so
 * it belongs after that step, and GetNextPosition then adds the offsets it chose.
 */
#include "game/ride/checkpoint_controller.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/runtime.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"

namespace fw {

void CheckpointController::OnStart() {
    checkpoints.clear();
    mandatoryCheckpointCount = 0;
    for (Checkpoint* point : GetNode().GetAllInChildren<Checkpoint>()) {
        // Taken before the point is appended, so the number equals its place in the list, on which
        // PointOf relies.
        point->racepointIndex = Count();
        if (point->IsMandatory()) point->checkpointIndex = mandatoryCheckpointCount++;
        checkpoints.emplace_back(point);
    }
}

void CheckpointController::OnUpdate() {
    if (Service<DebugLines>().enabled) DrawDebugLines();
}

Checkpoint& CheckpointController::PointOf(const PlayerBiker& playerBiker, int ahead) const {
    if (checkpoints.empty()) throw std::runtime_error("CheckpointController: the track has no points");
    // The index wraps both ways: with 10 points, looking back from point 0 gives point 9.
    return *checkpoints[size_t(Modulo(playerBiker.racepointIndex + ahead, Count()))];
}

Checkpoint* CheckpointController::RacepointReached(PlayerBiker& playerBiker, float distanceToPoint) const {
    Checkpoint& point = PointOf(playerBiker);
    const Vec3 position = playerBiker.bike->GetNode().Position();
    // Height is ignored, so a bike in the air above the point has reached it too.
    if (Distance(Vec2{position.x, position.z}, point.positionXZ) < distanceToPoint) return &point;
    playerBiker.timerLastRacepoint += Game::deltaTime();
    return nullptr;
}

void CheckpointController::SetNextRacepoint(PlayerBiker& playerBiker) const {
    playerBiker.timerLastRacepoint = 0;
    ++playerBiker.racepointCount;
    // The index wraps but the count runs on: with 10 points, index 9 and count 9 become 0 and 10.
    if (++playerBiker.racepointIndex >= Count()) playerBiker.racepointIndex = 0;
}

void CheckpointController::CheckAndFixRacepoint(PlayerBiker& playerBiker, const Checkpoint& checkpoint) const {
    if (playerBiker.racepointIndex == checkpoint.racepointIndex + 1) return;
    // Set to the gate itself, because SetNextRacepoint adds the last step. With 10 points, 2
    // rounds and gate 4, the count is 24 here and ends at 25, with index 5.
    playerBiker.racepointIndex = checkpoint.racepointIndex;
    playerBiker.racepointCount = checkpoint.racepointIndex + playerBiker.rounds * Count();
    SetNextRacepoint(playerBiker);
}

void CheckpointController::ResetChecked() {
    for (const Handle<Checkpoint>& point : checkpoints) point->isChecked = false;
}

Vec2 CheckpointController::GetNextPosition(const PlayerBiker& playerBiker) const {
    return PointOf(playerBiker).positionXZ + playerBiker.moveRacepointRandom + playerBiker.moveRacepointTactic;
}

Vec2 CheckpointController::GetNextMandatoryPosition(const PlayerBiker& playerBiker) const {
    // Index 0 also occurs at the start, where the count is still 0; only a wrapped index means
    // that the lap is over.
    const bool lapIsComplete = playerBiker.racepointCount >= 1 && playerBiker.racepointIndex == 0;
    if (lapIsComplete) return {};
    for (size_t i = size_t(playerBiker.racepointIndex); i < checkpoints.size() && checkpoints[i]; ++i)
        if (checkpoints[i]->IsMandatory()) return checkpoints[i]->positionXZ;
    return {};
}

void CheckpointController::AdjustNextRacepoint(PlayerBiker& playerBiker, float widerTurn) const {
    constexpr float kShortLegMetres = 6, kLeastUncutMetres = 0.65f;
    constexpr float kScatterMetres = 1, kScatterAtGateMetres = 0.5f;
    const Checkpoint& point = PointOf(playerBiker);
    const Vec2 leg = point.positionXZ - LookBack(playerBiker);
    playerBiker.moveRacepointTactic = {};
    // A short leg gets no tactical offset, while the random one from before stays in force.
    if (Length(leg) <= kShortLegMetres) return;

    // Turns a cut of -2 into 0.65 but leaves 1 as it is. Being positive, the result also rules out
    // the scatter below.
    if (point.dontCutCorner) widerTurn = std::max(widerTurn, kLeastUncutMetres);
    playerBiker.moveRacepointRandom = {};
    if (widerTurn <= 0) {
        const Vec2 scatter{GameRandom().Real(-1, 1), GameRandom().Real(-1, 1)};
        playerBiker.moveRacepointRandom = scatter * (point.IsMandatory() ? kScatterAtGateMetres : kScatterMetres);
    }

    const Vec2 chord = LookAhead(playerBiker) - LookBack(playerBiker);
    const Vec2 across{chord.y, -chord.x};
    // The sign tells on which side of the chord the corner lies. Going from (0, 0) by (10, 10) to
    // (20, 0), across is (0, -20) and the dot product -200, so a widerTurn of 2 gives (0, 2), away
    // from the chord.
    playerBiker.moveRacepointTactic = Normalized(across) * Sign(Dot(leg, across)) * widerTurn;
}

Vec2 CheckpointController::LookBack(const PlayerBiker& playerBiker) const {
    return PointOf(playerBiker, -1).positionXZ;
}

Vec2 CheckpointController::LookAhead(const PlayerBiker& playerBiker) const {
    return PointOf(playerBiker, 1).positionXZ;
}

bool CheckpointController::CanGoOffTrack(const PlayerBiker& playerBiker) const {
    const Checkpoint& point = PointOf(playerBiker);
    return !point.IsMandatory() && !point.dontGoOffTrack && !point.dontCutCorner;
}

void CheckpointController::DrawDebugLines() const {
    constexpr Color kLineColor = Color::Hex(0xFFEB04);
    const Checkpoint* previous = nullptr;
    // Walks the node tree, not the list, so it does not depend on OnStart. No line joins the last
    // point to the first.
    for (const Checkpoint* point : GetNode().GetAllInChildren<Checkpoint>()) {
        point->DrawDebugLines();
        if (previous) DrawDebugLine(previous->GetNode().Position(), point->GetNode().Position(), kLineColor);
        previous = point;
    }
}

}  // namespace fw
