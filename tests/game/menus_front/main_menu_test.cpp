#include "game/account/network_manager.h"
#include "game/services/at_main_menu_test.h"
#include "online/realtime.h"

namespace fw {
namespace {

using MainMenuTest = AtMainMenuTest;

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

}  // namespace
}  // namespace fw
