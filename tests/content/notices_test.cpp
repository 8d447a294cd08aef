/*
 * Plays through two notices and reads them off the screen: the toast for a failed save, which must
 * go away even while game time stands still, and the rating prompt, which appears only after an
 * hour and a restart and opens the store page.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/inspection.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/game_test.h"

namespace fw {
namespace {

using NoticesTest = GameTest;

using testing::IsEmpty;
using testing::StartsWith;

TEST_F(NoticesTest, FailedSavesShowOneToastThatGoesAwayAlsoInAPause) {
    Time::SetScale(0);
    // Fails twice, as /proc takes no new files; the two failures must share one toast.
    for (int attempt = 0; attempt < 2; ++attempt) GameEnginePropertyList().SaveToFile("/proc/a.plist", std::nullopt);
    RunFor(1);
    EXPECT_THAT(ui::VisibleTexts(), testing::Contains(StartsWith("Failed to save game data.")).Times(1));
    RunFor(4);
    EXPECT_THAT(ui::VisibleTexts(), IsEmpty());
}

TEST_F(NoticesTest, RatingPromptWaitsItsTurnAndOpensTheReviewPage) {
    GameEngine::Instance()->AskToRateApp(false);
    RunFor(1);
    EXPECT_THAT(ui::TapTargets(), IsEmpty());

    WallClock().Advance(TimeSpan::Hours(1));
    Restart();
    GameEngine::Instance()->AskToRateApp(false);
    RunFor(1);
    ASSERT_THAT(ui::VisibleTexts(), testing::Contains("Please support us and rate this game!"));

    const Vec2 rate = ui::TapTargets().back().point;
    // Press and release at one point make a click.
    for (const bool down : {true, false}) GetInput().Push(MouseButtonEvent{rate, down});
    Tick(3);
    EXPECT_THAT(GetPlatform().OpenedAddresses(), testing::ElementsAre(GameEngine::buildConfiguration().appStoreURL));
    EXPECT_THAT(ui::TapTargets(), IsEmpty());
}

}  // namespace
}  // namespace fw
