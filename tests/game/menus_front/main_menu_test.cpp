#include "content/items/item_ids.h"
#include "engine/ui/selectable.h"
#include "game/account/network_manager.h"
#include "game/services/at_main_menu_test.h"
#include "online/local/faults.h"
#include "online/realtime.h"

namespace fw {
namespace {

class MainMenuTest : public AtMainMenuTest {
protected:
    static GameEngineItemDefinition& Tutorial() { return Item(content::item_ids::kPlayedTutorial); }

    /// The tutorial ridden before any login: its grant is refused, and only this device remembers it.
    static void RideTutorialOffline() {
        Items::Instance()->AccountForReward(RewardConditionType::TutorialStarted);
        ASSERT_TRUE(Tutorial().unlockedOrOfflineCacheUnlocked());
        ASSERT_FALSE(Tutorial().unlocked());
    }

    /// A button, by node name, that a tap reaches now.
    static bool CanTap(const std::string& name) {
        return std::ranges::any_of(
            ui::TapTargets(), [&](const ui::TapTarget& target) { return target.selectable->GetNode().name == name; });
    }
};

TEST_F(MainMenuTest, AVersionTextThatIsNoVersionIsLoggedAndCountsAsNotNewer) {
    Tamper().onTitleData = [](online::TextMap& sections) {
        sections["Version"] = R"({"RecommendedGameVersion": [{"Value": "one.two"}]})";
    };
    OpenMainMenu();
    EXPECT_TRUE(Account().IsUserLoggedIn());
    EXPECT_FALSE(Shows("NEW VERSION AVAILABLE"));
    EXPECT_TRUE(log.Contains("MenuMain: 'one.two' is not a version"));
}

TEST_F(MainMenuTest, AConnectionThatDropsWhileTheGameServerIsAwaitedFailsTheLogin) {
    // The game server's answer is held back, and then the connection drops.
    Service<online::Realtime>().SetDispatchPaused(true);
    LoadScene("Menu");
    ASSERT_TRUE(RunUntil([] { return Shows("CONNECTING TO GAME SERVER..."); }));
    RunFor(5);
    EXPECT_TRUE(Shows("CONNECTING TO GAME SERVER..."));
    Service<online::Realtime>().SetDispatchPaused(false);
    NetworkManager::Disconnect();
    ASSERT_TRUE(RunUntil([] { return Shows("NO INTERNET CONNECTION"); }));
    EXPECT_FALSE(Shows("CONNECTING TO GAME SERVER..."));
    EXPECT_TRUE(Shows("TRY AGAIN"));
}

TEST_F(MainMenuTest, ATutorialRiddenOfflineIsGrantedAtTheNextLoginAndNeverAgain) {
    RideTutorialOffline();
    std::vector<std::string>& requests = RecordRequests();
    const auto grants = [&] { return std::ranges::count(requests, "GrantItem"); };
    LoadScene("Menu");
    // The game quits before the grant's answer; the server has it all the same.
    ASSERT_TRUE(RunUntil([&] { return grants() == 1; }));
    EXPECT_FALSE(Tutorial().unlocked());

    for (int start = 2; start <= 3; ++start) {
        Restart();
        RecordRequests().clear();
        LoadScene("Menu");
        ASSERT_TRUE(RunUntil([] { return CanTap("Play"); })) << "start " << start;
        Settle();
        EXPECT_TRUE(Tutorial().unlocked()) << "start " << start;
        EXPECT_EQ(grants(), 0) << "start " << start;
    }
}

TEST_F(MainMenuTest, ATutorialRiddenOfflineCountsAtLoginAndQuickGameOpensAsSoonAsItIsGranted) {
    RideTutorialOffline();
    // The login's grant is lost on its way, so the game-mode menu asks again as it opens.
    Faults().FailNext("GrantItem");
    LoadScene("Menu");
    // Until the server's answer, what this device remembers counts.
    ASSERT_TRUE(RunUntil([] { return CanTap("Play"); }));
    EXPECT_FALSE(Shows("LET'S RIDE"));
    Settle();
    ASSERT_FALSE(Tutorial().unlocked());

    Manager().ShowMenu(Manager().menuGameMode);
    ASSERT_TRUE(RunUntil([] { return CanTap("Back"); }));
    Settle();
    EXPECT_TRUE(Tutorial().unlocked());
    EXPECT_TRUE(CanTap("Training"));
    EXPECT_FALSE(CanTap("Tutorial"));
}

}  // namespace
}  // namespace fw
