// From the profile's selection to a scene that is ready for its intro.

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/account/multiplayer_result.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/game_profile.h"
#include "game/items/items.h"
#include "game/items/match_maker.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/recorder.h"
#include "game/race/spawn_point.h"
#include "game/race/start_position.h"
#include "game/race/sub_level.h"
#include "game/ride/camera_move.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"
#include "game/ride/star.h"
#include "game/ride/terrain_texture_data.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

// Builds a playable race from the mode and level selected in the profile. OnCreate derives the
// mode flags that the later steps branch on. OnStart then looks up scene nodes, switches on one
// sub-level, stores its start markers, creates the riders at work in this mode and finally sets up
// camera, HUD and fly-by. The order matters, since riders and their centre point depend on the
// markers, and the tutorial depends on the local rider. A missing required node or start position
// stops the setup with an exception.
constexpr std::string_view kSubLevelPrefix = "SubLevel_";
constexpr int kGangSize = 3;

// Throws with the node's name, so a level built without it fails here and not later on a null
// pointer.
Node& RequireNode(std::string_view name) {
    if (Node* node = GetScene().FindNode(name)) return *node;
    throw std::runtime_error(fmt::format("Game: the level has no \"{}\"", name));
}

// Where one controller's parent node holds another, the outer one is returned. Only the direct
// parent is looked at, and the result is null when the scene has none.
SpawnPointController* FindSpawnPointController() {
    auto* found = GetScene().Find<SpawnPointController>();
    const Node* parent = found ? found->GetNode().Parent() : nullptr;
    auto* outer = parent ? parent->Get<SpawnPointController>() : nullptr;
    return outer ? outer : found;
}

}  // namespace

void Game::OnCreate() {
    global = Global::global();
    pp = GameProfile::Instance();
    const GameModeDefinition* mode = pp->selectedGameModeDefinition();
    const LevelDefinition* level = pp->selectedLevelDefinition();
    // Without both selections the mode flags keep the values they had.
    if (!mode || !level) return;
    isTutor = mode->gameMode == GameMode::Tutorial;
    isFastGame = mode->gameMode == GameMode::Training;
    isBonus = level->levelMode == LevelMode::Stars_Challenge || level->levelMode == LevelMode::Trials_Challenge;
    // The level's mode outranks the game mode: a stars or trials challenge chosen under RaceBattle
    // is a bonus level without opponents.
    isMultiplayer = mode->gameMode == GameMode::RaceBattle && !isBonus;
}

void Game::OnStart() {
    FindSceneObjects();
    JoinFramework();
    pp->multiplayerResult = std::make_shared<MultiplayerResult>(MultiplayerResult::Reason::MatchEnd, false);
    isRecordingSupported = false;
    ReportRaceStart();
    SetUpLevel();

    // Needs SetUpLevel first, because the markers are gathered after the right sub-level has been
    // switched on.
    PrepareRace();
    if (isMultiplayer)
        StartMultiplayer();
    else
        StartSingleplayer();
    // Comes after StartSingleplayer, since PrepareTutor resets localPlayerBiker and puts it on a
    // lesson's own start marker.
    if (isTutor) StartTutorial();

    SetUpCameraAndSound();
    logText->clear();
    InitDistanceTable();
    SetUpHud();
    if (isTutor) {
        Items::Instance()->AccountForReward(RewardConditionType::TutorialStarted);
        GameEngineStorage::Instance()->plist.setBool("OfflineModeTutorialStarted", true);
    }
    // Follows SetUpCameraAndSound, which fetches cameraMove and puts the main camera in its first
    // place.
    ActivateCameraSetting(kOverviewCamera);
    SetUpFlyBy();
    for (Node* prize : {textWinner.Get(), textYouLost.Get(), textDraw.Get(), pokal.Get()}) prize->SetActive(false);
}

void Game::FindSceneObjects() {
    *recorder = RequireNode("Recorder").Require<Recorder>();
    (*recorder)->game = this;
    cameraTutor = RequireNode("CameraTutor").Require<Camera>();
    cameraTutor->GetNode().SetActive(false);
    spawnPointController = FindSpawnPointController();
    terrainTextureData = GetScene().Find<TerrainTextureData>();
    levelmarkersGO = RequireNode("LevelMarkers");
    goalStartEnd = levelmarkersGO->FindChild("BikeGoalStart");
}

void Game::JoinFramework() {
    GameEngine::Initialize();
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    // Music that is already playing carries on, so entering a race does not restart it.
    if (!audio.IsBackgroundMusicPlaying()) {
        audio.SetBackGroundMusicVolume(Defs::kBackgroundVolume, 0);
        audio.PlayBackgroundMusic();
    }
    GameEngineAds::OnShowInterstitial.Add(this, &Game::OnShowInterstitial);
    GameEngineAds::OnHideInterstitial.Add(this, &Game::OnHideInterstitial);
    GameEngineInput::onControllerConnected.Add(this, &Game::OnControllerConnected);
    GameEngineInput::onControllerDisconnected.Add(this, &Game::OnControllerDisconnected);
    GameEngine::Instance()->SetLocation(Global::kLocation);
}

// Sends one design event per race, chosen by mode. Ordinary races count as Training when the user
// is logged in and as Offline otherwise.
void Game::ReportRaceStart() const {
    GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
    const std::string level = Level().Key();
    if (isTutor) {
        analytics.DesignEvent("PlayGame:Mode:Tutorial");
        analytics.StartProgressionEvent("Tutorial", "");
    } else if (isMultiplayer || isBonus) {
        analytics.DesignEvent((isMultiplayer ? "PlayGame:Mode:Race:" : "PlayGame:Mode:Bonus:") + level);
        analytics.StartProgressionEvent("Race", level);
    } else {
        const bool online = PlayerAccount::Instance()->IsUserLoggedIn();
        analytics.DesignEvent((online ? "PlayGame:Mode:Training:" : "PlayGame:Mode:Offline:") + level);
        // The progression event depends on the game mode and not on the login, so a training race
        // played offline still starts one.
        if (isFastGame) analytics.StartProgressionEvent("Training", level);
    }
}

void Game::SetUpLevel() {
    for (SubLevel* subLevel : ActivateSubLevel(Level().subLevelNo)) {
        subLevel->DeactivateAtStart();
        subLevel->AddSpawnPoints(*spawnPointController);
    }
    // Looked up once the sub-level has been switched; PrepareTutor repeats the lookup because each
    // lesson switches again.
    checkpointController = GetScene().Find<CheckpointController>();
    matchMaker = std::make_shared<MatchMaker>();
    // Counts the stars below levelGO, which ActivateSubLevel has just set. In other level modes
    // starsToCollect is left as it was.
    if (Level().levelMode == LevelMode::Stars_Challenge) starsToCollect = int(levelGO->GetAllInChildren<Star>().size());
}

// Switches the numbered sub-levels so that only the wanted number is on, and returns all that are
// active. Sub-levels without the prefix keep their state and are returned too if they are on.
std::vector<SubLevel*> Game::ActivateSubLevel(int number) {
    std::vector<SubLevel*> active;
    // Inactive nodes must be included, or a sub-level that is switched off could never be switched
    // on.
    for (SubLevel* subLevel : levelmarkersGO->GetAllInChildren<SubLevel>(Inactive::Include)) {
        Node& node = subLevel->GetNode();
        if (node.name.starts_with(kSubLevelPrefix))
            node.SetActive(node.name.substr(kSubLevelPrefix.size()) == std::to_string(number));
        if (!node.IsActive()) continue;
        // With several active sub-levels, levelGO ends up as the last one visited.
        levelGO = node;
        active.push_back(subLevel);
    }
    return active;
}

void Game::PrepareRace() {
    joypad->Reset();
    for (StartPosition* marker : levelmarkersGO->GetAllInChildren<StartPosition>()) {
        // Index 0 marks an intro place and every other index a start place. If several markers fit
        // one slot, the last one visited is kept.
        if (marker->startPositionIndex == 0)
            (marker->secondPlayer ? introPositionPlayer2 : introPositionPlayer1) = marker;
        else
            (marker->secondPlayer ? startPositionPlayer2 : startPositionPlayer1) = marker;
    }
    // The second places are demanded only when there are opponents to put on them.
    const bool hasSecondPlaces = introPositionPlayer2 && startPositionPlayer2;
    if (!introPositionPlayer1 || !startPositionPlayer1 || (isMultiplayer && !hasSecondPlaces))
        throw std::runtime_error(fmt::format("Game: sub-level {} lacks a start position", Level().subLevelNo));
    mainCamera->GetNode().SetPosition(startPositionPlayer1->position);
    audioSourceDance->Stop();
}

// Reuses the given rider or makes one from the template. Name and number are set before
// InitStickAndBike runs, so both are in place by then.
PlayerBiker& Game::CreateRider(const std::string& name, int playerNo, PlayerBiker* existing) const {
    PlayerBiker& rider = existing ? *existing : templatePlayer.Instantiate(Vec3{}, Quat{});
    rider.GetNode().name = name;
    rider.playerNo = playerNo;
    rider.InitStickAndBike(nullptr);
    return rider;
}

void Game::StartSingleplayer() {
    localPlayerBiker = CreateRider("PlayerBiker1", PlayerBiker::kLocalPlayerNo, localPlayerBiker);
    startPositionCenter = GetScene().AddNode("StartPositionCenter");
    // With the centre on the marker itself, the blend in SetStartEndPosition leaves a lone rider
    // at the marker.
    startPositionCenter->SetPosition(introPositionPlayer1->position);
}

void Game::StartMultiplayer() {
    StartSingleplayer();
    const int opponents = Level().levelMode == LevelMode::GangBattle ? kGangSize : 1;
    // Numbers run upwards from botNo: three opponents in a gang battle, otherwise one. There is at
    // least one, which the front call below relies on.
    for (int playerNo = MatchMaker::botNo; playerNo < MatchMaker::botNo + opponents; ++playerNo)
        opponentPlayerBikers.emplace_back(CreateRider(fmt::format("PlayerBiker{}", playerNo), playerNo));
    opponentPlayerBiker = opponentPlayerBikers.front();
    // Replaces the centre set by StartSingleplayer with the midpoint between both intro places.
    startPositionCenter->SetPosition(Lerp(introPositionPlayer1->position, introPositionPlayer2->position, 0.5f));
}

// CreateTutor comes first because it sets the teacher's stick and camera offset. The HUD must have
// started before PrepareTutor writes the checkpoint display.
void Game::StartTutorial() {
    CreateTutor();
    hud->EnsureStarted();
    PrepareTutor();
    pp->testAutoplay = false;
}

void Game::SetUpCameraAndSound() {
    constexpr float kStandBackFactor = 1.4f;
    cameraMove = mainCamera->GetNode().Require<CameraMove>();
    // Starts at 1.4 times the camera's base offset in height and depth, with the sideways part set
    // to zero.
    mainCamera->GetNode().SetPosition(Vec3{0, cameraMove->basePos.y, cameraMove->basePos.z} * kStandBackFactor);

    GameEngineAudio& audio = *GameEngineAudio::Instance();
    audio.audioListener = GetNode().Get<AudioListener>();
    audio.audioSourceBackground->volume = 1;
}

void Game::SetUpHud() {
    hud->GetNode().SetActive(true);
    hud->EnsureStarted();
    hud->SetCheckpoint(0, 0, MatchMaker::humanNo);
    hud->SetCheckpoint(0, 0, MatchMaker::botNo);
    // PresentTutorStep shows this panel again when the riding lesson begins.
    hud->panelTutorial->SetActive(false);
    hud->ShowStartMenu();
}

void Game::SetUpFlyBy() {
    rotateCameraLookAt = levelmarkersGO->FindChild("CameraRotate (Lookat)");
    // Without the look-at node there is no fly-by, and the two camera fields are left untouched.
    intro = rotateCameraLookAt ? kFlyBy : kNoIntro;
    if (!rotateCameraLookAt) return;

    // Either camera may be absent: a missing node, or a node without a camera, gives null. Nodes
    // that are found are switched off here.
    const auto takeCamera = [this](std::string_view name) -> Camera* {
        Node* node = levelmarkersGO->FindChild(name);
        if (!node) return nullptr;
        node->SetActive(false);
        return node->Get<Camera>();
    };
    rotateCameraLookAt->SetActive(false);
    rotateCamera1 = takeCamera("CameraRotate (1)");
    rotateCamera2 = takeCamera("CameraRotate (2)");
}

}  // namespace fw
