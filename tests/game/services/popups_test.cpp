/*
 * Tests the reward, message and offer popups over the main menu, and the queue that shows them one
 * after another. Most tests prepare the account, open a popup, press one of its buttons and let
 * time run. They then check which menu is current, whether the spinner has gone and what the
 * balance is. Faults are armed just before the press they are meant for, because the next matching
 * request uses them up.
 */
#include <nlohmann/json.hpp>

#include "engine/core/json_decode.h"
#include "engine/platform/platform.h"
#include "game/items/game_engine_offer_item.h"
#include "game/menus_race/messages/menu_notification_popup.h"
#include "game/services/at_main_menu_test.h"
#include "game/services/popups/game_engine_reward_popup_node.h"
#include "game/services/popups/menu_offer_popup.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw {
namespace {

using testing::ElementsAre;
using Kind = GameEnginePlayerAccountNotification::Kind;

class PopupsTest : public AtMainMenuTest {
protected:
    PopupsTest() { OpenMainMenu(); }

    static bool IsCurrent(const GameEngineMenu* menu) { return Manager().CurrentMenu == menu; }

    // Lines that are not yet revealed are already in the list with an alpha of 0, so transparency
    // tells them apart, not their presence. The order is that of the list.
    static std::vector<std::string> RevealedLines() {
        std::vector<std::string> lines;
        for (const auto* line : Manager().menuRewardPopup->listContent->GetAllInChildren<GameEngineRewardPopupNode>())
            if (line->panelContent->alpha > 0) lines.push_back(line->label->Text());
        return lines;
    }

    // Decodes the message from JSON and prepares it before showing it. A message whose store
    // cannot be configured fails the test here and not at a later press.
    MenuNotificationPopup& ShowMessage(const Json& fields) {
        MenuNotificationPopup& popup = Open(Manager().menuNotificationPopup);
        const auto message = DecodeJsonAs<NotificationPtr>(fields);
        message->InitNotification();
        EXPECT_TRUE(message->ConfigureStore());
        popup.ShowNotification(message);
        return popup;
    }
};

TEST_F(PopupsTest, ARewardsLinesAreRevealedInTurnAndCountUpToTheirAmounts) {
    // Seven different names go in and five lines come out: the unknown currency and the unknown
    // item get none, and the two condors share one line at the place of the first.
    Open(Manager().menuRewardPopup)
        .ShowReward({.Currency = {{"CN", 500}, {"??", 1}, {"XP", 20}, {"SP", 1}},
                     .Items = {"condor", "unknown", "penguin", "condor"}});
    RunFor(0.75f);
    // After the half second in Open and 0.75 s more, two of the five lines are visible, so they
    // appear one by one.
    EXPECT_EQ(RevealedLines().size(), 2);
    RunFor(2);
    EXPECT_THAT(RevealedLines(), ElementsAre("500 Coins", "20 XP", "1 Spin", "2x Condor", "Penguin"));
}

TEST_F(PopupsTest, TheQueueShowsAMessageThenRewardsThenOffersAndRepeatsAFailedReward) {
    Menu& menu = *Manager().menuMain;
    // Held back until the message, the reward and the offer are all ready. Otherwise whichever
    // came first would be shown first, and the order would prove nothing.
    menu.SetNotificationsEnabled(false);
    menu.notificationsAllowed = Kind::Notification | Kind::Reward | Kind::Offer;
    SetRank(4);
    Administer([](online::Player& player) { player.AddReward({.id = "Test", .amounts = {{"CN", 10}}}); });
    Account().UpdateNotifications(R"([{"Id": "hello", "Title": "Hello"}])");
    menu.NotificationsUpdate();
    Settle();
    menu.SetNotificationsEnabled(true);
    RunFor(0.5f);

    ASSERT_TRUE(IsCurrent(Manager().menuNotificationPopup));
    Manager().menuNotificationPopup->OnBackClicked();
    Faults().FailNext("ConsumeReward");
    int rewardsShown = 0;
    // Presses the button for as long as a reward is up. The limit of 10 turns an endless repeat
    // into a failed count, not a hanging test. Two is the right number: the first attempt to
    // consume the reward fails and it is shown again, then the second succeeds.
    for (RunFor(1); IsCurrent(Manager().menuRewardPopup) && rewardsShown < 10; RunFor(1), ++rewardsShown) {
        ASSERT_TRUE(Manager().menuRewardPopup->IsInteractable());
        Manager().menuRewardPopup->OnActionClicked();
    }
    EXPECT_EQ(Analytics("design Reward:RewardConsumeFailed").size(), 1);
    EXPECT_EQ(rewardsShown, 2);
    EXPECT_TRUE(IsCurrent(Manager().menuOfferPopup));
}

TEST_F(PopupsTest, AnOfferThatFailsClosesWithoutPaying) {
    SetRank(4);
    Manager().menuMain->NotificationsUpdate();
    Settle();
    const int coins = ServerBalance();
    // The offer is broken off at two different server calls. The second round opens the same popup
    // again, so it also shows that the first failure left the popup usable.
    for (const char* script : {"IsOfferCompleted", "PerformOffer"}) {
        MenuOfferPopup& popup = Open(Manager().menuOfferPopup);
        popup.ShowOffer(dynamic_cast<GameEngineOfferItem&>(Item("pit_stop")), true);
        Faults().FailNext(script);
        popup.OnActionClicked();
        RunFor(1);
        EXPECT_TRUE(IsCurrent(Manager().menuMain) && Manager().menuMain->IsInteractable()) << script;
        EXPECT_FALSE(popup.IsSpinnerActive()) << script;
    }
    EXPECT_EQ(ServerBalance(), coins);
}

TEST_F(PopupsTest, AnOfferCollectedOfflineTellsThePlayerWhyNothingCame) {
    SetRank(4);
    Manager().menuMain->NotificationsUpdate();
    Settle();
    const int coins = ServerBalance();
    MenuOfferPopup& popup = Open(Manager().menuOfferPopup);
    popup.ShowOffer(dynamic_cast<GameEngineOfferItem&>(Item("pit_stop")), false);
    // The session ends only after the offer is on screen, so the popup learns of it when the
    // button is pressed.
    Account().InvalidateSession();
    std::vector<std::string> toasts;
    GetPlatform().onToast.Add(&popup, [&](const std::string& text) { toasts.push_back(text); });

    popup.OnActionClicked();
    RunFor(1);
    EXPECT_THAT(toasts, ElementsAre(testing::HasSubstr("offline")));
    EXPECT_TRUE(IsCurrent(Manager().menuMain) && Manager().menuMain->IsInteractable());
    EXPECT_FALSE(popup.IsSpinnerActive());
    EXPECT_EQ(ServerBalance(), coins);
}

TEST_F(PopupsTest, AnOldPriceIsShownOnlyWhenItIsWellFormed) {
    // An old price needs a whole number and a currency that can be a price: without a currency,
    // with XP, or with letters for the number, it is left out.
    const std::pair<const char*, bool> cases[] = {
        {"1500 CA", true}, {"1500", false}, {"1500 XP", false}, {"x CN", false}};
    for (const auto& [oldPrice, isShown] : cases) {
        ShowMessage({{"PurchaseStoreId", "Coins"},
                     {"PurchaseItem", "coins_1"},
                     {"ShowOriginalPrice", true},
                     {"OriginalPriceOverride", oldPrice}});
        Tick();
        EXPECT_EQ(Shows("1500"), isShown) << oldPrice;
        // Closes the message, so that its text is not still on screen when the next case looks for
        // "1500".
        Manager().PopMenu();
        RunFor(0.5f);
    }
}

TEST_F(PopupsTest, BackLeavesARewardMessageWhoseVideoCannotBeHad) {
    // For this message both buttons ask for the video. After a failed request the action button
    // stays on the popup, while back leaves it unpaid. With no fault armed, back plays the video
    // and the coins arrive, as the last part shows.
    MenuNotificationPopup& popup = ShowMessage({{"Id", "welcome"}, {"Type", "Reward"}, {"Action", "WatchVideo"}});
    const int coins = ServerBalance();

    Faults().FailNext("RequestRewardedVideo");
    popup.OnActionClicked();
    RunFor(3);
    EXPECT_TRUE(IsCurrent(&popup));

    Faults().FailNext("RequestRewardedVideo");
    popup.OnBackClicked();
    RunFor(1);
    EXPECT_TRUE(IsCurrent(Manager().menuMain));
    EXPECT_FALSE(popup.IsSpinnerActive());
    EXPECT_EQ(ServerBalance(), coins);

    ShowMessage({{"Id", "welcome"}, {"Type", "Reward"}, {"Action", "WatchVideo"}}).OnBackClicked();
    RunFor(6);
    EXPECT_TRUE(IsCurrent(Manager().menuMain));
    EXPECT_GT(ServerBalance(), coins);
}

TEST_F(PopupsTest, TurningToAnOfferThatNeverEndsStopsTheLastOnesCountdown) {
    SetRank(8);
    Manager().menuMain->NotificationsUpdate();
    Settle();
    auto& ending = dynamic_cast<GameEngineOfferItem&>(Item("pit_stop"));
    auto& lasting = dynamic_cast<GameEngineOfferItem&>(Item("golden_ticket"));
    // Both must start with an end time, or removing one below would change nothing.
    ASSERT_TRUE(ending.Expires() && lasting.Expires());
    lasting.instances.front()->expiration.reset();

    MenuOfferPopup& popup = Open(Manager().menuOfferPopup);
    popup.ShowOffer(ending, true);
    // Lets the first offer's countdown get going before the popup turns to the other one.
    RunFor(1.5f);
    popup.ShowOffer(lasting, true);
    // Time enough for a countdown left over from the first offer to act on the second, by closing
    // the popup or writing "EXPIRED".
    RunFor(3);
    EXPECT_TRUE(IsCurrent(&popup));
    EXPECT_FALSE(Shows("EXPIRED"));
}

}  // namespace
}  // namespace fw
