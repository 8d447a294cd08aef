// From two sticks to a racer's heading and actions. Players and computer riders take the same path.

#include "engine/physics/rigid_body.h"
#include "game/foundation/game_engine_math.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/spawn_point.h"
#include "game/race/start_position.h"
#include "game/ride/bike.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

// Turns two stick vectors into a bike's target heading and its jumps and pumps, and places riders
// who are not riding. UpdateBiker picks the branch. A riding bike is steered first, which sets
// rot3d; AidLanding may then replace that heading, the right stick triggers actions, and the air
// or ground update and the crash check come last. A rider on foot is put on the podium, left to
// finish a faint, or reset for riding. The isKinematic flag links the two placements: parking sets
// it, and the move to the start marker clears it.
constexpr float kStickDeadZone = 0.1f;
/// The rest of a gang line up beside this player.
constexpr int kLastPlayerWithMarker = 2;

/// 0 to the right, -90 up.
float HeadingOf(Vec2 stick) {
    return -GameEngineMath::ToAngleD(stick);
}

// Headings less than 20 degrees from an axis become that axis: 75 gives 90, while 65 stays 65. The
// axes lie 90 degrees apart, so at most one can match and their order does not matter.
float SnappedToAxis(float heading) {
    constexpr float kSnapDegrees = 20;
    for (const float axis : {0.0f, 180.0f, 90.0f, -90.0f})
        if (std::abs(DeltaAngle(heading, axis)) < kSnapDegrees) return axis;
    return heading;
}

JoyDirection SectorOf(Vec2 stick) {
    constexpr float kSectorDegrees = 45;
    if (Length(stick) <= kStickDeadZone) return JoyDirection::Center;
    // Sectors are counted from straight down, with half a sector added so that each direction sits
    // in the middle of its own. Up has heading -90: -90 - 90 + 22.5 is -157.5, which repeats to
    // 202.5 and gives sector 4. The cast needs JoyDirection to be numbered in this order; the min
    // keeps a value rounded up to 360 from becoming a ninth sector.
    const float fromDown = Repeat(HeadingOf(stick) - 90 + kSectorDegrees / 2, 360);
    return JoyDirection(std::min(int(fromDown / kSectorDegrees), int(JoyDirection::DownRight)));
}

/// For the views that ride along, in which the stick's up is the bike's forward.
void SteerRelativeToBike(Bike& bike, Vec2 stick) {
    using GameEngineMath::ScaleValueWithSourceClamped;
    constexpr float kGentleUpTo = 0.65f, kPulledBack = -0.75f, kTurnAroundDegrees = 100, kSnappingUpTo = 0.5f;
    // Air turning is set on each call because world steering doubles the same value where this
    // view halves it.
    bike.rot3dspeedAir = bike.rot3dspeedGround / 2;

    const float sideways = std::abs(stick.x);
    float target = bike.rot3dnow;
    // A stick pulled well back asks for a turn of 100 degrees, and the sign of leanover chooses
    // the side.
    if (stick.y < kPulledBack) {
        target += bike.leanover > 0 ? -kTurnAroundDegrees : kTurnAroundDegrees;
    } else if (Length(stick) > kStickDeadZone) {
        // The response is nearly flat up to 0.65 sideways and steep after that. A stick fully to
        // the right is 90 degrees from up, and at rate 0.8 the target lies 72 degrees from the
        // present heading.
        const float rate = sideways < kGentleUpTo ? ScaleValueWithSourceClamped(sideways, 0, kGentleUpTo, 0.01f, 0.02f)
                                                  : ScaleValueWithSourceClamped(sideways, kGentleUpTo, 1, 0.02f, 0.8f);
        target += DeltaAngle(-90, HeadingOf(stick)) * rate;
    }
    if (sideways < kSnappingUpTo) target = SnappedToAxis(target);
    // Adding the shortest difference keeps rot3d continuous, where assigning the target could make
    // it jump by a full circle.
    bike.rot3d += DeltaAngle(bike.rot3d, target);
}

void SteerRelativeToWorld(Bike& bike, Vec2 stick, bool isAI) {
    constexpr float kSpinningDegrees = 45;
    // A resting stick leaves rot3d alone, so the bike keeps its last target heading.
    if (Length(stick) <= kStickDeadZone || bike.isSkidBraking) return;
    bike.rot3dspeedAir = bike.rot3dspeedGround * 2;

    // Computer riders aim at racepoints, and snapping would pull them off that line.
    const float wanted = isAI ? HeadingOf(stick) : SnappedToAxis(HeadingOf(stick));
    const float turn = DeltaAngle(bike.rot3d, wanted);
    // Once the bike has turned more than 45 degrees in the air, it keeps spinning the same way,
    // even if the shorter way to the wanted heading is back. It stops adding steps when the rest
    // is no more than one step.
    if (!bike.inAir || std::abs(bike.TurnedInAir()) <= kSpinningDegrees)
        bike.rot3d += turn;
    else if (std::abs(turn) > bike.rot3dspeed)
        bike.rot3d += Sign(bike.TurnedInAir()) * bike.rot3dspeed;
}

/// Lines a bike that drops back onto a steep wall up with the way it came, forwards or backwards.
void AidLanding(Bike& bike) {
    constexpr float kLowMetres = 2;
    if (!bike.inAir || bike.stabalizeTrigger < 1 || bike.GetVelocityY() >= 0 || bike.height >= kLowMetres ||
        bike.stick->trick != 0)
        return;
    const float forwards = DeltaAngle(bike.rot3dnow, bike.inAirStartRot3d);
    const float backwards = DeltaAngle(bike.rot3dnow, bike.inAirStartRot3d + 180);
    // With a take-off heading of 90 and a present one of -60, forwards is 150 degrees away and
    // backwards -30, so the bike lands backwards.
    const float nearer = std::abs(backwards) < std::abs(forwards) ? backwards : forwards;
    // This replaces what the steering just set, and the limit of two steps per call keeps the
    // correction gradual.
    bike.rot3d = bike.rot3dnow + Clamp(nearer, -2 * bike.rot3dspeed, 2 * bike.rot3dspeed);
}

/// A podium has room for two bikes; the others wait underground.
void ParkBike(Bike& bike, Vec3 place, int playerNo) {
    constexpr float kLocalYaw = 45, kOpponentYaw = 135, kSinkMetres = 0.1f, kHiddenMetres = 100;
    const float yaw = playerNo == PlayerBiker::kLocalPlayerNo ? kLocalYaw : kOpponentYaw;
    bike.GetNode().SetEulerAngles({0, bike.mesh->ChildCount() > 0 ? yaw : 0, 0});
    bike.GetNode().SetPosition(place - kUp * (kSinkMetres + (playerNo > kLastPlayerWithMarker ? kHiddenMetres : 0)));
    bike.rigid->isKinematic = true;
}

}  // namespace

void Game::UpdateBiker(PlayerBiker& playerBiker, Vec2 joyL, Vec2 joyR, bool isAI) {
    // AidLanding reads bike.stick without a check of its own, so a bike without a rider must stop
    // here.
    if (!playerBiker.bike->stick) return;
    if (playerBiker.stick->isRiding)
        UpdateRidingBiker(playerBiker, joyL, joyR, isAI);
    else
        UpdateBikerOnFoot(playerBiker);
}

void Game::UpdateRidingBiker(PlayerBiker& playerBiker, Vec2 joyL, Vec2 joyR, bool isAI) {
    Bike& bike = *playerBiker.bike;
    // A finished rider ignores both sticks and only brakes, but can still crash.
    if (playerBiker.timeFinish > 0) {
        bike.doSkidBrake();
        playerBiker.CheckCrash(*spawnPointController);
        return;
    }
    if (start == 0) return;

    if (!isAI && cameraView != 0)
        SteerRelativeToBike(bike, joyL);
    else
        SteerRelativeToWorld(bike, joyL, isAI);
    AidLanding(bike);
    ApplyRightStick(playerBiker, joyR);

    if (bike.inAir)
        playerBiker.UpdateInAir();
    else
        playerBiker.UpdateOnGround(Length(joyL));
    playerBiker.CheckCrash(*spawnPointController);
}

void Game::ApplyRightStick(PlayerBiker& playerBiker, Vec2 joyR) {
    using enum JoyDirection;
    Bike& bike = *playerBiker.bike;
    Stick& stick = *playerBiker.stick;
    joyRdirection = SectorOf(joyR);
    bike.doingBackflip = bike.doingFrontflip = bike.doingPump = false;

    switch (joyRdirection) {
        case Down:
        case DownLeft:
        case DownRight:
            bike.DoPump();
            stick.doPump();
            break;
        case UpLeft:
        case Up:
        case UpRight:
            // A jump needs the wheels on the ground in this and the previous state, with no jump
            // or landing still under way, so a held stick cannot restart one.
            if (bike.inAir || bike.inAirPrev || stick.jump != 0 || stick.land != 0) break;
            stick.doJumpUp();
            bike.doJump();
            bike.PlayDust();
            break;
        case Left:
        case Right:
        case Center:
            // Centring the stick ends a pump, but jump states above kPumping are left to run.
            if (stick.land == 0 && stick.jump <= Stick::kPumping) stick.doBikeSit(false);
            break;
    }
}

void Game::UpdateBikerOnFoot(PlayerBiker& playerBiker) {
    constexpr Vec3 kSecondRowOffset{-2, 0, 0};
    constexpr float kQuickRespawnTimer = 1.8f;
    const bool onPodium = !global->playersReady || (start == 0 && intro < kCountdown) || endRun >= kSetUpPodium;
    if (onPodium) return SetStartEndPosition(playerBiker, playerBiker.playerNo, isMultiplayer && end != 0);

    Bike& bike = *playerBiker.bike;
    Stick& stick = *playerBiker.stick;
    if (stick.faint != 0) {
        // Leaving the cube moves the faint on to falling with its timer already at 1.8. The inner
        // test stops later calls from setting a timer that has passed 1.8 back again.
        if (bike.IsOffCube() && !(stick.faint == Stick::kFalling && stick.timer >= kQuickRespawnTimer)) {
            stick.faint = Stick::kFalling;
            stick.timer = kQuickRespawnTimer;
        }
    } else if (bike.rigid->isKinematic) {
        // Odd numbers use the first marker and even ones the second; riders 3 and 4 stand two
        // units behind riders 1 and 2 along x.
        const StartPosition& marker = playerBiker.playerNo % 2 == 1 ? *startPositionPlayer1 : *startPositionPlayer2;
        playerBiker.Reset(marker.position + (playerBiker.playerNo >= 3 ? kSecondRowOffset : Vec3{}), marker.rotation);
        // Clearing the flag hands the bike to physics and makes this branch run once per parking.
        bike.rigid->isKinematic = false;
    } else {
        playerBiker.Reset();
    }
}

void Game::SetStartEndPosition(PlayerBiker& playerBiker, int playerNo, bool finished) {
    constexpr Vec3 kOpponentRow{0, 0, 1.5f}, kRiderOffset{0, -0.05f, 2};
    constexpr float kFacingCameraDegrees = 90, kIntroShare = 0.5f, kFinishedOpponentShare = 0.75f;
    Stick& stick = *playerBiker.stick;
    if (stick.faint != 0 || (finished && stick.animatedCharacter->isRagdoll)) stick.EndFaint();

    const bool local = playerNo == PlayerBiker::kLocalPlayerNo;
    const Vec3 marker = (local ? introPositionPlayer1 : introPositionPlayer2)->position;
    Vec3 offset = local || finished ? Vec3{} : kOpponentRow;
    // Riders 3 and 4 move 1 and 2 units along x, so that they do not stand inside rider 2.
    offset.x += float(std::max(playerNo - kLastPlayerWithMarker, 0));
    if (finished)
        playerBiker.bike->GetNode().SetActive(false);
    else
        ParkBike(*playerBiker.bike, marker + offset, playerNo);

    // The bike is already parked, so this shift moves only the rider.
    if (!isMultiplayer) offset.x += 1;
    // In the intro everyone stands halfway to the centre. Afterwards the local rider stays at the
    // marker and opponents come three quarters of the way.
    const float towardsCentre = !finished ? kIntroShare : local ? 0 : kFinishedOpponentShare;
    stick.rot3d = stick.rot3dnow = kFacingCameraDegrees;
    stick.rotationFixed = true;
    // With pos3d and runTo equal, the rider has nowhere left to run.
    stick.pos3d = stick.runTo = Lerp(marker, startPositionCenter->Position(), towardsCentre) + kRiderOffset + offset;
}

}  // namespace fw
