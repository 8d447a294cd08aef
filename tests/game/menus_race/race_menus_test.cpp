/*
 * Drives the menus around a race with scripted keys, taps, pad buttons and waits, from the
 * countdown through pausing and restarting to the summary and the replay. Tests load or start a
 * level, set the racers' times directly where a long ride would be needed, and then check what is
 * handed over: the result's reason, the attempts counted, the menu to return to and the scene that
 * is loaded. The replay tests extend the same fixture and fill the recorder with frames whose
 * marker position is known.
 */
#include "drive/gestures.h"
#include "engine/ui/inspection.h"
#include "game/account/multiplayer_result.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_race/race/menu_pause.h"
#include "game/menus_race/race/menu_prepare.h"
#include "game/menus_race/race/menu_record.h"
#include "game/menus_race/race/menu_summary.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/race_test.h"
#include "game/race/recorder.h"
#include "game/services/engagement/game_engine_record.h"
#include "online/local/local_analytics_sink.h"

namespace fw {
namespace {

using Reason = MultiplayerResult::Reason;

constexpr const char* kStarLevel = "3";
constexpr const char* kBossLevel = "12";

class RaceMenusTest : public RaceTest {
protected:
    // An empty menu scene leaves the race's hand-over as it was made.
    RaceMenusTest() {
        GetScene().Register("Menu", [](Node&) {});
    }

    static GameProfile& Profile() { return *GameProfile::Instance(); }
    static GameEngineMenu* CurrentMenu() { return MenuManager::Current()->CurrentMenu; }
    // Answers false on a timeout, so callers that go on to read the result wrap it in ASSERT_TRUE.
    bool ReachesMenuScene() {
        return session->WaitUntil([] { return GetScene().Name() == "Menu"; }, 1);
    }
    // Escape toggles: called while the pause menu is open, this resumes the race. The wait lets
    // the menu finish its change before anything is checked.
    void Pause() { Play({"key Escape", "wait 0.5"}); }
};

TEST_F(RaceMenusTest, ARaceBattleShowsBothRacersAndStartsByItself) {
    Load(kFirstLevel);
    // Waiting until the countdown reads 1 leaves so little of it that it must end while the pause
    // menu below is open.
    Play({"wait 1", "tap Skip", "wait-text \"START (10)\"", "wait-text \"START (1)\""});
    for (const PanelConfigure* panel :
         {game->hud->menuPrepare->panelLocalPlayer, game->hud->menuPrepare->panelOpponentPlayer}) {
        EXPECT_TRUE(Shows(panel->labelSkater->Text()) && !panel->labelSkater->Text().empty());
        EXPECT_TRUE(panel->panelAttributesBoard->IsActiveInScene());
        EXPECT_EQ(panel->panelAttributesBoard->ChildCount(), 5);
    }
    EXPECT_TRUE(Shows(Profile().multiplayerResult->name) && Shows(Profile().multiplayerResult->oppponenName));

    // The countdown runs on under the pause menu, and takes it along.
    Pause();
    EXPECT_FALSE(game->global->playersReady);
    Play({"wait 2"});
    EXPECT_TRUE(game->global->playersReady);
    EXPECT_FALSE(game->global->isPaused || CurrentMenu());
    EXPECT_THAT(Service<online::LocalAnalyticsSink>().Events(),
                testing::Contains(testing::HasSubstr("PlayGame:Bike:")));
}

TEST_F(RaceMenusTest, ABossWaitsForTheStartAndEscapeLeavesThePrepareMenuAlone) {
    Load(kBossLevel);
    // 25 s is well beyond the ten-second countdown that starts a battle by itself, so a boss level
    // that is still waiting has no such countdown.
    Play({"wait 1", "key Space", "wait 25"});
    // Presses 0 and 2 pause, presses 1 and 3 resume. The even number of presses ends unpaused,
    // with the prepare menu current again and the race not started.
    for (int press = 0; press < 4; ++press) {
        Pause();
        EXPECT_EQ(game->global->isPaused, press % 2 == 0);
    }
    EXPECT_EQ(CurrentMenu(), game->hud->menuPrepare.Get());
    EXPECT_FALSE(game->global->playersReady);
    Play({"key Space", "wait-text \"GO !!!\""});
}

TEST_F(RaceMenusTest, APauseDuringThePrepareMenusFadeHolds) {
    Load(kFirstLevel, GameMode::Training);
    // No wait stands between Start and Escape, so the pause falls into the fade of the prepare
    // menu. The second that follows outlasts the fade, and its end must not lift the pause.
    Play({"wait 1", "tap Skip", "wait 1", "tap Start", "key Escape", "wait 1"});
    EXPECT_TRUE(Game::IsPause());
    // GO after Resume shows that the start was only put off, not lost.
    Play({"tap Resume", "wait-text \"GO !!!\""});
}

TEST_F(RaceMenusTest, EachDevicePausesAndResumes) {
    Start(kFirstLevel, GameMode::Training);
    // Pausing by tap or key freezes the clock. Pausing with the pad lets it run on and shows
    // GAMEPAD, and start, a and b each resume from there.
    const struct {
        const char *pause, *resume;
        bool stopsTime;
    } devices[] = {{"tap Pause", "tap Resume", true},
                   {"key Escape", "key Escape", true},
                   {"pad start", "pad start", false},
                   {"pad start", "pad a", false},
                   {"pad start", "pad b", false}};
    for (auto [pause, resume, stopsTime] : devices) {
        SCOPED_TRACE(resume);
        // The short wait keeps this press apart from the resume press of the row before.
        Play({"wait 0.1", pause, "wait 0.5"});
        // Read half a second after the press, once a freeze has set in. A frozen clock gains
        // nothing, so the comparison below can be exact.
        const float pausedAt = local->time;
        Play({"wait 1"});
        EXPECT_TRUE(Shows("PAUSED"));
        EXPECT_EQ(Shows("GAMEPAD"), !stopsTime);
        EXPECT_EQ(local->time == pausedAt, stopsTime);

        Play({resume, "wait 0.5"});
        EXPECT_FALSE(game->global->isPaused || game->ignoreControls());
        // For the frozen rows this proves that the clock runs again; for the pad rows it is
        // already ahead.
        EXPECT_GT(local->time, pausedAt);
    }
}

TEST_F(RaceMenusTest, RestartLoadsTheLevelAgainWithTimeRunning) {
    const struct {
        const char* level;
        GameMode mode;
    } cases[] = {{kStarLevel, GameMode::RaceBattle}, {"9", GameMode::RaceBattle}, {kBossLevel, GameMode::RaceBattle},
                 {"6", GameMode::RaceBattle},        {"2", GameMode::Training},   {"Tutorial", GameMode::Tutorial}};
    for (const auto [level, mode] : cases) {
        SCOPED_TRACE(level);
        Start(level, mode);
        // Copied, since the scene that holds the name is replaced by the restart.
        const std::string scene = GetScene().Name();
        Pause();
        Play({"tap Restart", "wait 1"});
        // The fixture's game belonged to the discarded scene, so its handle is empty now. The new
        // game is fetched through Global further down.
        EXPECT_FALSE(game);
        EXPECT_EQ(GetScene().Name(), scene);
        EXPECT_FALSE(Game::IsPause());
        EXPECT_TRUE(Shows("SKIP"));
        // Restarting does not count as a give-up, not even in a battle, where leaving does.
        EXPECT_EQ(Profile().multiplayerResult->reason, Reason::MatchEnd);
        const Handle<Game> again = Global::global()->game;
        ASSERT_TRUE(again);
        // A start of 0 means the new race has not begun. Riding until it changes proves that time
        // runs again after the pause.
        EXPECT_EQ(again->start, 0);
        EXPECT_TRUE(RideUntil([&again] { return again->start != 0; }));
    }
}

TEST_F(RaceMenusTest, LeavingIsAGiveUpInBattlesAndChallenges) {
    // In battles, leaving at 20 s or 30 s counts no attempt and leaving at 31 s counts one;
    // training and the tutorial count none at 31 s either. Giving up a star or boss level also
    // overwrites the menu to return to, while the other rows must leave it as it was.
    const struct {
        const char* level;
        GameMode mode;
        float time;
        const char* caption;
        bool offersRestart;
        Reason reason;
        int attemptsCounted;
        const char* returnMenu;
    } cases[] = {
        {kFirstLevel, GameMode::RaceBattle, 20, "* GIVE UP", false, Reason::GiveUpLocal, 0, "Before"},
        {kFirstLevel, GameMode::RaceBattle, 31, "* GIVE UP", false, Reason::GiveUpLocal, 1, "Before"},
        {kBossLevel, GameMode::RaceBattle, 31, "* GIVE UP", true, Reason::GiveUpLocal, 1, "MenuGameModeFreeRide"},
        {kStarLevel, GameMode::RaceBattle, 30, "LEAVE", true, Reason::GiveUpLocal, 0, "MenuGameModeFreeRide"},
        {"2", GameMode::Training, 31, "LEAVE", true, Reason::MatchEnd, 0, "Before"},
        {"Tutorial", GameMode::Tutorial, 31, "LEAVE", true, Reason::MatchEnd, 0, "Before"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        Start(expected.level, expected.mode);
        // A marker that names no real menu, so the check at the end can tell an untouched field
        // from one that was written.
        Profile().returnToMenuAfterGame = "Before";
        Pause();
        // Set after the pause, because Escape stops the clock and the time then stays exactly at
        // the row's value until Back is tapped.
        local->time = expected.time;
        EXPECT_TRUE(Shows(expected.caption));
        EXPECT_EQ(Shows("RESTART"), expected.offersRestart);

        // Shares ownership before leaving, because game is gone once the menu scene is loaded and
        // the counter is read after that.
        const std::shared_ptr<MatchMaker> matchMaker = game->matchMaker;
        Play({"tap Back"});
        ASSERT_TRUE(ReachesMenuScene());
        EXPECT_FALSE(Game::IsPause());
        EXPECT_EQ(Profile().multiplayerResult->reason, expected.reason);
        EXPECT_EQ(matchMaker->GetLevelPlayCounter(), expected.attemptsCounted);
        EXPECT_EQ(Profile().returnToMenuAfterGame, expected.returnMenu);
    }
}

TEST_F(RaceMenusTest, LeavingAfterTheEndKeepsTheWin) {
    Start(kFirstLevel);
    FinishAt(*local, 45);
    // The pause has to come after the end is registered, as leaving any earlier would still be a
    // give-up.
    ASSERT_TRUE(session->WaitUntil([this] { return game->end > 0; }, 5));
    Pause();
    // With the race decided the menu must not offer a give-up in either spelling; LEAVE takes its
    // place.
    EXPECT_FALSE(Shows("GIVE UP") || Shows("give up"));
    const std::shared_ptr<MatchMaker> matchMaker = game->matchMaker;
    Play({"tap LEAVE"});
    ASSERT_TRUE(ReachesMenuScene());
    EXPECT_TRUE(Profile().multiplayerResult->win);
    EXPECT_EQ(Profile().multiplayerResult->reason, Reason::MatchEnd);
    // The finished race counts as one attempt, and leaving afterwards neither adds another nor
    // turns the win into a loss.
    EXPECT_EQ(matchMaker->GetLevelPlayCounter(), 1);
}

TEST_F(RaceMenusTest, TheBattlesSummaryReplacesAPauseAndOffersItsButtonLate) {
    Start(kFirstLevel);
    // The opponent's finish is set just before the pause, so the race ends while the pause menu is
    // open and the summary has to take over from it.
    FinishAt(*opponent, 45);
    Pause();
    ASSERT_TRUE(WaitForText("RACE OVER"));
    // Escape on the summary must not bring the pause menu back. Three seconds in, CONTINUE is
    // still absent, and it has to turn up shortly after.
    Play({"wait 1", "key Escape", "wait 2"});
    EXPECT_FALSE(Shows("CONTINUE") || Shows("RESUME") || game->global->isPaused);
    Play({"wait-text CONTINUE 2", "tap CONTINUE"});
    EXPECT_TRUE(ReachesMenuScene());
}

TEST_F(RaceMenusTest, TheTrainingsSummaryRestartsOrLeaves) {
    // Both ways out discard the game. Restart stays on a race scene, while Escape on the summary
    // goes to the menu scene.
    for (const bool restarts : {true, false}) {
        Start(kFirstLevel, GameMode::Training);
        FinishAt(*local, 45);
        Play({"wait-text RESTART", "wait 0.5", restarts ? "tap Restart" : "key Escape", "wait 1"});
        EXPECT_FALSE(game);
        EXPECT_EQ(GetScene().Name() == "Menu", !restarts);
    }
}

class ReplayMenuTest : public RaceMenusTest {
protected:
    /// Frame n has the marker at x = n, and lasts 0.11 s.
    void OpenWith(int frames) {
        Start(kFirstLevel, GameMode::Training);
        menu = game->hud->menuRecord;
        marker = GetScene().AddNode("Marker");
        // The marker has to be added before the first Record call, and each position set before
        // the frame is recorded, or the frames would not hold the positions the tests expect.
        menu->recorder->AddObject(*marker, RecordObject::RecordDefaults);
        for (int frame = 0; frame < frames; ++frame) {
            marker->SetPosition(kRight * float(frame));
            menu->recorder->Record(75 + float(frame) * 365, 0.11f);
            menu->recorder->RecordNextFrame();
        }
        game->hud->OnRecordClicked();
        session->Wait(0.5f);
    }

    Handle<MenuRecord> menu;
    Handle<Node> marker;
};

TEST_F(ReplayMenuTest, StepsSeeksAndPlaysAtTheRecordedPace) {
    OpenWith(11);
    // The recorded times count 60 to the second. The first frame has 75, or 1.25 s; the eleventh
    // has 75 + 10 × 365 = 3725, or about 62 s, shown as 1:02.
    EXPECT_EQ(menu->labelTimeStart->Text(), "0:01");
    EXPECT_EQ(menu->labelTimeEnd->Text(), "1:02");
    EXPECT_FALSE(menu->buttonRecord->interactable);
    // The replay opens on frame 0, and two steps forward and one back end on frame 1.
    Play({"tap Next", "tap Next", "tap Previous"});
    EXPECT_EQ(marker->Position().x, 1);
    // The slider's value is the frame index, so 4 moves the marker to x = 4.
    menu->sliderPosition->SetValue(4);
    EXPECT_EQ(marker->Position().x, 4);

    // 0.33 s is three frames of 0.11 s, which takes the replay from 4 to 7. The next second is
    // more than the last three frames need, so playback must stop on frame 10 and not wrap round.
    Play({"tap Play", "wait 0.33"});
    EXPECT_EQ(marker->Position().x, 7);
    EXPECT_EQ(menu->sliderPosition->Value(), 7);
    Play({"wait 1"});
    EXPECT_EQ(marker->Position().x, 10);
    EXPECT_FALSE(menu->autoplayBack);

    // The race stays paused for the whole replay. Escape ends both the pause and the playback mode
    // and gives the controls and the pause button back.
    EXPECT_TRUE(Game::IsPause());
    Play({"key Escape", "wait 0.5"});
    EXPECT_FALSE(Game::IsPause() || *Game::playbackModeActive || game->ignoreControls());
    EXPECT_TRUE(game->hud->buttonPause->GetNode().IsActive());
}

TEST_F(ReplayMenuTest, AVideoLocksTheControlsAndEndsWithTheReplay) {
    GameEngineRecord& video = *GameEngineRecord::Instance();
    // Set before the menu opens, because without it the Record button comes up disabled, as the
    // test above shows.
    video.simulateEditor = true;
    OpenWith(11);
    Play({"tap Record"});
    EXPECT_TRUE(video.IsRecording());
    EXPECT_FALSE(menu->buttonNext->interactable);
    // Called on the menu instead of tapped, since recording has locked controls. Eleven frames
    // last 1.21 s, so after 2 s the video is paused but still open. The second Play, with the same
    // wait, ends it and unlocks the buttons.
    menu->Play();
    Play({"wait 2"});
    EXPECT_TRUE(video.IsRecording() && video.IsPaused());
    menu->Play();
    Play({"wait 2"});
    EXPECT_FALSE(video.IsRecording());
    EXPECT_TRUE(menu->buttonNext->interactable);
}

}  // namespace
}  // namespace fw
