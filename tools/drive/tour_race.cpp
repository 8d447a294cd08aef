// The screens of a level scene.

#include "drive/gestures.h"
#include "drive/level_start.h"
#include "drive/pilot.h"
#include "drive/regular_player.h"
#include "drive/tour.h"
#include "engine/render/camera.h"
#include "game/foundation/game_engine_input.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/recorder.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw::drive {
namespace {

// Loads a level and returns its game. The reference holds only until the next Enter, which
// replaces the level. On the first call there may be no game to leave yet; later the old one loses
// its delegates while it still exists.
Game& Enter(Tour& tour, const std::string& key, GameMode mode = GameMode::RaceBattle) {
    if (const Global* global = Global::global()) global->game->RemoveDelegates();
    SelectLevel(tour.GetSession(), key, mode);
    LoadSelectedLevel(tour.GetSession());
    return *Global::global()->game;
}

/// The device asked for, where the build reads it; else touch, and on a TV, which takes neither, the gamepad.
RideDevice OneItReads(RideDevice wanted) {
    // Only the keyboard and touch are checked; a wish for the gamepad is granted as it is. A wish
    // for the keyboard on a build without one becomes touch if there is touch, else the gamepad.
    const bool reads = (wanted != RideDevice::Keyboard || GameEngineInput::hasKeyboard()) &&
                       (wanted != RideDevice::Touch || GameEngineInput::hasTouch());
    if (reads) return wanted;
    return GameEngineInput::hasTouch() ? RideDevice::Touch : RideDevice::Gamepad;
}

// Turns a pilot that gives up into a StepFailure, so callers can take the condition as met once
// this returns.
void RideUntil(Tour& tour, RideDevice device, const std::function<bool()>& condition) {
    if (!Pilot(tour.GetSession(), OneItReads(device)).RideUntil(condition))
        throw StepFailure("the pilot did not get there");
}

void RideOn(Tour& tour, const Game& game, RideDevice device, float seconds) {
    // The end is fixed before riding. If the race has not started, 4 seconds means until life
    // passes 4; if it has and life is 10, 1 second means until it passes 11.
    const float until = game.start != 0 ? game.life + seconds : seconds;
    RideUntil(tour, device, [&] { return game.start != 0 && game.life > until; });
}

void TourBattle(Tour& tour) {
    Game& game = Enter(tour, "1");
    tour.Shoot("MenuPrepare_fly_by");
    tour.Run("tap Skip\nwait 9");
    tour.Shoot();

    RideOn(tour, game, RideDevice::Keyboard, 4);
    tour.ShootAtOnce("HUD");
    // View 0 is already saved as plain HUD, so the loop starts at 1.
    for (int view = 1; view < Game::kCameraViewCount; ++view) {
        game.NextCameraView();
        RideOn(tour, game, RideDevice::Gamepad, 1);
        tour.ShootAtOnce("HUD_view" + std::to_string(view));
    }
    // Together with the loop this makes as many calls as there are views, a full round.
    game.NextCameraView();
    // A TV has no touch, and so no stick and buttons on the screen.
    if (GameEngineInput::hasTouch()) {
        RideOn(tour, game, RideDevice::Touch, 2);
        tour.ShootAtOnce("Joypad");
    }

    tour.Run("ride\nwait-text CONTINUE");
    tour.Shoot();
    tour.Run("tap Taunt");
    tour.Shoot("HUD_taunts");
}

void TourTraining(Tour& tour) {
    Game& game = Enter(tour, "2", GameMode::Training);
    // Support is switched on by hand and the objects are added before the ride, so that the five
    // seconds are ridden with the bike, the stick and the camera in the recorder.
    game.isRecordingSupported = true;
    for (Node* node : {&game.localPlayerBiker->bike->GetNode(), &game.localPlayerBiker->stick->GetNode(),
                       &game.mainCamera->GetNode()})
        (*Game::recorder)->AddObject(*node, RecordObject::RecordDefaults);
    RideOn(tour, game, RideDevice::Keyboard, 5);
    tour.PauseRace();
    tour.Shoot();

    tour.Run("tap Resume\nwait 0.5");
    // Called on the HUD directly, not by a tap on a button.
    game.hud->OnRecordClicked();
    tour.Shoot();
    tour.Run(HasPointer() ? "tap Close" : "pad b");
    tour.Run("ride\nwait 1");
    tour.Shoot();
}

void TourTutorial(Tour& tour) {
    constexpr float kTypingSeconds = 3;
    const Game& game = Enter(tour, "Tutorial");
    const auto shootDialog = [&](const std::string& name, int step) {
        // Both are asked for, because the step alone does not say that its dialog is up. With
        // Shoot's own second, the text gets four seconds to type itself out.
        RideUntil(tour, RideDevice::Keyboard, [&] { return game.tutorDialogVisible && game.tutorStep == step; });
        tour.GetSession().Wait(kTypingSeconds);
        tour.Shoot(name);
    };
    const auto shootLesson = [&](const std::string& name, int step, RideDevice device) {
        // Being in the lesson is not enough: its second goal entry must be set and the preparation
        // timer run down. The picture is then taken at once, as the bike is still moving.
        RideUntil(tour, device,
                  [&] { return game.tutorStep == step && game.tutorGoal[1] && game.tutorTimerPrepare <= 0; });
        tour.ShootAtOnce(name);
    };
    shootDialog("DialogTutor", Game::kWelcome);
    shootLesson("HUD_ride_lesson", Game::kRideLesson, RideDevice::Keyboard);
    ConnectGamepad(tour.GetSession());
    shootLesson("HUD_jump_lesson", Game::kJumpLesson, RideDevice::Gamepad);
    // On a TV the gamepad is what OneItReads falls back on, so the pump lesson could not be ridden
    // without it.
    if (HasPointer()) DisconnectGamepad(tour.GetSession());  // on a TV it stays
    shootLesson("HUD_pump_lesson", Game::kPumpLesson, RideDevice::Touch);
    shootDialog("DialogTutor_completed", Game::kTutorialCompleted);
}

}  // namespace

void TourRace(Tour& tour) {
    // The three parts share one session, and each begins with Enter, which leaves the level of the
    // part before.
    BecomeRegular(tour.GetSession());
    // A TV is ridden by gamepad alone, so one is there all along.
    if (!HasPointer()) ConnectGamepad(tour.GetSession());
    TourBattle(tour);
    TourTraining(tour);
    TourTutorial(tour);
}

}  // namespace fw::drive
