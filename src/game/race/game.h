#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/run_local.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace fw {

class AudioSource;
class Bike;
class Camera;
class CameraMove;
class Checkpoint;
class CheckpointController;
class GameEngineItemDefinition;
class GameProfile;
class Global;
class HUD;
class Joypad;
class LevelDefinition;
class MatchMaker;
class Message;
class Messages;
class ParticleSystem;
class PlayerBiker;
class Recorder;
class SpawnPointController;
class SpriteRenderer;
class Star;
class StartPosition;
class Stick;
class SubLevel;
class TerrainTextureData;
struct Chat;
struct Material;
struct RaceSituation;

/// The sectors of the right stick.
enum class JoyDirection { Down, DownLeft, Left, UpLeft, Up, UpRight, Right, DownRight, Center };

/// The race controller. Every level scene has one. It builds the riders from the profile's selection, takes them from
/// the intro through the race to the podium, and leaves the result on the profile. Its node carries the audio listener.
class Game : public Component {
public:
    /// The values of `intro`. A close-up is four steps: set-up, zoom, panels and start button.
    enum Intro {
        kNoIntro = -1,  // the level has none, or the countdown is over
        kFlyBy = 0,
        kOpponentCloseUp = 1,
        kLocalCloseUp = 5,
        kIntroOver = 9,
        kCountdown = 98,  // also the wait for the player to press start
        kGo = 99,
    };
    /// The values of `endRun`.
    enum EndRun { kRacing, kAwaitSummary, kTakeLateTimes, kSetUpPodium, kAwaitMusic, kAwaitConfetti, kCelebrate };
    /// The values of `tutorStep`.
    enum TutorStep { kWelcome, kRideLesson, kJumpLesson, kPumpLesson, kTutorialCompleted };
    /// The values of `cameraSetting`.
    enum CameraSetting { kUnsetCamera, kRaceCamera, kOverviewCamera, kCloseUpCamera, kTeacherCamera };
    static constexpr int kCameraViewCount = 4;
    /// The finish time on record for a racer who has none, and the least that is read as such.
    static constexpr float kNoFinishTime = 99999, kLeastMissingTime = 99990;
    static constexpr float kRacepointReachMetres = 6;
    /// The right stick's two commands.
    static constexpr Vec2 kJumpStick{0, 1}, kPumpStick{0, -1};
    /// The trophy's pose in the winner's right hand.
    static constexpr Vec3 kTrophyOffset{0.0472f, 0.2476f, -0.153f}, kTrophyAngles{-45.053f, -28.36f, 97.658f};

    static inline RunLocal<Handle<Recorder>> recorder;
    static inline RunLocal<bool> playbackModeActive;  // the instant replay is showing
    static inline RunLocal<std::string> logText;

    // Set by the builder.
    Required<HUD> hud;
    Required<Joypad> joypad;
    Required<Messages> messages;
    Required<Camera> mainCamera;  // carries a CameraMove
    Required<ParticleSystem> glitter;
    Required<Node> textWinner, textYouLost, textDraw;
    Required<Node> pokal;  // the trophy, with a kinematic body
    Required<AudioSource> audioSourceDance, audioSourceExcite;
    Sound audioClipStart, audioClipCrowdGoal, audioClipCrowdAuuu, audioClipScoreAdded, audioClipStarCollected;
    Sound audioClipGlitterGun, audioClipHorn, audioClipLose;
    Template<PlayerBiker> templatePlayer;
    GameEngineItemDefinition* itemCameraSwitch = nullptr;  // its owner may change the view

    // Known from creation on.
    Handle<Global> global;
    Handle<GameProfile> pp;
    bool isTutor = false;
    bool isMultiplayer = false;  // against computer riders
    bool isFastGame = false;     // training
    bool isBonus = false;        // a star or trials challenge

    // Found or made at the start of the scene.
    Handle<Node> levelmarkersGO, levelGO, goalStartEnd, startPositionCenter, rotateCameraLookAt;
    Handle<Camera> rotateCamera1, rotateCamera2;
    Handle<StartPosition> introPositionPlayer1, introPositionPlayer2, startPositionPlayer1, startPositionPlayer2;
    Handle<TerrainTextureData> terrainTextureData;
    Handle<SpawnPointController> spawnPointController;
    Handle<CheckpointController> checkpointController;
    Handle<CameraMove> cameraMove;
    Handle<PlayerBiker> localPlayerBiker;
    Handle<PlayerBiker> opponentPlayerBiker;  // the first of the list, if there is one
    std::vector<Handle<PlayerBiker>> opponentPlayerBikers;
    std::shared_ptr<MatchMaker> matchMaker;
    int starsToCollect = 0;

    int start = 0;  // 1 from the start signal on
    int end = 0;    // 1 once the race is over
    int endRun = kRacing;
    int intro = kNoIntro;
    float timer = 0;  // s in the present step of the intro or the end sequence, or since a finish
    float life = 0;   // s since the start signal
    bool timerActive = true;
    bool isRecordingSupported = false;
    Handle<Stick> winner;
    JoyDirection joyRdirection = JoyDirection::Center;
    int lastTaunt = 0;
    int simulateTauntsCount = 0;
    float simulateTauntsTimer = 0;  // s

    int cameraSetting = kUnsetCamera;
    int cameraFollowPlayer = 0;  // otherwise the camera follows the opponent
    int cameraView = 0;          // 0 follows from the side; 1 to 3 ride along
    float zoomIn = 0, moveX = 0, moveZ = 0;

    int tutorStep = kWelcome;
    float tutorTimerPrepare = 0;  // s until the step is set up again
    bool tutorTrigger2Hit = false, tutorDialogShown = false, tutorDialogVisible = false;
    bool failed = false;
    std::array<bool, 5> tutorGoal{};  // goals 1 to 4: judged in this attempt
    Handle<Stick> stickTutor;
    Handle<Camera> cameraTutor;
    Vec3 cameraTutorMove;  // from the teacher to that camera

    static float deltaTime() { return Time::Delta(); }
    /// 1 at normal speed: the ride's constants are per 1/60 s.
    static float deltaTimeFactor() { return deltaTime() * kTicksPerSecond; }
    static void SetPause(bool pause) { Time::SetScale(pause ? 0 : 1); }
    static bool IsPause() { return Time::Scale() == 0; }
    bool isGameRunning() const { return start != 0 && end == 0; }
    bool ignoreControls() const;
    CheckpointController* GetCheckpointController() const { return checkpointController; }
    /// The local rider, then the computer riders.
    std::vector<PlayerBiker*> Racers() const;
    /// Call it before leaving or reloading the scene.
    void RemoveDelegates();

    // The intro.
    void NextIntroStep();
    void EndIntro();
    /// Seats the riders and begins the countdown.
    void StartRace();

    // Riding.
    /// One physics step of a racer. The left stick steers, with up along +z; the right one jumps and pumps.
    void UpdateBiker(PlayerBiker& playerBiker, Vec2 joyL, Vec2 joyR, bool isAI);
    /// The bot's left stick. At a racepoint it also sets the bot's line and pace against `human`, who may be null.
    Vec2 GetAISteering(PlayerBiker& bot, const PlayerBiker* human);
    static Vec2 GetAIJumpPump(const PlayerBiker& playerBiker);
    /// Counts the gate and answers true when it is the one that the racer had to pass next.
    bool CheckpointReached(PlayerBiker& playerBiker, Checkpoint& checkpoint);
    void StarCollected(PlayerBiker& playerBiker, Star& star);

    // The camera.
    void ActivateCameraSetting(int setting);
    void NextCameraView() { cameraView = (cameraView + 1) % kCameraViewCount; }
    void ShakeCamera(float time, bool smooth);

    // Sound and taunts.
    /// The zero position means at the listener, and so does one within the last argument of it in both x and z.
    static void PlayRecordableAudioClip(const Sound& clip, Vec3 pos = {}, float volume = 1,
                                        float ifCloseThanThenPlaySoundAtListener = 0);
    void SetDanceMusicVolume(float vol);
    void StopAllSounds();
    void PerformChatMessage(const Chat& chat, bool opponent);
    void FullBackgroundVolume();

    // The instant replay.
    void OnPlayback(bool playbackMode);
    void Recording();

    // Utilities.
    /// From `min` up to but not including `max`.
    static int rnd(int min, int max);
    static float rnd(float min, float max);
    static float CCRANDOM_0_1() { return rnd(0.0f, 1.0f); }
    static float CCRANDOM_MINUS1_1() { return rnd(-1.0f, 1.0f); }
    static constexpr float CC_DEGREES_TO_RADIANS(float deg) { return deg * kDegToRad; }
    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
    /// These measure in x and z, in whole tenths of a metre and up to 27.9 m along each.
    float distance(float x1, float z1, float x2, float z2) const;
    float distToRunTo(const Stick& stick) const;
    float distToPos(const Stick& stick, Vec3 pos) const;
    /// The heading from the stickman to that place.
    static float angle(const Stick& stick, float x, float z);
    static float angleDiff(const Stick& stick, Vec2 p1, Vec2 p2);
    /// Adds a line to the log that debug builds draw over the race.
    static void Log(std::string_view text);
    static Routine FadeOut(float waitTime, Handle<SpriteRenderer> sprite);
    static Routine FadeOut(float waitTime, Handle<Node> go, std::shared_ptr<Material> material);
    static Routine SwipeOverScreenBottomToTop(float time, Handle<Node> image);

private:
    /// How a frame of a lesson went.
    enum class Verdict { Open, Passed };

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    int Order(Hook hook) const override;
    static const LevelDefinition& Level();
    bool IsIntroRunning() const { return intro >= kFlyBy && intro < kCountdown; }
    Message& ShowMessage(int index, const std::string& text);
    void UpdateRaceTimes();
    void UpdateJoypad();
    void DriveLocalRider();
    void DriveComputerRider(PlayerBiker& bot, const PlayerBiker* human);
    void OnShowInterstitial();
    void OnHideInterstitial();
    // A race takes no notice of a gamepad coming or going: the joypad asks for one each frame.
    void OnControllerConnected() {}
    void OnControllerDisconnected() {}

    // game_setup.cpp
    void FindSceneObjects();
    void JoinFramework();
    void ReportRaceStart() const;
    void SetUpLevel();
    /// Answers the sub-levels that are active afterwards.
    std::vector<SubLevel*> ActivateSubLevel(int number);
    void PrepareRace();
    PlayerBiker& CreateRider(const std::string& name, int playerNo, PlayerBiker* existing = nullptr) const;
    void StartSingleplayer();
    void StartMultiplayer();
    void StartTutorial();
    void SetUpCameraAndSound();
    void SetUpHud();
    void SetUpFlyBy();

    // game_intro.cpp
    void MoveIntroCamera();
    void FlyBy();
    void SetUpCloseUp(PlayerBiker& racer);
    void RevealPanels(bool opponent);
    void SetAnimationSpeeds(float speed) const;
    void GameStarters();
    void CountDown();
    void LaunchRiders();

    // game_riders.cpp and game_steering.cpp
    void UpdateRidingBiker(PlayerBiker& playerBiker, Vec2 joyL, Vec2 joyR, bool isAI);
    void UpdateBikerOnFoot(PlayerBiker& playerBiker);
    void ApplyRightStick(PlayerBiker& playerBiker, Vec2 joyR);
    void SetStartEndPosition(PlayerBiker& playerBiker, int playerNo, bool finished);
    RaceSituation SituationOf(const PlayerBiker& bot, const PlayerBiker& human) const;
    void PlanNextLeg(PlayerBiker& bot, const PlayerBiker* human);

    // game_camera.cpp
    void MoveCamera();
    void MoveWaitingCamera();
    void MoveRaceCamera(Bike& bike);
    void MoveRidingCamera(Bike& bike);
    void MovePodiumCamera();

    // game_progress.cpp and game_finish.cpp
    void WarnOfMissedGate();
    void BeginNextLap(PlayerBiker& playerBiker);
    void CheckEndGame();
    bool HasFinish() const;
    void DecideOutcome();
    void DecideRaceBattle();
    void RunEndSequence();
    void EnterEndStep(EndRun step);
    void OpenSummary();
    void TakeLateTimes();
    void SetUpPodium();
    void PresentResult();
    bool HasLocalRiderWon() const;
    void PlayPodiumMusic();
    void FireConfetti();
    void Celebrate();

    // game_tutorial.cpp
    void CreateTutor();
    void PrepareTutor();
    void UpdateTutor();
    void PlaceTeacher();
    void PutRiderOnStart();
    /// True while the next attempt is still to come.
    bool AwaitNextAttempt();
    void PresentTutorStep();
    Verdict JudgeRideLesson();
    Verdict JudgeRampLesson();
    void JudgeLeavingTrack();
    Verdict JudgeArrival(bool success, const std::string& complaint);
    void JudgeGoal(int goal, bool success);
    void Complain(const std::string& complaint);
    void ConcludeAttempt(Verdict verdict);

    // game_utilities.cpp
    void InitDistanceTable();
    void DrawLog() const;

    std::vector<float> distanceTable;
    bool outcomeDecided = false;
    int adsShowing = 0;
    float timeScaleBeforeAds = 1;
};

}  // namespace fw
