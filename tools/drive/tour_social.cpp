/*
 * Walks the legs for friends, leaderboards, profile and login, and for the online events. Both
 * begin as a regular whose race results are handed straight to the account, without riding, so
 * that the lists are not empty. Friends are added the same way, and a second player is played by a
 * Challenger that sends an invitation. The rest is script lines that go from menu to menu, each
 * from where the last one stopped.
 */
#include "drive/challenger.h"
#include "drive/regular_player.h"
#include "drive/tour.h"
#include "game/account/chat_message.h"
#include "game/account/multiplayer_result.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/items/game_profile.h"

namespace fw::drive {
namespace {

// Goes to the account directly and not through the search in the menu. The wait lets the game run
// on before the next step.
void AddFriends(Tour& tour) {
    for (const char* id : {"L5GRKD", "YPBE6U", "GKH9PD", "8WFVF9"}) PlayerAccount::Instance()->AddFriend(id);
    tour.Run("wait 0.5");
}

/// Begins as a regular who has raced in the first daily event, so that the boards and the history have something to
/// show, and is still short of the next rank and its popups.
void BeginAsContender(Tour& tour) {
    BecomeRegular(tour.GetSession(), 230);
    tour.Run("tap PLAY\nwait-menu MenuGameMode");
    // Dereferenced unchecked, so the profile must have a level of this name.
    const LevelDefinition& level = *GameProfile::Instance()->GetLevelDefinitionByName("MorningSprint");
    const struct {
        const char *opponent, *country;
        bool win;
    } races[] = {{"Zoomi", "kr", true}, {"MuddyMia", "au", false}, {"Nico07", "it", true}};
    // All three results are for the same level, two wins and one defeat, with half a second of
    // play after each.
    for (const auto& [opponent, country, win] : races) {
        MultiplayerResult result(MultiplayerResult::Reason::MatchEnd, false);
        result.oppponenName = opponent;
        result.opponentCountry = country;
        result.win = win;
        PlayerAccount::Instance()->FinishedMultiplayerLevel(level, result, {});
        tour.Run("wait 0.5");
    }
}

// Starts in the view that has the button and returns there by BACK, so calls can follow one
// another. The button's name goes into the script without quotes, so it must be a single word.
void ShootView(Tour& tour, const std::string& button, const std::string& name) {
    tour.Run("wait-button " + button + "\ntap " + button);
    tour.Shoot(name);
    tour.Run("tap BACK");
}

}  // namespace

void TourSocialMenus(Tour& tour) {
    BeginAsContender(tour);
    tour.Run("tap Friends\nwait-menu MenuFriends");
    // Has to come before AddFriends, which fills the list.
    tour.Shoot("MenuFriends_empty");
    AddFriends(tour);
    // The id typed is not one of the four that AddFriends has added, so there is still someone to
    // add.
    tour.Run("tap AddFriend\ntap Search\ntype 7PSHDH");
    tour.Shoot("MenuFriends_add");
    tour.Run("tap ADD");
    tour.Shoot();

    tour.Run("tap Leaderboards\nwait-menu MenuLeaderboard");
    tour.Shoot();
    tour.Run("tap LeaderboardRow(Clone)\nwait-menu MenuPlayerProfilePopup");
    tour.Shoot();

    tour.Run("tap Back\nwait 0.5\ntap Profile\nwait-menu MenuPlayerProfile");
    tour.Shoot();
    tour.Run(
        "tap Account\nwait-menu MenuLoginTarvelle\ntap UserName\ntype Dusty\ntap Password\ntype secret\ntap Submit");
    tour.Shoot();
    tour.Run("tap Forgot");
    // One menu class shows the login, the recovery and the registration, so the last two need
    // names of their own to keep all three pictures.
    tour.Shoot("MenuLoginTarvelle_recovery");
    tour.Run("tap Cancel\ntap NewAccount");
    tour.Shoot("MenuLoginTarvelle_register");
}

void TourEvents(Tour& tour) {
    BeginAsContender(tour);
    AddFriends(tour);
    tour.Run("tap Events\nwait-menu MenuOnlineChallenges");
    tour.Shoot("MenuOnlineChallenges_welcome");
    tour.Run("tap CONTINUE");
    tour.Shoot();
    tour.Run("wait-button EventFriends\ntap EventFriends");
    tour.Shoot("MenuOnlineChallenges_friends");
    // An invitation in a build without push notifications asks for them, and the hint goes by itself.
    if (GameEngine::buildConfiguration().isPushNotificationSupported()) {
        // No hint comes up in this case, so there is nothing to picture or wait out.
        tour.Run("tap INVITE\nwait 0.6");
    } else {
        // The hint is pictured 0.6 seconds after its text appears and without Shoot's extra
        // second, since it does not stay. The 2.5 seconds below let it go before BACK is tapped.
        tour.Run("tap INVITE\nwait-text \"ENABLE NOTIFICATIONS\" 1\nwait 0.6");
        tour.ShootAtOnce("MenuOnlineChallenges_notifications");
        tour.Run("wait 2.5");
    }
    tour.Run("tap BACK");
    ShootView(tour, "History", "MenuOnlineChallenges_history");
    ShootView(tour, "Scores", "PanelLeaderboard");
    ShootView(tour, "Prizes", "PanelEventInfo");
    ShootView(tour, "Info", "PanelEventCollectionInfo");

    // The name mixes Latin, Chinese and Cyrillic letters with quotation marks, so the picture
    // shows how the menu draws them all.
    Challenger challenger(tour.GetSession(), "KDQVNE", "Łucho \"李\" Жора");
    // The types differ on purpose of the message: the fee is a number, while the rank and the UID
    // are text.
    challenger.Send(GameEngineChallengeRequest::kRequest, {{"UID", "1"},
                                                           {"UniqueEventID", "Weekly_MillersCup"},
                                                           {"Fee", 80},
                                                           {"SenderRank", "5"},
                                                           {"SenderCountry", "ar"}});
    // No tap leads here; the request itself brings the menu up.
    tour.Run("wait-menu MenuChallengeRequest");
    tour.Shoot();

    tour.Run("tap IGNORE\nwait-button NextEvent\ntap NextEvent");
    tour.Shoot("MenuOnlineChallenges_locked");
    // Moves the clock on by 43200 seconds, twelve hours. Unlike on the wheel leg there is no
    // restart, so the open menu itself has to show the change.
    tour.Run("clock +43200");
    tour.Shoot("MenuOnlineChallenges_expired");
}

}  // namespace fw::drive
