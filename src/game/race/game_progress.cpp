// Gates, laps and stars.

#include "game/items/game_profile.h"
#include "game/race/game.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"
#include "game/ride/star.h"

namespace fw {

bool Game::CheckpointReached(PlayerBiker& playerBiker, Checkpoint& checkpoint) {
    if (checkpoint.checkpointIndex != playerBiker.checkpointIndex) {
        const bool missedOne = checkpoint.checkpointIndex > playerBiker.checkpointIndex;
        if (missedOne && playerBiker.IsLocal() && !isBonus) playerBiker.showArrow = true;
        return false;
    }

    ++playerBiker.checkpointIndex;
    ++playerBiker.checkpointCount;
    playerBiker.showArrow = false;
    checkpointController->CheckAndFixRacepoint(playerBiker, checkpoint);
    if (playerBiker.checkpointIndex < checkpointController->mandatoryCheckpointCount) return true;

    if (playerBiker.rounds + 1 == GameProfile::Instance()->selectedLevelDefinition()->rounds) {
        playerBiker.timeFinish = playerBiker.time;
        timer = 0;
    } else {
        ++playerBiker.rounds;
        playerBiker.checkpointIndex = 0;
        if (playerBiker.IsLocal()) checkpointController->ResetChecked();
    }
    return true;
}

void Game::StarCollected(PlayerBiker& playerBiker, Star& star) {
    ++playerBiker.starsCount;
    PlayRecordableAudioClip(audioClipStarCollected, {}, 1, 0);
    star.Collected();
    timer = 0;
}

}  // namespace fw
