/*
 * Plays the tutorial through a pilot and reads the result from the goals and texts that the HUD
 * shows. Each attempt waits for its lesson to be ready, rides with an optional mistake, and ends
 * when the preparation timer runs again. Lessons must be taken in order, because a failed attempt
 * stays on its step and a passed one moves on to the next.
 */
#include "game/race/hud.h"
#include "game/race/race_test.h"
#include "game/race/start_position.h"
#include "game/race/tutorial_text.h"
#include "game/ride/bike.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

using content::RouteAction;
using drive::RideIntent;
using testing::ElementsAre;

class TutorialTest : public RaceTest {
protected:
    // The values are positions in the HUD's checkboxImages, so their order must match that list.
    enum Mark { kOpen, kReached, kFailed };

    TutorialTest() { Load("Tutorial"); }

    /// Rides from the lesson's start until the attempt has been judged.
    void Attempt(int lesson, std::function<void(RideIntent&)> mistake = {}) {
        ASSERT_TRUE(RideUntil([&] { return game->tutorStep == lesson && game->tutorTimerPrepare <= 0; }));
        // Also shows that the rider was taken back to the start after an earlier attempt.
        EXPECT_LT(Distance(local->bike->GetNode().Position(), game->startPositionPlayer1->position), 2);
        drive::Pilot pilot(*session);
        pilot.interfere = std::move(mistake);
        ASSERT_TRUE(pilot.RideUntil([this] { return game->tutorTimerPrepare > 0; }));
    }

    std::vector<int> Goals() const {
        const auto& boxes = game->hud->checkboxImages;
        std::vector<int> marks;
        // A row's mark is found by comparing its sprite with the checkbox images. A sprite that is
        // not among them gives the size of the list instead of an index.
        for (const TutorialText* row : game->hud->tutorialTexts)
            marks.push_back(int(std::ranges::find(boxes, row->backgroundImage->sprite) - boxes.begin()));
        return marks;
    }
};

TEST_F(TutorialTest, ThreeLessonsLieBetweenWelcomeAndFarewell) {
    ASSERT_TRUE(RideUntil([this] { return game->tutorDialogVisible; }));
    session->Wait(6);
    EXPECT_TRUE(Shows("I will be your Teacher today!"));
    EXPECT_EQ(game->start, 0);

    for (const int lesson : {Game::kRideLesson, Game::kJumpLesson, Game::kPumpLesson}) {
        SCOPED_TRACE(lesson);
        Attempt(lesson);
        EXPECT_THAT(Goals(), testing::Each(kReached));
        EXPECT_TRUE(WaitForText("WELL DONE !!!"));
    }
    EXPECT_TRUE(WaitForText("Well done, you completed the Tutorial!"));
    Play({"ride", "expect scene == Menu"});
}

TEST_F(TutorialTest, EachLessonCanBeFailedAndIsThenTriedAgain) {
    // A heading of -90 takes the rider off the track early, so the second goal is still open when
    // the third fails.
    Attempt(Game::kRideLesson, [](RideIntent& intent) { intent.heading = -90; });
    EXPECT_THAT(Goals(), ElementsAre(kReached, kOpen, kFailed, kOpen));
    EXPECT_TRUE(WaitForText("STAY ON THE TRACK!") && WaitForText("PLEASE TRY AGAIN!"));

    // The count stays one short, as after a gate that was ridden round.
    Attempt(Game::kRideLesson, [this](RideIntent&) { local->checkpointCount = std::min(local->checkpointCount, 5); });
    EXPECT_THAT(Goals(), ElementsAre(kReached, kReached, kReached, kFailed));
    EXPECT_TRUE(WaitForText("YOU MISSED A CHECKPOINT!"));
    // A clean ride is needed here: until the first lesson is passed, tutorStep would not reach the
    // jump lesson that the loop waits for.
    Attempt(Game::kRideLesson);

    for (const int lesson : {Game::kJumpLesson, Game::kPumpLesson}) {
        SCOPED_TRACE(lesson);
        // The pilot keeps its heading and loses only the jump or the pump, so the rider stays on
        // the route and misses just the lesson's move.
        Attempt(lesson, [](RideIntent& intent) { intent.action = RouteAction::None; });
        EXPECT_EQ(game->tutorStep, lesson);
        EXPECT_THAT(Goals(), ElementsAre(kReached, kFailed, testing::_, kOpen));
        Attempt(lesson);
        EXPECT_EQ(game->tutorStep, lesson + 1);
    }
}

}  // namespace
}  // namespace fw
