#include "engine/platform/platform.h"

#include "engine/platform/files.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/rating_prompt.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace fw {
namespace {

class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Launch(); }

    void Launch(uint64_t seed = 1) {
        RestartRuntime(seed);
        runtime->Install(std::make_shared<Platform>(PlatformSettings{.filesFolder = folder.Path() / "files"}));
    }

    TempFolder folder;
};

TEST(Screen, PillarboxesBeyondSixteenToNine) {
    const struct {
        int windowWidth, height, width, left;
    } cases[] = {{1280, 720, 1280, 0}, {1366, 768, 1366, 0}, {1024, 768, 1024, 0}, {2560, 1080, 1920, 320}};
    for (const auto& [windowWidth, height, width, left] : cases) {
        Screen screen;
        screen.Resize(windowWidth, height);
        EXPECT_EQ(screen.Width(), width);
        EXPECT_EQ(screen.ToViewport({left, 0}), Vec2(0, height));
    }
}

TEST(Window, OpensSmallerOfTheSameShapeWhereItWouldNotFitTheDesktop) {
    const WindowBorders titleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};
    const struct {
        WindowSize wanted, usable;
        WindowBorders borders;
        WindowSize expected;
    } cases[] = {
        {{1280, 720}, {1920, 1080}, titleBar, {1280, 720}}, {{1280, 720}, {1280, 720}, {}, {1280, 720}},
        {{1280, 720}, {1280, 720}, titleBar, {1235, 695}},  {{1280, 720}, {1366, 740}, {.top = 28}, {1265, 712}},
        {{1280, 720}, {1024, 768}, titleBar, {1020, 574}},  {{800, 600}, {800, 600}, titleBar, {766, 575}},
        {{1280, 720}, {300, 200}, {}, {320, 240}}};
    for (const auto& [wanted, usable, borders, expected] : cases) {
        const WindowSize size = FitToDesktop(wanted, usable, borders);
        EXPECT_EQ(size, expected) << usable.width << "x" << usable.height << " gives " << size.width << "x"
                                  << size.height;
    }
}

TEST(TickPacer, KeepsSixtyTicksASecondOnAnyDisplay) {
    for (const int framesPerSecond : {15, 50, 60, 144}) {
        TickPacer pacer;
        int ticks = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) ticks += pacer.Advance(1.0 / framesPerSecond);
        EXPECT_NEAR(ticks, 600, 1) << framesPerSecond;
    }
}

TEST(TickPacer, SmoothsJitterAndForgetsAStall) {
    TickPacer pacer;
    for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(pacer.Advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
    EXPECT_EQ(pacer.Advance(5), TickPacer::kMostTicksPerFrame);
    EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
}

TEST_F(PlatformTest, AFailedWriteKeepsTheOldContent) {
    const auto file = folder.Path() / "new/save";
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(ReadFile(file), std::nullopt);
    WriteFileAtomically(file, bytes);

    std::filesystem::create_directory(folder.Path() / "new/save.tmp");
    EXPECT_THROW(WriteFileAtomically(file, "lost"), std::system_error);
    EXPECT_EQ(ReadFile(file), bytes);
    EXPECT_THROW(Platform({.filesFolder = file / "below_a_file"}), std::system_error);
}

TEST_F(PlatformTest, TheDeviceIdBelongsToTheFilesFolder) {
    const std::string id = GetPlatform().DeviceId();
    Launch(2);
    EXPECT_EQ(GetPlatform().DeviceId(), id);
    EXPECT_NE(Platform().DeviceId(), id);
}

TEST_F(PlatformTest, OpensOnlyWebAddresses) {
    for (const char* address : {"", "file:///etc/passwd", "--help", "example.org", "javascript:alert(1)", "http://"})
        EXPECT_FALSE(GetPlatform().OpenAddress(address)) << address;
    EXPECT_TRUE(GetPlatform().OpenAddress("https://example.org/a b?c=`d`"));
    EXPECT_EQ(GetPlatform().OpenedAddresses(), std::vector<std::string>{"https://example.org/a%20b?c=%60d%60"});
}

TEST_F(PlatformTest, TheRatingPromptCountsLaunchesAndHours) {
    const RatingRequest request{.reviewAddress = "https://example.org/review",
                                .launchesUntilPrompt = 2,
                                .hoursUntilFirstPrompt = 1,
                                .hoursBetweenPrompts = 5};
    const auto askAfter = [&](double hours) {
        WallClock().Advance(TimeSpan::Hours(hours));
        return Service<RatingPrompt>().Ask(request);
    };
    EXPECT_FALSE(askAfter(0));
    Launch();
    EXPECT_FALSE(askAfter(0.9));
    EXPECT_TRUE(askAfter(0.2));
    Launch();
    EXPECT_FALSE(askAfter(4.9));
    EXPECT_TRUE(askAfter(0.2));

    Service<RatingPrompt>().Answer(RatingAnswer::Rate);
    EXPECT_EQ(GetPlatform().OpenedAddresses().size(), 1u);
    EXPECT_FALSE(askAfter(100));

    Service<RatingPrompt>().Reset();
    EXPECT_FALSE(askAfter(2)) << "one launch is too few";
    Launch();
    EXPECT_TRUE(askAfter(0));
}

}  // namespace
}  // namespace fw
