// Gates, laps and stars.

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/items/level_definition.h"
#include "game/race/game.h"
#include "game/race/hud.h"
#include "game/race/messages.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"
#include "game/ride/star.h"
#include "game/ride/stick.h"

namespace fw {

// Moves a rider's race progress on when the bike touches a gate or a star. A gate counts only if
// its index equals the rider's checkpointIndex; touching a later one merely warns the local rider,
// and an earlier one is ignored. Reaching the mandatory count either starts the next lap, which
// sets the index back to 0, or ends the race by storing timeFinish. checkpointCount is not reset
// between laps, so the HUD shows a running total.
bool Game::CheckpointReached(PlayerBiker& playerBiker, Checkpoint& checkpoint) {
    if (checkpoint.checkpointIndex != playerBiker.checkpointIndex) {
        if (checkpoint.checkpointIndex > playerBiker.checkpointIndex && playerBiker.IsLocal()) WarnOfMissedGate();
        return false;
    }

    ++playerBiker.checkpointIndex;
    ++playerBiker.checkpointCount;
    playerBiker.showArrow = false;
    checkpointController->CheckAndFixRacepoint(playerBiker, checkpoint);

    const bool endsLap = playerBiker.checkpointIndex >= checkpointController->mandatoryCheckpointCount;
    // rounds holds completed laps: with three rounds in the level, the race ends on the lap that
    // begins with rounds at 2, and rounds then stays at 2.
    const bool endsRace = endsLap && playerBiker.rounds + 1 == Level().rounds;
    if (endsRace) {
        playerBiker.timeFinish = playerBiker.time;
        timer = 0;
    } else if (endsLap) {
        BeginNextLap(playerBiker);
    }
    // Must follow BeginNextLap, so that the HUD already gets the new lap's number.
    hud->SetCheckpoint(playerBiker.checkpointCount, playerBiker.rounds + 1, playerBiker.playerNo);
    if (playerBiker.IsLocal() && !endsRace) audioSourceExcite->Play();
    return true;
}

void Game::WarnOfMissedGate() {
    if (messages->Count() > 0 || winner || (isTutor && tutorStep != kRideLesson)) return;
    ShowMessage(0, "YOU MISSED A CHECKPOINT !!!");
    if (!isBonus) localPlayerBiker->showArrow = true;
}

void Game::BeginNextLap(PlayerBiker& playerBiker) {
    ++playerBiker.rounds;
    playerBiker.checkpointIndex = 0;
    if (!playerBiker.IsLocal()) return;
    // Checked gates are cleared for the local rider's lap only; an opponent's new lap leaves them
    // alone.
    checkpointController->ResetChecked();
    if (!winner) ShowMessage(0, fmt::format("ROUND {} OF {}", playerBiker.rounds + 1, Level().rounds));
}

void Game::StarCollected(PlayerBiker& playerBiker, Star& star) {
    ++playerBiker.starsCount;
    hud->SetCheckpoint(playerBiker.starsCount, 0, playerBiker.playerNo);
    PlayRecordableAudioClip(audioClipStarCollected);
    star.Collected();
    // The last star raises no message here.
    if (playerBiker.starsCount < starsToCollect)
        ShowMessage(0, fmt::format("STAR {} OF {} COLLECTED !!!", playerBiker.starsCount, starsToCollect));
    timer = 0;
}

}  // namespace fw
