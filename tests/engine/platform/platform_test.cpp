/*
 * Tests the parts of the engine that meet the machine: screen and window sizes, the pacing of
 * ticks, files, the device id, web addresses and the rating prompt. The platform tests work in a
 * temporary folder, and Launch stands for a new start of the game on the same files. Many tests
 * walk a table of cases that first put a good, damaged or unreadable file in place, then build a
 * Platform, and then compare the id, the files and the log with what was there before. A Platform
 * made without a files folder has no stored id to go back to, which the tests use to get a fresh
 * one.
 */
#include "engine/platform/platform.h"

#include <regex>

#include "engine/core/data_file.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/rating_prompt.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"
#include "support/file_faults.h"
#include "support/sanitizers.h"

namespace fw {
namespace {

class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Launch(); }

    void Launch(uint64_t seed = 1) {
        // The runtime is replaced while the folder stays, so what carries over from one launch to
        // the next is what was written to disk. The seed decides the random numbers of the new
        // run.
        RestartRuntime(seed);
        runtime->Install(std::make_shared<Platform>(
            PlatformSettings{.filesFolder = folder.Path() / "files", .machineIdFile = machineIdFile}));
    }

    TempFolder folder;
    // This member is built from folder and must stay declared after it, as members are initialised
    // in the order of their declaration.
    const std::filesystem::path machineIdFile = folder.Path() / "machine-id";  // none until a test writes it
};

namespace fs = std::filesystem;

constexpr std::string_view kId = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kMachineId = "5f0e3c1a9b7d4e2f8a6c0b1d3e5f7a9c";

bool IsDeviceId(const std::string& id) {
    return std::regex_match(id, std::regex("[0-9a-f]{32}"));
}

/// Makes the device id file, or whatever stands in its place.
using MakeFile = std::function<void(const fs::path& file)>;

MakeFile Holding(std::string bytes) {
    // Tests pass paths whose parent folder does not exist yet, so they depend on the write to
    // create it. The bytes are copied into the function because the table entry outlives the
    // argument.
    return [bytes](const fs::path& file) { WriteFileAtomically(file, bytes); };
}

std::string RandomBytes(int count) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    Random random(7);
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += char(random.Int(0, 256));
    return bytes;
}

int CountLines(const LogCapture& log, LogLevel level) {
    return int(std::ranges::count(log.Lines(), level, &LogCapture::Line::level));
}

void MakeFolder(const fs::path& folder) {
    fs::create_directories(folder);
}

void MakeFullFolder(const fs::path& folder) {
    WriteFileAtomically(folder / "inside", "kept");
}

TEST(Screen, PillarboxesBeyondSixteenToNine) {
    const struct {
        int windowWidth, height, width, left;
    } cases[] = {{1280, 720, 1280, 0}, {1366, 768, 1366, 0}, {1024, 768, 1024, 0}, {2560, 1080, 1920, 320}};
    for (const auto& [windowWidth, height, width, left] : cases) {
        Screen screen;
        screen.Resize(windowWidth, height);
        EXPECT_EQ(screen.Width(), width);
        // The window counts y from the top and the viewport from the bottom, so the top left
        // corner of the picture comes out at y = height.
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
        // Borders come off the usable area first. With the title bar, 1024 by 768 leaves 1022 by
        // 743; a width of 1022 allows a height of 574.9, cut to 574, and 574 * 16 / 9 then gives
        // 1020. The last case shows a floor of 320 by 240, which wins over both the desktop and
        // the shape.
        const WindowSize size = FitToDesktop(wanted, usable, borders);
        EXPECT_EQ(size, expected) << usable.width << "x" << usable.height << " gives " << size.width << "x"
                                  << size.height;
    }
}

TEST(TickPacer, KeepsSixtyTicksASecondOnAnyDisplay) {
    for (const int framesPerSecond : {15, 50, 60, 144}) {
        TickPacer pacer;
        int ticks = 0;
        // Ten seconds must give 600 ticks, with one to spare for the remainder at the end. At 15
        // frames a second that takes four ticks in a frame, so the cap on ticks per frame cannot
        // go below four; at 144 many frames get none.
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) ticks += pacer.Advance(1.0 / framesPerSecond);
        EXPECT_NEAR(ticks, 600, 1) << framesPerSecond;
    }
}

TEST(TickPacer, SmoothsJitterAndForgetsAStall) {
    TickPacer pacer;
    // The frames last 14.7 and 18.7 ms in turn. Adding up raw time would give the first frame no
    // tick at all, so the pacer has to even out the jitter.
    for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(pacer.Advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
    // Five seconds are worth 300 ticks. The pacer gives out its maximum and drops the rest, or the
    // next normal frame would still be catching up.
    EXPECT_EQ(pacer.Advance(5), TickPacer::kMostTicksPerFrame);
    EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
}

TEST_F(PlatformTest, AFailedWriteKeepsTheOldContent) {
    const auto file = folder.Path() / "new/save";
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(ReadFile(file), std::nullopt);
    WriteFileAtomically(file, bytes);

    // A folder in the place of the temporary file makes the write fail before it touches the real
    // one.
    std::filesystem::create_directory(folder.Path() / "new/save.tmp");
    EXPECT_THROW(WriteFileAtomically(file, "lost"), std::system_error);
    EXPECT_EQ(ReadFile(file), bytes);
    // A folder cannot be made below a file, and this already fails in the constructor.
    EXPECT_THROW(Platform({.filesFolder = file / "below_a_file"}), std::system_error);
}

TEST(Files, MovingAsideReplacesOnlyAnOlderDamagedFileOrAnEmptyFolder) {
    const struct {
        const char* name;
        MakeFile make, inTheWay;  // inTheWay nullptr: nothing
        bool isMoved;
    } cases[] = {
        {"a file", Holding("damaged"), nullptr, true},
        {"a file, past an older one", Holding("damaged"), Holding("older"), true},
        {"a file, past an empty folder", Holding("damaged"), MakeFolder, true},
        {"a file, past a folder that holds a file", Holding("damaged"), MakeFullFolder, false},
        {"a folder, past an empty folder", MakeFullFolder, MakeFolder, true},
        {"a folder, past a file", MakeFullFolder, Holding("older"), false},
        {"a folder, past a folder that holds a file", MakeFolder, MakeFullFolder, false},
    };
    for (const auto& [name, make, inTheWay, isMoved] : cases) {
        const TempFolder folder;
        const fs::path file = folder.Path() / "save", aside = folder.Path() / "save.damaged";
        make(file);
        if (inTheWay) inTheWay(aside);
        // Both places are described before the move. Afterwards the content must have changed
        // places as a whole, or both must be just as they were.
        const std::string moved = Describe(file), kept = Describe(aside);

        std::string message;
        try {
            MoveAside(file);
        } catch (const std::system_error& error) {
            message = error.what();
        }
        EXPECT_EQ(aside, DamagedPathOf(file));
        EXPECT_EQ(Describe(file), isMoved ? "nothing" : moved) << name;
        EXPECT_EQ(Describe(aside), isMoved ? moved : kept) << name;
        EXPECT_EQ(message.empty(), isMoved) << name << ": " << message;
        // The message has to name the path that blocks the move, so that a player or maintainer
        // can find it.
        if (!isMoved) EXPECT_TRUE(Contains(message, aside.string() + " is in the way")) << name << ": " << message;
    }
}

TEST_F(PlatformTest, TheDeviceIdBelongsToTheFilesFolder) {
    WriteFileAtomically(machineIdFile, std::string(kMachineId) + "\n");
    const std::string id = GetPlatform().DeviceId();
    // The new seed would draw another id, so getting the same one shows that it was read from the
    // files folder.
    Launch(2);
    EXPECT_EQ(GetPlatform().DeviceId(), id);
    EXPECT_NE(Platform({.machineIdFile = machineIdFile}).DeviceId(), id)
        << "on the virtual clock the seed draws a new id, never the machine";
}

TEST_F(PlatformTest, OnlyADeviceIdOfItsOwnFormIsUsedAndAnyOtherIsMovedAside) {
    const std::string id(kId);
    const struct {
        const char* name;
        MakeFile make;
        const char* damage;  // nullptr: the id is used as it stands
    } cases[] = {
        {"as written", Holding(id + "\n"), nullptr},
        {"without a newline", Holding(id), nullptr},
        {"amid white space", Holding("  " + id + " \r\n\n"), nullptr},
        {"empty", Holding(""), "is empty"},
        {"white space", Holding(" \n"), "32 lowercase hex digits"},
        {"random bytes", Holding(RandomBytes(40)), "32 lowercase hex digits"},
        {"upper case", Holding(ToUpper(id) + "\n"), "32 lowercase hex digits"},
        {"a digit short", Holding(id.substr(1) + "\n"), "32 lowercase hex digits"},
        {"a digit more", Holding(id + "0\n"), "32 lowercase hex digits"},
        {"two ids", Holding(id + "\n" + id + "\n"), "longer than an id"},
        {"an id, then 50 MB",
         [&](const fs::path& file) {
             WriteFileAtomically(file, id + "\n");
             // Growing the file fills it up with zero bytes. The id at its start is whole, so a
             // reader that looked at the first line alone would take it.
             fs::resize_file(file, 50 << 20);
         },
         "longer than an id"},
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }, "is a folder"},
    };
    for (const auto& [name, make, damage] : cases) {
        const fs::path files = folder.Path() / name;
        const fs::path file = files / "device-id", aside = files / "device-id.damaged";
        make(file);
        const bool isFolder = fs::is_directory(file);
        // A folder can take the place of an empty folder only.
        if (isFolder)
            fs::create_directory(aside);
        else
            WriteFileAtomically(aside, "an older damaged id");
        // fs::file_size has no portable result for a folder, hence the 0.
        const auto size = isFolder ? 0 : fs::file_size(file);
        // Large files are compared by size alone, which keeps the 50 MB case out of memory.
        const auto bytes = size < 100 ? ReadFile(file) : std::nullopt;

        // The log is captured anew for each case, after the files are in place, so its lines come
        // from this Platform alone.
        const LogCapture caseLog;
        const std::string used = Platform({.filesFolder = files}).DeviceId();
        if (!damage) {
            EXPECT_EQ(used, id) << name;
            EXPECT_EQ(ReadFile(file), bytes) << name;
            EXPECT_EQ(ReadFile(aside), "an older damaged id") << name;
            EXPECT_EQ(CountLines(caseLog, LogLevel::Warning), 0) << name;
            continue;
        }
        EXPECT_TRUE(IsDeviceId(used) && used != id) << name << ": " << used;
        EXPECT_EQ(ReadFile(file), used + "\n") << name;
        if (isFolder)
            EXPECT_TRUE(fs::exists(aside / "inside")) << name;
        else
            EXPECT_EQ(fs::file_size(aside), size) << name;
        // The older damaged file was overwritten, so what lies aside now is the latest damage.
        if (bytes) EXPECT_EQ(ReadFile(aside), bytes) << name;
        const auto lines = caseLog.Lines();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0].level, LogLevel::Warning) << name;
        // The space after the file's path matters: the path aside begins with the same text, and
        // without the space it would satisfy this check by itself.
        for (const std::string& piece : {std::string(damage), file.string() + " ", aside.string()})
            EXPECT_TRUE(Contains(lines[0].message, piece)) << name << ": " << lines[0].message;
        // This Platform finds the id that the previous one wrote, which shows that the repair
        // lasts.
        EXPECT_EQ(Platform({.filesFolder = files}).DeviceId(), used) << name << ": the new id is kept";
    }
}

TEST_F(PlatformTest, ADamagedDeviceIdThatCannotBeMovedAsideStaysAndTheNewIdLastsOnlyThisRun) {
    // An older damaged folder that is not empty is never deleted, and a folder cannot take the place of a file.
    const struct {
        const char* name;
        MakeFile make, inTheWay;
    } cases[] = {{"a file", Holding("damaged"), MakeFullFolder},
                 {"a folder", MakeFolder, MakeFullFolder},
                 {"a folder, past a file", MakeFolder, Holding("an older damaged id")}};
    for (const auto& [name, make, inTheWay] : cases) {
        const fs::path files = folder.Path() / name;
        const fs::path file = files / "device-id", aside = files / "device-id.damaged";
        make(file);
        inTheWay(aside);
        const std::string bytes = Describe(file), kept = Describe(aside);

        const LogCapture caseLog;
        const std::string used = Platform({.filesFolder = files}).DeviceId();
        // The player still gets a valid id for this run, although there is no place to store it.
        // Both the damaged content and what blocks it must be left alone, and one error in the log
        // tells of it.
        EXPECT_TRUE(IsDeviceId(used)) << name << ": " << used;
        EXPECT_EQ(Describe(file), bytes) << name;
        EXPECT_EQ(Describe(aside), kept) << name;
        EXPECT_EQ(CountLines(caseLog, LogLevel::Error), 1) << name;
        EXPECT_EQ(caseLog.Count("cannot be moved aside"), 1) << name;
        EXPECT_EQ(caseLog.Count(aside.string() + " is in the way"), 1) << name;
    }
}

TEST_F(PlatformTest, ADeviceIdThatCannotBeReadIsLeftAsItIsAndReadAgainByTheNextRun) {
    const std::string id(kId);
    // The file is a link to "stored", which leads to the failure until the stored id takes its place.
    const auto through = [](const fs::path& target) {
        // The device id file links to "stored", and "stored" links to the target. With "stored"
        // itself as the target the links go round in a circle.
        return [target](const fs::path& file) { LinkThroughStored(file, target); };
    };
    const MakeFile storeTheId = [&](const fs::path& file) {
        // The atomic write replaces the link "stored" with a real file, after which the device id
        // file leads to a readable id.
        WriteFileAtomically(file.parent_path() / "stored", id + "\n");
    };
    const struct {
        const char* name;
        MakeFile make, mend;  // mend nullptr: the read works again by itself
        bool isShortOfDescriptors;
        const char* reason;
    } cases[] = {
        {"too many open files", Holding(id + "\n"), nullptr, true, "cannot be read: Too many open files"},
        {"a loop of links", through("stored"), storeTheId, false,
         "cannot be looked at: Too many levels of symbolic links"},
        {"an input/output error", through("/proc/self/mem"), storeTheId, false, "cannot be read: Input/output error"},
    };
    for (const auto& [name, make, mend, isShortOfDescriptors, reason] : cases) {
        // The sanitizers' own checks open pipes and files as they go, so under them the run must keep descriptors.
        if (isShortOfDescriptors && kAddressSanitized) continue;
        const fs::path files = folder.Path() / name;
        const fs::path file = files / "device-id";
        fs::create_directories(files);
        make(file);
        const std::string before = Describe(files);

        const LogCapture caseLog;
        // The Platform is built before the shortage begins, so that the missing descriptor strikes
        // the reading of the id and not the setting up of the folder.
        Platform platform({.filesFolder = files});
        std::string used;
        if (isShortOfDescriptors) {
            // The shortage lasts for this block only, since the comparisons below have to open
            // files again.
            const NoFreeDescriptor shortage;
            used = platform.DeviceId();
        } else {
            used = platform.DeviceId();
        }
        EXPECT_TRUE(IsDeviceId(used) && used != id) << name << ": " << used;
        // A file that cannot be read may still hold a good id. Treating it as damaged would throw
        // that id away over a passing fault, so the new id is used without being stored.
        EXPECT_EQ(Describe(files), before) << name << ": nothing is moved, removed or written";
        const auto lines = caseLog.Lines();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0].level, LogLevel::Warning) << name;
        EXPECT_TRUE(Contains(lines[0].message, file.string() + " " + reason)) << name << ": " << lines[0].message;

        if (mend) mend(file);
        EXPECT_EQ(Platform({.filesFolder = files}).DeviceId(), id) << name << ": the next run reads it again";
    }
}

TEST_F(PlatformTest, ANewDeviceIdIsTheMachinesOwnForThisUserAndPackage) {
    WallClock() = Clock();  // only the machine's clock derives an id
    const fs::path otherMachine = folder.Path() / "other-machine-id";
    WriteFileAtomically(machineIdFile, std::string(kMachineId) + "\n");
    WriteFileAtomically(otherMachine, "5f0e3c1a9b7d4e2f8a6c0b1d3e5f7a9d\n");
    // The user is fixed, so the result does not depend on the account that runs the tests.
    constexpr uid_t kUser = 1000;
    // Worked out apart from the game, the first 32 hex digits of
    //   printf '%s' '1000:org.freewheel.game' |
    //       openssl dgst -sha256 -mac HMAC -macopt hexkey:5f0e3c1a9b7d4e2f8a6c0b1d3e5f7a9c
    constexpr std::string_view kUsersId = "895018f2ebe37d3eca539df294f3b2df";
    const std::string id = Platform({.machineIdFile = machineIdFile, .user = kUser}).DeviceId();
    // The id is a keyed hash and must differ from the machine id, which is not to be given out as
    // it is.
    EXPECT_TRUE(IsDeviceId(id) && id != kMachineId) << id;
    EXPECT_EQ(id, kUsersId);

    const struct {
        const char* name;
        const char* deviceId;  // nullptr: a fresh files folder
        fs::path machine;
        uid_t user;
        std::string packageId;
        bool isSame;
    } cases[] = {{"a fresh folder", nullptr, machineIdFile, kUser, "org.freewheel.game", true},
                 {"a damaged id", "damaged", machineIdFile, kUser, "org.freewheel.game", true},
                 {"another user", nullptr, machineIdFile, kUser + 1, "org.freewheel.game", false},
                 {"another package", nullptr, machineIdFile, kUser, "org.freewheel.other", false},
                 {"another machine", nullptr, otherMachine, kUser, "org.freewheel.game", false}};
    for (const auto& [name, deviceId, machine, user, packageId, isSame] : cases) {
        const fs::path files = folder.Path() / name;
        // A damaged id does not lead to a random one: it is put aside and the same id is derived
        // again.
        if (deviceId) WriteFileAtomically(files / "device-id", deviceId);
        const std::string other =
            Platform({.filesFolder = files, .packageId = packageId, .machineIdFile = machine, .user = user}).DeviceId();
        EXPECT_TRUE(IsDeviceId(other)) << name << ": " << other;
        EXPECT_EQ(other == id, isSame) << name << ": " << other << " beside " << id;
    }
}

TEST_F(PlatformTest, WithoutAMachineIdANewDeviceIdIsRandom) {
    WallClock() = Clock();  // only the machine's clock derives an id
    WriteFileAtomically(machineIdFile, std::string(kMachineId) + "\n");
    // This id comes from a valid machine id and is what the cases below must not arrive at.
    const std::string derived = Platform({.machineIdFile = machineIdFile}).DeviceId();

    const std::string machineId(kMachineId);
    const struct {
        const char* name;
        MakeFile make;  // nullptr: no file
    } cases[] = {
        {"missing", nullptr},
        {"empty", Holding("")},
        {"not made yet", Holding("uninitialized\n")},
        {"zeros", Holding(std::string(32, '0') + "\n")},
        {"upper case", Holding(ToUpper(machineId) + "\n")},
        {"a digit short", Holding(machineId.substr(1) + "\n")},
        {"a digit more", Holding(machineId + "0\n")},
        {"an id, white space, then more", Holding(machineId + std::string(40, '\n') + machineId)},
        {"not hex", Holding("g" + machineId.substr(1) + "\n")},
        {"an id, then 1 MB",
         [&](const fs::path& file) {
             WriteFileAtomically(file, machineId + "\n");
             fs::resize_file(file, 1 << 20);
         }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }},
    };
    for (const auto& [name, make] : cases) {
        const fs::path machine = folder.Path() / name / "machine-id";
        if (make) make(machine);
        const std::string first = Platform({.machineIdFile = machine}).DeviceId();
        // Neither Platform has a files folder, so the second cannot read back the first one's id.
        // Two different ids show that they were drawn at random, not worked out from the faulty
        // content.
        const std::string second = Platform({.machineIdFile = machine}).DeviceId();
        EXPECT_TRUE(IsDeviceId(first)) << name << ": " << first;
        EXPECT_NE(first, second) << name;
        EXPECT_NE(first, derived) << name;
    }
}

TEST_F(PlatformTest, OpensOnlyWebAddresses) {
    // These lack a web scheme or, in the last case, a host. Some would open a local file or be
    // read as an option by the program that gets the address.
    for (const char* address : {"", "file:///etc/passwd", "--help", "example.org", "javascript:alert(1)", "http://"})
        EXPECT_FALSE(GetPlatform().OpenAddress(address)) << address;
    EXPECT_TRUE(GetPlatform().OpenAddress("https://example.org/a b?c=`d`"));
    // Space and backtick are percent-encoded as %20 and %60, which keeps them from having a
    // meaning of their own in a command line. The list holds this one address, so the refused ones
    // left no trace.
    EXPECT_EQ(GetPlatform().OpenedAddresses(), std::vector<std::string>{"https://example.org/a%20b?c=%60d%60"});
}

TEST_F(PlatformTest, TheRatingPromptCountsLaunchesAndHours) {
    const RatingRequest request{.reviewAddress = "https://example.org/review",
                                .launchesUntilPrompt = 2,
                                .hoursUntilFirstPrompt = 1,
                                .hoursBetweenPrompts = 5};
    const auto askAfter = [&](double hours) {
        WallClock().Advance(TimeSpan::Hours(hours));
        // The service is fetched again for each question, because Launch replaces the runtime that
        // holds it.
        return Service<RatingPrompt>().Ask(request);
    };
    EXPECT_FALSE(askAfter(0));
    Launch();
    EXPECT_FALSE(askAfter(0.9));
    // This is the second launch and 0.9 + 0.2 = 1.1 hours have passed, so both limits are met.
    // From here the limit of 5 hours between prompts applies, and 4.9 + 0.2 = 5.1 passes it.
    EXPECT_TRUE(askAfter(0.2));
    Launch();
    EXPECT_FALSE(askAfter(4.9));
    EXPECT_TRUE(askAfter(0.2));

    // Answer is given no address and uses the one from the request asked last. Choosing to rate
    // settles the matter, and no amount of time brings the prompt back.
    Service<RatingPrompt>().Answer(RatingAnswer::Rate);
    EXPECT_EQ(GetPlatform().OpenedAddresses().size(), 1u);
    EXPECT_FALSE(askAfter(100));

    Service<RatingPrompt>().Reset();
    EXPECT_FALSE(askAfter(2)) << "one launch is too few";
    Launch();
    // The two hours since the reset still count after the new launch, so the second launch
    // completes both conditions without further waiting.
    EXPECT_TRUE(askAfter(0));
}

// Reading stops at the first count that is not what it should be.
TEST_F(PlatformTest, TheRatingPromptKeepsTheCountsReadBeforeAFault) {
    const struct {
        std::string text;
        int launches;
        // The 7 stored launches become 8 because this launch is counted too. In the second case
        // "yes" is no boolean, so the launches are kept and settled falls back to false. In the
        // third the text breaks off and cannot be parsed, so counting starts again at 1.
        bool settled;
    } cases[] = {{R"({"launches": 7, "settled": true, "firstLaunch": 5})", 8, true},
                 {R"({"launches": 7, "settled": "yes"})", 8, false},
                 {R"({"launches": 7, "sett)", 1, false}};
    const fs::path file = folder.Path() / "files" / "rating.json";
    for (const auto& [text, launches, settled] : cases) {
        WriteFileAtomically(file, text);
        Launch();
        // Fetching the service is what reads the file, counts the launch and writes the result
        // back, so the result can be read from disk right after it.
        Service<RatingPrompt>();
        const DataValue counts = DataValue::Parse(ReadFile(file).value(), file.string());
        EXPECT_EQ(counts.Get<int>("launches"), launches) << text;
        EXPECT_EQ(counts.Get<bool>("settled"), settled) << text;
    }
}

}  // namespace
}  // namespace fw
