/*
 * Tests the opponents' decisions at three scales: the choice of a tactic from plain numbers, one
 * steering call for each bot in a gang, and whole races with a wanted outcome. Whole races are run
 * both with a pilot for the player and with the player standing still, since an opponent who is to
 * lose must still finish and win against nobody. One test turns to the player's own stick and the
 * heading it yields.
 */
#include "drive/gestures.h"
#include "drive/level_start.h"
#include "engine/core/math.h"
#include "game/account/multiplayer_result.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/race/race_tactic.h"
#include "game/race/race_test.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

TEST(RaceTactics, FollowTheWantedOutcomeAndTheLead) {
    constexpr RaceTactic kPlain, kBlunder{1, 20, true};
    // Neighbouring rows step over a limit. With win and close false and the human at 6, a bot at 5
    // attacks, at 6 rides plainly and at 9 eases off. With close true and 4 against 3, a rankLead
    // of 3 still gives a tactic of its own, while 4 gives kEaseOff.
    const struct {
        bool win, close;
        int bot, human, mistakes, rankLead;
        bool canStray;
        RaceTactic expected;
    } cases[] = {
        {false, false, 5, 6, 3, 0, true, kAttack},   {false, false, 6, 6, 3, 0, true, kPlain},
        {false, false, 9, 6, 3, 0, true, kEaseOff},  {false, true, 2, 0, 0, 9, true, {0.7f, 20, true}},
        {true, false, 10, 8, 3, 0, false, kGiveWay}, {false, true, 4, 3, 1, 3, true, {0.8f, 20, true}},
        {false, true, 4, 3, 1, 4, true, kEaseOff},   {true, true, 3, 2, 3, 0, true, kEaseOff},
        {true, false, 6, 6, 2, 2, true, kBlunder},   {true, false, 6, 6, 1, 0, true, kPlain},
        {true, false, 6, 6, 3, 3, true, kPlain},     {false, true, 6, 6, 3, 0, true, kAttack},
        {true, false, 5, 6, 3, 1, true, kBlunder},   {true, false, 5, 6, 2, 0, true, kPlain},
        {false, true, 5, 6, 3, 0, true, kPlain},     {true, false, 4, 6, 3, 0, true, kPlain},
    };
    // Taken by reference, because &test - cases yields the row's index only for an element of the
    // array itself.
    for (const auto& test : cases) {
        EXPECT_EQ(
            ChooseRaceTactic({test.win, test.close, test.bot, test.human, test.mistakes, test.rankLead, test.canStray}),
            test.expected)
            << "case " << &test - cases;
    }
}

using SteeringTest = RaceTest;

TEST_F(SteeringTest, InAGangOneRiderChasesAndOneHangsBack) {
    Start("6");
    const float levelShare = GameProfile::Instance()->selectedLevelDefinition()->AIturningFactor;
    std::vector<float> factors;
    for (PlayerBiker* bot : game->opponentPlayerBikers) {
        // Each bot is put on its own checkpoint with the player exactly one racepoint ahead, so
        // the bots differ only by their place in the gang. Subtracting levelShare leaves what the
        // steering adds to the level's own factor.
        local->racepointCount = bot->racepointCount + 1;
        bot->bike->GetNode().SetPosition(
            game->checkpointController->checkpoints[bot->racepointIndex]->GetNode().Position());
        game->GetAISteering(*bot, local);
        factors.push_back(bot->bike->maxSpeedTurningFactor - levelShare);
    }
    EXPECT_FLOAT_EQ(factors[1], 1.1f);
    EXPECT_FLOAT_EQ(factors[2], 1);
}

TEST_F(SteeringTest, ARaceThatIsMeantToBeWonMostlyIsButNotByStandingStill) {
    constexpr int kRaces = 5;
    int wins = 0;
    for (uint64_t seed = 1; seed <= kRaces; ++seed) {
        Boot({.seed = seed});
        Load(kFirstLevel);
        ASSERT_TRUE(game->matchMaker->ShouldWin(MatchMaker::humanNo));
        ASSERT_TRUE(drive::Pilot(*session).Ride());
        wins += GameProfile::Instance()->multiplayerResult->win;
    }
    // One of the five seeds may go the other way: the wanted outcome steers the opponent but does
    // not fix the result.
    EXPECT_GE(wins, kRaces - 1);

    Start(kFirstLevel);
    ASSERT_TRUE(game->matchMaker->ShouldWin(MatchMaker::humanNo));
    EXPECT_TRUE(session->WaitUntil([this] { return game->end != 0; }, 240));
    EXPECT_EQ(game->winner, opponent->stick);
}

TEST_F(SteeringTest, ALeftwardStickSnapsToTheBackwardHeadingFromEitherSide) {
    Start(kFirstLevel, GameMode::Training);
    drive::ConnectGamepad(*session);
    const struct {
        Vec2 stick;
        bool snaps;
    } cases[] = {{{-1, 0.3f}, true}, {{-1, -0.3f}, true}, {{-1, 0.6f}, false}, {{-1, -0.6f}, false}};
    for (const auto& [stick, snaps] : cases) {
        drive::MoveStick(stick);
        session->Tick(3);
        // Repeat brings the heading into 0 to 360, so -180 and 180 both count as backward. A stick
        // at 0.3 is about 17 degrees off the axis and snaps; at 0.6 it is about 31 degrees off and
        // keeps its own heading.
        EXPECT_EQ(Repeat(local->bike->rot3d, 360) == 180, snaps) << stick.y << ": " << local->bike->rot3d;
    }
}

// After a loss the second attempt at these levels is meant to be won: the opponent eases off and strays, yet must
// still come home.
TEST_F(SteeringTest, AnOpponentWhoLetsThePlayerWinStillBeatsOneWhoStandsStill) {
    const std::vector<const char*> levels{"2", "4", "10", "11"};
    int wins = 0;
    for (const char* key : levels) {
        SCOPED_TRACE(key);
        // The loss is counted on a temporary MatchMaker, so the count must outlive that object to
        // reach the race loaded next. A failed ASSERT in here leaves only the lambda, not the
        // test.
        const auto loadAfterALoss = [&] {
            drive::SelectLevel(*session, key);
            MatchMaker().IncreaseLevelLostCounter();
            LoadSelected();
            ASSERT_TRUE(game->matchMaker->ShouldWin(MatchMaker::humanNo));
        };
        loadAfterALoss();
        // The player is ridden just until the race has started and then left standing, so the
        // opponent must finish without being pressed.
        ASSERT_TRUE(RideUntil([this] { return game->start != 0; }));
        ASSERT_TRUE(session->WaitUntil([this] { return game->end != 0; }, 240));
        EXPECT_EQ(game->winner, opponent->stick);
        EXPECT_GT(opponent->timeFinish, 0);

        loadAfterALoss();
        ASSERT_TRUE(drive::Pilot(*session).Ride());
        wins += GameProfile::Instance()->multiplayerResult->win;
    }
    EXPECT_GE(wins, int(levels.size()) - 1);
}

}  // namespace
}  // namespace fw
