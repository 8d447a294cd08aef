/*
 * Checks the timed texts of the race screen: rows of messages, sub-messages with points, and
 * speech bubbles. Each test adds texts to the canvas, lets game time run and looks at the visible
 * texts, their sizes and whether they still exist. A message removes itself when its time is up,
 * so the tests keep a Handle to the ones they expect to vanish.
 */
#include "game/race/messages.h"

#include "content/screens/player_widgets.h"
#include "content/screens/race_screen_parts.h"
#include "engine/ui/inspection.h"
#include "game/game_test.h"
#include "support/ui_test.h"

namespace fw {
namespace {

using testing::ElementsAre;

class MessagesTest : public WithUi<GameTest> {
protected:
    Messages& messages = content::race_screen::AddMessages(*canvas);
};

TEST_F(MessagesTest, ARowRevealsItselfStaysAndShrinksAway) {
    const Handle<Message> first = messages.NewMessage(0, "RACE", 0);
    // The longer life keeps these two on screen while the first one, left at its default, runs
    // out.
    messages.NewMessage(1, "READY", 0).timeToLive = 3;
    messages.NewMessage(0, "BONUS", 50).timeToLive = 3;
    EXPECT_EQ(messages.Count(), 3);
    Tick();
    const float narrow = first->panelReveal->Width();
    RunFor(1.2f);
    // BONUS shares the 0 of RACE and is newer, so it comes first; READY with its 1 comes last.
    // Points of 0 add no text.
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("BONUS ", "50", "RACE ", "READY "));
    EXPECT_GT(first->panelReveal->Width(), 10 * narrow);

    const float height = ui::BoxOf(*first).Height();
    // Nearly 1.5 seconds after its creation the row is halfway through its exit, with alpha and
    // height both near one half.
    RunFor(0.27f);
    EXPECT_NEAR(first->GetNode().Require<ui::Group>().alpha, 0.5f, 0.06f);
    EXPECT_NEAR(ui::BoxOf(*first).Height(), height / 2, 3);
    RunFor(0.3f);
    EXPECT_FALSE(first);
    EXPECT_EQ(messages.Count(), 2);
}

TEST_F(MessagesTest, ASubMessageAndItsPointsProlongTheParent) {
    const Handle<Message> parent = messages.NewMessage(0, "TRICK", 0);
    RunFor(1);
    Message& detail = messages.NewSubMessage(*parent, 1, "SPIN", 0);
    RunFor(1.5f);
    EXPECT_LT(detail.labelText->Style().size, parent->labelText->Style().size);
    // By now a parent on its own would be gone, as the test above shows; the points keep both rows
    // up for another second.
    detail.AddPoints(20);
    RunFor(1);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("TRICK ", "SPIN ", "20"));
    RunFor(0.3f);
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(MessagesTest, ASpeechBubbleCountsScaledTimeOrStays) {
    SpeechBubble& bubble = content::Bubble(*canvas, kit::Align::TopLeft);
    Tick();
    EXPECT_FALSE(bubble.IsActive());

    bubble.Show("Hello!", 1);
    Time::SetScale(0);
    Tick(120);
    EXPECT_TRUE(bubble.IsActive());
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_FALSE(bubble.IsActive());

    // A duration of 0 means no time limit.
    bubble.Show("Still here", 0);
    RunFor(5);
    EXPECT_TRUE(bubble.IsActive());
}

}  // namespace
}  // namespace fw
