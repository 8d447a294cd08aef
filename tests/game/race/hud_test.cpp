/*
 * Checks the race HUD: the racers' panels, the taunt list, the reward bubbles, the connection
 * warning, the lesson hints and the stick input under a menu. Tests set times or raise item events
 * directly, let the session run for a moment and then read labels and nodes, because the HUD
 * catches up as the session runs. The taunt tests first go through ReachPodium, which finishes the
 * local racer and waits for CONTINUE.
 */
#include "game/race/hud.h"

#include "content/courses/course.h"
#include "content/levels/levels.h"
#include "drive/gestures.h"
#include "drive/level_start.h"
#include "engine/audio/audio.h"
#include "engine/ui/scroll_area.h"
#include "game/items/items.h"
#include "game/items/level_definition.h"
#include "game/race/joypad.h"
#include "game/race/race_test.h"
#include "game/race/reward_bubble.h"

namespace fw {
namespace {

class HudTest : public RaceTest {
protected:
    HUD& Hud() const { return *game->hud; }

    // Headings and taunts share one list, so the position of a heading shows which section the
    // rows after it belong to.
    std::vector<std::string> TauntRows() const {
        std::vector<std::string> rows;
        for (const ui::Label* label : Hud().scrollRectChat->content->GetNode().GetAllInChildren<ui::Label>())
            rows.push_back(label->Text());
        return rows;
    }

    void ReachPodium() {
        Start(kFirstLevel);
        FinishAt(*local, 45);
        Play({"wait-text CONTINUE"});
    }
};

TEST_F(HudTest, ThePanelsFollowEachRacersTimeAndProgress) {
    Start(kFirstLevel);
    EXPECT_EQ(Hud().playerInfoOpponent->labelScore->Text(), "Round: 1 of 2\nCheckpoint: 0");
    // The opponent's finished time must stand still at 12.30 while the local clock runs on from
    // 20. Half a second later it reads about 20.5, and the pattern allows 20.40 to 20.59 for the
    // length of a tick.
    FinishAt(*opponent, 12.3f);
    local->time = 20;
    session->Wait(0.5f);
    EXPECT_EQ(Hud().playerInfoOpponent->labelTime->Text(), "12.30");
    EXPECT_THAT(Hud().playerInfoLocal->labelTime->Text(), testing::MatchesRegex("20\\.[45][0-9]"));

    // On this level the panel counts stars and the right-hand panel is hidden, as stars are
    // collected without a second racer on show.
    Start("3");
    Hud().SetCheckpoint(4, 0, 1);
    session->Tick();
    EXPECT_TRUE(Shows(fmt::format("Stars: 4 of {}", game->starsToCollect)));
    EXPECT_FALSE(Hud().playerInfoRight->GetNode().IsActive());
}

TEST_F(HudTest, AHudStoredAsleepStartsOnceBeforeTheRaceFillsIt) {
    const LevelDefinition& level = drive::SelectLevel(*session, "3");
    // Registers the course again under its own scene name, this time with the HUD's node inactive.
    // The lambda keeps a reference to level, so the definition must outlive the load.
    GetScene().Register(level.sceneName, [&level](Node& scene) {
        content::AddCourse(scene, level.sceneName);
        content::AddRaceRig(scene);
        scene.FindChild("Game")->Require<Game>().hud->GetNode().SetActive(false);
    });
    LoadSelected();
    EXPECT_EQ(Hud().playerInfoLocal->labelScore->Text(), fmt::format("Stars: 0 of {}", game->starsToCollect));
    EXPECT_FALSE(Hud().playerInfoRight->GetNode().IsActive());

    // A second start would have subscribed twice, and each reward would be announced twice.
    Items& items = *Items::Instance();
    items.onItemUnlockedByReward.Raise(*items.GetItemDefinitionByID("warmed_up"));
    session->Wait(0.5f);
    EXPECT_EQ(Hud().rewardBubbleCanvas->ChildCount(), 1);
    EXPECT_TRUE(RideUntil([this] { return game->start != 0; }));
}

TEST_F(HudTest, TauntsAreListedByUseAndOnlyOwnedOnesAreSent) {
    ReachPodium();
    Play({"tap Taunt", "wait 0.5"});
    // Nothing has been sent yet, so there is no Recently Used section and the list opens with the
    // available ones.
    EXPECT_EQ(TauntRows().front(), "Available chats");
    EXPECT_TRUE(Shows("Available chats"));
    // The clock moves on between the two taunts, and the later one must head the recent section
    // below. Sending a taunt closes the panel.
    Play({"tap Hello!", "clock +60", "tap Taunt", "wait 0.5", R"(tap "Nice ride!")"});
    EXPECT_FALSE(Hud().panelChat->IsActive());
    EXPECT_TRUE(Shows("Nice ride!"));

    Play({"tap Taunt", "wait 0.5"});
    std::vector<std::string> rows = TauntRows();
    // Only the first ten rows are compared, as more locked ones may follow. A shorter list would
    // be padded with empty texts and fail the match.
    rows.resize(10);
    EXPECT_THAT(rows, testing::ElementsAre("Recently Used", "Nice ride!", "Hello!", "Available chats", "Good luck!",
                                           "Oops!", "Thanks!", "Well played!", "Locked chats", "Born to ride!"));
    // The last row is a locked taunt. Clicking it must send nothing: the panel stays open and the
    // bubble keeps the former text.
    Hud().scrollRectChat->content->GetNode().Children().back()->Require<ui::Button>().Click();
    EXPECT_TRUE(Hud().panelChat->IsActive());
    EXPECT_EQ(Hud().playerInfoLocal->speechBubble->text->Text(), "Nice ride!");
}

TEST_F(HudTest, AGamepadReachesTheTauntsAndCancelClosesThemFirst) {
    ReachPodium();
    // Left and a open the list. After one step up and one down, the focus must be on a taunt that
    // can be sent, here Hello!
    Play({"pad dpleft", "pad a", "wait 0.2", "pad dpup", "pad dpdown", "pad a", "wait 0.2"});
    EXPECT_EQ(Hud().playerInfoLocal->speechBubble->text->Text(), "Hello!");
    Play({"pad dpleft", "pad a", "wait 0.2"});
    ASSERT_TRUE(Hud().panelChat->IsActive());
    Play({"pad b", "wait 0.2"});
    // The game still being there shows that b closed only the list and did not also leave the
    // podium.
    ASSERT_TRUE(game);
    EXPECT_FALSE(Hud().panelChat->IsActive());
}

TEST_F(HudTest, AnnouncedRewardsShowOneAfterTheOther) {
    Start(kFirstLevel, GameMode::Training);
    Items& items = *Items::Instance();
    // Of the three rewards raised, only the two warmed_up ones make a bubble, so two are waiting
    // at first.
    for (const char* id : {"warmed_up", "opened_training", "warmed_up"})
        items.onItemUnlockedByReward.Raise(*items.GetItemDefinitionByID(id));
    // Once the callbacks are off, a further reward must add no bubble.
    Hud().UnregisterCallbacks();
    items.onItemUnlockedByReward.Raise(*items.GetItemDefinitionByID("warmed_up"));

    for (const int waiting : {2, 1}) {
        session->Wait(0.5f);
        EXPECT_EQ(Hud().rewardBubbleCanvas->ChildCount(), waiting);
        // Queued bubbles are already children of the canvas, but only the one on show is found
        // here, and its sound plays once.
        EXPECT_EQ(Hud().rewardBubbleCanvas->GetAllInChildren<RewardBubble>().size(), 1u);
        EXPECT_TRUE(Shows("Warmed Up"));
        EXPECT_EQ(GetAudio().CountPlaying("reward_reveal"), 1);
        // A copy of the handle, because activeRewardBubble moves on to the next one. The copy
        // turns empty when the shown bubble is destroyed.
        const Handle<RewardBubble> shown = Hud().activeRewardBubble;
        ASSERT_TRUE(session->WaitUntil([&] { return !shown; }, 10));
    }
}

TEST_F(HudTest, AConnectionIssueBlinksInPlaceOfTheTime) {
    Start(kFirstLevel);
    const PlayerInfo& panel = *Hud().playerInfoOpponent;
    Hud().ShowOpponentConnectionIssue(true);
    // The repeated call must not start a second blink, which would upset the rhythm checked below.
    Hud().ShowOpponentConnectionIssue(true);
    // The half second puts each check in the middle of a one-second phase: lit at 0.5 s, dark at
    // 1.5 s and lit at 2.5 s.
    session->Wait(0.5f);
    for (const bool isLit : {true, false, true}) {
        EXPECT_EQ(panel.connectIssue->GetNode().IsActive(), isLit);
        EXPECT_FALSE(panel.labelTime->GetNode().IsActive());
        session->Wait(1);
    }
    Hud().ShowOpponentConnectionIssue(false);
    // At 4.5 s the sign would be lit again if it were still blinking, so finding it dark proves
    // that the blinking stopped.
    session->Wait(1);
    EXPECT_FALSE(panel.connectIssue->GetNode().IsActive());
    EXPECT_TRUE(panel.labelTime->GetNode().IsActive());
}

TEST_F(HudTest, ALessonHintsAtTheDeviceInUse) {
    Start("Tutorial");
    const auto litHints = [this] {
        std::vector<int> lit;
        // There are two sets of kHintCount images, one for each kind of device. The jump hint
        // lights image 1 for the keyboard and image 4 once a gamepad is connected.
        for (int hint = 0; hint < 2 * HUD::kHintCount; ++hint)
            if (Hud().tutorialflashImages[size_t(hint)]->IsEnabled()) lit.push_back(hint);
        return lit;
    };
    session->Tick(2);
    Hud().FlashTutorImage(HUD::kJumpHint);
    EXPECT_THAT(litHints(), testing::ElementsAre(1));
    EXPECT_TRUE(Shows("W A S D"));

    drive::ConnectGamepad(*session);
    session->Tick(2);
    Hud().FlashTutorImage(HUD::kJumpHint);
    EXPECT_THAT(litHints(), testing::ElementsAre(4));
    EXPECT_FALSE(Shows("W A S D"));
    // Asking for no hint puts out whatever is lit.
    Hud().FlashTutorImage(HUD::kNoHint);
    EXPECT_THAT(litHints(), testing::IsEmpty());
}

TEST_F(HudTest, TheControlsAreDeadWhileAMenuIsOpen) {
    Start(kFirstLevel);
    Play({"pad start", "wait 0.5"});
    // The stick is pushed once and held. It must read as zero while the menu is open and as (1, 0)
    // after it closes, without being moved again.
    drive::MoveStick({1, 0});
    session->Tick(2);
    EXPECT_EQ(game->joypad->joyL(), Vec2{});
    Play({"pad start", "wait 0.5"});
    EXPECT_EQ(game->joypad->joyL(), Vec2(1, 0));
}

}  // namespace
}  // namespace fw
