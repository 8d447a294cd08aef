/*
 * Checks when the events menu can be reached, which event cards a collection lists, when its next
 * button offers play, and what pressing that button sends and stores. The fixture opens the main
 * menu on construction. OpenEvents then grants the first-run goods, shows the menu and waits for
 * PLAY, so tests that need a joined event start from there. The accessors look their objects up
 * again at each call, which matters because one test restarts the game and reloads the menu scene.
 */
#include <gmock/gmock.h>

#include "content/items/item_ids.h"
#include "engine/ui/inspection.h"
#include "game/account/network_manager.h"
#include "game/items/game_mode_definition.h"
#include "game/items/level_definition.h"
#include "game/menus_front/modes/menu_button_game_mode.h"
#include "game/menus_front/social/friend_entry.h"
#include "game/menus_front/social/menu_challenge_request.h"
#include "game/menus_race/events/event_collection_button.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/events/panel_event_node.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/services/at_main_menu_test.h"
#include "online/local/server/player.h"

namespace fw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Both ids must be in the player's tables, because the lookup result is dereferenced unchecked.
void FinishFirstRun(online::Player& player) {
    for (const auto id : {content::item_ids::kPlayedTutorial, content::item_ids::kOpenedTraining})
        player.Grant(*player.tables.FindGoods(id));
}

class EventsMenuTest : public AtMainMenuTest {
protected:
    EventsMenuTest() { OpenMainMenu(); }

    static MenuOnlineChallenges& Events() { return *Manager().menuChallengeRequest->menuOnlineChallenges; }
    // Finds the button by the menu it opens, not by its caption or position. Throwing when none
    // matches ends the test with a clear message.
    static MenuButtonGameModeOnline& EventsButton() {
        for (MenuButtonGameModeOnline* button : GetScene().FindAll<MenuButtonGameModeOnline>())
            if (button->menuToOpen == &Events()) return *button;
        throw std::logic_error("the game-mode menu has no button for the events");
    }
    // Names come in the order the cards are found under the scroll view, so ElementsAre checks the
    // order as well as the set.
    static std::vector<std::string> Cards() {
        std::vector<std::string> names;
        for (const PanelEventNode* card : Events().scrollViewEvents->content().GetAllInChildren<PanelEventNode>())
            names.push_back(card->labelEventName->Text());
        return names;
    }
    // The id must name a configured event, as the result is dereferenced without a check.
    static EventConfiguration& Event(std::string_view uniqueId) {
        return *Account().GetEventConfigurationForUniqueEventID(uniqueId);
    }
    // The caption is checked along with the enabled state because the same button can also read
    // LOCKED.
    static bool CanPlay() { return Events().buttonNext->interactable && Events().buttonLabelNext->Text() == "PLAY"; }

    /// Past the welcome panel, with the daily collection's first event joined.
    void OpenEvents() {
        Administer(FinishFirstRun);
        Manager().ShowMenu(&Events());
        RunFor(1);
        // This click passes the welcome panel. A failed ASSERT_TRUE below returns from this helper
        // only, so the calling test runs on with the failure recorded.
        Events().OnNextClicked();
        ASSERT_TRUE(RunUntil(CanPlay, 5));
    }
    // A name that matches no tile clicks nothing and leaves the former collection selected. The
    // wait gives the cards time to be replaced.
    void Choose(std::string_view collection) {
        for (EventCollectionButton* tile : Events().GetNode().GetAllInChildren<EventCollectionButton>())
            if (tile->eventCollection->Name == collection) tile->OnClicked();
        RunFor(0.5f);
    }
};

TEST_F(EventsMenuTest, TheEventsButtonWaitsForTheFirstRunAndForTheServer) {
    Manager().ShowMenu(Manager().menuGameMode);
    RunFor(1);
    EXPECT_FALSE(EventsButton().isEnabled);
    Administer(FinishFirstRun);
    // The menu is already on screen, so the button is made to look at the newly granted goods.
    EventsButton().Refresh();
    EXPECT_TRUE(EventsButton().isEnabled);

    // The server goes away before the restart, so the new session cannot log in. The button must
    // then stay disabled although the first run was finished earlier.
    Faults().isReachable = false;
    Restart();
    LoadScene("Menu");
    RunFor(5);
    Manager().ShowMenu(Manager().menuGameMode);
    RunFor(1);
    EXPECT_FALSE(Account().IsUserLoggedIn());
    EXPECT_FALSE(EventsButton().isEnabled);
}

TEST_F(EventsMenuTest, ACollectionWithNothingToPlayLeavesNoEventSelected) {
    OpenEvents();
    // One event leads to its collection, and every event in that collection is disabled, so
    // choosing Weekly finds nothing to list.
    for (EventConfiguration& event : Event("Weekly_MillersCup").eventCollection->EventConfigurations)
        event.Disabled = true;
    Choose("Weekly");
    EXPECT_THAT(Cards(), ElementsAre());
    EXPECT_FALSE(Events().selectedEventConfiguration);
    EXPECT_FALSE(Events().buttonNext->interactable);
    // Calls the handler directly, past the disabled button. With no event selected it must neither
    // change the menu nor leave a spinner turning.
    Events().OnNextClicked();
    RunFor(1);
    EXPECT_EQ(Manager().CurrentMenu, &Events());
    EXPECT_FALSE(Events().IsSpinnerActive());

    // Moving on from the empty collection must bring back both the cards and a playable selection.
    Choose("Daily");
    EXPECT_THAT(Cards(), ElementsAre("Morning Sprint", "Sunset Splash"));
    EXPECT_TRUE(RunUntil(CanPlay, 5));
}

TEST_F(EventsMenuTest, AnEventNotYetLinkedToItsDefinitionGetsNoCard) {
    Administer(FinishFirstRun);
    // The link is cut before the menu is shown, so the cards are built without it. Only the second
    // event is left, and the button reads LOCKED instead of PLAY.
    Event("Daily_MorningSprint").eventDefinition = nullptr;
    Manager().ShowMenu(&Events());
    RunFor(1);
    Events().OnNextClicked();
    RunFor(1);
    EXPECT_THAT(Cards(), ElementsAre("Sunset Splash"));
    EXPECT_EQ(Events().buttonLabelNext->Text(), "LOCKED");
}

TEST_F(EventsMenuTest, PlayChecksTheFeeWithoutPayingAndStartsTheEventsOwnLevel) {
    OpenEvents();
    // Bound by reference, because the checks below read requests that are added after this line.
    const std::vector<std::string>& requests = RecordRequests();
    // 20 coins do not cover the fee, so the press leads to the shop and the balance stays at 20.
    SetBalance(currency::kCoins, 20);
    Events().OnNextClicked();
    RunFor(1);
    EXPECT_EQ(Manager().CurrentMenu.Get(), static_cast<GameEngineMenu*>(Manager().menuItems.Get()));
    EXPECT_THAT(ui::VisibleTexts(), Contains("INSUFFICIENT COINS"));
    EXPECT_EQ(ServerBalance(), 20);
    EXPECT_THAT(requests, Contains("PrepareStartEvent"));
    // Contains compares whole entries, so the PrepareStartEvent found above does not count as a
    // StartEvent.
    EXPECT_THAT(requests, Not(Contains("StartEvent")));

    SetBalance(currency::kCoins, 500);
    OpenEvents();
    Events().OnNextClicked();
    ASSERT_TRUE(RunUntil([] { return Manager().CurrentMenu == Events().menuMatch.Get(); }, 5));
    EXPECT_EQ(Profile().selectedEventConfiguration()->UniqueEventID, "Daily_MorningSprint");
    const EventDefinition& event = *Profile().selectedEventConfiguration()->eventDefinition;
    EXPECT_EQ(Profile().selectedLevelDefinition(), event.levelDefinition);
    // The level carries the event's own id as its name, which tells it apart from a level picked
    // elsewhere in the menus.
    EXPECT_EQ(event.levelDefinition->levelName, event.eventID);
}

TEST_F(EventsMenuTest, AFriendOnlineIsInvitedLikeOneOfflineAndNothingWaits) {
    EXPECT_TRUE(Await([](auto ok, auto fail) { Account().AddFriend("7PSHDH", ok, fail); }).Succeeded());
    NetworkManager::Instance()->ConnectChat(Player().userPlayerAccountID);
    OpenEvents();
    Events().OnPlayWithFriendClicked();
    Settle();
    const std::vector<FriendEntry*> rows = Events().panelFriends->GetAllInChildren<FriendEntry>();
    ASSERT_EQ(rows.size(), 1);
    FriendEntry& row = *rows.front();
    ASSERT_TRUE(row.chatFriend);

    // This build has no push notifications, so each invitation asks for them, and the hint goes by itself.
    for (const int status : {online::kChatStatusOffline, online::kChatStatusOnline}) {
        // The status is written straight to the row's chat friend, so both cases run through the
        // same row without a second client.
        row.chatFriend->onlineStatus = status;
        GameEngineFocusable::InvokeButtonClick(*row.buttonChallenge);
        EXPECT_FALSE(Events().IsSpinnerActive()) << status;
        RunFor(0.5f);
        EXPECT_THAT(ui::VisibleTexts(), Contains("ENABLE NOTIFICATIONS")) << status;
        // The hint is seen after 0.5 s, and by 3 s the events menu must be current again with the
        // friends panel still open, ready for the next status.
        RunFor(2.5f);
        EXPECT_EQ(Manager().CurrentMenu, &Events()) << status;
        EXPECT_TRUE(Events().panelFriends->IsActive());
    }
    // After two invitations the row still offers a challenge, so neither left it in a waiting
    // state.
    EXPECT_EQ(row.labelChallenge->Text(), "CHALLENGE");
}

}  // namespace
}  // namespace fw
