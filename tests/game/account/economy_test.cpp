/*
 * Checks what the account layer does with money, items, rewards, spins and offers, and that the
 * game's copy agrees with the server's. A test typically prepares the player on the server, runs
 * an account operation through Await, and then compares both sides. Named requests are made to
 * fail through Faults, which shows what a failure leaves behind. Restart followed by LogIn shows
 * what was really stored, and WallClock moves time on for tickets, spins and offers.
 */
#include "game/account/account_test.h"
#include "game/account/currency_label_representation.h"
#include "game/account/multiplayer_result.h"
#include "game/items/game_engine_offer_item.h"

namespace fw {
namespace {

using namespace testing;

class Economy : public AccountTest {
protected:
    // LogIn holds the ASSERT because a constructor cannot. If it fails, GoogleTest does not run
    // the test's body.
    Economy() { LogIn(); }

    // Looks the entry up anew at each call, because a refresh may replace the stores. The store
    // itself must exist, since its pointer is followed unchecked.
    static StoreItemPtr Entry(std::string_view itemID, std::string_view storeID = "Items") {
        return Account().GetStore(storeID)->GetStoreItem(itemID);
    }

    // The entry may be null; the account then answers through the error callback.
    Outcome Buy(const StoreItemPtr& entry) {
        return Await([&](auto ok, auto fail) { Account().PurchaseItem(entry, ok, fail); });
    }

    /// Balances, experience, results and items as the server keeps them.
    std::string ServerState() {
        // One string lets a single comparison cover everything and shows the difference when it
        // fails. A player with 500 CN and one bike reads "CN 500, mudlark, XP 0, Wins 0, Loses 0,
        // ".
        std::string state;
        Service<online::LocalBackend>().Administer(Player().userPlayerAccountID, [&](online::Player& player) {
            const online::UserInventory inventory = player.Inventory();
            for (const auto& [currency, amount] : inventory.VirtualCurrency)
                state += fmt::format("{} {}, ", currency, amount);
            for (const online::ItemInstance& instance : inventory.Inventory) state += instance.ItemId + ", ";
            for (const char* name : {"XP", "Wins", "Loses"})
                state += fmt::format("{} {}, ", name, player.Statistic(name));
        });
        return state;
    }
};

TEST_F(Economy, ARaceCostsItsFeeAndAWinPaysPrizeExperienceAndRankRewardOnce) {
    const LevelDefinition& level = Level("2");
    const int start = Player().coins();
    Race(level, false);
    EXPECT_EQ(Player().coins(), start - level.fee);
    Race(level, true);
    Race(level, true);
    // All three races cost the fee and two pay the prize. The reward for the new rank is not in
    // here, because it waits to be collected.
    const int afterRaces = start - 3 * level.fee + 2 * level.prize;
    EXPECT_EQ(Player().coins(), afterRaces);
    EXPECT_EQ(Player().xp(), level.xpLose + 2 * level.xpWin);
    EXPECT_EQ(std::tuple(Player().winsTotal(), Player().losesTotal(), Player().rank()), std::tuple(2, 1, 2));
    EXPECT_THAT(Analytics("resource source CN"), SizeIs(2));
    EXPECT_TRUE(Entry("mudlark")) << "the stores are back after their refresh";

    auto rewards = CollectRewards();
    ASSERT_THAT(rewards, SizeIs(1));
    // CollectRewards has consumed this instance already. Consuming it a second time must not pay
    // again, so the balance below rises by one reward.
    Account().ExecuteCloudScript("ConsumeReward", {{"ItemInstanceID", rewards[0].itemInstance->instanceId}});
    Settle();
    EXPECT_EQ(Player().coins(), afterRaces + rewards[0].Currency["CN"]);
    EXPECT_EQ(ServerBalance(), Player().coins());
}

TEST_F(Economy, ARaceThatIsRefusedFailsOrCountsNothingChangesNoBalance) {
    const LevelDefinition& level = Level("2");
    // One coin short of the fee. Both calls must report this through the callback for poor players
    // and leave the one for errors alone, which is why that one belongs to a separate Outcome.
    SetBalance("CN", level.fee - 1);
    Outcome broken;
    EXPECT_TRUE(Await([&](auto ok, auto poor) {
                    Account().PrepareStartMultiplayer(level, false, ok, poor, broken.Failure());
                }).Failed());
    EXPECT_TRUE(
        Await([&](auto ok, auto poor) { Account().StartMultiplayer(level, ok, poor, broken.Failure()); }).Failed());
    EXPECT_EQ(broken.failures, 0);

    SetBalance("CN", 1000);
    Faults().FailNext("StartEvent");
    EXPECT_TRUE(Await([&](auto ok, auto fail) { Account().StartMultiplayer(level, ok, {}, fail); }).Failed());

    MultiplayerResult result(MultiplayerResult::Reason::MatchEnd, false);
    result.win = true;
    const auto report = [&](auto ok, auto fail) { Account().FinishedMultiplayerLevel(level, result, ok, fail); };
    Faults().FailNext("FinishedEvent");
    EXPECT_TRUE(Await(report).Failed());
    // The result still says that the race was won. With this flag the report succeeds and yet pays
    // neither prize nor experience.
    result.xpLoss = true;
    EXPECT_TRUE(Await(report).Succeeded());
    // No race was started with success, so no fee is missing from the 1000 either.
    EXPECT_EQ(ServerBalance(), 1000);
    EXPECT_EQ(Player().xp(), 0);

    Profile().SetSelectedGameMode(GameMode::Training);
    EXPECT_TRUE(Await([&](auto ok, auto fail) { Account().StartFreeRide(level, ok, fail, fail); }).Succeeded());
    EXPECT_EQ(Player().coins(), 1000 - level.feeTraining);
}

TEST_F(Economy, ABikeNeedsRankAndCoinsAndIsThenOwnedForGood) {
    const int price = Entry("mudlark")->prices.purchasePrice;
    // The coins suffice from the beginning, so rank is the only thing that keeps the bike locked
    // until SetRank.
    SetBalance("CN", price + 5);
    EXPECT_TRUE(BikeDefinition::IsLocked(*Entry("mudlark")));
    EXPECT_FALSE(Entry("mudlark")->CanPurchaseItem());
    SetRank(2);
    EXPECT_TRUE(Entry("mudlark")->CanPurchaseItem());

    std::vector<std::string> purchased;
    PlayerAccount::onItemPurchased.Add([&](GameEngineItemDefinition& item) { purchased.push_back(item.itemID); });
    // Breaks the refresh that follows a purchase. The coins and the ownership checked below must
    // then come from the answer to the purchase itself.
    Faults().FailNext("GetCombinedInfo");
    EXPECT_TRUE(Buy(Entry("mudlark")).Succeeded());
    EXPECT_THAT(purchased, ElementsAre("mudlark"));
    EXPECT_EQ(Player().coins(), 5) << "even without the refresh";
    EXPECT_TRUE(Entry("mudlark")->IsMaxiumumOwned());

    // After a restart and a new login the bike and the 5 coins have to come from what was stored,
    // not from the memory of the purchase.
    Restart();
    LogIn();
    EXPECT_TRUE(Item("mudlark").unlocked());
    EXPECT_EQ(Player().coins(), 5);
}

TEST_F(Economy, EveryFailedPurchaseTellsItsOwnCallerOnce) {
    SetBalance("CA", 12);
    const int coins = Player().coins();
    EXPECT_EQ(Buy(nullptr).message, "Item is not purchasable");
    EXPECT_EQ(Await([](auto ok, auto fail) { Account().PurchaseItem(&Item("warmed_up"), ok, fail); }).message,
              "Item is not purchasable");
    EXPECT_EQ(Buy(Entry("coins_5", "Coins")).message, "Insufficient funds");

    // A copy, so that the changed price data does not leak into the store which the later
    // purchases use.
    const auto unpriced = std::make_shared<GameEngineStoreItem>(*Entry("coins_5", "Coins"));
    unpriced->prices.purchaseWithVirtualCurrency = false;
    EXPECT_EQ(Buy(unpriced).message, "Item is not purchasable");

    const auto haggled = std::make_shared<GameEngineStoreItem>(*Entry("coins_5", "Coins"));
    // A price of 1 is within the 12 the player has, so the game lets the purchase through and the
    // server is the one to refuse it.
    haggled->prices.purchasePrice = 1;
    EXPECT_EQ(Buy(haggled).code, online::errors::kWrongPrice);

    bool lackedFunds = false;
    // Only the game's copy is raised. It believes it can pay, the server knows of 12, and the
    // refusal must still arrive marked as a lack of funds.
    Player().userVirtualCurrency["CA"] = 1000;
    Account().PurchaseItem(Entry("coins_5", "Coins"), {},
                           [&](const auto& error) { lackedFunds = error.insufficientFunds; });
    Settle();
    EXPECT_TRUE(lackedFunds);
    EXPECT_EQ(std::pair(ServerBalance("CA"), ServerBalance("CN")), std::pair(12, coins));

    Outcome first;
    // Not settled before the next purchase starts, so the second one meets the first under way.
    // The second must fail without disturbing the first or taking its callback.
    Account().PurchaseItem(Entry("coins_1", "Coins"), first.Success(), first.Failure());
    EXPECT_TRUE(Buy(Entry("coins_1", "Coins")).Failed());
    EXPECT_TRUE(first.Succeeded());
    Account().PurchaseItem(Entry("coins_1", "Coins"), {}, {});
    Settle();
    // Of the three purchases of this pack two went through: the first of the overlapping pair and
    // the one without callbacks.
    EXPECT_EQ(Player().coins(), coins + 2 * Item("coins_1").bundledVirtualCurrencies["CN"]);
    EXPECT_TRUE(Buy(Entry("gift", "Offers")).Succeeded()) << "a purchase without callbacks has ended too";
    EXPECT_GT(Item("gift").availableInSeconds(), 0);
}

// Runs each operation twice, first with its request failing and then with a ticket the server
// refuses. Both times the caller must hear one failure, and neither the server's state nor the
// game's balances may move.
TEST_F(Economy, EveryFailedRequestCallsBackOnceAndLeavesTheServerAsItWas) {
    SetBalance("CA", 100);
    const LevelDefinition& level = Level("2");
    const std::string rival = Service<online::LocalBackend>().Tables().rivals.front().id;
    const std::string board = Profile().rankDefinition->GetTournamentForLeague()->StatisticName;
    MultiplayerResult won(MultiplayerResult::Reason::MatchEnd, false);
    won.win = true;
    const Json claim = {{"Reward", true}, {"Premium", false}, {"Coins", 0}, {"Cash", 0}};
    // Pairs the name of the request to break with the operation that sends it. needsTicket is
    // false for the operations that work without a login.
    const struct {
        const char* request;
        std::function<void(Outcome&)> call;
        bool needsTicket = true;
    } cases[] = {
        {"GetCombinedInfo", [](Outcome& o) { Account().UpdateAccountData(o.Success(), o.Failure()); }},
        {"GetCombinedInfo", [&](Outcome& o) { Account().GetPlayerProfile(rival, o.Success(), o.Failure()); }},
        {"GetCatalog", [](Outcome& o) { Account().UpdateCatalog(o.Success(), o.Failure()); }},
        {"PurchaseItem",
         [](Outcome& o) { Account().PurchaseItem(Entry("coins_1", "Coins"), o.Success(), o.Failure()); }},
        {"GrantItem", [](Outcome& o) { Account().GrantItem(Item("coins_video"), o.Success(), o.Failure()); }},
        {"PrepareStartEvent",
         [&](Outcome& o) { Account().PrepareStartMultiplayer(level, false, o.Success(), {}, o.Failure()); }},
        {"StartEvent", [&](Outcome& o) { Account().StartMultiplayer(level, o.Success(), {}, o.Failure()); }},
        {"FinishedEvent",
         [&](Outcome& o) { Account().FinishedMultiplayerLevel(level, won, o.Success(), o.Failure()); }},
        {"UpdateSpins", [](Outcome& o) { Account().SpinUpdateConfigurations(o.Success(), o.Failure()); }},
        {"UpdateSpinsVideoWatched", [](Outcome& o) { Account().SpinWatchedVideo(o.Success(), o.Failure()); }},
        {"RewardSpin",
         [&](Outcome& o) { Account().ExecuteCloudScript("RewardSpin", claim, o.Success(), o.Failure()); }},
        {"GetFriendsList", [](Outcome& o) { Account().GetFriendsList(o.Success(), o.Failure()); }},
        {"AddFriend", [&](Outcome& o) { Account().AddFriend(rival, o.Success(), o.Failure()); }},
        {"GetLeaderboard", [&](Outcome& o) { Account().GetResetTime(board, o.Success(), o.Failure()); }},
        {"GetCombinedLeaderboard",
         [&](Outcome& o) { Account().GetLeaderboardEntries(board, false, o.Success(), o.Failure()); }},
        {"GetEventHistory", [&](Outcome& o) { Account().GetEventHistory(level.levelName, o.Success(), o.Failure()); }},
        {"AddUserName",
         [](Outcome& o) {
             Account().AddTarvelleID("Freddy", "handlebars", "f@example.org", o.Success(), o.Failure());
         }},
        {"UnlinkDevice", [](Outcome& o) { Account().LogOut(o.Success(), o.Failure()); }},
        {"SendRecoveryMail", [](Outcome& o) { Account().SendRecoveryMail("f@example.org", o.Success(), o.Failure()); },
         false},
        {"LoginWithUserName",
         [](Outcome& o) { Account().LoginWithTarvelleID("Freddy", "handlebars", o.Success(), o.Failure()); }, false},
    };
    // Flips at each case that needs a ticket, so expired and revoked tickets take turns down the
    // table.
    bool isExpiring = false;
    for (const auto& [request, call, needsTicket] : cases) {
        SCOPED_TRACE(request);
        // Taken anew for each case, because the login at the end of the previous one and the
        // advanced clock may have changed something.
        const std::string before = ServerState();
        const auto balances = Player().userVirtualCurrency;

        Faults().FailNext(request);
        // The callbacks hold the address of this Outcome, so it has to live until Settle has run
        // them.
        Outcome unreachable;
        call(unreachable);
        Settle();
        EXPECT_TRUE(unreachable.Failed());
        EXPECT_EQ(ServerState(), before);
        EXPECT_EQ(Player().userVirtualCurrency, balances);
        // Without a ticket there is nothing to refuse, so the second half does not apply.
        if (!needsTicket) continue;

        // The server refuses a ticket that has expired, or one that it does not know.
        isExpiring = !isExpiring;
        if (isExpiring)
            WallClock().Advance(Service<online::LocalBackend>().Tables().ticketLifetime);
        else
            Service<online::LocalBackend>().Administer(Player().userPlayerAccountID, &online::Player::RevokeTickets);
        Outcome refused;
        call(refused);
        Settle();
        EXPECT_TRUE(refused.Failed());

        EXPECT_EQ(ServerState(), before);
        EXPECT_EQ(Player().userVirtualCurrency, balances);
        // Gets a valid ticket for the next case, which would otherwise fail because of the old one
        // and not because of its own fault.
        LogIn();
    }
}

TEST_F(Economy, ARewardOnlyThisDeviceRemembersIsAskedOnceWhileUnderWayAndEveryCallerHearsTheAnswer) {
    GameEngineItemDefinition& reward = Item("played_tutorial");
    // Earned offline, or by another account here: the server has not heard of it.
    reward.SetCacheUnlockForOffline();
    ASSERT_FALSE(reward.unlocked());
    const std::vector<std::string>& requests = RecordRequests();
    // Counts over a list that keeps growing, so the numbers below are totals since RecordRequests:
    // 1 after the failure, 2 after the second attempt.
    const auto grants = [&] { return std::ranges::count(requests, "GrantItem"); };
    const auto ask = [&](Outcome& outcome) {
        Account().GrantIfOnlyCached(reward, outcome.Success(), outcome.Failure());
    };

    // Fails a single request. If each caller sent its own, the second would be granted and the
    // checks below would notice.
    Faults().FailNext("GrantItem");
    Outcome failedFirst, failedSecond;
    ask(failedFirst);
    ask(failedSecond);
    Settle();
    EXPECT_EQ(grants(), 1);
    EXPECT_TRUE(failedFirst.Failed());
    EXPECT_TRUE(failedSecond.Failed());
    EXPECT_FALSE(reward.unlocked());

    Outcome grantedFirst, grantedSecond;
    ask(grantedFirst);
    ask(grantedSecond);
    // Checked before Settle: the request is recorded when it is sent, and the second caller has
    // joined it instead of sending another.
    EXPECT_EQ(grants(), 2) << "a failed grant is asked anew";
    Settle();
    EXPECT_TRUE(grantedFirst.Succeeded());
    EXPECT_TRUE(grantedSecond.Succeeded());
    EXPECT_TRUE(reward.unlocked());

    Outcome late;
    ask(late);
    Settle();
    EXPECT_EQ(grants(), 2);
    // Once the reward is unlocked, neither callback is called, so a caller must not wait for an
    // answer.
    EXPECT_EQ(late.successes + late.failures, 0) << "nothing is left to grant";
}

TEST_F(Economy, ConsumingIsLocalAtOnceAndStaysSoIfTheRequestFails) {
    GameEngineItemDefinition& item = Item("cameras");
    for (const bool fails : {false, true}) {
        // Each round starts with one fresh instance that has a single use left, so consuming it
        // once empties the item.
        Administer([](online::Player& player) { player.AddInstance({.ItemId = "cameras", .RemainingUses = 1}); });
        if (fails) Faults().FailNext("ConsumeItem");
        const Outcome consumed = Await([&](auto ok, auto fail) {
            Account().ConsumeItem(item.instances.at(0), ok, fail);
            // Still inside the operation, before Await settles: the item must be gone before the
            // server has answered.
            EXPECT_FALSE(item.unlocked());
        });
        EXPECT_TRUE(fails ? consumed.Failed() : consumed.Succeeded());
        // Fetches the inventory again. After the failed request this must not bring the used item
        // back.
        Account().UpdateUserInventory();
        Settle();
        EXPECT_FALSE(item.unlocked());
    }
}

TEST_F(Economy, TheCurrencyLabelShowsOnlyConfiguredIcons) {
    Node& node = GetScene().AddNode("Price");
    auto& label = node.Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    label.labelValue = node.AddChild("Value").Add<ui::Label>();
    label.imageCurrency = node.AddChild("Icon").Add<ui::Image>();

    // There is no icon configured for SP, so the icon's node is switched off instead of showing an
    // old or empty picture.
    label.SetVirtualCurrency("SP", 1);
    EXPECT_FALSE(label.imageCurrency->GetNode().IsActiveInScene());
    // Of the three amounts the label takes CA, and the icon, hidden by the call before, must come
    // back.
    label.SetVirtualCurrency(online::CurrencyAmounts{{"CA", 1234567}, {"CN", 2}, {"SP", 3}});
    EXPECT_EQ(label.labelValue->Text(), "1,234,567");
    EXPECT_TRUE(label.imageCurrency->GetNode().IsActiveInScene());
    EXPECT_EQ(label.imageCurrency->sprite, Account().GetCurrencyConfiguration("CA")->sprite);
}

TEST_F(Economy, TheDailySpinPaysOnceAndComesBackTheNextDay) {
    const SpinConfigurationPtr spin = Account().SpinGetSpinnable();
    ASSERT_TRUE(spin && !spin->Premium);
    // The winning field is fixed before the wheel turns, so the test can read the prize in
    // advance. It is copied because the configurations are updated below.
    const PlayerAccountSpinConfigurationPie prize = spin->Pies.at(spin->Target);
    const int before = Account().GetVirtualCurrencyBalance(prize.Type);
    const Json claim = {{"Reward", true}, {"Premium", false}, {"Coins", Player().coins()}, {"Cash", Player().cash()}};
    Account().ExecuteCloudScript("RewardSpin", claim);
    // Sent before the first claim is answered. Both reach the server, yet the prize may be added
    // once only.
    Account().ExecuteCloudScript("RewardSpin", claim);
    Account().SpinUpdateConfigurations();
    Settle();
    EXPECT_EQ(Account().GetVirtualCurrencyBalance(prize.Type), before + prize.Value);
    EXPECT_FALSE(Account().SpinGetSpinnable());

    WallClock().Advance(TimeSpan::Days(1));
    Account().CheckNotifications();
    Settle();
    // The free spin is back but not used, so it is still there when the premium one is bought. The
    // last check therefore shows that premium goes first.
    EXPECT_EQ(Account().SpinGetSpinnable(), Account().spinConfigurations.Free);
    SetBalance("CA", 100);
    EXPECT_TRUE(Buy(Entry("premium_spin", "Offers")).Succeeded());
    EXPECT_EQ(Account().SpinGetSpinnable(), Account().spinConfigurations.Premium);
}

TEST_F(Economy, ASpinClaimedTwiceWithASpinToSparePaysOnce) {
    // With two spins to spare, the second claim could be paid for. What must stop it is that the
    // server recognises it as a repeat, not a lack of spins.
    SetBalance("SF", 2);
    Account().SpinUpdateConfigurations();
    Settle();
    const SpinConfigurationPtr spin = Account().SpinGetSpinnable();
    ASSERT_TRUE(spin && !spin->Premium);
    const PlayerAccountSpinConfigurationPie prize = spin->Pies.at(spin->Target);
    const int before = ServerBalance(prize.Type);
    // What the wheel sends when its claim's answer was lost and the player taps again.
    const Json claim = {{"Reward", true},
                        {"Premium", false},
                        {"Coins", prize.Type == "CN" ? prize.Value : 0},
                        {"Cash", prize.Type == "CA" ? prize.Value : 0}};
    // The repeat must succeed as well, since the player whose answer was lost needs one. The
    // balances below show that it paid nothing and used no second spin.
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(Await([&](auto ok, auto fail) {
                        Account().ExecuteCloudScript("RewardSpin", claim, ok, fail);
                    }).Succeeded());
    EXPECT_EQ(ServerBalance(prize.Type), before + prize.Value);
    EXPECT_EQ(Account().GetVirtualCurrencyBalance(prize.Type), before + prize.Value);
    EXPECT_EQ(ServerBalance("SF"), 1);

    Account().SpinUpdateConfigurations();
    Settle();
    const SpinConfigurationPtr next = Account().SpinGetSpinnable();
    ASSERT_TRUE(next);
    const PlayerAccountSpinConfigurationPie nextPrize = next->Pies.at(next->Target);
    EXPECT_NE(std::pair(nextPrize.Type, nextPrize.Value), std::pair(prize.Type, prize.Value))
        << "the next spin's claim cannot be taken for a repeat";
}

TEST_F(Economy, OfflineSpendingIsChargedAtTheNextLoginOnce) {
    SetBalance("CN", 500);
    LogIn();
    Restart();
    Faults().isReachable = false;
    EXPECT_TRUE(TryLogin().Failed());
    EXPECT_TRUE(Account().OfflineCoinUsage("CN", 30));
    EXPECT_TRUE(Account().OfflineCoinUsage("CN", 20));
    // 30 and 20 are spent, which leaves 450 of the 500. One coin more than that is refused and
    // must not change the remainder.
    EXPECT_FALSE(Account().OfflineCoinUsage("CN", 451));
    // The offline spending has to survive a restart before it ever reaches the server.
    Restart();
    EXPECT_EQ(Account().GetOfflineCurrency("CN"), 450);

    Faults().isReachable = true;
    // The first login charges the 50 spent offline. If the second charged them again, the server
    // would be down to 400.
    for (int login = 0; login < 2; ++login) {
        LogIn();
        EXPECT_EQ(std::tuple(ServerBalance(), Player().coins(), Account().GetOfflineCurrency("CN")),
                  std::tuple(450, 450, 450));
    }
}

TEST_F(Economy, TheVideoRewardGrowsWithRank) {
    // Answers how many coins one video brings at the player's present rank, following the reward's
    // name to its item and granting that.
    const auto watch = [this] {
        const int before = Player().coins();
        Account().GrantItem(*Account().GetReward(Account().GetVideoReward()->Reward));
        Settle();
        return Player().coins() - before;
    };
    const int atFirst = watch();
    EXPECT_GE(atFirst, Level("1").fee);
    SetRank(20);
    EXPECT_GT(watch(), atFirst);

    // The entries pair a rank with a reward. At rank 20 the entry for 30 is out of reach, the two
    // for 10 beat the one for 1, and of equals the earlier in the list is taken.
    Account().titleData->VideoRewards = {{30, "high"}, {10, "first"}, {10, "second"}, {1, "low"}};
    EXPECT_EQ(Account().GetVideoReward()->Reward, "first");
}

TEST_F(Economy, OffersPopUpOnceAndTakeTurnsOnTheButton) {
    SetRank(8);
    LogIn();
    ASSERT_EQ(Account().GetCountOffers(true), 2);
    GameEngineOfferItem* first = Account().availableOffers[0];
    GameEngineOfferItem* second = Account().availableOffers[1];
    // The order is a ring: after the last offer comes the first, and before the first comes the
    // last. Going back from no offer at all also gives the last.
    EXPECT_EQ(Account().GetNextOffer(second), first);
    EXPECT_EQ(Account().GetPrevOffer(first), second);
    EXPECT_EQ(Account().GetPrevOffer(nullptr), second);

    EXPECT_EQ(Account().activeOffer, first);
    // Copied, because the setting is zeroed below while the test still needs the old length to
    // wait.
    const auto delay = float(Account().titleData->Offers.OfferButtonSwitchDelay);
    RunFor(delay);
    EXPECT_EQ(Account().activeOffer, second);
    Account().titleData->Offers.OfferButtonSwitchDelay = 0;
    RunFor(3 * delay);
    EXPECT_EQ(Account().activeOffer, first) << "without a delay the rotation stops";

    ASSERT_EQ(Account().GetPopupableOffer(), first);
    // Marks the first offer as shown, so after the restart the popup must go to the second.
    first->OnOfferShow({});
    Settle();
    // Offers are compared by ID across the restart, not through pointers taken before it.
    const std::string secondID = second->itemID;
    Restart();
    LogIn();
    ASSERT_TRUE(Account().GetPopupableOffer());
    EXPECT_EQ(Account().GetPopupableOffer()->itemID, secondID);

    WallClock().Advance(TimeSpan::Hours(49));
    EXPECT_EQ(Account().GetCountOffers(false), 0);
    // The button's offer is only checked after this refresh, whereas the count above is 0 as soon
    // as the time has passed.
    Account().UpdateUserInventory();
    Settle();
    EXPECT_EQ(Account().activeOffer, nullptr);
}

TEST_F(Economy, AnUnreadableRewardIsReportedAndPassedOver) {
    // Three rewards are waiting: one without data, one whose title lacks the expected quotes, and
    // a good one added last. The good one must be found behind the others, with the quotes inside
    // its title intact.
    Administer([](online::Player& player) {
        player.AddInstance({.ItemId = "reward"});
        player.AddInstance({.ItemId = "reward", .CustomData = online::TextMap{{"Title", "no quotes"}}});
        player.AddReward({.id = "Test", .title = "A \"GIFT\"", .amounts = {{"CA", 3}}});
    });
    const auto reward = Account().GetPopupableReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Title, "A \"GIFT\"");
    // Two rewards are passed over, but one report is expected, once in the log and once in the
    // analytics.
    EXPECT_EQ(log.Count("InvalidReward("), 1);
    EXPECT_THAT(Analytics("design Reward:RewardInvalid:"), SizeIs(1));
}

/// The promise of data/README.md, kept by the tables and the server's rules together.
TEST_F(Economy, WinningTwoRacesInThreeLeadsThroughTheCampaign) {
    constexpr int kMostRaces = 70;
    const std::vector<BikeDefinition*>& bikes = Profile().bikeDefinitions;
    int races = 0;
    // Counts the bikes owned, the first one included, and so is also the index of the next one to
    // buy.
    int bike = 1;
    for (const LevelDefinition* next : Profile().levelDefinitions) {
        // Only levels with this flag are goals to be won. The others still serve below as races to
        // earn coins.
        if (!next->isFreeRideLevel) continue;
        const LevelDefinition* level = nullptr;
        // Repeats until the goal itself has been raced and won. Rewards are collected after each
        // race, the winning one too, so their coins and experience count for the next choice.
        for (bool won = false; level != next || !won; CollectRewards()) {
            ASSERT_LT(++races, kMostRaces) << "stuck at " << next->levelName;
            const StoreItemPtr entry = bike < next->bike ? Entry(bikes[bike]->itemID) : nullptr;
            // Buys only if two fees for the goal remain afterwards: with a price of 500 and a fee
            // of 100, the player needs 700. A refused purchase adds 0 and is tried again after the
            // next race.
            if (entry && entry->CanPurchaseItem() && Player().coins() >= entry->prices.purchasePrice + 2 * next->fee)
                bike += Buy(entry).successes;

            // The next level if it is open and affordable, else the last such race battle before it.
            for (const LevelDefinition* candidate : Profile().levelDefinitions) {
                const bool isOpen = Player().rank() >= candidate->rank || bike >= candidate->bike;
                const bool pays = candidate == next || candidate->levelMode == LevelMode::RaceBattle;
                // Later candidates replace earlier ones, so the furthest suitable level up to the
                // goal wins. If none is affordable, the level of the previous race stays.
                if (isOpen && pays && Player().coins() >= candidate->fee) level = candidate;
                if (candidate == next) break;
            }
            // Two wins, then a loss, counted over the whole campaign and not per level.
            won = races % 3 != 0;
            // A failed ASSERT inside Race leaves only Race; this macro makes it end the test too.
            ASSERT_NO_FATAL_FAILURE(Race(*level, won));
        }
    }
    // The lower bound catches tables that make the campaign too short, as kMostRaces catches those
    // that make it too long.
    EXPECT_GE(races, 36);
    EXPECT_EQ(bike, std::ssize(bikes));
}

}  // namespace
}  // namespace fw
