/*
 * Checks the widgets that show a bike's attributes as bars and a race result as a pair of cards.
 * The bar tests compare the fill's width with its frame, first on bare boxes and then on the real
 * template inside a resized list. The card test puts a fresh result into the profile before each
 * Set, because the cards read it from there. LogIn has to come before anything that uses the
 * profile.
 */
#include "content/screens/player_widgets.h"

#include "engine/ui/inspection.h"
#include "game/account/account_test.h"
#include "game/account/multiplayer_result.h"
#include "game/items/game_profile.h"
#include "support/ui_test.h"

namespace fw {
namespace {

using PlayerWidgetsTest = WithUi<AccountTest>;
using Reason = MultiplayerResult::Reason;

TEST_F(PlayerWidgetsTest, ABarSpansFromFifteenPercentToAllAndSurvivesDegenerateRanges) {
    const GameEngineItemAttributeMinMax none;
    // The fill is frame width × (0.15 + 0.85 × share of the range). In 1..3 the value 2 has share
    // 0.5, so 200 × 0.575 = 115. A range of one point fills the whole frame, and a default-made
    // range stays at the minimum of 30.
    const struct {
        float min, max, value, width;
    } cases[] = {{1, 3, 1, 30}, {1, 3, 2, 115}, {1, 3, 3, 200}, {2, 2, 2, 200}, {none.min, none.max, 2, 30}};
    Node& frame = AddAt(*canvas, "Frame", {0, 0, 200, 10});
    ui::Box& fill = ui::BoxOf(ui::AddBox(frame, "Fill"));
    for (auto [min, max, value, width] : cases) {
        GameEngineShopItemPanelAttribute::UpdateGraph(min, max, value, ui::BoxOf(frame), fill);
        EXPECT_FLOAT_EQ(fill.Width(), width) << value << " in " << min << ".." << max;
    }
}

TEST_F(PlayerWidgetsTest, ABarFollowsItsRowsWidth) {
    LogIn();
    // The lowest top speed of all bikes sits at the bottom of the range, so its fill must be 15
    // percent of the frame at any width. The list of bikes must not be empty.
    const BikeDefinition& slowest =
        *std::ranges::min(Profile().bikeDefinitions, {}, [](auto* bike) { return bike->attributeMaxSpeed.value; });
    Node& list = AddAt(*canvas, "List", {0, 0, 300, 100});
    kit::AsColumn(list);
    auto& bar = content::AttributeBarTemplate().Instantiate(&list);
    bar.SetAttribute(slowest.attributeMaxSpeed, slowest);
    for (const float width : {300.0f, 700.0f}) {
        ui::BoxOf(list).SetSize(ui::kHorizontal, width);
        // The tick lets the layout follow the new size before the widths are read. The second
        // width shows that the fill is worked out again and not kept from SetAttribute.
        Tick();
        EXPECT_GT(bar.rectFrame->Width(), width / 2);
        EXPECT_NEAR(bar.rectFill->Width(), bar.rectFrame->Width() * 0.15f, 1);
    }
}

TEST_F(PlayerWidgetsTest, ACardShowsOneSideOfTheResult) {
    LogIn();
    // The cards are built in a hidden row that is shown afterwards. Checking before the first Set
    // proves that the winner mark starts out hidden.
    Node& row = kit::Hidden(kit::Row(*canvas, 120)).GetNode();
    auto& local = content::PlayerCard(row, "Local", kit::kBlue);
    auto& rival = content::PlayerCard(row, "Rival", kit::kRed);
    row.SetActive(true);
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains("WINNER")));

    // A give-up replaces both scores only if showGiveUps is set, and the side that did not give up
    // then gets a single space. Otherwise the times are shown, even when the reason is
    // GiveUpLocal.
    const struct {
        Reason reason;
        bool showGiveUps;
        const char *local, *rival;
    } cases[] = {{Reason::GiveUpLocal, true, "GAVE UP", " "},
                 {Reason::GiveUpOpponent, true, " ", "GAVE UP"},
                 {Reason::GiveUpLocal, false, "Time: 41.20", "DID NOT FINISH"},
                 {Reason::MatchEnd, true, "Time: 41.20", "DID NOT FINISH"}};
    for (const auto& expected : cases) {
        auto result = Profile().multiplayerResult = std::make_shared<MultiplayerResult>(expected.reason, false);
        result->time = 41.2f;
        // A time this large is shown as DID NOT FINISH, while 41.2 is shown as a time.
        result->opponentTime = 99990;
        result->country = "FR";
        // A country code without a flag must hide the image, which the rival's card shows below.
        result->opponentCountry = "??";
        local.Set(false, expected.showGiveUps);
        rival.Set(true, expected.showGiveUps);
        EXPECT_EQ(local.labelScore->Text(), expected.local);
        EXPECT_EQ(rival.labelScore->Text(), expected.rival);
    }
    EXPECT_EQ(rival.labelName->Text(), "No Networkplayer");
    EXPECT_TRUE(local.imageCountry->GetNode().IsActive());
    EXPECT_FALSE(rival.imageCountry->GetNode().IsActive());

    // This overload takes its values directly and leaves the score alone, so the time from the
    // last case is still on the card.
    local.Set("Ada", 7, kit::DefaultAvatar(), "gb");
    local.Winner(true);
    Tick();
    EXPECT_THAT(ui::VisibleTexts(), testing::IsSupersetOf({"Ada", "7", "Time: 41.20", "WINNER"}));
}

}  // namespace
}  // namespace fw
