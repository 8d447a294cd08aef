/*
 * Walks two legs through the menus around a race, sending script lines to the tour and saving a
 * picture at each stop. One follows a new player from the first launch through running out of
 * coins to a launch without the backend; the other follows a regular through a won battle, a lost
 * one, the options and the quit dialog. Each script starts on the screen where the one before it
 * stopped, so steps cannot be moved or dropped alone.
 */
#include "drive/tour.h"

namespace fw::drive {
namespace {

/// The level map, the lobby while it searches and while the coins flow, and the match result of a won battle.
void TourBattle(Tour& tour) {
    tour.Run("tap RaceBattle\nwait-button \"GOT IT\"");
    tour.Shoot("DialogTutor_first_battle");
    tour.Run("tap \"GOT IT\"\nwait-menu MenuGameModeFreeRide");
    tour.Shoot("MenuGameModeFreeRide");
    tour.Run("tap \"Daisy Dash\"\nwait-menu MenuMatch");
    // Shoot would first wait a second, and the search could be over by then.
    tour.ShootAtOnce("MenuMatch_searching");
    // The quoted text must be what the header reads before the coins move. If the player's rank or
    // money changes and this text does not, the wait ends at once and the picture comes too early.
    tour.Run("wait-until header != \"rank 4, 2,450 coins, 35 cash\"\nwait 1.2");
    tour.ShootAtOnce("MenuMatch");
    tour.Run("ride touch\nwait-button CONTINUE\ntap CONTINUE\nwait-menu MenuMatchResult\nwait 2");
    tour.ShootAtOnce("MenuMatchResult_counting");
    tour.Run("wait-button CONTINUE");
    tour.Shoot("MenuMatchResult");
    tour.Run("tap CONTINUE\nwait-text \"BONUS LEVEL\"\nwait-button \"GOT IT\"");
    tour.Shoot("DialogTutor_bonus_level");
}

/// A lost battle, and the lobby whose opponent leaves.
void TourDefeat(Tour& tour) {
    // The button belongs to the dialog that TourBattle leaves open.
    tour.Run("tap \"GOT IT\"\nwait-menu MenuGameModeFreeRide");
    // There is no ride line, so the bike is left alone and the race is lost. That takes a while,
    // hence 150 seconds for the button.
    tour.Run("tap \"Molehill Run\"\nwait-menu MenuMatch\nwait-button Skip\ntap Skip\nwait-button CONTINUE 150");
    tour.Run("tap CONTINUE\nwait-menu MenuMatchResult\nwait-button CONTINUE");
    tour.Shoot("MenuMatchResult_defeat");
    tour.Run("tap CONTINUE\nwait-button \"SHOW BIKE\"");
    tour.Shoot("DialogTutor_next_bike");
    tour.Run("tap \"SHOW BIKE\"\nwait-menu MenuShop\ntap Back");
    // The fail line comes before the tap, so that it is in force when the lobby opens.
    tour.Run("wait-menu MenuGameModeFreeRide\nfail StartEvent\ntap \"Daisy Dash\"\nwait-text \"Sorry, had to leave!\"");
    tour.Run("wait-button Back");
    tour.Shoot("MenuMatch_failed");
}

}  // namespace

void TourFirstRun(Tour& tour) {
    tour.Run("wait-button \"LET'S RIDE\"");
    tour.Shoot("MenuMain_first_run");
    tour.Run("tap \"LET'S RIDE\"\nride touch\nwait-menu MenuGameMode");
    tour.Shoot("MenuGameMode_first_run");
    tour.Run("tap Training\nwait-button \"GOT IT\"");
    tour.Shoot("DialogTutor_training");
    tour.Run("tap \"GOT IT\"\nwait-menu MenuGameModeFreeRide");
    tour.Shoot("MenuGameModeFreeRide_training");

    // Out of coins: five give-ups spend them.
    tour.Run("tap Back\nwait-menu MenuWheelFortune\ntap Back\nwait-button LOSE\ntap LOSE\nwait-menu MenuGameMode");
    tour.Run("tap RaceBattle\nwait-button \"GOT IT\"\ntap \"GOT IT\"\nwait-menu MenuGameModeFreeRide");
    // Each round starts and ends in the free-ride menu. Five is tied to the player's coins and the
    // price of the level: with coins left over, the tap after the loop would open the lobby and
    // not the dialog.
    for (int i = 0; i < 5; ++i) {
        tour.Run("wait-button \"Molehill Run\"\ntap \"Molehill Run\"\nwait-menu MenuMatch\nwait-button Skip\ntap Skip");
        tour.PauseRace();
        tour.Run("tap \"* GIVE UP\"\nwait-menu MenuMatchResult\nwait-button CONTINUE");
        if (i == 0) tour.Shoot("MenuMatchResult_gave_up");
        tour.Run("tap CONTINUE\nwait-menu MenuGameModeFreeRide");
    }
    tour.Run("tap \"Molehill Run\"\nwait-button \"GET FREE COINS\"");
    tour.Shoot("Dialog_insufficient_funds");
    // The race has to be loaded before the ride line, so the scene's name is awaited first, for up
    // to 30 seconds.
    tour.Run("tap \"GET FREE COINS\"\nwait-until scene == molehill_run 30\nride touch\nwait-button CONTINUE");
    tour.Run("tap CONTINUE\nwait-menu MenuRewardPopup\nwait-text \"170 Coins\" 3");
    tour.Shoot("MenuRewardPopup_rank_up");

    // The backend is down at the next launch.
    tour.Run("backend off\nrestart\nwait-button \"PLAY OFFLINE\"");
    tour.Shoot("Dialog_no_connection");
    tour.Run("tap \"PLAY OFFLINE\"\nwait-button PLAY\ntap PLAY\nwait-menu MenuGameMode");
    tour.Shoot("MenuGameMode_offline");
    tour.Run("tap RaceBattle\nwait-menu MenuGameModeFreeRide");
    tour.Shoot("MenuGameModeFreeRide_offline");
}

void TourFrontMenus(Tour& tour) {
    tour.BeginAsRegular();
    tour.Shoot();
    TourBattle(tour);
    TourDefeat(tour);

    tour.Run("tap Back\nwait-menu MenuGameModeFreeRide\ntap Options\nwait-menu MenuOptions");
    // Has a name of its own because the options opened from the main menu are saved below under
    // the class name, and would overwrite this picture.
    tour.Shoot("MenuOptions_from_header");
    tour.Run("tap Back\nwait-menu MenuGameModeFreeRide\ntap Home\nwait-menu MenuGameMode\ntap Home");
    tour.Run("wait-menu MenuMain\nwait-text PLAY");
    tour.Shoot();
    tour.Run("tap Settings\nwait-menu MenuOptions");
    tour.Shoot();
    tour.Run("tap Back\nwait 0.5\ntap Quit\nwait-menu Dialog");
    tour.Shoot();
}

}  // namespace fw::drive
