#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/run_local.h"
#include "engine/scene/component.h"

namespace fw {

class Bike;
class CameraMove;
class Checkpoint;
class CheckpointController;
class Global;
class PlayerBiker;
class SpawnPointController;
class Star;
class StartPosition;
class TerrainTextureData;

/// The sectors of the right stick.
enum class JoyDirection { Down, DownLeft, Left, UpLeft, Up, UpRight, Right, DownRight, Center };

/// The race controller. Every level scene has one.
class Game : public Component {
public:
    static inline RunLocal<bool> playbackModeActive;  // the instant replay is showing

    Handle<Global> global;
    Handle<TerrainTextureData> terrainTextureData;
    Handle<CameraMove> cameraMove;
    Handle<SpawnPointController> spawnPointController;
    Handle<CheckpointController> checkpointController;
    Handle<StartPosition> startPositionPlayer1, startPositionPlayer2;
    Sound audioClipScoreAdded, audioClipStarCollected;

    int start = 0;    // 1 from the start signal on
    int endRun = 0;   // the step of the end sequence; 0 while racing
    int intro = -1;   // the step of the intro; 98 is the countdown, and -1 none
    float timer = 0;  // s in the present step of the intro or the end sequence
    float life = 0;   // s since the start signal
    bool isTutor = false, isMultiplayer = false, isFastGame = false;
    bool isBonus = false;  // a star or trials challenge
    int cameraView = 0;    // 0 follows from the side; 1 to 3 ride along
    JoyDirection joyRdirection = JoyDirection::Center;

    static float deltaTime() { return Time::Delta(); }
    /// 1 at normal speed: the ride's constants are per 1/60 s.
    static float deltaTimeFactor() { return deltaTime() * kTicksPerSecond; }
    /// From `min` up to but not including `max`.
    static int rnd(int min, int max);
    static float rnd(float min, float max);
    /// The zero position means at the listener, and so does one within the last argument of it in both x and z.
    static void PlayRecordableAudioClip(const Sound& clip, Vec3 pos, float volume,
                                        float ifCloseThanThenPlaySoundAtListener);

    CheckpointController* GetCheckpointController() const { return checkpointController; }
    /// Counts the gate and answers true when it is the one that the racer had to pass next.
    bool CheckpointReached(PlayerBiker& playerBiker, Checkpoint& checkpoint);
    void StarCollected(PlayerBiker& playerBiker, Star& star);
    void ShakeCamera(float time, bool smooth);

    /// One physics step of a racer. The left stick steers, with up along +z; the right one jumps and pumps.
    void UpdateBiker(PlayerBiker& playerBiker, Vec2 joyL, Vec2 joyR, bool isAI);

private:
    void OnCreate() override;

    void UpdateRidingBiker(PlayerBiker& playerBiker, Vec2 joyL, Vec2 joyR, bool isAI);
    void UpdateBikerOnFoot(PlayerBiker& playerBiker);
    void ApplyRightStick(PlayerBiker& playerBiker, Vec2 joyR);
};

}  // namespace fw
