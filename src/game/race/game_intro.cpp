// The fly-by, the close-ups and the countdown.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_extensions.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/menus_race/race/menu_prepare.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/messages.h"
#include "game/race/start_gate.h"
#include "game/race/start_position.h"
#include "game/ride/bike.h"
#include "game/ride/camera_move.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

/// The steps of either close-up, counted from its first.
enum CloseUpStep { kSetUp, kZoom, kPanels, kStartButton, kCloseUpSteps };

constexpr float kWideFieldOfView = 70, kNarrowFieldOfView = 10;  // degrees

// Both ends are excluded, so a timer that is set to the upper end is already outside.
constexpr bool IsBetween(float value, float low, float high) {
    return value > low && value < high;
}

// The first call passes 0, which is not in the list and removes nothing.
int DrawTauntOtherThan(int last) {
    std::vector taunts{4, 6, 7, 8, 11, 12, 14};
    std::erase(taunts, last);
    return GameRandom().Pick(taunts);
}

/// Widens the gap between bikes of neighbouring classes. The lead is the bot's bike index less the player's.
float BotSpeedFactor(int bikeIndexLead) {
    // A bot on bike 2 against a player on bike 4 has a lead of -2 and gets 0.9. On equal bikes, or
    // three and more classes ahead, it rides at 1.
    if (bikeIndexLead < 0) return 0.9f;
    if (bikeIndexLead == 1) return 1.05f;
    return bikeIndexLead == 2 ? 1.1f : 1;
}

void Mount(PlayerBiker& racer, float speedFactor) {
    racer.bike->SetAttributes(speedFactor);
    racer.stick->doBikeSit(false);
    racer.stick->doStretchLeg(false, true);
}

std::string ObjectiveOf(const LevelDefinition& level, bool isTutorial) {
    if (level.levelMode == LevelMode::Stars_Challenge) return "FIND AND COLLECT ALL STARS";
    if (level.levelMode == LevelMode::Trials_Challenge) return "FINISH THE TRIALS PARCOUR";
    // The blank text still puts up a message, and GET READY in CountDown waits for a count of one.
    if (isTutorial) return " ";
    return fmt::format("RACE LENGTH: {} {}", level.rounds, level.rounds == 1 ? "ROUND" : "ROUNDS");
}

}  // namespace

void Game::NextIntroStep() {
    // Without an intro there is no step to advance, only the start button to offer.
    if (intro == kNoIntro) return hud->menuPrepare->ShowStartButton();
    // Without computer riders the fly-by leads from 0 straight to 5, past the opponent's close-up.
    // Otherwise the steps run 1 to 4, 5 to 8, and 9 ends the intro.
    intro = intro == kFlyBy && !isMultiplayer ? kLocalCloseUp : intro + 1;
    timer = 0;
}

void Game::EndIntro() {
    intro = kCountdown;
    timer = 0;
    // The smoothing takes over from where the intro left the camera, not from an outdated
    // position.
    cameraMove->currentPosition = mainCamera->GetNode().Position();
    ActivateCameraSetting(kOverviewCamera);
    cameraMove->lerpFactor = 0.5f;
    // The close-ups leave the animators frozen or sped up.
    SetAnimationSpeeds(1);
}

void Game::SetAnimationSpeeds(float speed) const {
    for (const PlayerBiker* racer : Racers()) racer->stick->animator->speed = speed;
}

// The fly-by stays until NextIntroStep is called from elsewhere; the close-ups advance themselves
// by the timer.
void Game::MoveIntroCamera() {
    if (intro == kFlyBy) return FlyBy();
    if (intro >= kIntroOver) return EndIntro();

    constexpr float kZoomDegreesPerFrame = 1.6666665f, kZoomSeconds = 0.6f, kPanelsSeconds = 2.3f, kButtonSeconds = 1;
    const bool opponent = intro < kLocalCloseUp;
    // Both close-ups share the steps: intro 6 gives 5 % 4 = 1, the zoom of the local rider.
    switch ((intro - kOpponentCloseUp) % kCloseUpSteps) {
        case kSetUp:
            // The opponent's steps are entered only with computer riders, so there is one to show.
            SetUpCloseUp(opponent ? *opponentPlayerBiker : *localPlayerBiker);
            // Moving on at once lets the zoom below set the wide field of view in this same frame,
            // before the new viewpoint is seen through the old one.
            NextIntroStep();
            [[fallthrough]];
        case kZoom:
            cameraMove->SetFOV(zoomIn);
            // This narrows by 100 degrees per second, so the 60 degrees from 70 to 10 take the 0.6
            // s that the step lasts.
            zoomIn = std::max(zoomIn - kZoomDegreesPerFrame * deltaTimeFactor(), kNarrowFieldOfView);
            if (timer > kZoomSeconds) NextIntroStep();
            break;
        case kPanels:
            RevealPanels(opponent);
            if (timer > kPanelsSeconds) NextIntroStep();
            break;
        case kStartButton:
            hud->menuPrepare->ShowStartButton();
            SetAnimationSpeeds(1.2f);
            if (timer > kButtonSeconds) NextIntroStep();
            break;
    }
}

void Game::FlyBy() {
    constexpr float kTravelRadiansPerSecond = 0.75f, kSwingRadiansPerSecond = 0.33f;
    if (!rotateCameraLookAt || !rotateCamera1 || !rotateCamera2) return;
    const Vec3 from = rotateCamera1->GetNode().Position(), to = rotateCamera2->GetNode().Position();
    const float radius = std::abs(from.z - to.z) / 2;
    Node& camera = mainCamera->GetNode();
    // The travelled distance swings smoothly between 0 and twice the radius. With markers 40 m
    // apart in z it reaches 40 m after about 4.2 s and then heads back.
    camera.SetPosition(MoveTowards(from, to, radius - radius * std::cos(kTravelRadiansPerSecond * timer)));
    // The sideways swing replaces the path's own x. Its slower rhythm keeps the rounds from
    // looking alike.
    GameExtensions::SetX(camera, radius * std::sin(kSwingRadiansPerSecond * timer));
    camera.LookAt(rotateCameraLookAt->Position());
}

void Game::SetUpCloseUp(PlayerBiker& racer) {
    constexpr Vec3 kLocalViewpoint{0, 0.5f, -11}, kOpponentViewpoint{0, 0.5f, -10};
    // Turning away leaves room for the rider's panels.
    constexpr Vec3 kLocalTurn{0.5f, -2, 0}, kOpponentTurn{0.5f, 2, 0};
    if (pp->isDebugBuild || isFastGame || isBonus) hud->menuPrepare->ShowStartButton();

    ActivateCameraSetting(kCloseUpCamera);
    Node& camera = mainCamera->GetNode();
    camera.SetPosition(startPositionCenter->Position() + (racer.IsLocal() ? kLocalViewpoint : kOpponentViewpoint));
    cameraMove->currentPosition = camera.Position();
    // During a close-up zoomIn holds the field of view in degrees. Elsewhere it is a camera zoom,
    // so StartRace and the waiting camera set it back to 0.
    zoomIn = kWideFieldOfView;

    Stick& stick = *racer.stick;
    camera.LookAt(stick.animatedCharacter->boneHead->Position());
    // The turn is applied on top of LookAt and would be lost before it.
    camera.Rotate(racer.IsLocal() ? kLocalTurn : kOpponentTurn);
    // Remembering the draw gives the second rider a different taunt from the first.
    lastTaunt = DrawTauntOtherThan(lastTaunt);
    stick.doTaunt(lastTaunt);
    stick.animator->speed = rnd(1.1f, 1.5f);
}

void Game::RevealPanels(bool opponent) {
    // Each reveal moves the timer to the end of its window, so that it happens once.
    constexpr struct {
        int step;
        float from, until;
    } kReveals[] = {{1, 0.6f, 0.7f}, {2, 1.4f, 1.5f}};

    for (const auto [step, from, until] : kReveals) {
        if (!IsBetween(timer, from, until)) continue;
        timer = until;
        PlayRecordableAudioClip(audioClipScoreAdded);
        if (opponent)
            hud->menuPrepare->ShowRightPanel(step);
        else
            hud->menuPrepare->ShowLeftPanel(step);
        // The first panel freezes all riders in the middle of their movement. The start button
        // step sets them going again.
        if (step == 1) SetAnimationSpeeds(0);
    }
}

void Game::StartRace() {
    constexpr float kCameraDropMetres = 5, kTutorialSpeedFactor = 0.8f;
    constexpr Color kDustOnSnow{0.5f, 0.5f, 0.5f, 0.5f};
    // This comes first because the lines below override its overview setting and lerp factor. It
    // also restarts the timer, from which the countdown is measured.
    EndIntro();
    zoomIn = 0;

    Bike& localBike = *localPlayerBiker->bike;
    localBike.GetNode().SetPosition(startPositionPlayer1->position);
    // The reset comes before the position is set, so that it cannot undo it.
    cameraMove->Reset();
    cameraMove->currentPosition = startPositionPlayer1->position + kUp * kCameraDropMetres;
    ActivateCameraSetting(kRaceCamera);
    cameraMove->lerpFactor = 1;

    Mount(*localPlayerBiker, isTutor ? kTutorialSpeedFactor : 1);
    for (PlayerBiker* bot : opponentPlayerBikers)
        Mount(*bot, BotSpeedFactor(bot->bike->bikeIndex - localBike.bikeIndex));
    if (terrainTextureData->terrainTexture[3] == TerrainTextureData::TerrainTexture::Snow)
        for (const PlayerBiker* racer : Racers()) racer->bike->SetDustColor(kDustOnSnow);
    // Raised last, when everybody is seated: it hands the view to the race camera and lets
    // GameStarters count down.
    global->playersReady = true;
}

void Game::GameStarters() {
    constexpr float kGoSeconds = 0.5f, kLaunchSeconds = 0.6f;
    // Read once at the top. The launch sets start to 1, so it cannot happen twice.
    const bool waitingToGo = start == 0 && global->playersReady;
    if (waitingToGo && intro == kCountdown) CountDown();
    if (intro == kGo) {
        // The empty message list makes this appear once, and only after the earlier messages have
        // gone.
        if (timer > kGoSeconds && messages->Count() == 0) ShowMessage(0, "GO !!!").timeToLive = 0.5f;
        // Clearing the step here lets the launch below follow in the same call.
        if (timer > kLaunchSeconds) {
            intro = kNoIntro;
            timer = 0;
        }
    }
    if (waitingToGo && intro == kNoIntro) LaunchRiders();
}

void Game::CountDown() {
    constexpr float kObjectiveSeconds = 0.25f, kGetReadySeconds = 0.75f, kSilenceSeconds = 1.25f,
                    kSignalSeconds = 2.25f;
    constexpr float kGateDelaySeconds = 0.5f;
    // The goal stays hidden during the ride until OpenSummary shows it again.
    if (goalStartEnd) goalStartEnd->SetActive(false);
    hud->SetCheckpoint(0, 1, MatchMaker::humanNo);
    hud->SetCheckpoint(0, 1, MatchMaker::botNo);

    // The message count makes each text appear once within its window. The objective shows from
    // 0.25 to 2 s and GET READY from 0.75 to 1.75 s, so both are gone by the signal at 2.25 s.
    if (IsBetween(timer, kObjectiveSeconds, kGetReadySeconds) && messages->Count() == 0)
        ShowMessage(0, ObjectiveOf(Level(), isTutor)).timeToLive = 1.75f;
    if (IsBetween(timer, kGetReadySeconds, kSilenceSeconds) && messages->Count() == 1)
        ShowMessage(1, "GET READY !!!").timeToLive = 1;
    if (timer <= kSignalSeconds) return;

    GameEngineAudio::Instance()->SetBackGroundMusicVolume(Defs::kBackgroundVolume, 0);
    // A level may have no gate. The delay of 0.5 s matches the wait for GO, shortly before the
    // riders are launched at 0.6 s.
    if (const Node* gate = GetScene().FindNode("StartGate")) gate->Require<StartGate>().OpenGate(kGateDelaySeconds);
    PlayRecordableAudioClip(audioClipStart);
    audioSourceExcite->Play();
    intro = kGo;
    timer = 0;
}

void Game::LaunchRiders() {
    constexpr float kLaunchSpeed = 6;  // m/s
    start = 1;
    life = 0;
    joypad->ButtonReset(JoypadData::kAllButtons, true);
    for (PlayerBiker* racer : Racers()) {
        racer->HideChatMessage();
        // Velocity() takes no arguments, so the speeds have to be in place before it is called.
        racer->bike->currentSpeed = racer->bike->currentSpeedXZ = kLaunchSpeed;
        racer->bike->Velocity();
    }
}

}  // namespace fw
