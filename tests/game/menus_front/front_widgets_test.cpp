/*
 * Feeds widgets their data by hand, in an otherwise empty scene, and reads back what they show or
 * do once time has run. The badge gets its promotion from the account's title data and the preview
 * its phrases from the profile. Every case builds a fresh node and destroys it before the next, so
 * that no state carries over.
 */
#include <gmock/gmock.h>

#include "content/models/pair_builder.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/account/account_test.h"
#include "game/items/chat_definition.h"
#include "game/menus_front/base/small_widgets.h"
#include "game/menus_front/modes/game_mode_badge.h"
#include "game/ride/player_biker.h"

namespace fw {
namespace {

class FrontWidgetsTest : public AccountTest {
protected:
    FrontWidgetsTest() {
        GetScene().Register("Widgets", [](Node&) {});
        LoadScene("Widgets");
    }
};

TEST_F(FrontWidgetsTest, ABadgeCountsDownToAnEndInUniversalTimeAndHidesAnEndThatIsNoDate) {
    // Whole seconds, 2:30:05 past the current one. If now is 0.3 s into its second, 2:30:04.7
    // remain, which is why the patterns below accept 04 as well as 05.
    const DateTime end = DateTime::UtcNow().WithoutFraction() + TimeSpan::Seconds(2 * 3600 + 30 * 60 + 5);
    // The same instant with an offset: the clock reading goes two hours on, and the single zone
    // character at the end gives way to +02:00.
    std::string inBerlin = (end + TimeSpan::Seconds(2 * 3600)).ToIso8601();
    inBerlin.replace(inBerlin.size() - 1, 1, "+02:00");
    // An empty result means that the badge switched its node off.
    const auto badgeFor = [this](const std::string& promotionEnd) -> std::optional<std::string> {
        Account().titleData->GameMode = {{"Training", {"ENDS IN #TIME#", promotionEnd}}};
        Node& node = GetScene().AddNode("Badge");
        auto& badge = node.Add<GameModeBadge>();
        badge.id = "Training";
        badge.labelText = node.Add<ui::Label>();
        badge.Configure();
        Tick();
        const std::optional<std::string> shown =
            node.IsActive() ? std::optional(badge.labelText->Text()) : std::nullopt;
        node.DestroyNow();
        return shown;
    };

    const std::optional<std::string> inUtc = badgeFor(end.ToIso8601());
    ASSERT_TRUE(inUtc);
    EXPECT_THAT(*inUtc, testing::MatchesRegex("ENDS IN 02:30:0[45]"));
    EXPECT_EQ(badgeFor(inBerlin), inUtc);
    EXPECT_THAT(badgeFor((end + TimeSpan::Seconds(2 * 86400)).ToIso8601()),
                testing::Optional(testing::MatchesRegex("ENDS IN 2 Days, 02:30:0[45]")));
    EXPECT_EQ(badgeFor((DateTime::UtcNow() - TimeSpan::Seconds(60)).ToIso8601()), std::nullopt);
    for (const char* notADate : {"04/03/2026 14:30", "tomorrow"}) EXPECT_EQ(badgeFor(notADate), std::nullopt);
    EXPECT_TRUE(log.Contains("\"04/03/2026 14:30\", the end of promotion \"Training\", is not a date"));
}

TEST_F(FrontWidgetsTest, ThePreviewTauntsOnlyWithAPhraseThatHasAnAnimation) {
    std::vector<Chat> phrases(3);
    phrases[2].animationIndex = 7;
    struct Case {
        std::vector<Chat*> chats;
        int taunt;
    };
    const Case cases[] = {{{}, 0}, {{&phrases[0], &phrases[1]}, 0}, {{&phrases[0], &phrases[2], &phrases[1]}, 7}};
    const std::vector<Chat*> kept = Profile().chatDefinitions;
    for (const Case& each : cases) {
        Profile().chatDefinitions = each.chats;
        Node& rider = GetScene().AddNode("Preview");
        rider.Add<TauntSimulator>();
        Templates().Find<PlayerBiker>(content::kPairTemplate).Instantiate(&rider);
        auto& animator = *rider.GetInChildren<Animator>();
        // The parameter is read once, so the taunt has to be set by then and still be set.
        RunFor(7);
        EXPECT_EQ(animator.GetInteger("TauntAnimation"), each.taunt);
        rider.DestroyNow();
    }
    // The cases' lists point into this test's own phrases, so the profile must not keep one after
    // the test ends.
    Profile().chatDefinitions = kept;
}

}  // namespace
}  // namespace fw
