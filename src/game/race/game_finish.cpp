// The decision, and the sequence from the finish to the podium.

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "game/account/multiplayer_result.h"
#include "game/foundation/defs.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/chat_definition.h"
#include "game/items/game_profile.h"
#include "game/items/items.h"
#include "game/items/match_maker.h"
#include "game/race/game.h"
#include "game/race/hud.h"
#include "game/race/messages.h"
#include "game/race/start_position.h"
#include "game/ride/bike.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr float kVerdictSeconds = 1.5f;

// Zero means still riding, and a null racer counts as not finished.
bool HasFinished(const PlayerBiker* racer) {
    return racer && racer->timeFinish > 0;
}

float RecordedTime(const PlayerBiker& racer) {
    return HasFinished(&racer) ? racer.timeFinish : Game::kNoFinishTime;
}

// Cuts off rather than rounds: 61.239 s gives 6123.
int Hundredths(float seconds) {
    return int(seconds * 100);
}

/// Null when none fits.
const Chat* DrawChat(std::vector<Chat*> chats) {
    // The list arrives by value, so filtering it leaves the profile's own list untouched. About
    // four draws in five insist on an animated chat and answer null if there is none, even when
    // plain ones exist.
    constexpr float kAnyChatShare = 0.2f;
    const bool mustAnimate = Game::CCRANDOM_0_1() > kAnyChatShare;
    std::erase_if(chats, [=](const Chat* chat) { return !chat || (mustAnimate && chat->animationIndex == 0); });
    return chats.empty() ? nullptr : GameRandom().Pick(chats);
}

}  // namespace

// Every finish restarts the timer. The cheer moves it past its own window, so that it comes once for each.
void Game::CheckEndGame() {
    constexpr float kCheerFromSeconds = 0.5f, kCheerUntilSeconds = 0.9f, kCheeredSeconds = 1, kOverSeconds = 2;
    if (end == 0 && HasFinish()) {
        // The first decision has no upper limit, so a long frame cannot skip it. Later finishes
        // only cheer, and only inside the window. The jump to 1 leaves one more second until the
        // race is over, unless another finish restarts the timer.
        if (timer > kCheerFromSeconds && (!outcomeDecided || timer < kCheerUntilSeconds)) {
            // The flag is set before deciding, so a second finisher cannot change the winner.
            if (!std::exchange(outcomeDecided, true)) DecideOutcome();
            PlayRecordableAudioClip(audioClipCrowdGoal);
            timer = kCheeredSeconds;
        }
        if (timer > kOverSeconds) {
            end = 1;
            EnterEndStep(kAwaitSummary);
        }
    }
    RunEndSequence();
}

bool Game::HasFinish() const {
    // A star challenge ends by the count alone; finish times play no part.
    if (Level().levelMode == LevelMode::Stars_Challenge) return localPlayerBiker->starsCount == starsToCollect;
    return HasFinished(localPlayerBiker) || HasFinished(opponentPlayerBiker);
}

// A bonus level is won by completing it, whatever the time. The tutorial matches none of the
// branches and leaves the result as it was.
void Game::DecideOutcome() {
    if (isBonus) {
        const bool stars = Level().levelMode == LevelMode::Stars_Challenge;
        pp->multiplayerResult->win = true;
        ShowMessage(0, stars ? "WELL DONE, YOU COLLECTED ALL STARS !!!" : "WELL DONE, YOU COMPLETED THE PARCOUR !!!")
            .timeToLive = kVerdictSeconds;
        matchMaker->IncreaseLevelWonCounter();
    } else if (isMultiplayer) {
        DecideRaceBattle();
    } else if (isFastGame) {
        matchMaker->EndTraining(true);
    }
}

void Game::DecideRaceBattle() {
    constexpr float kTiePenaltySeconds = 0.01f;
    MultiplayerResult& result = *pp->multiplayerResult;
    result.time = RecordedTime(*localPlayerBiker);
    result.opponentTime = RecordedTime(*opponentPlayerBiker);
    // Times that agree to the hundredth go to the local rider. With 61.238 against 61.231 both
    // give 6123, so the opponent is moved to 61.241 and counts 6124. The rider's own time moves
    // too, so that it agrees with the result.
    if (Hundredths(result.time) == Hundredths(result.opponentTime)) {
        result.opponentTime += kTiePenaltySeconds;
        opponentPlayerBiker->timeFinish += kTiePenaltySeconds;
    }
    result.win = Hundredths(result.time) <= Hundredths(result.opponentTime);

    winner = (result.win ? localPlayerBiker : opponentPlayerBiker)->stick;
    (result.win ? opponentPlayerBiker : localPlayerBiker)->stick->isSad = true;
    ShowMessage(0, result.win ? "YOU WON THE RACE !!!" : "SORRY, YOU LOST !!!").timeToLive = kVerdictSeconds;
    if (result.win)
        matchMaker->IncreaseLevelWonCounter();
    else
        matchMaker->IncreaseLevelLostCounter();
}

// The waits in RunEndSequence are measured from the start of a step, so the timer has to restart
// with each one.
void Game::EnterEndStep(EndRun step) {
    endRun = step;
    timer = 0;
}

// The methods called here move endRun on themselves, which is why each runs once. Celebrate is the
// exception: it is the last step and runs in every frame.
void Game::RunEndSequence() {
    constexpr float kSummarySeconds = 1, kMusicSeconds = 0.5f, kConfettiSeconds = 1;
    switch (endRun) {
        case kAwaitSummary:
            if (timer > kSummarySeconds) OpenSummary();
            break;
        // Late times are taken in the same frame as the podium is built.
        case kTakeLateTimes: TakeLateTimes(); [[fallthrough]];
        case kSetUpPodium: SetUpPodium(); break;
        case kAwaitMusic:
            if (timer > kMusicSeconds) PlayPodiumMusic();
            break;
        case kAwaitConfetti:
            if (timer > kConfettiSeconds) FireConfetti();
            break;
        case kCelebrate: Celebrate(); break;
    }
}

void Game::OpenSummary() {
    // The switch in the caller has already been made, so the new step first acts on the next call.
    EnterEndStep(kTakeLateTimes);
    hud->ShowPauseCameraButtons(false);
    hud->ShowSummary();
    Items::Instance()->AccountForReward(RewardConditionType::GamesPlayed);
    if (goalStartEnd) goalStartEnd->SetActive(true);
}

void Game::TakeLateTimes() {
    if (!isMultiplayer) return;
    MultiplayerResult& result = *pp->multiplayerResult;
    if (result.time > kLeastMissingTime) result.time = RecordedTime(*localPlayerBiker);
    if (result.opponentTime > kLeastMissingTime) result.opponentTime = RecordedTime(*opponentPlayerBiker);
}

void Game::SetUpPodium() {
    ActivateCameraSetting(kOverviewCamera);
    Stick& local = *localPlayerBiker->stick;
    if (isMultiplayer) {
        for (const PlayerBiker* bot : opponentPlayerBikers) {
            bot->stick->animationState = Stick::AnimationState::Unknown;
            bot->stick->doStand();
        }
        opponentPlayerBiker->bike->DisableTrails();
        PresentResult();
    } else {
        // Without an opponent the local rider counts as the winner, which brings the winner's
        // music and confetti but no trophy or result text.
        winner = local;
    }
    // A rider who already stands is left alone; one on the bike or lying as a ragdoll is put on
    // his feet.
    if (local.isRiding || local.animatedCharacter->isRagdoll) {
        local.Reset(false);
        local.doStand();
        localPlayerBiker->bike->DisableTrails();
    }
    EnterEndStep(kAwaitMusic);
}

void Game::PresentResult() {
    constexpr Vec3 kTextOffset{0, -0.1f, -3};
    constexpr float kTextScale = 0.2f;
    Node& text = !winner ? *textDraw : HasLocalRiderWon() ? *textWinner : *textYouLost;
    text.SetActive(true);
    text.SetPosition(introPositionPlayer1->position + kTextOffset);
    text.SetLocalScale(Vec3{kTextScale});
    // A draw shows its text but hands out no trophy.
    if (!winner) return;

    pokal->SetActive(true);
    // The parent comes first, because the offset and angles below are relative to the hand.
    pokal->SetParent(winner->animatedCharacter->transformRightHand);
    pokal->SetLocalPosition(kTrophyOffset);
    pokal->SetLocalEulerAngles(kTrophyAngles);
}

bool Game::HasLocalRiderWon() const {
    return winner.Get() == localPlayerBiker->stick.Get();
}

void Game::PlayPodiumMusic() {
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    if (HasLocalRiderWon()) {
        audio.StopBackgroundMusic();
    } else {
        // The loser's clip replaces the dance music before Play below, and sounds once over the
        // lowered background.
        audio.SetBackGroundMusicVolume(Defs::kBackgroundSummaryVolume, 0);
        audioSourceDance->clip = audioClipLose;
        audioSourceDance->loop = false;
    }
    SetDanceMusicVolume(1);
    audioSourceDance->Play();
    EnterEndStep(kAwaitConfetti);
}

void Game::FireConfetti() {
    constexpr float kShakeSeconds = 3;
    if (HasLocalRiderWon()) {
        glitter->GetNode().SetPosition(winner->GetNode().Position());
        glitter->Play();
        ShakeCamera(kShakeSeconds, true);
        PlayRecordableAudioClip(audioClipGlitterGun);
        PlayRecordableAudioClip(audioClipCrowdGoal);
    }
    EnterEndStep(kCelebrate);
    // In half of the races the opponent keeps quiet.
    simulateTauntsCount = rnd(-2, 4);
    // The countdown to the first taunt begins only after the winner's two seconds of cheering, so
    // it falls between 2 and 5 s into this step.
    simulateTauntsTimer = rnd(0.0f, 3.0f);
}

void Game::Celebrate() {
    constexpr float kCheeringSeconds = 2;
    if (winner && timer < kCheeringSeconds) return winner->doChearJump();
    // Testing isMultiplayer first keeps the opponent from being read when there is none. The wait
    // also stands still while a taunt runs.
    if (!isMultiplayer || Level().levelMode != LevelMode::RaceBattle || opponentPlayerBiker->stick->IsTauntRunning())
        return;

    simulateTauntsTimer -= deltaTime();
    // The draw of -2 to 3 leaves three of its six values at zero or below, which end here.
    if (simulateTauntsTimer >= 0 || simulateTauntsCount <= 0) return;
    if (const Chat* chat = DrawChat(pp->chatDefinitions)) PerformChatMessage(*chat, true);
    // A draw that found no chat uses up a turn as well.
    --simulateTauntsCount;
    simulateTauntsTimer = rnd(1.0f, 5.0f);
}

}  // namespace fw
