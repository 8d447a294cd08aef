// The race controller's passes, and its sounds.

#include "game/race/game.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/chat_definition.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/messages.h"
#include "game/race/recorder.h"
#include "game/ride/bike.h"
#include "game/ride/camera_move.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"
#include "game/services/ads/game_engine_ads.h"

namespace fw {
namespace {

/// The buttons stand in for the right stick.
Vec2 RightStickOf(const Joypad& joypad) {
    // The order decides when several are held: pump goes before jump, jump before camera, and the
    // real stick counts only when none of them is pressed.
    if (joypad.ButtonPush(JoypadData::kPump)) return Game::kPumpStick;
    if (joypad.ButtonPush(JoypadData::kJump)) return Game::kJumpStick;
    if (joypad.ButtonPush(JoypadData::kCamera)) return {-1, 0};
    return joypad.joyR();
}

}  // namespace

// The riders are driven before their bikes step, and filmed once they have been placed.
int Game::Order(Hook hook) const {
    constexpr int kAfterRiders = Stick::kOrder + 10;
    return hook == Hook::LateUpdate ? kAfterRiders : 0;
}

// Throws when no level is selected, so callers get a valid reference and need no null check.
const LevelDefinition& Game::Level() {
    const LevelDefinition* level = GameProfile::Instance()->selectedLevelDefinition();
    if (!level) throw std::runtime_error("Game: no level is selected");
    return *level;
}

// The local rider comes first, and is left out while there is none. The list is built afresh on
// each call and owns nothing.
std::vector<PlayerBiker*> Game::Racers() const {
    std::vector<PlayerBiker*> racers;
    if (localPlayerBiker) racers.push_back(localPlayerBiker);
    racers.insert(racers.end(), opponentPlayerBikers.begin(), opponentPlayerBikers.end());
    return racers;
}

// True once the run is past racing, until the players are ready, while a menu is running, and
// while the chat panel is open.
bool Game::ignoreControls() const {
    const GameEngineMenu* menu = global->menuManager->CurrentMenu;
    return endRun > kRacing || !global->playersReady || (menu && menu->IsRunning()) || hud->panelChat->IsActive();
}

void Game::OnUpdate() {
    DrawLog();
    if (!localPlayerBiker) return;
    if (isGameRunning())
        for (PlayerBiker* racer : Racers()) racer->UpdateAirSound();
    timer += deltaTime();
    life += deltaTime();

    // During playback the race logic stands still, while `timer`, `life` and the joypad go on. A
    // tutorial runs the starters but has neither race times nor an end check.
    if (!*playbackModeActive) {
        GameStarters();
        if (!isTutor) {
            UpdateRaceTimes();
            CheckEndGame();
        }
    }
    UpdateJoypad();
    if (isTutor) UpdateTutor();
}

void Game::UpdateRaceTimes() {
    if (!isGameRunning() || IsPause() || !timerActive) return;
    for (PlayerBiker* racer : Racers()) racer->time += deltaTime();
}

void Game::UpdateJoypad() {
    const bool mayTaunt = !global->isPaused && intro == kNoIntro;
    hud->buttonTaunt->interactable = mayTaunt && !isTutor;
    // Taunting is for the time around a race: the button disappears while the race runs, during an
    // intro and in a pause. In a tutorial it can be seen but not pressed.
    hud->buttonTaunt->GetNode().SetActive(mayTaunt && !isGameRunning());
    if (isTutor) hud->buttonPause->interactable = !tutorDialogVisible;

    const bool mayChangeView =
        (isGameRunning() || intro >= kCountdown) && itemCameraSwitch && itemCameraSwitch->IsMaxiumumOwned();
    // A connected controller hides the button only; the press is still read below.
    hud->buttonCamera->GetNode().SetActive(mayChangeView && !GameEngineInput::Instance()->IsControllerConnected());
    // Read before ReleaseAll, so that a press can count even in a frame whose other controls are
    // ignored.
    if (mayChangeView && joypad->ButtonPushStart(JoypadData::kCamera)) NextCameraView();

    const bool ignored = ignoreControls();
    if (ignored) joypad->ReleaseAll();
    joypad->showControls = (!ignored || (isTutor && start != 0)) && !pp->presentationMode;
}

void Game::OnPhysicsStep() {
    if (*playbackModeActive || !localPlayerBiker) return;
    if (isTutor) joypad->showControlsRight = tutorStep >= kJumpLesson;
    // In the riding lesson the right stick and the buttons are cleared before the rider is driven,
    // which leaves the left stick alone in effect.
    if (isTutor && tutorStep == kRideLesson) {
        joypad->SetJoyR({});
        joypad->ButtonReset(JoypadData::kAllButtons, false);
    }

    // The computer takes the local rider only while the left stick is exactly at rest; moving it
    // hands control back on that step. The opponent then stands in for the human.
    if (pp->testAutoplay && joypad->joyL() == Vec2{})
        DriveComputerRider(*localPlayerBiker, opponentPlayerBiker);
    else
        DriveLocalRider();
    for (PlayerBiker* bot : opponentPlayerBikers) DriveComputerRider(*bot, localPlayerBiker);
}

void Game::DriveLocalRider() {
    // Must come before RightStickOf, which would otherwise still read the old stick position in
    // the step where a button is let go.
    if (joypad->ButtonPushEnd(JoypadData::kAllButtons)) joypad->SetJoyR({});
    UpdateBiker(*localPlayerBiker, joypad->joyL(), RightStickOf(*joypad), false);
    if (checkpointController->RacepointReached(*localPlayerBiker, kRacepointReachMetres))
        checkpointController->SetNextRacepoint(*localPlayerBiker);
}

void Game::DriveComputerRider(PlayerBiker& bot, const PlayerBiker* human) {
    const Vec2 steering = GetAISteering(bot, human);
    UpdateBiker(bot, steering, GetAIJumpPump(bot), true);
}

// The camera is placed first; then this node is moved to the local bike. Playback leaves both
// alone.
void Game::OnLateUpdate() {
    if (*playbackModeActive || !cameraMove || !localPlayerBiker) return;
    MoveCamera();
    cameraMove->LateUpdateCamera();
    GetNode().SetPosition(localPlayerBiker->bike->GetNode().Position());
}

Message& Game::ShowMessage(int index, const std::string& text) {
    return messages->NewMessage(index, text, 0);
}

void Game::OnShowInterstitial() {
    // Ads may overlap, so only the first saves the time scale; a second would save the 0 set by
    // the first. From a scale of 1, two shows and two hides bring back 1 at the second hide.
    if (adsShowing++ == 0) timeScaleBeforeAds = Time::Scale();
    Time::SetScale(0);
}

void Game::OnHideInterstitial() {
    // A hide without a matching show changes nothing, so the count cannot go below zero.
    if (adsShowing > 0 && --adsShowing == 0) Time::SetScale(timeScaleBeforeAds);
}

// These events belong to their classes and not to this object, so the subscriptions have to be
// removed before it goes away. A tutorial also gets its time scale set back to 1.
void Game::RemoveDelegates() {
    GameEngineAds::OnShowInterstitial.RemoveAll(this);
    GameEngineAds::OnHideInterstitial.RemoveAll(this);
    GameEngineInput::onControllerConnected.RemoveAll(this);
    GameEngineInput::onControllerDisconnected.RemoveAll(this);
    pp->startedLevelScene = false;
    playbackModeActive = false;
    if (isTutor) Time::SetScale(1);
}

// The state saved on entering is what is restored on leaving, so the calls must come in pairs. The
// recorder and the local rider must exist.
void Game::OnPlayback(bool playbackMode) {
    if (playbackMode) {
        (*recorder)->SaveObjects();
        audioSourceDance->Stop();
    } else {
        (*recorder)->RestoreObjects();
    }
    localPlayerBiker->stick->OnPlayback(playbackMode);
    playbackModeActive = playbackMode;
}

// Nothing is recorded in a pause or in the first 0.05 s of `life`.
void Game::Recording() {
    constexpr float kSettlingSeconds = 0.05f;
    if (!isRecordingSupported || IsPause() || life <= kSettlingSeconds) return;
    (*recorder)->Record(localPlayerBiker->time, deltaTime());
    (*recorder)->RecordNextFrame();
}

void Game::PlayRecordableAudioClip(const Sound& clip, Vec3 pos, float volume,
                                   float ifCloseThanThenPlaySoundAtListener) {
    constexpr float kLeastReachMetres = 0.1f;
    // Recorded before the position is worked out, and with its volume only.
    if (*recorder) (*recorder)->RecordAudioClip(clip, volume);
    if (const AudioListener* listener = GameEngineAudio::Instance()->audioListener) {
        const Vec3 ears = listener->GetNode().Position();
        const float reach = ifCloseThanThenPlaySoundAtListener;
        // Compares x and z separately and ignores height, so the reach is a square. With a reach
        // of 5, a sound 3 away in x and 4 in z is played at the ears. A reach of 0.1 or less turns
        // this off.
        const bool close =
            reach > kLeastReachMetres && std::abs(ears.x - pos.x) < reach && std::abs(ears.z - pos.z) < reach;
        // The zero vector stands for no position and is also played at the ears. Without a
        // listener the position is used as given.
        if (close || pos == Vec3{}) pos = ears;
    }
    GetAudio().PlayAt(clip, pos, volume);
}

void Game::SetDanceMusicVolume(float vol) {
    audioSourceDance->volume = vol;
}

void Game::StopAllSounds() {
    for (const PlayerBiker* racer : Racers()) {
        racer->bike->audioSourceAir->Stop();
        racer->bike->audioSourceRide->Stop();
    }
}

// An animation index of 0 means no taunt. With a clip, both kinds of music are lowered until half
// a second after its end, so a clip of 2 s brings them back after 2.5 s.
void Game::PerformChatMessage(const Chat& chat, bool opponent) {
    constexpr float kBubbleSeconds = 3, kQuietAfterSeconds = 0.5f;
    const PlayerBiker& racer = opponent ? *opponentPlayerBiker : *localPlayerBiker;
    if (chat.animationIndex != 0) racer.stick->doTaunt(chat.animationIndex);
    if (chat.audioClip) {
        GameEngineAudio& audio = *GameEngineAudio::Instance();
        audio.SetBackGroundMusicVolume(Defs::kBackgroundTauntVolume, 0);
        SetDanceMusicVolume(Defs::kBackgroundTauntVolume);
        audio.PlayOneShot(chat.audioClip, false, 1);
        After("FullBackgroundVolume", chat.audioClip->Length() + kQuietAfterSeconds, Bind(&Game::FullBackgroundVolume));
    }
    (opponent ? hud->playerInfoOpponent : hud->playerInfoLocal)->speechBubble->Show(chat.text, kBubbleSeconds);
}

void Game::FullBackgroundVolume() {
    SetDanceMusicVolume(1);
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    // Raised only if it still has the taunt volume, so that a level set by something else in the
    // meantime is kept.
    if (audio.GetBackGroundMusicVolume() == Defs::kBackgroundTauntVolume) audio.SetBackGroundMusicVolume(1, 0);
}

}  // namespace fw
