#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_storage.h"
#include "game/game_test.h"

namespace fw {
namespace {

/// Lets a write stop half way, as a full disk does.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{kRoomBytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    static constexpr rlim_t kRoomBytes = 100;

    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public GameTest {
protected:
    static GameEngineStorage& Storage() { return *GameEngineStorage::Instance(); }
    std::filesystem::path File() const { return FilesFolder() / "gameData.plist"; }

    GameEnginePropertyList OnDisk() const {
        GameEnginePropertyList list;
        EXPECT_TRUE(list.LoadFromFile(File(), GameEngine::buildConfiguration().storageKey));
        return list;
    }
};

TEST_F(StorageTest, KeepsValuesAndInstallDatesAcrossRuns) {
    const DateTime firstStart = Storage().installDate;
    EXPECT_EQ(OnDisk().getString("InstallType", ""), "UNKNOWN");
    EXPECT_FALSE(OnDisk().ContainsKey("PlayTimeSeconds"));
    Storage().plist.Set("Big", PropertyValue(int64_t{3'000'000'000}));
    Storage().plist.setInt("Coins", 42);
    Storage().plist.setString("LastPlayedVersion", "0.9");

    WallClock().Advance(TimeSpan::Hours(1));
    Restart();
    EXPECT_EQ(Storage().plist.getInt("Coins", 0), 42);
    EXPECT_EQ(Storage().installDate, firstStart);
    EXPECT_EQ(Storage().installVersionDate, firstStart + TimeSpan::Hours(1));
    EXPECT_TRUE(log.Contains("Version upgrade from 0.9 to "));
}

TEST_F(StorageTest, PlayTimeAddsEachSecondOnce) {
    Storage();
    WallClock().Advance(TimeSpan::Seconds(100));
    Restart();
    Storage();
    for (const auto& [wait, total] : {std::pair{60.5, 160}, {10, 170}}) {
        WallClock().Advance(TimeSpan::Seconds(wait));
        app->SetInBackground(true);
        app->SetInBackground(false);
        EXPECT_EQ(OnDisk().getInt("PlayTimeSeconds", 0), total);
    }
}

TEST_F(StorageTest, FailedSaveKeepsTheOldFileAndTellsThePlayer) {
    Storage().plist.setInt("Coins", 1);
    Storage().Save();
    std::vector<std::string> toasts;
    GetPlatform().onToast.Add(&Storage(), [&](const std::string& text) { toasts.push_back(text); });

    Storage().plist.setInt("Coins", 2);
    {
        const FullDisk full;
        Storage().Save();
    }
    EXPECT_EQ(OnDisk().getInt("Coins", 0), 1);
    EXPECT_FALSE(Storage().plist.SaveToFile("/proc/gameData.plist", std::nullopt)) << "a read-only folder";
    EXPECT_THAT(toasts, testing::AllOf(testing::SizeIs(2), testing::Each(testing::StartsWith("Failed to save game"))));

    Storage().Save();
    EXPECT_EQ(OnDisk().getInt("Coins", 0), 2);
}

TEST_F(StorageTest, SaveKilledHalfWayLeavesTheOldFile) {
    Storage().plist.setInt("Coins", 1);
    Storage().Save();
    Storage().plist.setInt("Coins", 2);

    const pid_t child = fork();
    if (child == 0) {
        const FullDisk full;
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Storage().Save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(OnDisk().getInt("Coins", 0), 1);

    Restart();
    EXPECT_EQ(Storage().plist.getInt("Coins", 0), 2) << "the stray temporary file is no obstacle";
}

TEST_F(StorageTest, DamagedFileStillBoots) {
    GameEngine::Initialize();
    Restart();
    const std::string good = ReadFile(File()).value();
    const auto garbledAt = [&](size_t offset) { return std::string(good).replace(offset, 3, "???"); };

    for (const std::string& damaged : {std::string(), good.substr(0, 33), good.substr(0, 320), garbledAt(0),
                                       garbledAt(good.size() / 2), garbledAt(good.size() - 3)}) {
        Restart();
        WriteFileAtomically(File(), damaged);
        GameEngine::Initialize();
        EXPECT_EQ(OnDisk().getString("LastPlayedVersion", ""), GameEngine::buildConfiguration().gameVersion);
    }
}

}  // namespace
}  // namespace fw
