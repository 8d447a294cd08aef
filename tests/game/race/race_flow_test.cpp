// From the fly-by to the podium.

#include <memory>

#include <gtest/gtest.h>

#include "content/courses/course.h"
#include "content/levels/levels.h"
#include "drive/gestures.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/account/multiplayer_result.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/chat_definition.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/menus_race/race/menu_pause.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/race_debug.h"
#include "game/race/race_test.h"
#include "game/race/start_position.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/stick.h"
#include "game/services/ads/game_engine_ads.h"

namespace fw {
namespace {

// Most tests take the race to a known point with Start or Load and then force the finish with
// FinishAt, so that times and winners are exact. Only the tests about riding itself let the pilot
// go all the way.
class RaceFlowTest : public RaceTest {
protected:
    static const MultiplayerResult& Result() { return *GameProfile::Instance()->multiplayerResult; }
    // The celebration begins some time after the last finish, and the result, trophy and texts are
    // checked only from then on.
    bool WaitForPodium() {
        return session->WaitUntil([this] { return game->endRun == Game::kCelebrate; }, 10);
    }
    float CameraDistanceTo(const PlayerBiker& racer) const {
        return Distance(game->mainCamera->GetNode().Position(), racer.bike->GetNode().Position());
    }
};

TEST_F(RaceFlowTest, EveryModeRunsFromFlyByToPodium) {
    // The values `intro` goes through in order. Without opponents the steps 1 to 4 are left out,
    // and both end at -1.
    const std::vector battleIntro{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 98, 99, -1}, soloIntro{0, 5, 6, 7, 8, 9, 98, 99, -1};
    // Levels 3 and 9 have no opponents even in battle mode, so what hangs on the mode and what
    // hangs on the number of opponents can be told apart below.
    const struct {
        const char* key;
        GameMode mode;
        size_t opponents;
        const char* objective;
    } cases[] = {{"1", GameMode::Training, 0, "RACE LENGTH: 2 ROUNDS"},
                 {"1", GameMode::RaceBattle, 1, "RACE LENGTH: 2 ROUNDS"},
                 {"12", GameMode::RaceBattle, 1, "RACE LENGTH: "},
                 {"6", GameMode::RaceBattle, 3, "RACE LENGTH: "},
                 {"3", GameMode::RaceBattle, 0, "FIND AND COLLECT ALL STARS"},
                 {"9", GameMode::RaceBattle, 0, "FINISH THE TRIALS PARCOUR"}};
    for (const auto& [key, mode, opponents, objective] : cases) {
        SCOPED_TRACE(key);
        Load(key, mode);
        EXPECT_EQ(game->opponentPlayerBikers.size(), opponents);

        session->Wait(0.5f);
        // Two camera positions half a second apart show that the fly-by is both high above the
        // start and moving.
        const Vec3 flyingFrom = game->mainCamera->GetNode().Position();
        session->Wait(0.5f);
        EXPECT_GT(flyingFrom.y, game->startPositionPlayer1->position.y + 10);
        EXPECT_GT(Distance(game->mainCamera->GetNode().Position(), flyingFrom), 1);

        // The two set-up steps begin and end within one tick when the skip button leads into them.
        std::vector<int> steps;
        // Notes a step only when it differs from the last one noted, so a step that lasts many
        // ticks appears once.
        session->afterTick = [&] {
            if (steps.empty() || steps.back() != game->intro) steps.push_back(game->intro);
        };
        ASSERT_TRUE(RideUntil([&] { return game->global->playersReady; }));
        EXPECT_TRUE(WaitForText(objective) && WaitForText("GET READY !!!") && WaitForText("GO !!!"));
        ASSERT_TRUE(RideUntil([&] { return game->start != 0; }));
        session->afterTick = nullptr;
        std::vector expected = opponents > 0 ? battleIntro : soloIntro;
        // The recorder looks only at the end of a tick and misses the first of the two set-up
        // steps. A battle therefore gives 0, 2, 3 and so on, and a solo run 0, 6, 7.
        expected.erase(expected.begin() + 1);
        EXPECT_EQ(steps, expected);

        ASSERT_TRUE(drive::Pilot(*session).Ride());
        // The summary follows the mode alone, so it also opens in the battle-mode levels without
        // opponents.
        EXPECT_EQ(game->hud->IsMultiplayerSummaryOpen(), mode == GameMode::RaceBattle);
        ASSERT_TRUE(WaitForPodium());
        EXPECT_TRUE(WaitForText(mode == GameMode::Training ? "TRAINING DONE" : "RACE OVER") && WaitForText("CONTINUE"));
        // The pilot is not bound to win, so the checks that follow are derived from whoever did.
        const bool won = game->winner == local->stick;
        EXPECT_EQ(Result().win, won && mode == GameMode::RaceBattle);
        EXPECT_EQ(game->glitter->IsPlaying(), won);
        EXPECT_EQ(game->textWinner->IsActive(), won && opponents > 0);
        // With opponents the trophy stands by the winner whoever that is, whereas the winner text
        // is kept for the local player.
        EXPECT_EQ(game->pokal->IsBelow(game->winner->GetNode()), opponents > 0);
        for (const PlayerBiker* racer : game->Racers())
            EXPECT_LT(Distance(racer->stick->GetNode().Position(), game->introPositionPlayer1->position), 8);
    }
}

TEST_F(RaceFlowTest, ALevelWithoutFlyByStillGetsItsStartButton) {
    const LevelDefinition& level = drive::SelectLevel(*session, kFirstLevel);
    // The scene is built with the usual course and rig, but its camera marker is renamed so that
    // the lookup by name finds none. This has to be registered before LoadSelected builds the
    // scene.
    GetScene().Register(level.sceneName, [&level](Node& scene) {
        content::AddCourse(scene, level.sceneName).levelMarkers.FindChild("CameraRotate (Lookat)")->name = "Other";
        content::AddRaceRig(scene);
    });
    LoadSelected();
    EXPECT_EQ(game->intro, Game::kNoIntro);
    EXPECT_TRUE(RideUntil([this] { return game->start != 0; }));
    EXPECT_LT(Time::SinceSceneLoad(), 8);
}

TEST_F(RaceFlowTest, TheOutcomeIsRecordedOnce) {
    // In the first row both times are 41.23 in whole hundredths, so the local player wins although
    // 0.003 slower, and the opponent is recorded 0.01 later, at 41.244. In the second the
    // opponent's finish has already decided the race 1.2 seconds earlier, yet the local time of
    // 42.2 is still stored.
    const struct {
        const char* what;
        float localTime, opponentTime, secondsBetween;
        float timerJump;  // as after a long frame
        bool win;
        float recordedOpponentTime;
    } cases[] = {{"a tie in hundredths", 41.237f, 41.234f, 0, 0, true, 41.244f},
                 {"a finish after the decision", 42.2f, 41, 1.2f, 0, false, 41},
                 {"a frame past the window", 41, 42, 0, 0.95f, true, 42}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Start(kFirstLevel);
        const int playedBefore = game->matchMaker->GetLevelPlayCounter();
        // The opponent always finishes first in order of calls, so a win in the table comes from
        // comparing the times and not from who was reported first.
        FinishAt(*opponent, test.opponentTime);
        session->Wait(test.secondsBetween);
        FinishAt(*local, test.localTime);
        // Pushes the timer on in one go, so that the moment of decision is stepped over rather
        // than met.
        game->timer += test.timerJump;

        ASSERT_TRUE(WaitForPodium());
        EXPECT_EQ(Result().win, test.win);
        EXPECT_FLOAT_EQ(Result().time, test.localTime);
        EXPECT_FLOAT_EQ(Result().opponentTime, test.recordedOpponentTime);
        // The play counter rises by exactly one, which a result recorded twice would break.
        EXPECT_EQ(game->matchMaker->GetLevelPlayCounter(), playedBefore + 1);
        EXPECT_EQ(game->textYouLost->IsActive(), !test.win);
        EXPECT_EQ(local->stick->isSad, !test.win);
    }
}

TEST_F(RaceFlowTest, ALaterResetOfTheTimerCheersButDoesNotDecideAChallengeAgain) {
    Start("9");
    // Shared, since the subscription outlives this body: the scene still plays its last sounds when it is torn down.
    const auto cheers = std::make_shared<int>(0);
    // The crowd clip is captured as a plain address and only compared, so the callback needs
    // nothing of the test's body once that has returned.
    GetAudio().onPlayed.Add(game, [cheers, crowd = game->audioClipCrowdGoal.get()](const AudioClip& clip, float) {
        *cheers += &clip == crowd;
    });
    FinishAt(*local, 30);
    ASSERT_TRUE(WaitForText("WELL DONE, YOU COMPLETED THE PARCOUR !!!"));
    // Sets the timer back after the challenge is already won. The crowd is then heard a second
    // time, but the count of levels won stays at 1.
    game->timer = 0;
    ASSERT_TRUE(session->WaitUntil([this] { return game->end != 0; }, 3));
    EXPECT_EQ(*cheers, 2);
    EXPECT_EQ(game->matchMaker->GetLevelWonCounter(), 1);
}

TEST_F(RaceFlowTest, GatesCountInOrderAndAMissedOneIsPointedOut) {
    Start(kFirstLevel, GameMode::Training);
    session->Wait(2);
    std::vector<Checkpoint*> gates;
    for (Checkpoint* point : game->checkpointController->checkpoints)
        if (point->IsMandatory()) gates.push_back(point);

    // The second gate comes before the first, so it is refused and the arrow is switched on.
    EXPECT_FALSE(game->CheckpointReached(*local, *gates[1]));
    EXPECT_TRUE(local->showArrow);
    EXPECT_TRUE(WaitForText("YOU MISSED A CHECKPOINT !!!"));
    // After the refusal the same gates count when taken from the first one on. One full pass leads
    // into round 2 of 2, so there is no finish time yet.
    for (Checkpoint* gate : gates) EXPECT_TRUE(game->CheckpointReached(*local, *gate));
    EXPECT_TRUE(WaitForText("ROUND 2 OF 2"));
    EXPECT_EQ(local->timeFinish, 0);
}

TEST_F(RaceFlowTest, TheOpponentTauntsOnlyWithAChatThatFitsAndDropsTheTrophyForIt) {
    Start(kFirstLevel);
    FinishAt(*opponent, 40);
    ASSERT_TRUE(WaitForPodium());
    // The local player never finished, and the race was closed without a time for it.
    EXPECT_EQ(Result().time, Game::kNoFinishTime);

    Chat dance{.text = "Too slow", .animationIndex = 4};
    // No chats, a null entry, and a null entry followed by a usable one. The trophy is checked
    // before each taunt, so the second and third passes prove that the ones before them left it in
    // place.
    for (const std::vector<Chat*>& chats : {std::vector<Chat*>{}, {nullptr}, {nullptr, &dance}}) {
        GameProfile::Instance()->chatDefinitions = chats;
        EXPECT_TRUE(game->pokal->IsBelow(opponent->GetNode()));
        // Asks for one taunt; the count is back at 0 once the request has been dealt with, whether
        // or not a chat was found.
        game->simulateTauntsCount = 1;
        ASSERT_TRUE(session->WaitUntil([this] { return game->simulateTauntsCount == 0; }, 10));
        session->Wait(0.3f);
    }
    EXPECT_TRUE(Shows("Too slow"));
    // Dropped means detached from its parent. Two seconds later it has come to rest near the
    // height of the second podium position.
    EXPECT_EQ(game->pokal->Parent(), nullptr);
    session->Wait(2);
    EXPECT_NEAR(game->pokal->Position().y, game->introPositionPlayer2->position.y, 0.6f);
}

TEST_F(RaceFlowTest, PausingStopsTimeOnlyAloneAndAnAdvertPutsTheScaleBack) {
    for (const GameMode mode : {GameMode::RaceBattle, GameMode::Training}) {
        const bool stops = mode == GameMode::Training;
        Start(kFirstLevel, mode);
        Play({"key Escape", "wait 1"});
        ASSERT_TRUE(game->global->isPaused);

        // Two adverts overlap, and hiding one must not end the pause. After both are hidden, time
        // has to return to what the pause menu had set: still in training, running in a battle.
        GameEngineAds::OnShowInterstitial.Raise();
        GameEngineAds::OnShowInterstitial.Raise();
        GameEngineAds::OnHideInterstitial.Raise();
        EXPECT_TRUE(Game::IsPause());
        GameEngineAds::OnHideInterstitial.Raise();
        const float time = local->time;
        session->Wait(1);
        // Training demands exactly the same time after a second, a battle a different one.
        EXPECT_EQ(local->time == time, stops);

        Play({"key Escape", "wait 1"});
        EXPECT_FALSE(game->global->isPaused);
        EXPECT_GT(local->time, time);
    }
}

TEST_F(RaceFlowTest, TheKeyboardWorksThePauseMenuAndIsStillNoController) {
    Start(kFirstLevel, GameMode::Training);
    Play({"key Escape", "wait 0.5", "key Down", "wait 0.5"});
    ASSERT_TRUE(game->global->isPaused);
    const MenuPause& pause = *game->hud->menuPause;
    EXPECT_EQ(GameEngineInput::selectedObject(), &pause.buttonRestart->GetNode());
    EXPECT_TRUE(pause.buttonRestart->GetNode().Require<GameEngineFocusable>().isSelected);
    // Moving through the menu by keyboard must not register as a controller, even though the
    // selection works as it does with one.
    EXPECT_FALSE(GameEngineInput::Instance()->IsControllerConnected() || GameEngineInput::IsKeyboardConnected());

    // So time stands still, as it does for a player without a gamepad.
    const float time = local->time;
    session->Wait(1);
    EXPECT_EQ(local->time, time);
    // W moves the selection up again, so Return resumes. The time has grown from where it stood,
    // which shows the same race going on.
    Play({"key W", "key Return", "wait 0.5"});
    EXPECT_FALSE(game->global->isPaused);
    EXPECT_GT(local->time, time);
}

TEST_F(RaceFlowTest, APressThatLeavesAMenuIsNoPressOfTheRider) {
    const auto space = [](bool down) { return InputEvent{KeyEvent{Key::Space, down}}; };
    const auto padA = [](bool down) { return InputEvent{PadButtonEvent{drive::kGamepad, PadButton::A, down}}; };
    // Each case names the button that both confirms in the menu and jumps, whether the race has
    // yet to start, and the script lines that lead to the menu.
    const struct {
        const char* what;
        std::function<InputEvent(bool)> jump;
        bool beforeTheStart;
        std::vector<const char*> toTheMenu;
    } cases[] = {{"Space on the start button", space, true, {"wait-button SKIP", "tap SKIP", "wait-button Start"}},
                 {"Space on Resume", space, false, {"key Escape", "wait 0.5"}},
                 {"A on Resume", padA, false, {"pad start", "wait 0.5"}}};
    for (const auto& [what, jump, beforeTheStart, toTheMenu] : cases) {
        SCOPED_TRACE(what);
        if (beforeTheStart)
            Load(kFirstLevel, GameMode::Training);
        else
            Start(kFirstLevel, GameMode::Training);
        for (const char* line : toTheMenu) Play({line});
        ASSERT_TRUE(game->ignoreControls());

        // The button goes down in the menu and stays down. It closes the menu within the half
        // second, but the rider must not see it for as long as this one press lasts.
        GetInput().Push(jump(true));
        session->Wait(0.5f);
        EXPECT_FALSE(game->ignoreControls());
        EXPECT_FALSE(game->joypad->ButtonPush(JoypadData::kAllButtons));
        // Once let go, the button jumps again.
        GetInput().Push(jump(false));
        session->Wait(0.2f);
        GetInput().Push(jump(true));
        session->Tick(2);
        EXPECT_TRUE(game->joypad->ButtonPush(JoypadData::kJump));
        // The cases share one session, so the button is let go before the next one begins.
        GetInput().Push(jump(false));
        session->Tick(2);
    }
}

TEST_F(RaceFlowTest, TheCameraButtonNeedsTheCamerasAndFollowingNobodyFollowsThePlayer) {
    Start(kFirstLevel, GameMode::Training);
    // Training has no opponents, so index 1 names no racer. The distances below are measured to
    // the local player, who has to be followed instead.
    game->cameraFollowPlayer = 1;
    Play({"key C", "wait 0.2"});
    EXPECT_EQ(game->cameraView, 0);

    // The camera button asks only whether this item is owned, so an owned bike can stand in for
    // the cameras. Before this, pressing C left the view at 0.
    game->itemCameraSwitch = GameProfile::Instance()->bikeDefinitions.front();
    ASSERT_TRUE(game->itemCameraSwitch->IsMaxiumumOwned());
    const struct {
        float fieldOfView, distance;
    } views[] = {{55, 16}, {75, 7}, {80, 3}, {60, 13.5f}};  // at full speed, the camera trails its place
    for (const auto [fieldOfView, distance] : views) {
        Play({"key C"});
        // Two seconds of riding let the field of view and the distance settle before they are
        // measured.
        RideUntil([this, until = game->life + 2] { return game->life > until; });
        EXPECT_NEAR(game->mainCamera->fieldOfView, fieldOfView, 0.1f);
        // A third either way: 16 allows about 10.7 to 21.3, and 3 allows 2 to 4, so the close
        // views stay distinct from the far ones.
        EXPECT_NEAR(CameraDistanceTo(*local), distance, distance / 3);
    }
}

TEST_F(RaceFlowTest, TheTestWindowIsOnlyInDebugBuildsAndCanFakeAResult) {
    Load(kFirstLevel);
    EXPECT_EQ(GetScene().Find<FPSDisplay>(), nullptr);

    // The display exists only under the debug configuration, so the session is started afresh with
    // it, and the level must be loaded again.
    Boot({.game = {.config = "debug"}});
    Start(kFirstLevel);
    const FPSDisplay& display = *GetScene().Find<FPSDisplay>();
    EXPECT_THAT(display.StatisticsLine(),
                testing::MatchesRegex("60 fps, 60 avg, speedXZ:[0-9.]+, height:[-0-9.]+, ATW:1/1 -> win"));
    display.SwitchOpponent();
    display.SimulateLose();
    EXPECT_TRUE(WaitForText("SORRY, YOU LOST !!!"));
    EXPECT_EQ(opponent->bike->bikeIndex, 6);

    display.SwitchMode();
    session->Tick(2);
    // The `game` member is set only by LoadSelected, so the game now running is asked for through
    // Global.
    EXPECT_TRUE(Global::global()->game->isFastGame);
}

TEST_F(RaceFlowTest, ReloadZonesThrowTheRiderOffAndLoadTheSceneAgain) {
    Start(kFirstLevel, GameMode::Training);
    // Takes the pause button out of the way, so that taps near the top edge are left to the zones.
    game->hud->buttonPause->GetNode().SetActive(false);
    GetScene().AddNode("Zones").Add<ReloadLevel>();
    Play({"tap 100 50"});
    EXPECT_TRUE(local->stick->HasCrashed());
    // The reload zone ends between 98 and 101 pixels from the edge. The tap at 101 leaves the game
    // alive; the one at 98 loads the scene again, which empties the handle.
    Play({"tap 640 101"});
    EXPECT_TRUE(game);
    Play({"tap 640 98"});
    EXPECT_FALSE(game);
}

}  // namespace
}  // namespace fw
