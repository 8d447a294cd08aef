/*
 * Runs the game's downloads of its configuration, its patch and its pictures against a local HTTP
 * server that answers well, with nonsense, slowly or not at all. The fixture points the build
 * settings at that server. A test then serves its files, boots the game and looks at what the
 * configuration and patch hold, what the storage settled on and what was logged. Restart begins a
 * new run on the same files, which shows what the patch cache kept. A change to the port or to the
 * cache file has to come before the run that is to notice it.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "engine/ui/inspection.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/foundation/game_engine_build_settings.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_download.h"
#include "game/foundation/game_engine_patch.h"
#include "game/foundation/game_engine_storage.h"
#include "game/foundation/version.h"
#include "game/game_test.h"
#include "support/http_server.h"

namespace fw {
namespace {

using InstallType = GameEngineStorage::InstallType;

constexpr const char* kConfigPath = "/appconfig_v1.android.plist";
constexpr const char* kPatchPath = "/patch_v1.plist";
// What a network with a sign-in page sends in place of the file asked for; it holds no plist.
constexpr const char* kNonsense = "<html><body>Please sign in to this network</body></html>";

// `value` goes in as a whole element, such as <true/>, so a test can also put in one of the wrong
// kind or none.
std::string Pricing(const std::string& value) {
    return "<plist><dict><key>Pricing</key><dict><key>AppIsFreeOnAppStore</key>" + value + "</dict></dict></plist>";
}

/// The configuration host is a real server on this machine.
class DownloadsTest : public GameTest {
protected:
    DownloadsTest() {
        // The hook reads `port` when it runs, so a test can change the port and restart to send
        // the game elsewhere.
        settings.onAssembled = [this] {
            const auto stored = Templates().Find<GameEngineBuildSettings>(GameEngineBuildSettings::kTemplateName);
            stored.Edit([this](GameEngineBuildSettings& build) {
                // Changes all the configurations, so it does not matter which one this build uses.
                for (GameEngineBuildConfiguration& configuration : build.configurations) {
                    configuration.appConfigBucket = "127";
                    configuration.configurationHostDomain = fmt::format("0.0.1:{}", port);
                }
            });
        };
        // The game made by the base class was assembled without the hook; this one is assembled
        // with it.
        RestartWithSettings();
    }

    static GameEngineAppConfig& Config() { return *GameEngineAppConfig::Instance(); }
    static GameEnginePatch& ThePatch() { return *GameEnginePatch::Instance(); }

    // Waits until neither download is under way, whether it succeeded or failed, so a test still
    // has to check hasDownloaded. A host that stalls would keep it waiting.
    void Boot() {
        GameEngine::Initialize();
        ASSERT_TRUE(RunUntil([] { return !Config().isDownloading && !ThePatch().isDownloading; }));
    }

    // Coming back from the background is what makes the game ask for the configuration again. The
    // wait covers the configuration but not the patch.
    void ResumeAfter(double minutes) {
        app->SetInBackground(true);
        WallClock().Advance(TimeSpan::Minutes(minutes));
        app->SetInBackground(false);
        ASSERT_TRUE(RunUntil([] { return !Config().isDownloading; }));
    }

    // Has to be declared before `port`, whose initial value is asked of this server.
    HttpServer host;
    int port = host.Port();
};

TEST_F(DownloadsTest, ConfigurationComesAtMostHourlyAndLateListenersCatchUp) {
    host.Serve(kConfigPath, Pricing("<true/>"));
    Boot();
    EXPECT_EQ(GameEngineStorage::Instance()->appFirstInstallType, InstallType::FREE);
    EXPECT_THAT(host.Requests(), testing::Each(testing::HasSubstr(".plist?nocache=17")));

    int calls = 0;
    // Added after the download has finished, so it is called at once, which makes the first call.
    GameEngineAppConfig::appConfigDownloadedEvent.Add(&Config(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    host.Serve(kConfigPath, Pricing("<false/>"));
    // Still within the hour, so nothing is asked. The next minute makes 59 + 1 = 60, and then the
    // new file is fetched.
    ResumeAfter(59);
    EXPECT_EQ(calls, 1);
    ResumeAfter(1);
    EXPECT_EQ(calls, 2);
    // The file now says false, but the install type was settled by the first configuration.
    EXPECT_EQ(GameEngineStorage::Instance()->appFirstInstallType, InstallType::FREE) << "settled for good";
}

TEST_F(DownloadsTest, NonsenseIsAFailedConfigurationDownload) {
    host.Serve(kConfigPath, kNonsense);
    Boot();
    EXPECT_FALSE(Config().hasDownloaded);
    // A failed download must leave the type open, or a bad network at the first start would settle
    // it.
    EXPECT_EQ(GameEngineStorage::Instance()->appFirstInstallType, InstallType::UNKNOWN);

    host.Serve(kConfigPath, Pricing("<true/>"));
    // No time has passed, yet the game asks again: the hour counts from a success and not from a
    // failure.
    ResumeAfter(0);
    // 60 characters end inside the name AppIsFreeOnAppStore, one letter short, so the text is a
    // torn plist.
    host.Serve(kConfigPath, Pricing("<false/>").substr(0, 60));
    ResumeAfter(60);
    // The value from the last good download outlives the failed one.
    EXPECT_TRUE(Config().appConfig.getBool("Pricing/AppIsFreeOnAppStore", false));
    EXPECT_EQ(log.Count("Failed to download appconfig"), 2);
}

TEST_F(DownloadsTest, ValueOfTheWrongKindReadsAsTheDefaultAndAReaderThatFailsStopsOnlyItself) {
    // A date where a boolean belongs, in a file that is otherwise well formed.
    host.Serve(kConfigPath, Pricing("<date>2026-01-01T00:00:00Z</date>"));
    // Starts at -1 so that the default of 0 shows that the listener ran.
    int pricing = -1;
    bool lastReaderRan = false;
    GameEngineAppConfig::appConfigDownloadedEvent.Add(&Config(),
                                                      [&] { pricing = Config().appConfig.getInt("Pricing", 0); });
    // Fails while it makes a version of the value. That is logged once, and the listener added
    // after it must still run.
    GameEngineAppConfig::appConfigDownloadedEvent.Add(
        &Config(), [] { return Version(Config().appConfig.getString("Pricing/AppIsFreeOnAppStore", "")); });
    GameEngineAppConfig::appConfigDownloadedEvent.Add(&Config(), [&] { lastReaderRan = true; });
    Boot();
    EXPECT_EQ(pricing, 0);
    // The download itself succeeded, so the type is settled with the default of false and does not
    // stay unknown.
    EXPECT_EQ(GameEngineStorage::Instance()->appFirstInstallType, InstallType::PAID);
    EXPECT_EQ(log.Count("'Pricing' holds 'GameEnginePropertyList', which is no 32-bit integer"), 1);
    EXPECT_EQ(log.Count("'Pricing/AppIsFreeOnAppStore' holds '2026-01-01T00:00:00"), 1);
    EXPECT_TRUE(lastReaderRan);
    EXPECT_EQ(log.Count("bad value in appconfig"), 1);
}

TEST_F(DownloadsTest, PatchIsCachedAndSurvivesNonsense) {
    host.Serve(kPatchPath, "<plist><dict><key>Lives</key><integer>5</integer></dict></plist>");
    GameEngineSerializablePatchableInt lives;
    lives.defaultValue = 3;
    lives.patchString = "Lives";
    EXPECT_EQ(lives.value(), 3);
    Boot();
    EXPECT_EQ(lives.value(), 5);

    host.Serve(kPatchPath, kNonsense);
    // Two runs, because the first could still read a good cache and then overwrite it with
    // nonsense; the second would find that out.
    for (int run = 0; run < 2; ++run) {
        Restart();
        Boot();
        EXPECT_FALSE(ThePatch().hasDownloaded);
        EXPECT_EQ(ThePatch().plist.getInt("Lives", 0), 5);
    }

    // No Boot follows, so the cache can be changed before ThePatch() is first used and reads it.
    Restart();
    const auto cache = FilesFolder() / "patch_v1.plist";
    // A whole cache followed by a separately encrypted block, as when a shorter text is written
    // over a longer one and the old end remains.
    const std::string torn = ReadFile(cache).value() +
                             GameEngineCrypt::encrypt("<a", GameEngine::buildConfiguration().patchCacheKey).value();
    WriteFileAtomically(cache, torn);
    EXPECT_EQ(ThePatch().plist.getInt("Lives", 0), 5) << "a torn write's block after the end";
    // The damaged bytes are set aside exactly as they were found.
    EXPECT_EQ(ReadFile(cache.string() + ".damaged"), torn);

    Restart();
    // Nothing in this can be decrypted into a patch, so the patch is empty, but the bytes are set
    // aside all the same.
    WriteFileAtomically(FilesFolder() / "patch_v1.plist", std::string(64, 'x'));
    EXPECT_TRUE(ThePatch().plist.Entries().empty());
    EXPECT_EQ(ReadFile(FilesFolder() / "patch_v1.plist.damaged"), std::string(64, 'x')) << "kept before any download";
}

TEST_F(DownloadsTest, AValueThatCannotBeReadCostsOnlyItsKey) {
    // Three elements whose text does not fit their kind. Each must cost its own key and leave the
    // rest of the file usable.
    const std::string unreadable =
        "<key>Odd</key><integer>abc</integer><key>When</key><date>soon</date><key>Rate</key><real>fast</real>";
    host.Serve(kConfigPath, "<plist><dict>" + unreadable +
                                "<key>Pricing</key><dict><key>AppIsFreeOnAppStore</key><true/></dict></dict></plist>");
    host.Serve(kPatchPath, "<plist><dict>" + unreadable + "<key>Lives</key><integer>5</integer></dict></plist>");
    GameEngineSerializablePatchableInt lives;
    lives.defaultValue = 3;
    lives.patchString = "Lives";
    Boot();
    EXPECT_TRUE(Config().hasDownloaded);
    EXPECT_EQ(GameEngineStorage::Instance()->appFirstInstallType, InstallType::FREE);
    EXPECT_TRUE(ThePatch().hasDownloaded);
    EXPECT_EQ(lives.value(), 5);
    // Both files hold the three keys, so each key is reported twice.
    for (const char* key : {"Odd", "When", "Rate"})
        EXPECT_EQ(log.Count(fmt::format("for key in node: {}, skipped", key)), 2) << "once in each download: " << key;

    host.Serve(kPatchPath, kNonsense);
    Restart();
    Boot();
    EXPECT_EQ(ThePatch().plist.getInt("Lives", 0), 5) << "what was kept is cached";
    EXPECT_EQ(ThePatch().plist.Entries().size(), 1u);
    // The unreadable keys were dropped before the cache was written, so reading it finds no
    // damage.
    EXPECT_FALSE(std::filesystem::exists(FilesFolder() / "patch_v1.plist.damaged"));
}

TEST_F(DownloadsTest, OnlyTheFirstPlistIsTheDocument) {
    // The second plist says the opposite, so FREE below proves that the first one was used.
    host.Serve(kConfigPath, Pricing("<true/>") + Pricing("<false/>"));
    GameEngineSerializablePatchableInt lives;
    lives.defaultValue = 3;
    lives.patchString = "Lives";
    const std::string cacheKey = GameEngine::buildConfiguration().patchCacheKey;
    const auto cache = FilesFolder() / "patch_v1.plist";
    // A second document with other values, and two openings of a document that hold no values at
    // all.
    const std::string tails[] = {
        "<plist><dict><key>Lives</key><integer>7</integer><key>Extra</key><true/></dict></plist>",
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "">)",
    };
    for (const std::string& tail : tails) {
        host.Serve(kPatchPath, "<plist><dict><key>Lives</key><integer>5</integer></dict></plist>" + tail);
        Restart();
        // A capture for this run alone; the fixture's log would add up over the tails.
        const LogCapture downloaded;
        Boot();
        EXPECT_TRUE(Config().hasDownloaded) << tail;
        EXPECT_EQ(GameEngineStorage::Instance()->appFirstInstallType, InstallType::FREE) << tail;
        EXPECT_TRUE(ThePatch().hasDownloaded) << tail;
        EXPECT_EQ(lives.value(), 5) << tail;
        EXPECT_EQ(ThePatch().plist.Entries().size(), 1u) << tail;
        // Once for the configuration, which has a second plist behind it, and once for the patch.
        EXPECT_EQ(downloaded.Count("something follows the end of the plist text"), 2) << tail;

        Restart();
        const LogCapture cached;
        // The tail is added to the plain text and the whole encrypted again, so decryption
        // succeeds and the plist reader is the one to meet the tail.
        const std::string bytes =
            GameEngineCrypt::encrypt(GameEngineCrypt::decrypt(ReadFile(cache).value(), cacheKey).value() + tail,
                                     cacheKey)
                .value();
        WriteFileAtomically(cache, bytes);
        EXPECT_EQ(ThePatch().plist.getInt("Lives", 0), 5) << tail;
        EXPECT_EQ(ThePatch().plist.Entries().size(), 1u) << tail;
        EXPECT_EQ(ReadFile(cache.string() + ".damaged"), bytes) << tail;
        EXPECT_TRUE(cached.Contains("the damage lies after the end of the document, so every entry is kept")) << tail;
    }
}

TEST_F(DownloadsTest, ADownloadedPatchIsUsedButNotWrittenOverACacheThatCannotBeRead) {
    const auto cache = FilesFolder() / "patch_v1.plist";
    // The link names itself, so opening it fails with an error and is not taken for a cache that
    // does not exist yet.
    std::filesystem::create_symlink(cache.filename(), cache);  // a loop of links
    host.Serve(kPatchPath, "<plist><dict><key>Lives</key><integer>5</integer></dict></plist>");
    GameEngineSerializablePatchableInt lives;
    lives.defaultValue = 3;
    lives.patchString = "Lives";
    Boot();
    EXPECT_TRUE(ThePatch().hasDownloaded);
    EXPECT_EQ(lives.value(), 5) << "the download serves this run";
    // A file written in place of the old one would have replaced the link.
    EXPECT_EQ(std::filesystem::read_symlink(cache), cache.filename()) << "and the cache is left as it is";
    EXPECT_EQ(log.Count(fmt::format("nothing is written to '{}'", cache.string())), 1);
    EXPECT_FALSE(log.Contains("toast"));
}

TEST_F(DownloadsTest, GameStartsWhileTheHostIsSlowOrDown) {
    host.Stall(kConfigPath);
    // Not Boot, which would wait for the stalled download.
    GameEngine::Initialize();
    Tick(3);
    EXPECT_TRUE(Config().isDownloading);

    // The temporary server is gone at the end of this line, which leaves a port where nobody
    // listens. The restart then puts it into the settings.
    port = HttpServer().Port();
    Restart();
    Boot();
    EXPECT_FALSE(Config().hasDownloaded);
    EXPECT_TRUE(log.Contains("Patch: Failed to download patch, "));
}

TEST_F(DownloadsTest, TheMainMenuOpensWhateverTheHostDoes) {
    // The steps that spoil the host. The patch for "nonsense" is cut after 30 characters, just
    // before the end of the </key> tag.
    const std::pair<const char*, std::function<void()>> hosts[] = {
        {"slow", [&] { host.Stall(kConfigPath), host.Stall(kPatchPath); }},
        {"nonsense", [&] { host.Serve(kConfigPath, kNonsense), host.Serve(kPatchPath, Pricing("").substr(0, 30)); }},
        {"down", [&] { port = HttpServer().Port(); }},  // nobody listens there any more
    };
    for (const auto& [behaviour, behave] : hosts) {
        // Comes before the restart, which is when the hook reads the port.
        behave();
        Restart();
        // Opens the menu without Boot, since the slow host would never let the downloads finish.
        LoadScene("Menu");
        EXPECT_TRUE(RunUntil([] { return std::ranges::count(ui::VisibleTexts(), "LET'S RIDE") > 0; })) << behaviour;
        EXPECT_FALSE(Config().hasDownloaded || ThePatch().hasDownloaded) << behaviour;
    }
}

TEST_F(DownloadsTest, PicturesAreCachedAndFailuresNeverCallBack) {
    // 3 by 2, so that the size tells this picture when it comes out of the cache.
    host.Serve("/a/offer.png", Texture(3, 2).EncodePng());
    host.Serve("/page.png", kNonsense);
    std::vector<TexturePtr> received;
    const auto fetch = [&](const std::string& path, bool noCache) {
        GameEngineDownload::Instance()->DownloadImage(
            host.Address(path), [&](TexturePtr texture) { received.push_back(texture); }, noCache);
    };

    fetch("/a/offer.png", false);
    ASSERT_TRUE(RunUntil([&] { return received.size() == 1; }));
    // The host has no such file. The picture is found because the cache goes by the file's name
    // and not by its folder.
    fetch("/b/offer.png", false);
    // Nothing ran in between, so the callback came before DownloadImage returned.
    ASSERT_EQ(received.size(), 2u) << "the cache answers at once";
    EXPECT_EQ(received[1]->Size(), Vec2(3, 2));

    // Past the cache the missing file is really asked for and fails. The page after it arrives but
    // is no picture.
    fetch("/b/offer.png", true);
    fetch("/page.png", false);
    // Failures do not call back, so the log is the one sign that both have ended.
    ASSERT_TRUE(RunUntil([&] { return log.Count("GameEngineDownload, failed to download") == 2; }));
    EXPECT_EQ(received.size(), 2u);
}

}  // namespace
}  // namespace fw
