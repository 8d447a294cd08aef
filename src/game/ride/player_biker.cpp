/*
 * Turns the state of a bike and its rider into race behaviour: pushing, braking, landing,
 * skidding, crashing and coming back at a spawn point. InitStickAndBike links the two halves to
 * each other and to this racer before it resets them. The ground and air updates share
 * playLandAnimation, which a long flight sets and the next ground update uses up. Reset clears
 * timerReset, which OnUpdate advances and CheckCrash consults through HasSettled. The arrow's
 * heading and the wind's volume each ease towards a target by a share per call.
 */
#include "game/ride/player_biker.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_math.h"
#include "game/items/game_profile.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/spawn_point.h"
#include "game/race/start_position.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

using GameEngineMath::ScaleValueWithSourceClamped;

/// Below this the bike counts as standing: it neither skids, nor needs braking, nor crashes into anything.
constexpr float kWalkingSpeed = 1;

bool IsTrialsLevel() {
    const LevelDefinition* level = GameProfile::Instance()->selectedLevelDefinition();
    // With no level selected, the rules of an ordinary level apply.
    return level && level->levelMode == LevelMode::Trials_Challenge;
}

}  // namespace

void PlayerBiker::OnCreate() {
    HideChatMessage();
    if (playerNo == 0) playerNo = kLocalPlayerNo;
    InitStickAndBike(nullptr);
}

void PlayerBiker::InitStickAndBike(const StartPosition* startPosition) {
    constexpr float kFacingCameraDegrees = 90;
    TakeRank();
    stick->rot3d = kFacingCameraDegrees;
    stick->speed = 1;
    stick->active = true;
    stick->doStand();

    bike->stick = stick;
    stick->bike = bike;
    bike->playerBiker = this;
    stick->playerBiker = this;

    if (startPosition) {
        stick->pos3d = startPosition->position;
        bike->Reset(startPosition->position, startPosition->rotation, true);
    } else {
        bike->Reset();
    }
    stick->Reset(false);
    if (stick->isRiding)
        stick->doRiding();
    else
        stick->doBikeSit(false);
    arrow->SetActive(IsLocal());
}

void PlayerBiker::TakeRank() {
    // A ride needs no account, so it creates neither service.
    if (IsLocal()) {
        if (PlayerAccount::IsAwake()) rank = PlayerAccount::Instance()->userProfile->rank();
    } else if (NetworkManager::IsAwake() && NetworkManager::Instance()->opponentPlayer) {
        rank = NetworkManager::Instance()->opponentPlayer->rank;
    }
}

void PlayerBiker::Activate(bool stickActive, bool bikeActive) {
    constexpr float kPreviewYawDegrees = 45;
    stick->bikerIndex = -1;
    bike->bikeIndex = -1;
    stick->GetNode().SetActive(stickActive);
    bike->GetNode().SetActive(bikeActive);
    bike->GetNode().SetEulerAngles({0, kPreviewYawDegrees, 0});
}

void PlayerBiker::HideChatMessage() {
    CancelTimer("HideChatMessage");
}

void PlayerBiker::Reset(Vec3 position, float rotation) {
    bike->Reset(position, rotation, true);
    stick->Reset(true);
    stick->doRiding();
    // Starts a grace period in which neither an impact nor a dead stop crashes the racer, though
    // lying on the side still does. Contact pauses this timer but does not clear it.
    timerReset = 0;
}

void PlayerBiker::OnUpdate() {
    if (stick->colliding == 0) timerReset += Game::deltaTime();
    if (const Global* global = Global::global()) UpdateArrow(*global->game);
}

void PlayerBiker::UpdateOnGround(float acceleration) {
    if (bike->inAirPrev) SkidOnLanding();
    // Landing follows a flight of more than half a second, or a risen jump once the bike was
    // already down in the previous update.
    if (playLandAnimation || (stick->jump == Stick::kJumpRisen && !bike->inAirPrev)) Land();
    Drive(acceleration);
    DragAboveTopSpeed(acceleration);
}

void PlayerBiker::UpdateInAir() {
    constexpr float kLongFlightSeconds = 0.5f;
    playLandAnimation = bike->timerInAir > kLongFlightSeconds;
}

void PlayerBiker::SkidOnLanding() {
    constexpr float kBackwardsCosine = -0.5f, kStraightCosine = 0.8f;
    const Vec3 velocity = bike->rigid->velocity, nose = bike->GetNode().Right();
    // Cosine between travel and nose as seen from above. A nose pitched up or down shrinks it,
    // since only the velocity is normalised.
    const float alignment = Dot(Normalized(Vec2{velocity.x, velocity.z}), Vec2{nose.x, nose.z});
    const bool backwards =
        alignment < kBackwardsCosine && (bike->horizontal ? bike->currentSpeedXZ : bike->currentSpeed) > kWalkingSpeed;
    // 0.8 is about 37 degrees off. Flying straight backwards gives -1, which this test misses,
    // hence the separate one above.
    const bool sideways = std::abs(alignment) < kStraightCosine && bike->currentSpeed > kWalkingSpeed;
    if (!backwards && !sideways) return;
    // At 60 degrees off the nose this passes 1 - 0.5 = 0.5; from 90 degrees on it passes 1.
    bike->doSkid(Clamp01(1 - alignment));
    bike->PlayDust();
}

void PlayerBiker::Land() {
    constexpr float kHardDropMetres = 12, kShakeSeconds = 1;
    playLandAnimation = false;
    const bool hard = bike->lastGroundPosition.y - bike->currentPosition.y > kHardDropMetres;
    if (IsTrialsLevel())
        stick->doBikeSit(true);
    else
        stick->doJumpLand(hard);
    if (hard && IsLocal()) {
        bike->game->ShakeCamera(kShakeSeconds, true);
        stick->PlayPainSound();
    }
}

void PlayerBiker::Drive(float acceleration) {
    constexpr float kLeastPush = 0.2f;
    // Unless the brake is on, a push while skid braking or in a jump state beyond pumping falls
    // through to the coasting branches.
    if (acceleration > kLeastPush && stick->jump <= Stick::kPumping && !bike->braking && !bike->isSkidBraking) {
        if (bike->sharpTurn || bike->leaningFar || stick->jump == Stick::kPumping)
            bike->doKeepSpeed();
        else
            bike->doAccelerate();
        stick->doStretchLeg(false, true);
    } else if (bike->braking) {
        bike->doBrake();
        stick->doStretchLeg(false, true);
    } else if (IsTrialsLevel()) {
        stick->doStretchLeg(false, true);
        stick->forceStanding = true;
        if (bike->currentSpeedXZ > kWalkingSpeed && bike->terrainTexture == Bike::TerrainTexture::Bridge)
            bike->doBrake();
        else
            bike->doRole(false);
    } else {
        bike->doRole(false);
        stick->doStretchLeg(bike->leaningFar, bike->leanover < 0);
    }
}

void PlayerBiker::DragAboveTopSpeed(float acceleration) {
    constexpr float kLeastDrag = 0.05f, kMostDrag = 0.2f;
    const float speed = bike->currentSpeed, top = bike->maxSpeed;
    const bool pushingTooFast = acceleration > 0 && bike->hasGroundContact() && speed > top;
    // At a top speed of 20, doing 30 gives 0.125, halfway between the limits, and from 40 on it
    // stays at 0.2. The 0 clears what an earlier push left behind.
    bike->rigid->drag = pushingTooFast ? ScaleValueWithSourceClamped(speed, top, 2 * top, kLeastDrag, kMostDrag) : 0;
}

void PlayerBiker::CheckCrash(const SpawnPointController& spawnPointController) {
    constexpr float kDeadStopFromSpeed = 6;
    const bool contact = stick->colliding >= 1;
    const bool onSide = contact && !bike->horizontal;
    const bool impact = contact && HasSettled() && bike->currentSpeed > kWalkingSpeed;
    // Needs no body contact: it catches a bike that has stopped although a recorded speed was
    // above 6.
    const bool deadStop =
        bike->horizontal && HasSettled() && bike->StoppedNoEdge() && bike->lastSpeedsXZ[3] > kDeadStopFromSpeed;
    if (onSide || impact || deadStop) {
        stick->doFaint(onSide);
        bike->doCrash();
        bike->PlayDust();
        stick->PlayPainSound();
    }
    // Comes after the crash check, so a racer to whom both apply ends up riding again from the
    // spawn point, with the heading kept.
    if (bike->IsOffCube()) {
        stick->PlayPainSound();
        Reset(spawnPointController.GetClosestSpawnPoint(bike->currentPosition), bike->rot3dnow);
    }
}

void PlayerBiker::UpdateArrow(const Game& game) {
    constexpr float kTiltShare = 0.5f, kTurnShare = 0.1f;
    const bool started = game.start > 0;
    // The flag sticks: leaving the slow terrain does not hide the arrow, but running out of gates
    // does.
    if (game.isTutor || (IsLocal() && started && !game.isBonus && bike->OnSlowTerrain() && !bike->inAir))
        showArrow = true;

    if (started && showArrow) {
        const Vec3 position = bike->GetNode().Position();
        arrow->SetPosition(position);
        const Vec2 gate = game.checkpointController->GetNextMandatoryPosition(*this);
        showArrow = gate != Vec2{};
        if (showArrow) {
            const Vec3 tilt = bike->GetNode().EulerAngles();
            const float bearing = -GameEngineMath::AngleFromToD({position.x, position.z}, gate);
            // Each call closes a tenth of the remaining turn, so 90 degrees off moves by 9, then
            // 8.1. The tilt is half the bike's, taken the short way: 340 counts as -20 and gives
            // -10.
            arrow->SetEulerAngles({LerpAngle(0, tilt.x, kTiltShare),
                                   LerpAngle(arrow->EulerAngles().y, bearing, kTurnShare),
                                   LerpAngle(0, tilt.z, kTiltShare)});
        }
    }
    arrow->SetActive(showArrow);
}

void PlayerBiker::UpdateAirSound() {
    constexpr float kFullVolume = 0.35f, kFullVolumeSpeed = 10, kSmoothingShare = 0.2f;
    constexpr float kHighestPitch = 1.75f, kHighestPitchSpeed = 15;
    if (!bike) return;
    AudioSource& wind = *bike->audioSourceAir;
    if (!stick) return wind.Stop();

    const bool flying = bike->inAir && stick->isRiding && stick->faint == 0;
    // Speed 5 gives 0.175, half the full volume; on the ground or in a faint the target is 0.
    const float target = flying ? kFullVolume * Clamp01(bike->currentSpeed / kFullVolumeSpeed) : 0;
    // Closes a fifth of the gap per call, so the wind fades in and out instead of cutting.
    wind.volume = Lerp(wind.volume, target, kSmoothingShare);
    wind.pitch = Lerp(1, kHighestPitch, bike->currentSpeed / kHighestPitchSpeed);
    if (wind.volume > 0 && !wind.IsPlaying()) wind.Play();
}

}  // namespace fw
