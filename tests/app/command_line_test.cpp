/*
 * Runs the driver's and the game's command lines inside the test process and checks which words
 * they take and how they refuse others. Run redirects std::cout and std::cerr, calls the program
 * and returns its status and printed lines as an Ending. RunDriver and RunGame wrap it for the two
 * programs, and the two refusal tests walk a table of Refusal cases with them. The driver has to
 * answer on both streams, while the game is checked on std::cerr alone. The fixture supplies a
 * temporary folder with one subfolder and one file for the path cases.
 */
#include "drive/command_line.h"

#include <iostream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace fw::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// What a program printed and how it ended.
struct Ending {
    int status = 0;
    std::vector<std::string> out, err;
};

/// Runs one of the two command lines, on these words after the program's name, and keeps what it prints.
template <class Program>
Ending Run(const std::string& name, const std::vector<std::string>& words, Program program) {
    std::vector<const char*> argv = {name.c_str()};
    for (const std::string& word : words) argv.push_back(word.c_str());
    std::ostringstream out, err;
    // The program prints to the global streams, so their buffers are swapped while it runs. Both
    // old buffers have to be back before this function ends, because `out` and `err` die with it
    // and the global streams would be left pointing at them.
    std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
    Ending ending;
    ending.status = program(int(argv.size()), argv.data());
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    // Trim takes off the last newline first, so the last element is the last printed line and not
    // an empty one.
    ending.out = Split(Trim(out.str()), '\n');
    ending.err = Split(Trim(err.str()), '\n');
    return ending;
}

Ending RunDriver(const std::vector<std::string>& words) {
    return Run("freewheel-drive", words, RunCommandLine);
}

// Reads the words and goes no further. ReadGameCommandLine gives a status when the program should
// end at once and no value when it may go on, which counts as success here. The options it filled
// in are dropped.
Ending RunGame(const std::vector<std::string>& words) {
    return Run("freewheel", words, [](int argc, const char* const* argv) {
        Options options;
        return ReadGameCommandLine(argc, argv, options).value_or(EXIT_SUCCESS);
    });
}

class CommandLineTest : public testing::Test {
protected:
    // `log` and `folder` are declared further down but built before this body runs, so the folder
    // is there to be filled. `saves` serves as a path that is a folder, `a-file` as a file where a
    // folder is needed.
    CommandLineTest() {
        create_directory(folder.Path() / "saves");
        WriteFileAtomically(folder.Path() / "a-file", "");
    }

    // Joining keeps a closing slash, as in `new/`, and the cases that name a folder instead of a
    // file depend on it.
    std::string In(const std::string& name) const { return (folder.Path() / name).string(); }

    LogCapture log;
    const TempFolder folder;
};

// `error` is the start of the message without the program's name, so a case may leave out the end,
// as the shorter seed cases do.
struct Refusal {
    std::vector<std::string> words;
    std::string error;
};

// Each refusal needs a failing status, exactly one line on std::cerr and a last line of JSON on
// std::cout with the same message.
TEST_F(CommandLineTest, TheDriverRefusesABadNumberDateFileOrOptionWithOneLine) {
    // Limits are tried just outside the range: 18446744073709551616 is one more than 64 bits hold,
    // and 2147483648 one more than a signed 32-bit number holds. Two of the dates look right until
    // their offset is counted: midnight at +01:00 on the first day of year 1 is 23:00 UTC on the
    // day before, and 23:00 at -05:00 on the last day of 9999 is 04:00 UTC in year 10000. 1e39 is
    // finite but lies above the largest float, about 3.4e38. The /proc case relies on Linux.
    const Refusal cases[] = {
        {{"--seed", "-1", "levels"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616", "levels"}, "--seed: expected a whole number"},
        {{"--seed", "1e3", "levels"}, "--seed: expected a whole number"},
        {{"--now", "0001-01-01T00:00:00+01:00", "levels"}, "--now: expected a date inside the years 1 to 9999"},
        {{"--now", "9999-12-31T23:00:00-05:00", "levels"}, "--now: expected a date inside the years 1 to 9999"},
        {{"--now", "2026-02-30", "levels"}, "--now: expected a date such as"},
        {{"--size", "nanxnan", "levels"}, "--size: expected WxH"},
        {{"--size", "-1280x720", "levels"}, "--size: expected WxH"},
        {{"--backend-db", In("saves"), "levels"}, "--backend-db: " + In("saves") + " is a folder, not a file"},
        {{"--backend-db", In("a-file/backend.sqlite"), "levels"}, "--backend-db: there is no folder " + In("a-file")},
        {{"--backend-db", In("new/"), "levels"}, "--backend-db: " + In("new/") + " names a folder, not a file"},
        {{"--backend-db", In("new/.."), "levels"}, "--backend-db: " + In("new/..") + " names a folder, not a file"},
        // Not even the superuser may make a file there.
        {{"--backend-db", "/proc/self/backend.sqlite", "levels"},
         "--backend-db: cannot write to the folder /proc/self"},
        {{"monkey", "--minutes", "nan"}, "--minutes: expected a number above 0, not nan"},
        {{"monkey", "--minutes", "inf"}, "--minutes: expected a number above 0, not inf"},
        {{"monkey", "--minutes", "-1"}, "--minutes: expected a number above 0, not -1"},
        {{"monkey", "--minutes", "0.01", "--fail-rate", "nan"}, "--fail-rate: expected a number from 0 to 1, not nan"},
        {{"monkey", "--minutes", "0.01", "--fail-rate", "-0.5"},
         "--fail-rate: expected a number from 0 to 1, not -0.5"},
        {{"monkey", "--minutes", "0.01", "--fail-rate", "inf"}, "--fail-rate: expected a number from 0 to 1, not inf"},
        {{"bench", "1", "--seconds", "nan"}, "--seconds: expected a number above 0, not nan"},
        {{"bench", "1", "--seconds", "-inf"}, "--seconds: expected a number above 0, not -inf"},
        {{"bench", "1", "--seconds", "1e39"}, "--seconds: expected a number above 0, not 1e39"},
        {{"races", "nan"}, "COUNT: expected a whole number from 1 to 10000, not nan"},
        {{"races", "-1"}, "COUNT: expected a whole number from 1 to 10000, not -1"},
        {{"races", "99999999999"}, "COUNT: expected a whole number from 1 to 10000, not 99999999999"},
        {{"races", "1.5"}, "COUNT: expected a whole number from 1 to 10000, not 1.5"},
        {{"races", "10001"}, "COUNT: expected a whole number from 1 to 10000, not 10001"},
        {{"races", "5", "--draw-every", "0"}, "--draw-every: expected a whole number from 1 to 60, not 0"},
        {{"races", "5", "--draw-every", "61"}, "--draw-every: expected a whole number from 1 to 60, not 61"},
        {{"campaign", "--most-races", "0"}, "--most-races: expected a whole number from 1 to 2147483647, not 0"},
        {{"campaign", "--most-races", "2147483648"},
         "--most-races: expected a whole number from 1 to 2147483647, not 2147483648"},
        {{"campaign", "--lose-every", "1"}, "--lose-every: expected a whole number from 2 to 100, not 1"},
        {{"campaign", "--lose-every", "101"}, "--lose-every: expected a whole number from 2 to 100, not 101"},
        {{"course", "daisy_dash", "--views", "0"}, "--views: expected a whole number from 1 to 30, not 0"},
        {{"course", "daisy_dash", "--views", "31"}, "--views: expected a whole number from 1 to 30, not 31"},
        {{"difficulty", "--seeds", "0"}, "--seeds: expected a whole number from 1 to 50, not 0"},
        {{"difficulty", "--seeds", "51"}, "--seeds: expected a whole number from 1 to 50, not 51"},
        // The unknown option's value is taken for the count, which would be refused first.
        {{"races", "--every", "x"}, "The following argument was not expected: --every"},
        {{"--data-dir", "", "levels"}, "--data-dir: expected a folder, not an empty name"},
        {{"--backend-db", "", "levels"}, "--backend-db: expected a file, not an empty name"},
        // A value after "=" is never the next word's, even when it is empty.
        {{"--data-dir=", "--offline", "levels"}, "--data-dir: expected a folder, not an empty name"},
        {{"--backend-db=", "--offline", "levels"}, "--backend-db: expected a file, not an empty name"},
        {{"race", "1", "--device=", "touch"}, "The following argument was not expected: touch"},
        // Past the command, its own options and the driver's are read alike.
        {{"--seed", "1", "levels", "--seed", "1"}, "--seed is given more than once"},
        {{"race", "1", "--device", "touch", "--device=touch"}, "--device is given more than once"},
    };
    for (const auto& [words, error] : cases) {
        SCOPED_TRACE(Join(words, " "));
        const Ending ending = RunDriver(words);
        EXPECT_NE(ending.status, EXIT_SUCCESS);
        EXPECT_THAT(ending.err, ElementsAre(StartsWith("freewheel-drive: " + error)));
        // Without a line there is no back() to parse, so the test stops here.
        ASSERT_FALSE(ending.out.empty());
        const Json answer = *ParseJson(ending.out.back());
        // The fallback is the wrong answer, so a reply without `ok` fails too.
        EXPECT_EQ(answer.value("ok", true), false);
        EXPECT_THAT(answer.value("error", ""), HasSubstr(error));
    }
    // The name is relative, so this looks in the folder that the tests run in. An entry left there
    // by an earlier run would fail it too.
    EXPECT_FALSE(std::filesystem::exists("--offline")) << "no folder is made of the word after \"--data-dir=\"";
}

// The game needs a failing status and one line on std::cerr; no JSON is asked for.
TEST_F(CommandLineTest, TheGameRefusesABadFileSizeWordOrOptionWithOneLine) {
    // In the last case `--size` comes in both spellings, once with its value as the next word and
    // once after "=". They count as the same option even with another one between them.
    const Refusal cases[] = {
        {{"--backend-db", In("saves")}, "--backend-db: " + In("saves") + " is a folder, not a file"},
        {{"--backend-db", In("a-file/backend.sqlite")}, "--backend-db: there is no folder " + In("a-file")},
        {{"--backend-db", In("new/")}, "--backend-db: " + In("new/") + " names a folder, not a file"},
        {{"--backend-db", In("saves/new/.")}, "--backend-db: " + In("saves/new/.") + " names a folder, not a file"},
        {{"--backend-db", "/proc/self/backend.sqlite"}, "--backend-db: cannot write to the folder /proc/self"},
        {{"--size", "nanx720"}, "--size: expected WxH"},
        {{"--size", "1280x-720"}, "--size: expected WxH"},
        {{"Manual"}, "word: Manual not in {AutoPlay}"},
        // The game has no --seed, and its value is taken for a word.
        {{"--seed", "5"}, "The following argument was not expected: --seed"},
        {{"AutoPlay", "--seed", "5"}, "The following argument was not expected: --seed"},
        {{"--data-dir", ""}, "--data-dir: expected a folder, not an empty name"},
        {{"--backend-db", ""}, "--backend-db: expected a file, not an empty name"},
        {{"--data-dir=", "--offline"}, "--data-dir: expected a folder, not an empty name"},
        {{"--backend-db=", "--offline"}, "--backend-db: expected a file, not an empty name"},
        {{"--data-dir", In("saves"), "--data-dir", In("saves")}, "--data-dir is given more than once"},
        {{"--size", "240x240", "--config", "tv", "--size=240x240"}, "--size is given more than once"},
    };
    for (const auto& [words, error] : cases) {
        SCOPED_TRACE(Join(words, " "));
        const Ending ending = RunGame(words);
        EXPECT_NE(ending.status, EXIT_SUCCESS);
        EXPECT_THAT(ending.err, ElementsAre(StartsWith("freewheel: " + error)));
    }
    EXPECT_FALSE(std::filesystem::exists("--offline"));
}

// A flag given again asks for what it asked already.
TEST_F(CommandLineTest, AFlagGivenTwiceIsTaken) {
    EXPECT_EQ(RunGame({"--offline", "--fullscreen", "--offline"}).status, EXIT_SUCCESS);
    EXPECT_TRUE(ParseDriveOptions("--offline --offline").game.offline);
}

TEST_F(CommandLineTest, TheEndsOfEachRangeAreTaken) {
    const DriveOptions options = ParseDriveOptions(
        fmt::format("--seed 18446744073709551615 --now 0001-01-01T00:00:01Z --backend-db {}", In("saves/new.sqlite")));
    // The comparison is exact: a double has 53 significant bits and could not hold this seed.
    EXPECT_EQ(options.seed, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(options.now.ToIso8601(), "0001-01-01T00:00:01Z");
    EXPECT_EQ(ParseDriveOptions("--seed 0").seed, 0u);
    // Neither file exists yet. Missing folders are accepted too, unlike `a-file/backend.sqlite`
    // above, where a plain file stands in the folder's place.
    EXPECT_EQ(RunGame({"--backend-db", In("saves/new.sqlite"), "--size", "240x8192"}).status, EXIT_SUCCESS);
    EXPECT_EQ(RunGame({"--backend-db", In("new/folders/backend.sqlite")}).status, EXIT_SUCCESS) << "made as it opens";
    // Past its options, the command runs and fails on the course that is not there.
    for (const char* views : {"1", "30"})
        EXPECT_THAT(RunDriver({"course", "no-such-course", "--views", views}).err,
                    ElementsAre(HasSubstr("no-such-course.json: the file cannot be read")))
            << views;
}

}  // namespace
}  // namespace fw::drive
