/*
 * Takes the login popup, leaderboards, friends list and challenge popup through their less usual
 * paths, mostly by calling the menus' handlers directly. RunFor gives openings, closings and
 * timers a set time, while Settle stands where a server's answer is awaited. The first fixture
 * gets the tutorial out of the way; the second builds on it with another chat client, which plays
 * the sender of challenges and collects the refusals that come back.
 */
#include <gmock/gmock.h>

#include "content/items/item_ids.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspection.h"
#include "game/account/chat_message.h"
#include "game/account/network_manager.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/rank_status.h"
#include "game/menus_front/social/friend_entry.h"
#include "game/menus_front/social/menu_challenge_request.h"
#include "game/menus_front/social/menu_friends.h"
#include "game/menus_front/social/menu_leaderboard.h"
#include "game/menus_front/social/menu_login_tarvelle.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/services/at_main_menu_test.h"
#include "online/chat.h"
#include "online/local/server/player.h"
#include "online/realtime.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SocialMenusTest : public AtMainMenuTest {
protected:
    SocialMenusTest() {
        OpenMainMenu();
        // The first run behind them, so that no tutor or first-run popup gets in the way.
        Administer([](online::Player& player) {
            for (const auto id : {content::item_ids::kPlayedTutorial, content::item_ids::kOpenedTraining})
                player.Grant(*player.tables.FindGoods(id));
        });
    }

    /// As a full screen, and open.
    GameEngineMenu& Show(GameEngineMenu& menu) {
        Manager().ShowMenu(&menu);
        RunFor(1);
        return menu;
    }
    static GameEngineMenu* Current() { return Manager().CurrentMenu.Get(); }
    static MenuLoginTarvelle& Login() { return *Manager().menuLoginTarvelle; }
    static GameEngineMenu& ProfileMenu() { return *Manager().menuPlayerProfile; }
    static bool ShowsSomething(std::string_view part) {
        // Matches any part of a text, so a word is found inside a longer caption too.
        return std::ranges::any_of(ui::VisibleTexts(), [&](const std::string& text) { return Contains(text, part); });
    }
};

TEST_F(SocialMenusTest, EveryWayOutOfTheLoginPopupHandsTheCoveredMenuBack) {
    Show(ProfileMenu());
    // Each entry starts from a freshly opened popup and must end with it closed. The last one
    // needs two cancels, because the first leads only from the register page to the login page.
    const std::function<void()> ways[] = {
        [] { Login().OnBackClicked(); },
        [] { Login().OnCancel(); },
        [] {
            Login().OnShowRegisterPanel();
            Login().OnCancel();
            EXPECT_TRUE(Login().panelLogin->IsActive()) << "cancel leads from the register page to the login page";
            EXPECT_EQ(Current(), &Login());
            Login().OnCancel();
        },
    };
    for (const auto& leave : ways) {
        Open(Manager().menuLoginTarvelle);
        leave();
        // Long enough for the manager to have put up the game-mode menu, had it been left without one.
        RunFor(3);
        EXPECT_EQ(Current(), &ProfileMenu());
        EXPECT_TRUE(ProfileMenu().IsInteractable());
        EXPECT_FALSE(Login().GetNode().IsActive());
    }
}

TEST_F(SocialMenusTest, ASentRecoveryMailLeadsBackOnlyWhileItsPageIsUpFront) {
    Show(ProfileMenu());
    // Stops as soon as the status text is up. The return to the login page comes about a second
    // later, which leaves the caller time to step in before it.
    const auto send = [this] {
        Open(Manager().menuLoginTarvelle);
        Login().OnShowForgotPasswordPaneFl();
        Login().inputForgotPasswordEMail->SetText("nobody@example.com");
        Login().OnSend();
        Settle();
        EXPECT_EQ(Login().labelStatusForgotPassword->Text(), "Recovery mail sent");
    };

    send();
    RunFor(1);
    EXPECT_TRUE(Login().panelLogin->IsActive());
    EXPECT_EQ(Current(), &Login());

    // Within that second, the player went to the register page, or left the popup.
    Login().OnShowForgotPasswordPaneFl();
    Login().OnSend();
    Settle();
    Login().OnShowRegisterPanel();
    // Outlasts the delayed return, which must not pull the player off the register page.
    RunFor(1.5f);
    EXPECT_TRUE(Login().panelRegister->IsActive());
    Login().OnCancel();
    // The first cancel went back to the login page; this one closes the popup.
    Login().OnCancel();
    RunFor(0.5f);

    send();
    // Leaves while the return is still pending. When its time comes, it must neither bring the
    // popup back nor disturb the menu beneath.
    Login().OnBackClicked();
    RunFor(1.5f);
    EXPECT_EQ(Current(), &ProfileMenu());
    EXPECT_TRUE(ProfileMenu().IsOpen());
}

TEST_F(SocialMenusTest, PasswordsAreMaskedAndForgottenOnceThePopupHasClosed) {
    Open(Manager().menuLoginTarvelle);
    Login().inputLoginPassword->SetText("hunter22");
    Login().OnShowRegisterPanel();
    Login().inputRegisterPassword->SetText("hunter33");
    // The capital H keeps the name apart from the passwords in the search for "hunter" below.
    // Unlike them, it must still be there after the popup has closed.
    Login().inputRegisterUserName->SetText("Hunter");
    RunFor(0.1f);
    EXPECT_FALSE(ShowsSomething("hunter"));
    // Eight dots for the eight characters of hunter33, on the register page that is now in front.
    EXPECT_TRUE(ShowsSomething("••••••••"));

    Login().OnCancel();
    Login().OnCancel();
    RunFor(0.5f);
    EXPECT_EQ(Login().inputLoginPassword->Text(), "");
    EXPECT_EQ(Login().inputRegisterPassword->Text(), "");
    EXPECT_EQ(Login().inputRegisterUserName->Text(), "Hunter");
}

TEST_F(SocialMenusTest, TheLeaderboardsDoWithoutTheTournamentsThatAreMissing) {
    auto& menu = static_cast<MenuLeaderboard&>(*Manager().menuLeaderboard);
    auto& tournaments = Account().titleData->Tournaments;
    // Kept so that they can be put back: the league halfway through, the day at the end.
    const auto daily = tournaments.DailyTournament, league = tournaments.LeagueRookie;

    // Neither the player's league nor the day has one: the menu goes straight back.
    tournaments.DailyTournament.reset();
    tournaments.LeagueRookie.reset();
    Show(ProfileMenu());
    Manager().ShowMenu(&menu);
    RunFor(1.5f);
    EXPECT_EQ(Current(), &ProfileMenu());

    // A league, but no day and no week: those buttons do nothing.
    tournaments.LeagueRookie = league;
    tournaments.WeeklyTournament.reset();
    Show(menu);
    Settle();
    // Remembered to show that the two clicks below leave the loaded table as it was.
    const std::string leader = menu.labelBestPlayer->Text();
    EXPECT_THAT(leader, HasSubstr("Top Player: "));
    menu.OnDailyTournamentClicked();
    menu.OnWeeklyTournamentClicked();
    // Asked before any time has run, so that a request just begun would still show its spinner.
    EXPECT_FALSE(menu.IsSpinnerActive());
    Settle();
    EXPECT_EQ(menu.labelBestPlayer->Text(), leader);
    tournaments.DailyTournament = daily;
}

TEST_F(SocialMenusTest, TheCountdownStopsAtZeroOnceTheResetHasPassed) {
    auto& menu = static_cast<MenuLeaderboard&>(*Manager().menuLeaderboard);
    Show(menu);
    menu.OnDailyTournamentClicked();
    Settle();
    RunFor(0.5f);
    EXPECT_THAT(menu.labelResetTime->Text(), testing::MatchesRegex("Resets in [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    // Two days pass the daily reset wherever it stood. Had 05:00:00 been left, the difference
    // would now be minus 43 hours, which must read as zeros and not as a negative time.
    WallClock().Advance(TimeSpan::Seconds(2 * 86400));
    RunFor(0.6f);
    EXPECT_EQ(menu.labelResetTime->Text(), "Resets in 00:00:00");
}

TEST_F(SocialMenusTest, TheFriendsListKeepsOnlyTheAnswerOfTheLatestRebuild) {
    EXPECT_TRUE(Await([](auto ok, auto fail) { Account().AddFriend("7PSHDH", ok, fail); }).Succeeded());
    auto& menu = static_cast<MenuFriends&>(*Manager().menuFriends);
    Show(menu);
    Settle();
    // No time runs between the three calls, so their answers are outstanding together. With one
    // friend on the account, a list that added every answer would show the same entry several
    // times.
    menu.Rebuild();
    menu.Rebuild();
    menu.Rebuild();
    Settle();
    EXPECT_EQ(menu.GetNode().GetAllInChildren<FriendEntry>().size(), 1);
    EXPECT_FALSE(menu.IsSpinnerActive());
    EXPECT_FALSE(menu.textNoFriends->GetNode().IsActive());
}

/// A rival on the chat hub, whose challenges the popup judges.
class ChallengePopupTest : public SocialMenusTest {
protected:
    // Both sides have to be connected before a refusal can travel, so the constructor ends with a
    // round of Chat().
    ChallengePopupTest() {
        NetworkManager::Instance()->ConnectChat(Player().userPlayerAccountID);
        rival = Service<online::Chat>().CreateClient(online::Protocol::Udp);
        rival->Connect(Service<online::Realtime>().settings.chatAppId, "1.0", "rival");
        // Keeps just the reason. A message without ChallengeData or IgnoreReason adds nothing, so
        // an empty list means that no refusal arrived.
        rival->onPrivateMessage.Add([this](const std::string&, const Json& content, const std::string&) {
            const Json* data = FindMember(content["Payload"], "ChallengeData");
            const Json* reason = data ? FindMember(*data, "IgnoreReason") : nullptr;
            if (reason) refusals.push_back(reason->get<std::string>());
        });
        Chat();
    }

    void Chat() {
        // The rival's client is serviced by hand, in turn with the game's ticks, so that messages
        // can cross in either direction. Thirty rounds leave room for an exchange that takes
        // several steps.
        for (int i = 0; i < 30; ++i, Tick()) rival->Service();
    }

    static ChallengeRequestPtr Request(Json data) {
        // The first argument is the id under which the rival connected, so that a refusal finds
        // its way back to that client.
        auto request = std::make_shared<GameEngineChallengeRequest>("rival", kOddName, nullptr);
        request->data = std::move(data);
        return request;
    }

    /// The reasons sent back since the last call.
    std::vector<std::string> TakeRefusals() {
        Chat();
        // Hands the list over and leaves an empty one, so that each case sees its own refusals.
        return std::exchange(refusals, {});
    }

    static MenuChallengeRequest& Popup() { return *Manager().menuChallengeRequest; }

    // Markup, both kinds of quotes and letters from two alphabets: a name that shows at once if
    // something on the way strips, parses or escapes it.
    static constexpr const char* kOddName = "<color=red>Łucho</color> \"el 'Rayo'\" Жора";
    std::shared_ptr<online::ChatClient> rival;
    std::vector<std::string> refusals;
};

TEST_F(ChallengePopupTest, AChallengeThatCannotBePlayedHereIsRefusedWithItsReason) {
    constexpr const char* kExpired = "Event expired";
    constexpr const char* kNotHere = "Event is not available for opponent";
    // A reference into the account's own data, so the changes below are what the popup finds. The
    // event stays listed but has no definition, which sets it apart from an id that is not listed
    // at all.
    EventConfiguration& unknownHere = *Account().GetEventConfigurationForUniqueEventID("Daily_MorningSprint");
    unknownHere.eventDefinition = nullptr;
    unknownHere.Disabled = true;

    // Data that is missing or of the wrong kind is answered like an unknown event, as expired. The
    // fee has to be a whole number: "80" and 80.5 are refused for the same event that is accepted
    // with 80 further down. A locked event and one without a definition have reasons of their own.
    const struct {
        Json data;
        const char* reason;
    } cases[] = {
        {Json::object(), kExpired},
        {{{"UniqueEventID", 7}, {"Fee", 80}}, kExpired},
        {{{"UniqueEventID", "Daily_Nowhere"}, {"Fee", 80}}, kExpired},
        {{{"UniqueEventID", "Weekly_MillersCup"}}, kExpired},
        {{{"UniqueEventID", "Weekly_MillersCup"}, {"Fee", "80"}}, kExpired},
        {{{"UniqueEventID", "Weekly_MillersCup"}, {"Fee", 80.5}}, kExpired},
        {{{"UniqueEventID", "Weekly_MillersCup"}, {"Fee", nullptr}}, kExpired},
        {{{"UniqueEventID", "Daily_SunsetSplash"}, {"Fee", 120}}, MenuChallengeRequest::kLockedReason},
        {{{"UniqueEventID", "Masters_DocksideMasters"}, {"Fee", 500}}, MenuChallengeRequest::kLockedReason},
        {{{"UniqueEventID", "Daily_MorningSprint"}, {"Fee", 50}}, kNotHere},
    };
    for (const auto& [data, reason] : cases) {
        EXPECT_FALSE(Popup().SetChallengeRequest(Request(data))) << data;
        // Exactly one reason per challenge; a second reply would fail here too.
        EXPECT_THAT(TakeRefusals(), ElementsAre(reason)) << data;
    }
}

TEST_F(ChallengePopupTest, ARankThatIsNoWholeNumberHidesTheBadge) {
    // The rank may come as a number or as digits in a text, so 7 and "7" both show the badge,
    // while 7.5 and a list holding 7 do not. A bad rank costs the badge alone: the challenge is
    // still taken, and its fee of 12500 still reads 12,500.
    const struct {
        Json rank;
        bool isShown;
    } cases[] = {{7, true}, {"7", true}, {"seven", false}, {7.5, false}, {nullptr, false}, {Json::array({7}), false}};
    for (const auto& [rank, isShown] : cases) {
        ASSERT_TRUE(Popup().SetChallengeRequest(
            Request({{"UniqueEventID", "Weekly_MillersCup"}, {"Fee", 12500}, {"SenderRank", rank}})));
        EXPECT_EQ(Popup().rankStatus->GetNode().IsActive(), isShown) << rank;
        EXPECT_EQ(Popup().labelPrice->Text(), "12,500");
    }
    // Checked once for all the rows, as refusals would have piled up since the start.
    EXPECT_THAT(TakeRefusals(), ElementsAre());
}

TEST_F(ChallengePopupTest, AnAcceptedChallengeIsHandedOverWholeAndStartsItsEvent) {
    // Covers the fee of 80 with plenty to spare.
    SetBalance(currency::kCoins, 1000);
    Show(*Manager().menuGameMode);
    ASSERT_TRUE(
        Popup().SetChallengeRequest(Request({{"UniqueEventID", "Weekly_MillersCup"}, {"Fee", 80}, {"UID", "9"}})));
    Open(Manager().menuChallengeRequest);
    // Its sender's name is shown as it was sent, tags and all.
    EXPECT_THAT(ui::VisibleTexts(), testing::Contains(kOddName));

    // A gamepad finds the focus on Accept, and presses it.
    MenuOnlineChallenges& events = *Popup().menuOnlineChallenges;
    Node* focused = GameEngineInput::selectedObject();
    ASSERT_EQ(focused, &Popup().buttonAccept->GetNode());
    ui::Submit(*focused);
    // The request must have been handed over by the time the press returns, before any time runs.
    // The match menu may follow later, within the wait below.
    ASSERT_TRUE(events.challengeRequest);
    EXPECT_EQ(events.challengeRequest->playerName, kOddName);
    EXPECT_TRUE(RunUntil([&] { return Current() == events.menuMatch.Get(); }, 10));
    EXPECT_EQ(GameProfile::Instance()->selectedEventConfiguration()->UniqueEventID, "Weekly_MillersCup");
    EXPECT_FALSE(Popup().GetNode().IsActive());
    // Accepting must not send the rival a reason for refusal as well.
    EXPECT_THAT(TakeRefusals(), ElementsAre());
}

}  // namespace
}  // namespace fw
