/*
 * Checks what becomes of the player's save through ordinary restarts, failed or interrupted
 * writes, damaged contents and files that cannot be read. A test changes values through Storage(),
 * lets a save happen, and reads the file back separately with OnDisk(), so that memory and disk
 * can be told apart. Damaged files are mostly made by deciphering a good save with the storage
 * key, altering the text and enciphering it again. Ending a run saves as well, so a test plants
 * its file after Restart() and before the storage wakes.
 */
#include <algorithm>
#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/ui/inspection.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/game_test.h"
#include "support/file_faults.h"

namespace fw {
namespace {

/// Lets a write stop half way, as a full disk does.
class FullDisk {
public:
    // Lowers only the soft limit. The hard limit stays as it was, so the destructor may raise the
    // soft one again without special rights.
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
    // Smaller than a save, so a write begins and then runs out of room part of the way through.
    static constexpr rlim_t kRoomBytes = 100;

    rlimit before{};
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it makes
    // the write fail with "File too large" instead. As a member initializer this runs before the
    // constructor body, so the signal is already ignored when the limit drops.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// The warnings of the property list's reading and writing.
std::vector<std::string> PropertyListWarnings(const LogCapture& log) {
    // Other parts of the game may log warnings too; filtering by level and prefix lets the tests
    // demand an exact list.
    std::vector<std::string> warnings;
    for (const auto& [level, message] : log.Lines())
        if (level == LogLevel::Warning && message.starts_with("GameEnginePropertyList: ")) warnings.push_back(message);
    return warnings;
}

// Gives the tests both views of a save: the live one held by the running storage and the one lying
// in the file.
class StorageTest : public GameTest {
protected:
    // The first call in a run wakes the storage, which reads the file. That is why some tests call
    // it and drop the result.
    static GameEngineStorage& Storage() { return *GameEngineStorage::Instance(); }
    std::filesystem::path File() const { return FilesFolder() / "gameData.plist"; }

    // Reads into a list of its own, so unsaved changes in the running storage cannot hide what the
    // file holds. It also fails the test if the file is not whole.
    GameEnginePropertyList OnDisk() const {
        GameEnginePropertyList list;
        EXPECT_EQ(list.LoadFromFile(File(), GameEngine::buildConfiguration().storageKey),
                  GameEnginePropertyList::Intake::Whole);
        return list;
    }
};

TEST_F(StorageTest, KeepsValuesAndInstallDatesAcrossRuns) {
    const DateTime firstStart = Storage().installDate;
    // No save was asked for yet, so waking the storage on a fresh install has already written a
    // file.
    EXPECT_EQ(OnDisk().getString("InstallType", ""), "UNKNOWN");
    EXPECT_FALSE(OnDisk().ContainsKey("PlayTimeSeconds"));
    // Above 2,147,483,647, the largest 32-bit integer, hence the explicit int64_t.
    Storage().plist.Set("Big", PropertyValue(int64_t{3'000'000'000}));
    Storage().plist.setInt("Coins", 42);
    // Makes the next start look like an upgrade: the install date has to stay, while the version's
    // date moves to that start, one hour later.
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
    // Quitting stores the first run's 100 seconds, on which the second run builds.
    Restart();
    Storage();
    // 100 + 60.5 is stored as 160, and ten more seconds make 170.5, stored as 170. Adding the
    // run's whole length at each save would count the first minute twice and end at 230.
    for (const auto& [wait, total] : {std::pair{60.5, 160}, {10, 170}}) {
        WallClock().Advance(TimeSpan::Seconds(wait));
        // Going to the background is what triggers the save here.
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
        // Lives for this one save only, since the limit applies to every file the process writes.
        const FullDisk full;
        Storage().Save();
    }
    EXPECT_EQ(OnDisk().getInt("Coins", 0), 1);
    EXPECT_TRUE(log.Contains(fmt::format("GameEngineStorage: failed to save {}: File too large", File().string())));
    // Nothing can be created under /proc, whatever the user's rights, so this save fails even for
    // root. It is the second of the two toasts expected below.
    EXPECT_FALSE(Storage().plist.SaveToFile("/proc/gameData.plist", std::nullopt)) << "a read-only folder";
    EXPECT_THAT(toasts, testing::AllOf(testing::SizeIs(2), testing::Each(testing::StartsWith("Failed to save game"))));

    // The failed save left the new value in memory, so the next one writes it without its being
    // set again.
    Storage().Save();
    EXPECT_EQ(OnDisk().getInt("Coins", 0), 2);
}

TEST_F(StorageTest, SaveKilledHalfWayLeavesTheOldFile) {
    Storage().plist.setInt("Coins", 1);
    Storage().Save();
    Storage().plist.setInt("Coins", 2);

    // The save runs in a child process, so that the kill leaves the test itself alive.
    const pid_t child = fork();
    if (child == 0) {
        const FullDisk full;
        // Has to follow FullDisk, whose own setting ignores the signal. Now the write that crosses
        // the limit kills the child on the spot, with no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Storage().Save();
        // Reached only if the save was not interrupted. It skips the test framework's own shutdown
        // in the child and counts as a normal exit, which the assertion below refuses.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Without a death by signal the save was never cut short, and the checks that follow would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(OnDisk().getInt("Coins", 0), 1);

    // The parent still holds 2 in memory, and its quit saves that over the old file.
    Restart();
    EXPECT_EQ(Storage().plist.getInt("Coins", 0), 2) << "the stray temporary file is no obstacle";
}

TEST_F(StorageTest, ADamagedFileIsCopiedAsideAndWhatLayWholeBeforeTheFaultIsKept) {
    // A player with sound off and quality High, both early in the file, and a tail of small values after them.
    GameEngine::Initialize();
    GameEngineAudio::Instance()->SetMuteAllAudio(true);
    GameEngineQuality::Instance()->SetQualityLevel(GameEngineQuality::QualityLevel::High);
    for (int i = 0; i < 40; ++i) Storage().plist.setDate(fmt::format("Chat_{}", i), DateTime::Now());
    // Moves the clock on, so that an install date made anew cannot equal the stored one.
    WallClock().Advance(TimeSpan::Hours(5));
    Restart();
    const DateTime installDate = OnDisk().getDate("InstallDate", {});
    const std::string& key = GameEngine::buildConfiguration().storageKey;
    const std::string good = ReadFile(File()).value();
    const std::string text = GameEngineCrypt::decrypt(good, key).value();
    // Where an entry of the file ends: where the next one begins, or the root dict ends.
    const auto EndOf = [&](const std::string& entry) {
        // The + 1 steps past the entry's own tag to reach the next one. After the last entry find
        // returns npos, the largest value, so min picks the closing tag.
        return std::min(text.find("<key>", text.find("<key>" + entry + "<") + 1), text.rfind("</dict>"));
    };
    // As long as the good file and drawn from a fixed seed, so every run meets the same bytes.
    std::string noise(good.size(), '\0');
    std::ranges::generate(noise, [random = std::minstd_rand(7)]() mutable { return char(random()); });
    const auto withTail = [&](const std::string& tail) { return GameEngineCrypt::encrypt(text + tail, key).value(); };
    // Sound on, and every other switch turned.
    const std::string otherSave = ReplaceAll(text, "<true/>", "<false/>");
    // A cut on a block boundary whose last byte passes for padding deciphers, less the bytes that it takes away. Here
    // that byte begins the key after a chat's date, and the 16 bytes that it takes away end inside that date.
    size_t chatEnd = 0;
    // The byte after "<key>" stands at chatEnd + 5 and must be the last of a 16-byte block. With
    // chatEnd at 1002 that is 1007, and the cut falls at 1008. Taken as padding, the byte 0x10
    // would strip 16 bytes and leave 992, ten short of the date's end.
    for (int i = 0; i < 40 && (chatEnd + 5) % 16 != 15; ++i) chatEnd = EndOf(fmt::format("Chat_{}", i));
    ASSERT_EQ((chatEnd + 5) % 16, 15u) << "the dates' lengths step through every place in a block";
    const std::string paddingLike = text.substr(0, chatEnd) + "<key>\x10</key><true/>" + text.substr(chatEnd);
    const std::string cutOnPaddingLike = GameEngineCrypt::encrypt(paddingLike, key).value().substr(0, chatEnd + 6);

    // Offsets in the cipher text match those in the plain text, so a cut keeps the whole blocks
    // before it: of 4016 bytes, a cut at 2013 keeps 2000. Rows with something after the end keep
    // the full text, since the document itself is whole.
    const struct {
        const char* damage;
        std::string bytes;
        size_t textKept;  // how much of the plain text lay whole before the fault
    } cases[] = {
        {"plain text cut at half", GameEngineCrypt::encrypt(text.substr(0, text.size() / 2), key).value(),
         text.size() / 2},
        {"cipher text cut on a block boundary", good.substr(0, good.size() / 32 * 16), good.size() / 32 * 16},
        {"cipher text cut off a block boundary", good.substr(0, good.size() / 2 + 5), good.size() / 2 / 16 * 16},
        {"random bytes", noise, 0},
        {"not a property list", GameEngineCrypt::encrypt(R"({"MuteAllAudio": true})", key).value(), 0},
        {"an empty file", "", 0},
        {"cipher text cut where its last byte passes for padding", cutOnPaddingLike, chatEnd},
        {"an empty element after the end", withTail("<x/>"), text.size()},
        {"a tag begun after the end", withTail("<x"), text.size()},
        {"text and an element after the end", withTail("junk<y>z</y>"), text.size()},
        {"a torn write's block after the end", good + GameEngineCrypt::encrypt("<a", key).value(), text.size()},
        {"a random block after the end", good + noise.substr(0, 16), text.size()},
        {"a second plist after the end", withTail("<plist><dict/></plist>"), text.size()},
        {"a second save with other values after the end", withTail(otherSave), text.size()},
        {"a declaration after the end", withTail(R"(<?xml version="1.0" encoding="UTF-8"?>)"), text.size()},
        {"a document type after the end", withTail(R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "">)"),
         text.size()},
        {"a second enciphered save after the cipher text", good + GameEngineCrypt::encrypt(otherSave, key).value(),
         text.size()},
        {"a space written as a character reference after the end", withTail("&#32;"), text.size()},
        {"a line feed written as a character reference after the end", withTail("&#xA;"), text.size()},
        {"a NUL written as a character reference, and text, after the end", withTail("&#0;hello world"), text.size()},
    };
    for (const auto& [damage, bytes, textKept] : cases) {
        // Comes before the damaged file is planted, because the quit would otherwise write over
        // it.
        Restart();
        const LogCapture log;
        WriteFileAtomically(File(), bytes);
        LoadScene("Menu");
        // Waits for the menu, so that the whole start has run on the damaged file before anything
        // is checked.
        ASSERT_TRUE(RunUntil([] { return std::ranges::count(ui::VisibleTexts(), "LET'S RIDE") > 0; })) << damage;

        EXPECT_EQ(ReadFile(File().string() + ".damaged"), bytes) << damage;
        EXPECT_THAT(
            PropertyListWarnings(log),
            testing::ElementsAre(testing::HasSubstr(fmt::format(
                "'{}' could not be read whole, so it is copied to '{}.damaged'", File().string(), File().string()))))
            << damage << ": one warning, which names the copy";
        // The run has to replace the damaged file with a whole one, which OnDisk() insists on.
        EXPECT_EQ(OnDisk().getString("LastPlayedVersion", ""), GameEngine::buildConfiguration().gameVersion) << damage;

        // The three settings count as kept only if the last of them ends before the fault.
        const bool keepsTheSettings =
            textKept >= std::max({EndOf("InstallDate"), EndOf("MuteAllAudio"), EndOf("GraphicsQuality")});
        // Guards the table itself: a row that cut between the settings would make the single flag
        // used below meaningless.
        EXPECT_EQ(keepsTheSettings, textKept > 0) << damage << ": the settings lie in the file's first half";
        EXPECT_EQ(GameEngineAudio::Instance()->muteAllAudio(), keepsTheSettings) << damage;
        EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelEnum() == GameEngineQuality::QualityLevel::High,
                  keepsTheSettings)
            << damage;
        EXPECT_EQ(Storage().installDate == installDate, keepsTheSettings) << damage;
        EXPECT_EQ(log.Contains("nothing could be read from it"), textKept == 0) << damage;
        EXPECT_EQ(log.Contains("the damage lies after the end of the document, so every entry is kept"),
                  textKept == text.size())
            << damage;
        // Counts up from the first chat and stops at the one that reaches past the fault, so an
        // entry cut in two is not expected back.
        int chatsLyingWhole = 0;
        while (chatsLyingWhole < 40 && EndOf(fmt::format("Chat_{}", chatsLyingWhole)) <= textKept) ++chatsLyingWhole;
        const auto isChat = [](const PropertyEntry& entry) { return entry.key.starts_with("Chat_"); };
        EXPECT_EQ(std::ranges::count_if(Storage().plist.Entries(), isChat), chatsLyingWhole) << damage;
    }
}

TEST_F(StorageTest, ASaveThatCannotBeLookedAtOrReadIsLeftAsItIsUntilAStartCanReadIt) {
    GameEngine::Initialize();
    GameEngineAudio::Instance()->SetMuteAllAudio(true);
    GameEngineQuality::Instance()->SetQualityLevel(GameEngineQuality::QualityLevel::High);
    Restart();
    const std::string save = ReadFile(File()).value();
    const std::filesystem::path stored = FilesFolder() / "stored";
    // The save and whatever a load or a save could put beside it.
    const auto describeTheSave = [&] {
        // Joined into one string, so that a change to any of these paths shows in a single
        // comparison.
        return Describe(File()) + Describe(File().string() + ".damaged") + Describe(File().string() + ".tmp") +
               Describe(stored);
    };
    // A link named "stored" that leads to itself can never be resolved, so even looking at the
    // file fails. /proc/self/mem opens normally, but reading from its start fails because no
    // memory is mapped there.
    const struct {
        const char* fault;
        const char* target;  // of the link through "stored"
        const char* reason;
    } cases[] = {
        {"a loop of links", "stored", "cannot be looked at: Too many levels of symbolic links"},
        {"an input/output error", "/proc/self/mem", "cannot be read: Input/output error"},
    };
    for (const auto& [fault, target, reason] : cases) {
        Restart();
        std::filesystem::remove(File());
        std::filesystem::remove(stored);
        LinkThroughStored(File(), target);
        const std::string before = describeTheSave();
        // The second start has to meet the same fault and give the same warning, which shows that
        // the first one neither repaired nor replaced anything.
        for (int start = 1; start <= 2; ++start) {
            Restart();
            const LogCapture log;
            LoadScene("Menu");
            ASSERT_TRUE(RunUntil([] { return std::ranges::count(ui::VisibleTexts(), "LET'S RIDE") > 0; })) << fault;
            // Asks for a save in the middle of the run, which must not touch the unreadable file.
            app->SetInBackground(true);
            app->SetInBackground(false);
            EXPECT_FALSE(GameEngineAudio::Instance()->muteAllAudio()) << fault << ": the run goes on as a new one";
            EXPECT_THAT(PropertyListWarnings(log), testing::ElementsAre(testing::HasSubstr(fmt::format(
                                                       "'{}' {}; it is left as it is", File().string(), reason))))
                << fault << ", start " << start;
        }
        // Ends the second run first, so that its save on quitting is covered by the comparison as
        // well.
        Restart();
        EXPECT_EQ(describeTheSave(), before) << fault << ": no start and no save wrote anything";

        // Puts the good save where the link leads, so the same path can be read again and the old
        // settings must return.
        WriteFileAtomically(stored, save);  // the fault is gone
        Restart();
        GameEngine::Initialize();
        EXPECT_TRUE(GameEngineAudio::Instance()->muteAllAudio()) << fault;
        EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelEnum(), GameEngineQuality::QualityLevel::High) << fault;
    }
}

TEST_F(StorageTest, ADamagedSaveIsWrittenOverOnlyOnceItsCopyIsKept) {
    GameEngine::Initialize();
    Restart();
    const std::string good = ReadFile(File()).value();
    const std::string torn = good.substr(0, good.size() / 32 * 16);  // cut on a block boundary
    const std::filesystem::path aside = File().string() + ".damaged";
    const struct {
        // The copy can take the place of an empty folder, but a folder with something in it must
        // not be cleared away for it.
        const char* inTheWay;
        std::function<void()> make;
        bool isCopied;
    } cases[] = {
        {"an empty folder", [&] { std::filesystem::create_directories(aside); }, true},
        {"a folder holding a file", [&] { WriteFileAtomically(aside / "kept", "kept"); }, false},
    };
    for (const auto& [inTheWay, make, isCopied] : cases) {
        Restart();
        std::filesystem::remove_all(aside);
        make();
        // Planted last, after the quit of the former run and once the obstacle stands, so the next
        // start meets both together.
        WriteFileAtomically(File(), torn);
        const std::string before = Describe(aside);

        const LogCapture log;
        GameEngine::Initialize();
        Storage().Save();
        Restart();  // and the quit saves too
        if (isCopied) {
            EXPECT_EQ(ReadFile(aside), torn) << inTheWay;
            EXPECT_EQ(OnDisk().getString("LastPlayedVersion", ""), GameEngine::buildConfiguration().gameVersion);
            // With the copy made, the save may be written over; the checks below are for the case
            // where it may not.
            continue;
        }
        // Neither the explicit save nor the one on quitting may replace the only remaining copy of
        // the player's data.
        EXPECT_EQ(ReadFile(File()), torn) << inTheWay;
        EXPECT_EQ(Describe(aside), before) << inTheWay;
        // Despite the repeated saves, the refusal is reported just once.
        EXPECT_THAT(
            PropertyListWarnings(log),
            testing::ElementsAre(testing::AllOf(
                testing::HasSubstr(fmt::format("'{}' could not be read whole, and copying it to '{}' failed: {} "
                                               "is in the way: Is a directory",
                                               File().string(), aside.string(), aside.string())),
                testing::EndsWith("it is left as it is, and this run writes nothing over it"))))
            << inTheWay;

        // Clears the way, and the torn save still lies in place for this start to copy.
        std::filesystem::remove_all(aside);
        GameEngine::Initialize();
        EXPECT_EQ(ReadFile(aside), torn) << inTheWay << ": the next start tries again";
    }
}

TEST_F(StorageTest, TheWarningCountsTheValuesLeftOutAndTheEntriesKept) {
    Storage().plist.setInt("Coins", 42);
    Storage().Save();
    // Counted from the whole file, so that the kept entries can be stated as exactly one fewer.
    const size_t entries = OnDisk().Entries().size();
    const std::string key = GameEngine::buildConfiguration().storageKey;
    // Starts like a number but is not one, so it has to be left out rather than read as 4.
    const std::string odd = ReplaceAll(GameEngineCrypt::decrypt(ReadFile(File()).value(), key).value(),
                                       "<integer>42</integer>", "<integer>4two</integer>");
    const struct {
        std::string text, warning;
    } cases[] = {
        {odd, fmt::format("; 1 value that could not be read is left out; {} entries are kept", entries - 1)},
        {odd + "<x/>", fmt::format("; the damage lies after the end of the document, and 1 value that could not be "
                                   "read is left out; {} entries are kept",
                                   entries - 1)},
    };
    for (const auto& [text, warning] : cases) {
        Restart();
        const LogCapture log;
        WriteFileAtomically(File(), GameEngineCrypt::encrypt(text, key).value());
        // This call wakes the storage and so loads the planted file. The entry must be absent, not
        // present with a default.
        EXPECT_FALSE(Storage().plist.ContainsKey("Coins"));
        EXPECT_EQ(log.Count(warning), 1) << warning;
        EXPECT_EQ(log.Count("for key in node: Coins, skipped"), 1) << warning;
    }
}

TEST_F(StorageTest, ADamagedCopyIsTheNewestOnly) {
    GameEngine::Initialize();
    // Each round leaves a file that cannot be read, so the second copy has to replace the first.
    for (const char* damaged : {"first", "second"}) {
        Restart();
        WriteFileAtomically(File(), damaged);
        GameEngine::Initialize();
    }
    EXPECT_EQ(ReadFile(File().string() + ".damaged"), "second");
    // By now the save has been written whole again, so this start has nothing to copy.
    Restart();
    GameEngine::Initialize();
    EXPECT_EQ(ReadFile(File().string() + ".damaged"), "second") << "a whole file leaves the copy alone";
}

}  // namespace
}  // namespace fw
