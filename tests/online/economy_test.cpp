/*
 * Plays through what a player earns, spends and is given, and compares the balances with the rule
 * tables, so most expected amounts follow the tables when these change. The fixture logs in before
 * a test begins; after that, scripts and purchases go through the backend while Administer and
 * SetRank set up states directly. Many tests send the same request twice, because a repeated
 * request must not pay again. Time moves when a test advances the clock, and a long jump is often
 * followed by a new login.
 */
#include "online/backend_json.h"
#include "online/backend_test.h"

namespace fw::online {
namespace {

using namespace errors;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Economy : public BackendTest {
protected:
    Economy() { LogIn(); }

    void SetBalance(const std::string& currency, int amount) {
        Administer([&](Player& player) { player.SetBalance(currency, amount); });
    }
    // Builds a purchase that has the right price and store, using the first currency the item is
    // listed in. The item must exist in the tables, since the lookup is not checked.
    PurchaseRequest AtItsPrice(const std::string& itemId) const {
        const Goods& goods = *tables->FindGoods(itemId);
        const auto& [currency, price] = goods.entry.VirtualCurrencyPrices.front();
        return {itemId, currency, price, goods.store};
    }
    Outcome<std::vector<ItemInstance>> Buy(const PurchaseRequest& purchase) {
        return Ask<std::vector<ItemInstance>>(&Backend::PurchaseItem, purchase);
    }
    int CoinsIn(const std::string& itemId) const {
        return tables->FindGoods(itemId)->entry.Bundle->BundledVirtualCurrencies.at(kCoins);
    }
    // Takes a plain function pointer, so a lambda passed here cannot capture anything. At least
    // one level has to match.
    const LevelRule& FirstLevel(bool (*matches)(const LevelRule&)) const {
        return *std::ranges::find_if(tables->levels, matches);
    }
    // The script answers several lists at once, and the name picks one: "Leaderboard" for the top
    // rows, "Player" for the player's own row.
    Leaderboard Board(const std::string& statistic, const char* list) {
        return DecodeLeaderboard(Script("GetCombinedLeaderboard", {{"StatisticName", statistic}})[list]).value();
    }
    /// Spins the wheel and claims what it shows.
    Json Claim(const Json& wheel) {
        // Target is an index into Pies. This builds the arguments alone, and the test sends them
        // with RewardSpin. A pie of 50 coins gives Coins 50 and Cash 0.
        const Json& pie = wheel["Pies"][wheel["Target"].get<size_t>()];
        const int value = pie["Value"];
        return {{"Reward", true},
                {"Premium", wheel["Premium"]},
                {"Coins", pie["Type"] == kCoins ? value : 0},
                {"Cash", pie["Type"] == kCash ? value : 0}};
    }

    const LevelRule& level = tables->levels.front();
    const int startingCoins = tables->FindCurrency(kCoins)->start;
};

TEST_F(Economy, ARaceCostsItsFeeAndPaysItsPrizeOnce) {
    const Json start = {{"Event", level.name}, {"Fee", level.fee}, {"Currency", kCoins}, {"CheckFundsOnly", false}};
    // Preparing checks the funds and takes nothing. The fee goes when StartEvent runs.
    EXPECT_FALSE(Script("PrepareStartEvent", start).contains("InsufficientFunds"));
    EXPECT_EQ(Balance(), startingCoins);
    EXPECT_EQ(DecodeInventory(Script("StartEvent", start)["UserInventory"])->VirtualCurrency[kCoins],
              startingCoins - level.fee);

    Json report = RaceReport(level, true);
    // The claimed pot and XP are far too high, and the checks below expect the values from the
    // level table instead.
    report["Pot"] = 1'000'000;
    report["XP"] = 1'000'000;
    // Both scripts are sent twice with the same report, yet the prize, the XP and the win count
    // once.
    for (const char* script : {"FinishedEvent", "FinishedEventEvaluate", "FinishedEvent", "FinishedEventEvaluate"})
        Script(script, report);
    EXPECT_EQ(Balance(), startingCoins - level.fee + level.prize);
    EXPECT_EQ(Statistic("XP"), level.xpWin);
    EXPECT_EQ(Statistic("Wins"), 1);

    // Doubling pays the prize once more, and the second call adds nothing, which leaves the start
    // minus the fee plus two prizes.
    Script("DoubleWonCoins");
    Script("DoubleWonCoins");
    EXPECT_EQ(Balance(), startingCoins - level.fee + 2 * level.prize);

    // Sent after the race has been settled, a report with XPLoss set adds neither a win nor a
    // loss.
    report["XPLoss"] = true;
    Script("FinishedEvent", report);
    EXPECT_EQ(Statistic("Wins") + Statistic("Loses"), 1);
}

TEST_F(Economy, WhatIsRefusedChangesNothing) {
    // Encoded as text so that all currencies are compared at once at the end.
    const std::string before = DumpJson(EncodeInventory(Inventory())["VirtualCurrency"]);
    // Wrong or negative fees, an unknown event, a negative deduction, items that may not be
    // granted and an unknown script. The report with the pot "all" has a valid XP of 10, so it
    // would leave XP behind if its changes were kept.
    const std::pair<const char*, Json> scripts[] = {
        {"StartEvent", {{"Event", level.name}, {"Fee", 1}, {"Currency", kCoins}}},
        {"StartEvent", {{"Event", level.name}, {"Fee", -50}, {"Currency", kCoins}}},
        {"StartEvent", {{"Event", "Nowhere"}, {"Fee", 0}, {"Currency", kCoins}}},
        {"FinishedEvent", {{"Event", level.name}, {"XPLoss", false}, {"Result", 2}, {"XP", 10}, {"Pot", "all"}}},
        {"AccountOffline", {{"Amount", -50}, {"Currency", kCoins}}},
        {"GrantItem", {{"Item", "coins_5"}}},
        {"GrantItem", {{"Item", "phoenix"}}},
        {"GrantItem", {{"Item", "gift_like"}}},
        {"NoSuchScript", nullptr}};
    // The request itself succeeds here, and the error is part of the script's answer.
    for (const auto& [name, arguments] : scripts) EXPECT_TRUE(TryScript(name, arguments)->error) << name << arguments;
    EXPECT_EQ(Statistic("XP"), 0) << "a script that fails half-way is undone";

    const PurchaseRequest pack = AtItsPrice("coins_1");
    // The first four change one thing about a purchase that is otherwise right: the price, the
    // currency, the store. The others name items that are not for sale, need a higher rank or cost
    // more than the player has.
    const std::pair<PurchaseRequest, int> purchases[] = {
        {{pack.itemId, pack.currency, pack.price - 1}, kWrongPrice},
        {{pack.itemId, kCoins, pack.price}, kWrongPrice},
        {{pack.itemId, pack.currency, pack.price, "Items"}, kUnknownItem},
        {{pack.itemId, pack.currency, pack.price, "Attic"}, kUnknownStore},
        {{"video_4", kCoins, 0}, kUnknownItem},
        {AtItsPrice("coins_video"), kUnknownItem},
        {AtItsPrice("mudlark"), kRankTooLow},
        {AtItsPrice("coins_5"), kInsufficientFunds}};
    for (const auto& [purchase, code] : purchases) EXPECT_EQ(Buy(purchase).Code(), code) << purchase.itemId;

    // The injected fault makes the next purchase fail with the code given here. The comparison
    // after it shows that nothing was charged.
    faults->FailNext("PurchaseItem", 4711);
    EXPECT_EQ(Buy(pack).Code(), 4711);
    EXPECT_EQ(DumpJson(EncodeInventory(Inventory())["VirtualCurrency"]), before);
    EXPECT_THAT(Inventory().Inventory, IsEmpty());
}

TEST_F(Economy, PacksLeaveTheirContentsAndBikesStay) {
    const PurchaseRequest pack = AtItsPrice("coins_1");
    // Exactly enough for two packs, so the balance must end at zero.
    SetBalance(kCash, 2 * pack.price);
    EXPECT_EQ(Buy(pack)->at(0).UnitPrice, pack.price);
    EXPECT_EQ(Buy(pack).Code(), kNone);
    EXPECT_EQ(Balance(kCash), 0);
    EXPECT_EQ(Balance(), startingCoins + 2 * CoinsIn(pack.itemId));
    // A pack turns into its contents and leaves no item behind.
    EXPECT_THAT(Inventory().Inventory, IsEmpty());

    // The bike was refused at the starting rank in the test above, so the rank has to be raised
    // before it can be bought.
    SetRank(tables->FindGoods("mudlark")->minRank);
    EXPECT_EQ(Buy(AtItsPrice("mudlark")).Code(), kNone);
    EXPECT_EQ(Buy(AtItsPrice("mudlark")).Code(), kAlreadyOwned);
    Script("GrantItem", {{"Item", "dash"}});
    Script("GrantItem", {{"Item", "dash"}});
    // One bought bike and one granted bike: the second grant of "dash" adds no further item.
    EXPECT_EQ(Inventory().Inventory.size(), 2u);
}

TEST_F(Economy, APlayerWithoutACoinCanAlwaysRaceAgain) {
    // Asks for 500 more than the player has. The balance stops at zero and does not become
    // negative.
    Script("AccountOffline", {{"Amount", startingCoins + 500}, {"Currency", kCoins}});
    EXPECT_EQ(Balance(), 0);
    const Json start = {{"Event", level.name}, {"Fee", level.fee}, {"Currency", kCoins}};
    // Too little money is a regular answer with InsufficientFunds in it, not a script error, which
    // Script would throw.
    EXPECT_TRUE(Script("PrepareStartEvent", start).contains("InsufficientFunds"));
    EXPECT_TRUE(Script("StartEvent", start).contains("InsufficientFunds"));

    for (int video = 0; video < 3; ++video) {
        EXPECT_EQ(Script("RequestRewardedVideo", {{"Tag", "FreeCoins"}})["NoInventory"], false);
        Script("RewardedVideoWatched", {{"Tag", "FreeCoins"}});
        // Watching alone pays nothing; the grant after it does. In the rounds 0, 1 and 2 the
        // balance is therefore still 0, 1 and 2 times the content of "video_1".
        EXPECT_EQ(Balance(), video * CoinsIn("video_1"));
        Script("GrantItem", {{"Item", "video_1"}});
    }
    // One video covers the fee of the first level, so a player without coins needs to watch just
    // one.
    EXPECT_GE(CoinsIn("video_1"), level.fee);
}

TEST_F(Economy, TheGiftRefillsOnTimeAndDoesNotPileUp) {
    const PurchaseRequest gift = AtItsPrice("gift");
    EXPECT_EQ(Buy(gift).Code(), kNone);
    // The gift is paid for in a currency that refills by itself. The due time is read after the
    // purchase, when the refill is running.
    const DateTime due = Inventory().VirtualCurrencyRechargeTimes.at(gift.currency).RechargeTime;
    // One second before the refill the gift is still refused, and one second later it can be had.
    WallClock().Advance(due - DateTime::UtcNow() - TimeSpan::Seconds(1));
    EXPECT_EQ(Buy(gift).Code(), kInsufficientFunds);
    WallClock().Advance(TimeSpan::Seconds(1));
    EXPECT_EQ(Buy(gift).Code(), kNone);
    WallClock().Advance(TimeSpan::Days(2));
    // Two days would be time for more than one refill, but the balance stays at one.
    EXPECT_EQ(Balance(gift.currency), 1);
}

TEST_F(Economy, RewardsOfARaceSurviveALostEvaluationAndPayOnce) {
    const LevelRule& challenge = FirstLevel([](const LevelRule& rule) { return rule.isChallenge; });
    // The race is finished but its evaluation is left out, as when the connection drops in
    // between.
    Script("FinishedEvent", RaceReport(challenge, true));
    EXPECT_THAT(Inventory().Inventory, IsEmpty());
    // Maintenance makes up for the lost evaluation. Running it twice must not create the rewards
    // twice.
    Script("PlayerMaintenance");
    Script("PlayerMaintenance");

    const std::string firstReward = Inventory().Inventory.at(0).ItemInstanceId;
    EXPECT_THAT(CollectRewards(), ElementsAre("Challenge", "RankUp"));
    // Consuming a reward that is already gone raises no error and pays nothing, as the balance
    // below shows.
    Script("ConsumeReward", {{"ItemInstanceID", firstReward}});
    int expected = startingCoins + tables->challengeReward.at(kCoins);
    // Counts the reward of each rank passed on the way, from rank 2 up. If the XP leads to rank 3,
    // the rewards of ranks 2 and 3 are added.
    for (int rank = 2; rank <= tables->RankOf(challenge.xpWin); ++rank)
        expected += tables->Rank(rank).reward.at(kCoins);
    EXPECT_EQ(Balance(), expected);

    // A second win of the same challenge brings no second challenge reward. Other rewards may
    // still come, so the list is not compared as a whole.
    Race(challenge, true);
    EXPECT_THAT(CollectRewards(), Not(Contains("Challenge")));
}

TEST_F(Economy, ASpinPaysItsTargetOnce) {
    // Two, so that one left at the end shows that the repeated claim did not use up a second spin.
    SetBalance(kPremiumSpins, 2);
    for (const char* kind : {"Free", "Premium"}) {
        const Json wheel = Script("UpdateSpins")["Spins"][kind];
        EXPECT_EQ(Script("UpdateSpins")["Spins"][kind], wheel) << "the target stays until it is used";
        const Json claim = Claim(wheel);
        // Taken anew for both wheels, so that the premium spin is not measured against what the
        // free one paid.
        const int coins = Balance(), cash = Balance(kCash);
        Script("RewardSpin", claim);
        Script("RewardSpin", claim);
        EXPECT_EQ(Balance() - coins, claim["Coins"]);
        EXPECT_EQ(Balance(kCash) - cash, claim["Cash"]);
    }
    EXPECT_EQ(Balance(kPremiumSpins), 1);
}

TEST_F(Economy, OneVideoSpinFollowsEachDaysFreeSpin) {
    // Declining uses up the spin without paying, which is why the coins are unchanged at the end.
    const Json decline = {{"Reward", false}, {"Premium", false}};
    // A video watched while the day's free spin is still unused adds nothing: the count stays at
    // one.
    EXPECT_EQ(Script("UpdateSpinsVideoWatched")["UserInventory"]["VirtualCurrency"][kFreeSpins], 1);
    for (int day = 0; day < 2; ++day) {
        const Json spins = Script("RewardSpin", decline)["Spins"];
        EXPECT_EQ(spins["Free"]["CanSpin"], false);
        // The free spin is gone, so a video is offered. It gives one free spin back, and once that
        // is used, no further video is offered that day.
        EXPECT_EQ(spins["Premium"]["VideoSpinAvailable"], true);
        EXPECT_EQ(Script("UpdateSpinsVideoWatched")["Spins"]["Free"]["CanSpin"], true);
        EXPECT_EQ(Script("RewardSpin", decline)["Spins"]["Premium"]["VideoSpinAvailable"], false);
        WallClock().Advance(TimeSpan::Days(1));
    }
    EXPECT_EQ(Balance(), startingCoins);
}

TEST_F(Economy, BoardsResetAndPayTheirPrizesOnce) {
    const LevelRule& event = FirstLevel([](const LevelRule& rule) { return !rule.eventBoard.empty(); });
    // The reset time checked below, and the step of the clock to it, hold for a board that resets
    // daily.
    ASSERT_EQ(tables->FindBoard(event.eventBoard)->rhythm.Days(), 1);
    EXPECT_EQ(Board(event.eventBoard, "Player").rows.at(0).value, 0);
    constexpr int kWins = 12;
    for (int race = 0; race < kWins; ++race) Race(event, true);
    Race(event, false);
    // Clears the rewards earned by the races, so that later calls find just what the boards pay.
    CollectRewards();

    const Leaderboard own = Board(event.eventBoard, "Player");
    // The score is the sum of the prizes won, so the lost race adds nothing. Positions count from
    // zero.
    EXPECT_EQ(own.rows.at(0).value, kWins * event.prize);
    EXPECT_EQ(own.rows.at(0).position, 0);
    // The fixture's clock starts at noon on 4 March, and the daily board resets at the next
    // midnight.
    EXPECT_EQ(own.nextReset, DateTime::FromUtc({2026, 3, 5}));
    const Json games = Script("GetEventHistory", {{"Event", event.name}})["Games"];
    // Twelve wins and the loss. The loss was raced last and comes first in the list.
    EXPECT_EQ(games.size(), kWins + 1u);
    EXPECT_EQ(games[0]["Result"], 0);
    EXPECT_EQ(Statistic("WonEvents"), kWins);

    const int coins = Balance();
    // Moves exactly to the reset, at which the board already counts as finished.
    WallClock().Advance(*own.nextReset - DateTime::UtcNow());
    EXPECT_THAT(CollectRewards(), testing::UnorderedElementsAre("DailyTournament", event.eventBoard));
    // First place on the event board pays prizes[0], while the daily tournament pays the
    // consolation.
    EXPECT_EQ(Balance() - coins, tables->FindBoard(event.eventBoard)->prizes[0].at(kCoins) +
                                     tables->FindBoard("DailyTournament")->consolation.at(kCoins));
    EXPECT_THAT(CollectRewards(), IsEmpty());
    EXPECT_EQ(Board(event.eventBoard, "Player").rows.at(0).value, 0);
    EXPECT_EQ(Board(event.eventBoard, "Player").version, own.version + 1);

    // Writes a score into the database that wins the weekly tournament, which would otherwise
    // depend on how twelve wins compare with the rivals.
    Administer(
        [](Player& player) { player.Db().Run("UPDATE scores SET value = 1000000 WHERE board = 'WeeklyTournament'"); });
    const DateTime weekEnd = Board("WeeklyTournament", "Player").nextReset.value();
    // The week ends at midnight on a Monday.
    EXPECT_EQ(weekEnd, DateTime::FromUtc({2026, 3, 9}));
    // Thirty days past the end, further weeks have gone by without a race. The tournament still
    // counts as won once.
    WallClock().Advance(weekEnd - DateTime::UtcNow() + TimeSpan::Days(30));
    LogIn();
    EXPECT_THAT(CollectRewards(), testing::IsSupersetOf({"WeeklyTournament", "LeagueRookie"}));
    EXPECT_EQ(Statistic("WonWeeklyTournaments"), 1);
}

TEST_F(Economy, RivalsFillEveryBoardAndHaveProfiles) {
    for (const BoardRule& board : tables->boards) {
        const Leaderboard top = Board(board.statistic, "Leaderboard");
        ASSERT_THAT(top.rows, Not(IsEmpty())) << board.statistic;
        // Sorted from the highest value down; equal values may follow each other.
        EXPECT_TRUE(std::ranges::is_sorted(top.rows, std::greater(), &LeaderboardRow::value));
        const LeaderboardRow& leader = top.rows[0];
        const auto profile = Ask<CombinedInfo>(&Backend::GetCombinedInfo, leader.playerId, InfoSections::All());
        EXPECT_EQ(profile->accountInfo.displayName, leader.displayName);
        // The first statistic in a row's profile is the XP. The rank range includes its lower end
        // and excludes its upper end.
        const int rank = tables->RankOf(leader.profile->statistics.at(0).Value);
        EXPECT_TRUE(rank >= board.rivalRankFrom && rank < board.rivalRankTo) << board.statistic;
    }
}

TEST_F(Economy, ARivalHasWonInHisCareerAtLeastWhatTheBoardsShow) {
    const auto isEventBoard = [&](const BoardRule& board) {
        return std::ranges::count(tables->levels, board.statistic, &LevelRule::eventBoard) > 0;
    };
    // The waits add up: the checks run at noon on Wednesday, at eight on Thursday morning and at
    // eight on Sunday morning.
    for (const TimeSpan wait : {TimeSpan::Seconds(0), TimeSpan::Hours(20), TimeSpan::Days(3)}) {
        WallClock().Advance(wait);
        LogIn();
        // Created anew in each round, because careers and scores grow as time passes.
        std::map<std::string, std::map<std::string, int>> careers;
        std::map<std::string, int> eventWins;
        for (const BoardRule& board : tables->boards) {
            for (const LeaderboardRow& row : Board(board.statistic, "Leaderboard").rows) {
                const Rival* rival = tables->FindRival(row.playerId);
                // The player's own row is skipped, since he is no rival from the tables.
                if (!rival) continue;
                SCOPED_TRACE(board.statistic + " " + rival->name);
                auto& career = careers[rival->id];
                // A rival can be on several boards. His profile is fetched the first time and
                // reused after that.
                if (career.empty()) {
                    const auto profile = Ask<CombinedInfo>(&Backend::GetCombinedInfo, rival->id, InfoSections::All());
                    for (const StatisticValue& statistic : profile->statistics)
                        career[statistic.StatisticName] = statistic.Value;
                }
                // Estimates the races behind a score from the pot of the board, or the rival's
                // usual pot if the board has none. A score of 3000 with a pot of 500 stands for 6
                // wins.
                const int wins = row.value / board.pot.value_or(rival->usualPot);
                EXPECT_GE(career["WonCoinsTotal"], row.value);
                EXPECT_GE(career["Wins"], wins);
                // Wins on different event boards come from different races, so the career must
                // cover their sum and not just the largest.
                if (isEventBoard(board)) eventWins[rival->id] += wins;
            }
        }
        // Without this, the loop below would pass with nothing to check if no rival were on an
        // event board.
        ASSERT_THAT(eventWins, Not(IsEmpty()));
        for (const auto& [id, wins] : eventWins) {
            EXPECT_GE(careers[id]["WonEvents"], wins) << id;
            EXPECT_GE(careers[id]["Wins"], careers[id]["WonEvents"]) << id;
        }
    }
}

TEST_F(Economy, TheWelcomePaysOnceAndStaysInTheMessageCenter) {
    const Json welcome = Script("CheckForNotifications")["Notifications"].at(0);
    // Closing the message without completing it pays nothing and leaves the reward to be had
    // later.
    Script("CompleteNotification", {{"Id", welcome["Id"]}, {"Completed", false}});
    EXPECT_EQ(Balance(), startingCoins);
    for (int time = 0; time < 2; ++time) Script("CompleteNotification", {{"Id", welcome["Id"]}, {"Completed", true}});
    EXPECT_EQ(Balance(), startingCoins + welcome["RewardCurrencyValue"].get<int>());

    const auto data = Ask<UserData>(&Backend::GetUserReadOnlyData, std::vector<std::string>{"Notifications"});
    // The messages are kept as JSON text in data that the player can read. The paid one stays
    // there without its RewardCurrency, so it no longer promises anything.
    const Json kept = Json::parse(data->at("Notifications").value).at(0);
    EXPECT_EQ(kept["Id"], welcome["Id"]);
    EXPECT_FALSE(kept.contains("RewardCurrency"));
}

TEST_F(Economy, OffersComeWithRankPayOnceAndReturn) {
    const OfferRule& offer = tables->offers.front();
    const Json which = {{"ItemId", offer.id}};
    // Below the required rank, maintenance hands out no offer. Performing it answers false rather
    // than failing.
    Script("PlayerMaintenance");
    EXPECT_EQ(Script("PerformOffer", which)["Result"], false);

    // The rank has to be there before maintenance runs, because maintenance is what brings the
    // offer. SetRank adds XP directly and leaves no rank reward, so the one item is the offer.
    SetRank(offer.minRank);
    Script("PlayerMaintenance");
    Script("CheckForNotifications");
    ASSERT_EQ(Inventory().Inventory.size(), 1u);
    Script("ShowOffer", {{"ItemInstanceId", Inventory().Inventory[0].ItemInstanceId}});
    // The flag is stored as the text "True", not as a JSON boolean.
    EXPECT_EQ(Inventory().Inventory[0].CustomData->at("Shown"), "True");
    EXPECT_EQ(Script("IsOfferCompleted", which)["Completed"], true);
    EXPECT_EQ(Script("PerformOffer", which)["Result"], true);
    // Maintenance right after the purchase must not bring the offer back, or it could be paid out
    // again.
    Script("PlayerMaintenance");
    EXPECT_EQ(Script("PerformOffer", which)["Result"], false);
    EXPECT_EQ(Balance(),
              startingCoins + tables->FindGoods(offer.id)->entry.Container->VirtualCurrencyContents.at(kCoins));

    // After the waiting time, the next maintenance hands the same offer out again.
    WallClock().Advance(offer.returnsAfter.value());
    LogIn();
    Script("PlayerMaintenance");
    EXPECT_EQ(Inventory().Inventory.size(), 1u);
    WallClock().Advance(offer.lifetime);
    // No maintenance runs here: an expired offer is missing from the inventory as soon as its
    // lifetime has passed.
    EXPECT_THAT(Inventory().Inventory, IsEmpty());
}

TEST_F(Economy, OnlyTheDebugTitleGetsInterstitialsAndActionOffers) {
    // Set to exactly the time from which the first interstitial is allowed, so a refusal has to
    // come from the title.
    const Json lateInTheSession = {{"Tag", "Shop"}, {"SessionTime", tables->adPacing.firstAfterSeconds}};
    const auto offerCount = [&] { return Ask<std::vector<StoreEntry>>(&Backend::GetStore, "Offers", "1.0")->size(); };
    const size_t shipped = offerCount();
    EXPECT_EQ(Script("ShouldShowInterstitial", lateInTheSession)["Show"], false);

    // LogIn reads titleId at the time of the call, so the change takes effect with the next login.
    titleId = tables->title.debugTitleId;
    LogIn();
    EXPECT_GT(offerCount(), shipped);
    EXPECT_EQ(Script("ShouldShowInterstitial", lateInTheSession)["Show"], true);
    Script("DidShowInterstitial", {{"Tag", "Shop"}});
    // The session is as late as before, but the interstitial just shown holds back the next one.
    EXPECT_EQ(Script("ShouldShowInterstitial", lateInTheSession)["Show"], false);

    const Json which = {{"ItemId", "clubhouse"}};
    SetRank(tables->FindOffer("clubhouse")->minRank);
    Script("PlayerMaintenance");
    // This offer must be completed before it pays. The first question about it answers false and
    // the second true, so the order of these calls matters.
    EXPECT_EQ(Script("PerformOffer", which)["Result"], false);
    EXPECT_EQ(Script("IsOfferCompleted", which)["Completed"], false);
    EXPECT_EQ(Script("IsOfferCompleted", which)["Completed"], true);
    EXPECT_EQ(Script("PerformOffer", which)["Result"], true);
}

TEST_F(Economy, TitleDataIsWhatTheGameCanRead) {
    Json title;
    const auto titleData = Ask<TextMap>(&Backend::GetTitleData);
    // Each value is a JSON text of its own and is parsed separately.
    for (const auto& [key, text] : *titleData) title[key] = Json::parse(text);
    EXPECT_EQ(title.size(), 13u);
    EXPECT_EQ(title["XP"][0], 0);
    // The game logs in again after this many seconds, which has to happen while its ticket is
    // still valid.
    EXPECT_LT(title["Network"]["ReLoginTimeout"], tables->ticketLifetime.TotalSeconds());
    for (const Json& row : title["Levels"]) EXPECT_EQ(row.size(), 13u);
    for (const std::string store : title["Stores"])
        EXPECT_THAT(*Ask<std::vector<StoreEntry>>(&Backend::GetStore, store, "1.0"), Not(IsEmpty())) << store;

    RunFor(2);
    // The script must give the same answer after the game has run on, so ResetNext has to name a
    // moment and not a remaining time.
    EXPECT_EQ(Script("GetEventCollections")["EventCollections"], title["EventCollections"]);
    for (const Json& collection : title["EventCollections"])
        for (const Json& event : collection["EventConfigurations"]) {
            const auto board = Ask<Leaderboard>(&Backend::GetLeaderboard, event["Leaderboard"].get<std::string>(), 1);
            // The reset shown for a collection must agree with the board of each of its events, so
            // events in one collection share their reset.
            EXPECT_EQ(collection["ResetNext"].get<std::string>(), board->nextReset->ToIso8601());
            EXPECT_GT(board->nextReset, DateTime::UtcNow());
        }
}

}  // namespace
}  // namespace fw::online
