// Where the camera looks once the intro is over. CameraMove does the smoothing.

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/foundation/game_extensions.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/start_position.h"
#include "game/ride/bike.h"
#include "game/ride/camera_move.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

/// By Game::CameraSetting.
constexpr struct {
    // ActivateCameraSetting uses the enum's value directly as the index, so the rows must keep the
    // enum's order, with kUnsetCamera's row first.
    Vec3 offset;  // m from what is followed
    float pitch;  // degrees
} kSettings[] = {{{0, 4, -11}, 10}, {{0, 5, -12}, 20}, {{0, 8, -10}, 25}, {{0, 8, -10}, 16}, {{0, 1, -2}, -5}};

/// The views that ride along, from `cameraView` 1 on. Metres and degrees.
constexpr struct {
    float behindRacing, behindFinished, height;
    float aimAhead, aimAbove;  // of the handlebar
    bool leans;
    float firstGlideShare;
    float fieldOfView;
} kRidingViews[] = {
    {9, 4, 6.5f, 0, 2, false, 0.05f, 55}, {3, 2, 3.8f, 1, 1, true, 0.1f, 75}, {0.1f, 1, 3, 1.5f, 1.5f, true, 0.2f, 80}};

/// Brings the overview setting down to eye level.
constexpr float kPodiumZoom = 10;

// A bike that has left the stabilised zone upright counts as soaring while it rises, and also on
// the way down until it is within 3.5 m of the entry height. With an entry at y = 2, a falling
// bike still counts at 5.6 but no longer at 5.4.
bool IsSoaringOverWall(const Bike& bike) {
    constexpr float kHighMetres = 3.5f;
    const float climbed = bike.GetNode().Position().y - bike.stabalizeEntryPoint.y;
    return bike.stabalizeTrigger >= 1 && !bike.horizontal && (bike.GetVelocityY() > 0 || climbed > kHighMetres);
}

/// The podium is framed for a wide screen. A narrower one keeps that width in view and sees more above and below, so
/// that nobody on the podium is cut off at the sides.
float KeepFramedWidth(float verticalDegrees, float aspect) {
    constexpr float kFramedAspect = 16.0f / 9;
    // The negated test also catches zero, negative and NaN aspects, which would spoil the division
    // below.
    if (!(aspect > 0) || aspect >= kFramedAspect) return verticalDegrees;
    // Half the visible width is the tangent of the half angle times the aspect, so the tangent
    // grows as the aspect shrinks. At 4:3 the factor is 4/3, and 30 degrees become about 39.3.
    const float halfTan = std::tan(verticalDegrees * kDegToRad / 2) * kFramedAspect / aspect;
    return 2 * std::atan(halfTan) * kRadToDeg;
}

// Null counts as not taunting, so rides without an opponent need no check of their own.
bool IsTaunting(const PlayerBiker* racer) {
    return racer && racer->stick->IsTauntRunning();
}

}  // namespace

void Game::ActivateCameraSetting(int setting) {
    // MoveCamera asks for the teacher setting in every frame of a dialog; a repeated request
    // leaves the camera's values alone.
    if (setting == cameraSetting) return;
    cameraSetting = cameraMove->cameraSetting = setting;
    const auto& [offset, pitch] = kSettings[setting];
    cameraMove->basePos = isTutor && setting == kRaceCamera ? offset + kUp : offset;
    cameraMove->orgRotation = Euler(pitch, 0, 0);
}

void Game::ShakeCamera(float time, bool smooth) {
    cameraMove->Shake(time, smooth);
}

// The order of the tests matters. After EndIntro the intro no longer counts as running, but
// playersReady stays false until StartRace sets it, and the waiting camera fills that gap. The
// podium then takes precedence over a tutorial dialog, and a dialog over the race.
void Game::MoveCamera() {
    constexpr float kBesideTeacherMetres = 0.8f;
    if (IsIntroRunning()) return MoveIntroCamera();
    if (!global->playersReady) return MoveWaitingCamera();
    if (endRun >= kSetUpPodium) return MovePodiumCamera();

    if (tutorDialogVisible) {
        ActivateCameraSetting(kTeacherCamera);
        const Vec3 base = cameraMove->basePos;
        cameraMove->Follow(stickTutor->GetNode(), 0, kBesideTeacherMetres, 0, base.y, base.z);
    } else {
        MoveRaceCamera(
            *(cameraFollowPlayer != 0 && opponentPlayerBiker ? opponentPlayerBiker : localPlayerBiker)->bike);
    }
}

void Game::MoveWaitingCamera() {
    constexpr float kRaiseMetres = 1.3f, kApproachMetres = 3.5f, kWidenDegreesPerFrame = 0.5f, kWidestDegrees = 30;
    // Half a degree per 1/60 s is 30 degrees per second, so opening from the close-up's 10 degrees
    // to the limit of 30 takes two thirds of a second.
    const float widened = mainCamera->fieldOfView + kWidenDegreesPerFrame * deltaTimeFactor();
    const Vec3 base = cameraMove->basePos;
    // With the overview setting that EndIntro chose, the base of 5 and -12 becomes a height of 6.3
    // and a depth of -8.5.
    cameraMove->Follow(*startPositionCenter, kPodiumZoom, 0, 0, base.y + kRaiseMetres, base.z + kApproachMetres);
    cameraMove->SetFOV(Clamp(widened, 0.0f, kWidestDegrees));
    cameraMove->hover = true;
    zoomIn = 0;
}

void Game::MoveRaceCamera(Bike& bike) {
    constexpr float kSoaringZoom = 4, kZoomShare = 0.05f;
    constexpr float kLeadSeconds = 0.5f, kMostSideLeadMetres = 6, kMostRetreatMetres = 15, kOncomingSpeed = -4;
    constexpr float kSideShare = 0.02f, kRetreatShare = 0.1f, kReturnShare = 0.05f;
    const Vec3 velocity = bike.rigid->velocity, lead = velocity * kLeadSeconds;
    zoomIn = Lerp(zoomIn, IsSoaringOverWall(bike) ? kSoaringZoom : 0, kZoomShare);
    // The lead is the way covered in half a second: 16 m/s sideways gives 8 m, which is cut to 6.
    moveX = Lerp(moveX, Clamp(lead.x, -kMostSideLeadMetres, kMostSideLeadMetres), kSideShare);
    // Only riding towards the camera faster than 4 m/s builds up a retreat, at most 15 m. At any
    // other speed it eases back to zero.
    moveZ = velocity.z < kOncomingSpeed ? Lerp(moveZ, std::max(lead.z, -kMostRetreatMetres), kRetreatShare)
                                        : Lerp(moveZ, 0, kReturnShare);
    // The zoom and leads above are updated for the riding views too, so that switching back to
    // view 0 finds current values.
    if (cameraView != 0) return MoveRidingCamera(bike);

    cameraMove->Follow(bike.GetNode(), zoomIn, moveX, moveZ, cameraMove->basePos.y, cameraMove->basePos.z);
    // Both triggers are whole numbers, so halving rounds down: 1 gives 0 and 3 gives 1. Negative
    // values count as 0.
    cameraMove->moveUp = std::max(bike.cameraMoveUpTrigger, 0) / 2;
    cameraMove->moveDown = velocity.y > 1 ? std::max(bike.cameraMoveDownTrigger, 0) / 2 : 0;
}

void Game::MoveRidingCamera(Bike& bike) {
    // Valid for views 1 to 3 only. View 0 has no row and is handled by the caller.
    const auto& view = kRidingViews[cameraView - 1];
    const Vec3 position = bike.GetNode().Position(), ahead = bike.GetNode().Right();
    Node& eye = *bike.POVcamera;
    // The bike's right axis points in its riding direction. The local rider's finish picks the
    // distance, even when the camera follows the opponent.
    eye.SetPosition(position - ahead * (localPlayerBiker->timeFinish == 0 ? view.behindRacing : view.behindFinished));
    // This replaces the height that came from the bike's pitch, so the eye stays level above the
    // bike on ramps.
    GameExtensions::SetY(eye, position.y + view.height);
    eye.LookAt(bike.handlebar->Position() + ahead * view.aimAhead + kUp * view.aimAbove);
    // The roll has to follow LookAt, which sets the whole orientation.
    if (view.leans) eye.Rotate({0, 0, bike.leanover});
    cameraMove->TransformTo(eye, view.firstGlideShare, 1);
    cameraMove->SetFOV(view.fieldOfView);
}

void Game::MovePodiumCamera() {
    constexpr float kTowardsOpponentMetres = 1.5f, kPanShare = 0.1f, kGangShare = 0.5f;
    constexpr Vec3 kSoloOffset{0, 0.6f, 5}, kGroupOffset{0, 0.7f, 3.5f};
    cameraMove->moveUp = cameraMove->moveDown = 0;
    cameraMove->maxX = 0;

    const bool localTaunts = IsTaunting(localPlayerBiker), opponentTaunts = IsTaunting(opponentPlayerBiker);
    const bool solo = localTaunts != opponentTaunts;
    // A gang lines up beyond the opponent, a metre apart; the group shot turns half of that line towards them.
    const float gangMetres = float(std::max(int(opponentPlayerBikers.size()) - 1, 0));
    // A solo shot centres on whoever taunts. For the group, four opponents make a line of 3 m and
    // so an aim of 1.5 m. The size is cast to int first, because an empty list would otherwise
    // wrap around when 1 is taken off.
    const float aim = solo ? (opponentTaunts ? kTowardsOpponentMetres : 0) : kGangShare * gangMetres;
    const float side = Lerp(cameraMove->getMoveX(), aim, kPanShare);
    const Vec3 offset = cameraMove->basePos + (solo ? kSoloOffset : kGroupOffset);
    cameraMove->Follow(introPositionPlayer1->GetNode(), kPodiumZoom, side, 0, offset.y, offset.z);
    cameraMove->SetFOV(KeepFramedWidth(mainCamera->fieldOfView, GetScreen().Aspect()));
    cameraMove->hover = !solo;

    for (const PlayerBiker* racer : {localPlayerBiker.Get(), opponentPlayerBiker.Get()}) {
        // A taunting rider who holds the trophy lets go of it, and physics takes it over. Once it
        // is detached the parent no longer matches, so this happens once. The taunt test comes
        // first because it also filters out null.
        if (!IsTaunting(racer) || pokal->Parent() != racer->stick->animatedCharacter->transformRightHand) continue;
        pokal->SetParent(nullptr);
        pokal->Require<RigidBody>().isKinematic = false;
    }
}

}  // namespace fw
