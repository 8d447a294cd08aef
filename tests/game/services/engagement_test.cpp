/*
 * Tests the newsfeed, picture sharing and push registration against local services. The newsfeed
 * tests boot the game anew with a property list built from text, let it download, and then name a
 * location, which is what can bring up the feed. The sharing and push tests make the first try
 * fail, clear the obstacle and try again on the same objects.
 */
#include <fmt/format.h>

#include "engine/render/pictures.h"
#include "engine/render/texture.h"
#include "engine/ui/event_system.h"
#include "game/account/account_test.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/services/engagement/game_engine_newsfeed_menu.h"
#include "game/services/engagement/game_engine_push_notification.h"
#include "game/services/engagement/game_engine_sharing.h"
#include "online/local/configuration_host.h"
#include "online/local/local_push_client.h"
#include "online/local/local_share_sheet.h"

namespace fw {
namespace {

using testing::ElementsAre;

// Builds one feed entry in which only the local file name varies. The picture's address is the
// same throughout, so any difference in what is downloaded comes from the name.
std::string Feed(std::string_view fileName) {
    return fmt::format(
        "<dict><key>Enabled</key><true/><key>Link</key><string>https://freewheel.example</string>"
        "<key>ImageLocalFileNameLandscape</key><string>{}</string><key>ImageURLLandscape</key>"
        "<string>https://freewheel.config.invalid/pictures/avatars/1.png</string></dict>",
        fileName);
}

std::string Feeds(std::string_view entries) {
    return fmt::format("<key>Feeds</key><array>{}</array>", entries);
}

class NewsfeedTest : public GameTest {
protected:
    static GameEngineNewsfeed& Newsfeed() { return *GameEngineNewsfeed::Instance(); }

    /// Starts the game anew, late enough for it to download a configuration with these keys in its "Newsfeed".
    void BootWith(std::string_view keys, std::string_view showLocations = "All") {
        Restart();
        // Past the pause that a view lost in the restart has started.
        WallClock().Advance(TimeSpan::Hours(2));
        // Has to be set between the restart and Initialize, since the download happens during the
        // half second that follows. HideLocations is fixed to "Game", which the test of the lost
        // view relies on.
        Service<online::ConfigurationHost>().overrides["/appconfig_v1.android.plist"] = fmt::format(
            "<plist><dict><key>Newsfeed</key><dict><key>Enabled</key><true/><key>ShowLocations</key><string>{}"
            "</string><key>HideLocations</key><string>Game</string>{}</dict></dict></plist>",
            showLocations, keys);
        GameEngine::Initialize();
        RunFor(0.5f);
        // Without this check, a test that expects no feed would also pass when the configuration
        // never arrived.
        ASSERT_TRUE(GameEngineAppConfig::Instance()->hasDownloaded);
    }
};

TEST_F(NewsfeedTest, AMalformedConfigurationIsLoggedAndShowsNothing) {
    // The third case has a good feed but a number as its Pacing, and keeps nothing. The last has a
    // good entry on either side of a bad one and keeps one, not two, so a bad entry is not merely
    // skipped.
    const std::pair<std::string, size_t> cases[] = {
        {"", 0},
        {"<key>Feeds</key><string>none</string>", 0},
        {"<key>Pacing</key><integer>1</integer>" + Feeds(Feed("a.png")), 0},
        {Feeds(Feed("") + "<true/>" + Feed("")), 1},
    };
    int refusals = 0;
    for (const auto& [keys, feedsKept] : cases) {
        SCOPED_TRACE(keys);
        BootWith(keys);
        // The log runs on across the restarts, so the expected count rises by exactly one with
        // each case.
        EXPECT_EQ(log.Count("cannot read the configuration"), ++refusals);
        EXPECT_EQ(Newsfeed().feeds.size(), feedsKept);
        EXPECT_FALSE(Newsfeed().isShowing);
    }
}

TEST_F(NewsfeedTest, PicturesStayInTheirFolder) {
    // Directly above the Newsfeed folder, which is where "../outside.png" would land if the name
    // were simply appended.
    const std::string outside = FilesFolder() / "outside.png";
    // A relative climb, an absolute path, a bare parent folder and one plain name. Only the plain
    // one may lead to a download, hence the count of 1 below.
    BootWith(Feeds(Feed("../outside.png") + Feed(outside) + Feed("..") + Feed("inside.png")));
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(log.Count("Downloading landscape newsfeed image"), 1);
    EXPECT_TRUE(Texture::Load(FilesFolder() / "Newsfeed" / "inside.png"));
}

TEST_F(NewsfeedTest, ShowsOnlyOnAScreenThatItsListNames) {
    // "Shop, main" matches "Main", so entries are separated by commas and compared without regard
    // to spaces around them or to case.
    const struct {
        const char* location;  // empty: no screen has named itself yet
        const char* showLocations;
        bool shows;
    } cases[] = {
        {"", "All", false},
        {"Main", "All", true},
        {"Main", "Shop, main", true},
        {"Main", "Shop", false},
    };
    for (const auto& [location, showLocations, shows] : cases) {
        SCOPED_TRACE(fmt::format("'{}' in '{}'", location, showLocations));
        BootWith(Feeds(Feed("a.png")), showLocations);
        GameEngine::Instance()->SetLocation(location);
        Newsfeed().OnShowNewsfeed();
        EXPECT_EQ(Newsfeed().isShowing, shows);
    }
}

TEST_F(NewsfeedTest, AViewLostWithItsSceneCleansUpAndStartsThePause) {
    BootWith(Feeds(Feed("a.png")));
    GameEngine::Instance()->SetLocation("Main");
    ASSERT_TRUE(Newsfeed().isShowing);
    EXPECT_FALSE(ui::Events().sendNavigationEvents);

    // An empty scene takes the view's nodes away without anyone closing the view, so the cleanup
    // has to come from the view's loss itself.
    GetScene().Register("Empty", [](Node&) {});
    LoadScene("Empty");
    EXPECT_FALSE(Newsfeed().isShowing);
    // Navigation events are off while the feed is up. If they stayed off, the next screen could
    // not be navigated by them.
    EXPECT_TRUE(ui::Events().sendNavigationEvents);

    const auto showsAt = [](const char* location) {
        GameEngine::Instance()->SetLocation(location);
        return Newsfeed().isShowing;
    };
    // Main showed the feed a moment ago, so only the pause can hold it back now.
    EXPECT_FALSE(showsAt("Main"));
    WallClock().Advance(TimeSpan::Hours(1));
    // The hour has ended the pause, but "Game" is a hidden location and wins over the "All" of
    // ShowLocations. Main then shows the feed again.
    EXPECT_FALSE(showsAt("Game"));
    EXPECT_TRUE(showsAt("Main"));
}

using EngagementTest = AccountTest;

TEST_F(EngagementTest, APictureThatCannotBeWrittenIsNotShared) {
    const TexturePtr picture = Pictures().Get("avatars/1")->texture;
    // A reference, so the same name reads as empty after the failed try and as set after the good
    // one.
    const auto& shared = Service<online::LocalShareSheet>().lastShared;
    const std::filesystem::path file = FilesFolder() / "shareImage.png";

    // A folder with something in it, at the path of the picture, makes writing the file fail. It
    // has to be removed again before the second try.
    std::filesystem::create_directories(file / "in the way");
    GameEngineSharing::Instance()->ShareTexture2D("Subject", "Text", *picture);
    EXPECT_FALSE(shared);
    EXPECT_TRUE(log.Contains("cannot write the picture"));

    std::filesystem::remove_all(file);
    GameEngineSharing::Instance()->ShareTexture2D("Subject", "Text", *picture);
    EXPECT_TRUE(shared);
    EXPECT_TRUE(Texture::Load(file));
}

TEST_F(EngagementTest, APushTokenReachesTheBackendOnceAfterAFailedTry) {
    RestartAs("debug");
    LogIn();
    // Recording starts after the login, which keeps the login's own requests out of the list.
    const auto& requests = RecordRequests();
    auto& push = *GameEnginePushNotification::Instance();
    auto& error = Service<online::LocalPushClient>().registrationError;

    error = "no service";
    // The first round fails on the error set above, which is cleared at the end of the round. The
    // second registers, and the third repeats the call while already registered. One request in
    // total shows that neither the failure nor the repeat reached the backend.
    for (const bool enabled : {false, true, true}) {
        push.RegisterPushNotifications();
        Settle();
        EXPECT_EQ(push.ArePushNotificationEnabled(), enabled);
        error.reset();
    }
    EXPECT_THAT(requests, ElementsAre("RegisterPushDevice"));
}

}  // namespace
}  // namespace fw
