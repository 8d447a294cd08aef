/*
 * Checks how the matchmaker steers a race towards a win, a loss or a close finish, what it stores
 * about past races, and which opponents it creates. A test sets tuning, level and bike, records a
 * string of results, then asks a new MatchMaker for its verdict. Level, profile and tuning are
 * edited in place, so a case inherits whatever it does not set itself.
 */
#include "game/items/match_maker.h"

#include "game/account/account_test.h"
#include "game/account/network_manager.h"

namespace fw {
namespace {

using namespace testing;

enum Steering { kLose, kClose, kWin };

class MatchMaking : public AccountTest {
protected:
    MatchMaking() {
        LogIn();
        Profile().SetSelectedLevelDefinition(&level, GameMode::RaceBattle);
        level.atw = 3;
        level.bike = 2;
    }

    static PlayerAccountTitleDataGameConfiguration& Tuning() { return Account().titleData->GameConfiguration; }

    /// Forgets the level's past, and races it with these results.
    static void Play(std::string_view results) {
        Account().UpdatePlayerData("LevelCounters", "");
        for (const char result : results) {
            if (result == 'W') MatchMaker().IncreaseLevelWonCounter();
            if (result == '-') MatchMaker().IncreaseLevelLostCounter();
            if (result == 'x') MatchMaker().IncreaseLevelGaveUpCounter(true);
        }
    }

    // ShouldWin is asked first, so kLose is given only when no win is due, and kClose means that
    // both answers were no.
    static Steering Decision(int rank) {
        MatchMaker maker(rank);
        return maker.ShouldWin(1) ? kWin : maker.ShouldLose(1) ? kLose : kClose;
    }

    // A default initialiser runs before the constructor body, so the constructor can use this
    // although it is declared last.
    LevelDefinition& level = Level("4");
};

TEST_F(MatchMaking, SteersByAttemptBikeRankAndPurchase) {
    // The level's bike 2 is index 1, so index 0 is too weak. With atw 3, two losses make the next
    // race the third, which is won. "W-" on index 0 is also won up to rank 5, but only close at
    // rank 6.
    Tuning() = {.MaxRankShouldWinWithBadBike = 5, .MaxRankShouldWinAfterBikePurchased = 7};
    const struct {
        const char* results;
        int bikeIndex, rank, purchaseCounter;
        Steering expected;
    } cases[] = {
        {"", 1, 1, 0, kClose},   {"", 0, 1, 0, kLose},     {"--", 1, 9, 0, kWin}, {"W-", 0, 5, 0, kWin},
        {"W-", 0, 6, 0, kClose}, {"--W", 1, 1, 0, kClose}, {"", 0, 7, 2, kWin},   {"", 0, 8, 2, kClose},
    };
    for (const auto& [results, bikeIndex, rank, purchaseCounter, expected] : cases) {
        Play(results);
        Profile().selectedBike[1] = bikeIndex;
        MatchMaker::SetPurchasedWinCounter(purchaseCounter);
        EXPECT_EQ(Decision(rank), expected) << results << " bike " << bikeIndex << " rank " << rank;
    }

    // The last case left the counter at 2; a loss and a win each use up one.
    MatchMaker().IncreaseLevelLostCounter();
    EXPECT_EQ(Account().GetPlayerData("BikePurchasedWinCounter"), "1");
    MatchMaker().IncreaseLevelWonCounter();
    EXPECT_EQ(Account().GetPlayerData("BikePurchasedWinCounter"), "0");
}

TEST_F(MatchMaking, ALosingStreakEarnsHelpSoonerAtLowRanks) {
    // An atw of 99 keeps the planned win out of reach, so a win seen here comes from the losing
    // streak.
    level.atw = 99;
    const std::pair<int, std::vector<int>> cases[] = {{10, {2, 2, 2, 3, 3, 4, 4, 5, 5, 5}}, {3, {2, 4, 5}}, {1, {2}}};
    for (const auto& [highestRank, streaks] : cases) {
        Tuning().MaxRankHelpWhenLostLastGames = highestRank;
        for (int losses = 1; losses <= 5; ++losses) {
            // Giving up counts as the first loss, so losses = 3 gives "Wx--". With a highest rank
            // of 10 that helps ranks 1 to 5, while rank 6 needs a fourth loss.
            Play("Wx" + std::string(losses - 1, '-'));
            for (int rank = 1; rank <= highestRank; ++rank)
                EXPECT_EQ(Decision(rank) == kWin, losses >= streaks[rank - 1]) << losses << " at rank " << rank;
            EXPECT_NE(Decision(highestRank + 1), kWin);
        }
    }
}

TEST_F(MatchMaking, ABossNeverLetsThePlayerWin) {
    level.levelMode = LevelMode::BossBattle;
    level.atw = 2;
    // One loss makes the next race the second, where atw 2 plans a win; against a boss that
    // becomes kClose.
    const std::pair<const char*, Steering> cases[] = {{"", kLose}, {"-", kClose}, {"----", kLose}, {"-W", kClose}};
    for (const auto& [results, expected] : cases) {
        Play(results);
        EXPECT_EQ(Decision(1), expected) << results;
    }
}

TEST_F(MatchMaking, ResultsAreStoredOnTheServerAndReported) {
    Play("-xW");
    MatchMaker().IncreaseLevelGaveUpCounter(false);
    EXPECT_THAT(Analytics("design Progress"),
                ElementsAre("design Progress:FirstWin:4", "design Progress:FirstWinAttempts:4:Plus0"));
    // The history stops at 20 characters: after 21 losses and a win it holds 20 dashes, and the
    // win shows only in the "won" count.
    Play(std::string(21, '-') + "W");
    LogIn();

    const Json table = Json::parse(*Account().GetPlayerData("LevelCounters"));
    ASSERT_EQ(table.size(), 60u);
    EXPECT_EQ(table[3], nullptr);
    EXPECT_EQ(table[4].dump(), R"({"lvl":4,"atw":3,"won":1,"lost":21,"gaveup":0,"his":"--------------------"})");
    EXPECT_EQ(std::pair(MatchMaker().GetLevelPlayCounter(), MatchMaker().GetLevelWonCounter()), std::pair(22, 1));
}

TEST_F(MatchMaking, DamagedCountersAndALevelWithoutASlotCountAsFresh) {
    for (const char* damaged : {"[{", "{}", "[7]", R"([null, null, null, null, {"won": "lots"}])"}) {
        Account().UpdatePlayerData("LevelCounters", damaged);
        MatchMaker().IncreaseLevelWonCounter();
        EXPECT_EQ(MatchMaker().GetLevelPlayCounter(), 1) << damaged;
    }

    const auto stored = Account().GetPlayerData("LevelCounters");
    // Slots run from 0 to 59, so these numbers lie just outside at either end. Their loss is
    // dropped and the stored table stays untouched.
    for (const int number : {-1, 60}) {
        level.levelNo = number;
        MatchMaker maker;
        maker.IncreaseLevelLostCounter();
        EXPECT_EQ(maker.GetLevelPlayCounter(), 0);
        EXPECT_TRUE(maker.ShouldLose(1));
        EXPECT_EQ(Account().GetPlayerData("LevelCounters"), stored);
    }
    EXPECT_EQ(log.Count("has no counter"), 2);
}

TEST_F(MatchMaking, ABotFitsTheLevelAndTheDecision) {
    level.rank = 20;
    level.bike = 4;
    Profile().selectedCharacter[1] = 2;
    // The bot's rank stays within 3 of the level's 20, but not below 20 when the player's bike is
    // weaker than index 3. With atw 1 the first race is to be won, so the bot rides 2 instead of
    // 3.
    const struct {
        int atw, bikeIndex, lowestRank, botBike;
    } cases[] = {{3, 3, 17, 3}, {3, 2, 20, 3}, {1, 3, 17, 2}};
    for (const auto& [atw, bikeIndex, lowestRank, botBike] : cases) {
        level.atw = atw;
        Profile().selectedBike[1] = bikeIndex;
        std::set<int> ranks;
        for (int draw = 0; draw < 200; ++draw) {
            const auto bot = MatchMaker(25).CreateBot(nullptr);
            ranks.insert(bot->rank);
            ASSERT_EQ(NetworkManager::Instance()->opponentPlayer, bot);
            ASSERT_THAT(bot->name, MatchesRegex("Guest_[0-9A-F]{16}"));
            ASSERT_THAT(Profile().selectedCharacter[2], AllOf(Ne(2), Lt(std::ssize(Profile().characterDefinitions))));
            ASSERT_EQ(Profile().selectedBike[2], botBike);
        }
        EXPECT_EQ(std::pair(*ranks.begin(), *ranks.rbegin()), std::pair(lowestRank, 23));
    }
}

TEST_F(MatchMaking, AGangRidesBehindItsBoss) {
    EXPECT_EQ(MatchMaker(-1, &Level("6")).CreateBossOrGang(true)->name, "QUEEN VEE");
    EXPECT_THAT(Profile().selectedCharacter, ElementsAre(0, 0, 14, 8, 3, 0));
    EXPECT_THAT(Profile().selectedBike, ElementsAre(0, 0, 2, 1, 0, 0));
    MatchMaker(-1, &Level("18")).CreateBossOrGang(true);
    EXPECT_THAT(Profile().selectedCharacter, ElementsAre(0, 0, 10, 10, 10, 0));
}

}  // namespace
}  // namespace fw
