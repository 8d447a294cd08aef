#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class Bike;
class Game;
class SpawnPointController;
class StartPosition;
class Stick;

/// One racer: a rider, a bike and their progress in the race. It decides how input drives the bike on the ground, when
/// a landing skids or hurts, when the racer crashes, and where one who has left the course comes back.
class PlayerBiker : public Component {
public:
    static constexpr int kLocalPlayerNo = 1;

    int playerNo = 0;  // 2 to 4 are computer riders; creation turns 0 into 1
    int rank = 0;
    Required<Stick> stick;
    Required<Bike> bike;
    Required<Node> arrow;  // its x axis points at the next gate

    float time = 0;        // s of racing
    float timeFinish = 0;  // 0 until the last lap is done
    float timerReset = 0;  // s without body contact since the last Reset

    int racepointIndex = 0;   // the point it is heading for
    int racepointCount = 0;   // over all laps
    int checkpointIndex = 0;  // the gate expected next in this lap
    int checkpointCount = 0;  // over all laps
    float timerLastRacepoint = 0;
    int starsCount = 0;
    Vec2 moveRacepointRandom;  // a computer rider's offsets from its racepoint, in x and z
    Vec2 moveRacepointTactic;
    bool goOffTrack = false;
    int rounds = 0;  // laps completed

    bool playLandAnimation = false;
    bool showArrow = false;

    bool IsLocal() const { return playerNo == kLocalPlayerNo; }
    /// A second without body contact has passed since the last Reset; only then can an impact crash the racer.
    bool HasSettled() const { return timerReset > 1; }

    /// Links rider and bike and resets both, in place when there is no start position.
    void InitStickAndBike(const StartPosition* startPosition);
    /// For a menu's preview: shows or hides each half, and makes their next switch rebuild the model.
    void Activate(bool stickActive, bool bikeActive);
    void HideChatMessage();

    /// Puts the rider on the bike. The zero position means in place.
    void Reset(Vec3 position = {}, float rotation = 0);
    /// `acceleration` is how far the move stick is pushed, from 0 to 1.
    void UpdateOnGround(float acceleration);
    void UpdateInAir();
    void UpdateAirSound();
    void CheckCrash(const SpawnPointController& spawnPointController);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void TakeRank();
    void SkidOnLanding();
    void Land();
    void Drive(float acceleration);
    void DragAboveTopSpeed(float acceleration);
    void UpdateArrow(const Game& game);
};

}  // namespace fw
