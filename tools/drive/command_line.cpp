/*
 * Turns the command line into a run of one of the tool's commands. Each row of kCommands names a
 * function that registers the command's arguments and returns a closure; RunCommandLine calls
 * these functions first, then parses, then runs the closure of the chosen command. Values
 * therefore have to be read inside the closures, after parsing. Commands print JSON on standard
 * output, failures included, and the exit status says whether they succeeded.
 */
#include "drive/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/campaign.h"
#include "drive/course_command.h"
#include "drive/difficulty.h"
#include "drive/monkey.h"
#include "drive/race_commands.h"
#include "drive/race_series.h"
#include "drive/script.h"
#include "drive/tour.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace fw::drive {
namespace {

/// A real number that `accepts`. CLI11's own ranges let "nan" through, and judge by a double what is kept in a float.
CLI::Validator Real(const std::string& expected, bool (*accepts)(float)) {
    const auto check = [expected, accepts](const std::string& text) -> std::string {
        const std::optional<double> value = ParseReal(text);
        // Judged after the narrowing: 1e-50 is above 0 as a double but becomes 0 as a float, so
        // PositiveReal refuses it.
        const float kept = value ? float(*value) : 0;
        // CLI11 takes an empty string for a pass and any other text for the error message.
        if (value && std::isfinite(kept) && accepts(kept)) return {};
        return fmt::format("expected {}, not {}", expected, text);
    };
    return {check, "REAL"};
}

CLI::Validator PositiveReal() {
    return Real("a number above 0", [](float value) { return value > 0; });
}

CLI::Validator Share() {
    return Real("a number from 0 to 1", [](float value) { return value >= 0 && value <= 1; });
}

/// A whole number from `lowest` to `highest`, handed on in plain decimals. CLI11's own ranges print an open end as a
/// double, with all its digits, and its reading takes "010" for 8.
CLI::Validator Whole(int lowest, int highest) {
    // Takes the text by reference to rewrite it. Options must therefore use this with transform,
    // since check works on a copy and would drop the rewriting.
    const auto read = [lowest, highest](std::string& text) -> std::string {
        const std::optional<int> value = ParseInt(text);
        if (!value || *value < lowest || *value > highest)
            return fmt::format("expected a whole number from {} to {}, not {}", lowest, highest, text);
        // CLI11 reads the option from this text afterwards, so "010" reaches it as "10".
        text = std::to_string(*value);
        return {};
    };
    // The second part is what the help shows as the option's type.
    return {read, fmt::format("INT in [{} - {}]", lowest, highest)};
}

/// Prints the command's answers, and says whether it succeeded.
using Command = std::function<bool(const DriveOptions&)>;

/// Adds a command's own arguments, and gives what to run once they have been read.
using CommandDefinition = Command (*)(CLI::App& arguments);

Command DefineRun(CLI::App& arguments) {
    // The App owns the option, and lives in RunCommandLine until the command has run, so the
    // closure may keep the bare pointer.
    auto* script = arguments.add_option("SCRIPT", "A file, or - for standard input")->required();
    return [=](const DriveOptions& options) { return RunScriptCommand(options, script->as<std::string>()); };
}

Command DefineCourse(CLI::App& arguments) {
    // CLI11 writes into these fields while parsing, long after this function has returned. The
    // closure's copy of the shared pointer keeps them alive until then; a local variable would be
    // gone.
    auto command = std::make_shared<CourseCommand>();
    arguments.add_option("COURSE", command->course, "A name in data/courses, or a .json file")->required();
    arguments.add_option("--shots", command->shots, "Saves a map and a sheet of views in this folder");
    arguments.add_option("--views", command->views, "How many views the sheet has")->transform(Whole(1, 30));
    return [=](const DriveOptions& options) { return RunCourseCommand(options, *command); };
}

bool Print(const Json& answer) {
    // endl flushes, so a program that reads the output through a pipe gets each answer as soon as
    // it is there.
    std::cout << DumpJson(answer) << std::endl;
    // True in any case, so that callers can join it to their own verdict with &&: the answer is
    // printed first, whatever the verdict.
    return true;
}

Command DefineLevels(CLI::App&) {
    return [](const DriveOptions& options) { return Print(ListLevels(options)); };
}

Command DefineRace(CLI::App& arguments) {
    const auto race = std::make_shared<RaceOptions>();
    arguments.add_option("KEY", race->key, "A level's key, such as 12 or Tutorial")->required();
    arguments.add_option("--shots", race->shotsFolder, "Saves pictures of the race there")->type_name("DIR");
    arguments.add_flag("--training", race->training, "Rides without opponents");
    arguments.add_flag("--attacker", race->opponentAttacks,
                       "The opponent always races to win, on the level's bike, whatever the match maker says");
    auto* device = arguments.add_option("--device", "gamepad, keyboard or touch")->default_val("gamepad");
    auto* skill = arguments.add_option("--pilot", "expert; plain, who never jumps or pumps; or novice, also slow");
    skill->default_val("expert");
    return [=](const DriveOptions& options) {
        // The names are turned into values when the command runs, not during parsing, so an
        // exception thrown here is reported by Run.
        race->skill = PilotSkillNamed(skill->as<std::string>());
        race->device = RideDeviceNamed(device->as<std::string>());
        const Json answer = RunRace(options, *race);
        // A race that was ridden but not finished still prints its answer, and then fails the
        // command. The key must be in the answer, because operator[] on a const Json does not add
        // one.
        return Print(answer) && answer["finished"] == true;
    };
}

Command DefineBench(CLI::App& arguments) {
    auto* key = arguments.add_option("KEY", "A level's key")->required();
    auto* seconds = arguments.add_option("--seconds", "Of racing, by the wall clock")->default_val(10);
    // RunBench rides while its log is shorter than this, so with 0 it would have no frame to
    // average.
    seconds->check(PositiveReal());
    return [=](const DriveOptions& options) {
        return Print(RunBench(options, key->as<std::string>(), seconds->as<float>()));
    };
}

Command DefineRaces(CLI::App& arguments) {
    const auto series = std::make_shared<RaceSeriesOptions>();
    arguments.add_option("COUNT", series->races, "How many races")->required()->transform(Whole(1, 10000));
    arguments.add_option("--draw-every", series->drawEvery, "Draws one tick in so many")->transform(Whole(1, 60));
    return [=](const DriveOptions& options) {
        // The callback prints the races as the series hands them over; the closing answer follows
        // them.
        const Json answer = RunRaceSeries(options, *series, [](const Json& race) { Print(race); });
        // "held" may be missing and then counts as true, whereas "ok" has to be there.
        return Print(answer) && answer["ok"] == true && answer.value("held", true);
    };
}

Command DefineTour(CLI::App& arguments) {
    auto* folder = arguments.add_option("DIR", "Where the pictures go")->required();
    auto* leg = arguments.add_option("--leg", "Walks only this leg of the tour");
    return [=](const DriveOptions& options) {
        return Print(RunTour(options, folder->as<std::string>(), leg->as<std::string>()));
    };
}

Command DefineMonkey(CLI::App& arguments) {
    const auto monkey = std::make_shared<MonkeyOptions>();
    // Has no default in the help's sense: the command refuses to start without it.
    arguments.add_option("--minutes", monkey->minutes, "Of game time")->required()->check(PositiveReal());
    arguments.add_option("--fail-rate", monkey->failRate, "The share of backend requests that fail")->check(Share());
    arguments.add_option("--record", monkey->record, "Writes what it does there, as a script")->type_name("FILE");
    return [=](const DriveOptions& options) {
        const Json answer = RunMonkey(options, *monkey);
        return Print(answer) && answer["ok"] == true;
    };
}

Command DefineCampaign(CLI::App& arguments) {
    const auto campaign = std::make_shared<CampaignOptions>();
    // The upper end is the largest int, so in effect there is just a lower bound of 1.
    arguments.add_option("--most-races", campaign->mostRaces, "Gives up after so many")
        ->transform(Whole(1, std::numeric_limits<int>::max()));
    arguments.add_option("--until", campaign->until, "Stops once the level with this key is won")->type_name("KEY");
    // Starts at 2, because with 1 the test (races + 1) % 1 == 0 holds for each race: he would give
    // up every battle and never win one. Without the option the 0 of CampaignOptions stays, which
    // means never.
    arguments.add_option("--lose-every", campaign->loseEvery, "Gives up every so many races, if they are battles")
        ->transform(Whole(2, 100));
    return [=](const DriveOptions& options) {
        const Json answer = RunCampaign(options, *campaign);
        return Print(answer) && answer["ok"] == true;
    };
}

Command DefineDifficulty(CLI::App& arguments) {
    // With the default 3, a level is raced three times by each pilot.
    auto* seeds = arguments.add_option("--seeds", "Races for each level and pilot")->default_val(3);
    seeds->transform(Whole(1, 50));
    return [=](const DriveOptions& options) { return Print(RunDifficulty(options, seeds->as<int>())); };
}

// A new command needs a row here and its Define function; RunCommandLine takes the rest from the
// table.
constexpr struct {
    const char* name;
    const char* description;
    CommandDefinition define;
} kCommands[] = {
    {"levels", "Lists the map's levels", DefineLevels},
    {"race", "Has the pilot ride a level from its intro to its summary", DefineRace},
    {"bench", "Measures a level in a window", DefineBench},
    {"races", "Plays races one after another in a window, and answers the memory after each", DefineRaces},
    {"run", "Runs a script, and answers each of its lines with a line of JSON", DefineRun},
    {"course", "Checks a course file, and draws it", DefineCourse},
    {"tour", "Saves a picture of every screen, popup and dialog", DefineTour},
    {"difficulty", "Races a plain pilot and the expert against an attacking opponent on each level", DefineDifficulty},
    {"campaign", "Plays the map as a new player until its last level is won", DefineCampaign},
    {"monkey", "Plays at random, and stops at an exception or a dead end", DefineMonkey},
};

void AddDriveOptions(CLI::App& commandLine, DriveOptions& options) {
    // These readers keep a reference to `options`, which must therefore live until parsing is
    // over. A reader runs if its option was given; otherwise the default in DriveOptions stays.
    const auto readDate = [&options](const std::string& text) {
        const auto date = DateTime::ParseIso8601(text);
        if (!date) throw CLI::ValidationError("--now", "expected a date such as 2026-03-04T12:00:00Z");
        // The calendar's ends stand for no date, and a zone can move a date past them, where it would stop.
        if (*date <= DateTime::Min() || *date >= DateTime::Max())
            throw CLI::ValidationError("--now", "expected a date inside the years 1 to 9999");
        options.now = *date;
    };
    const auto readSeed = [&options](const std::string& text) {
        // Unlike CLI11's reading, this neither wraps a negative number round nor stops a large one at the top.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
        // The number has to fill the whole text: "12x" gives 12 but stops early, "-1" fails
        // because an unsigned from_chars knows no sign, and a number too large sets the error.
        if (error != std::errc{} || end != text.data() + text.size())
            throw CLI::ValidationError(
                "--seed", fmt::format("expected a whole number from 0 to {}", std::numeric_limits<uint64_t>::max()));
    };
    const std::map<std::string, GraphicsPreset> presets = {
        {"low", GraphicsPreset::Low}, {"medium", GraphicsPreset::Medium}, {"high", GraphicsPreset::High}};
    // The map is copied into the closure, since the local one is gone by the time of parsing. at()
    // finds the name because the IsMember check below runs before this reader.
    const auto readQuality = [&options, presets](const std::string& name) { options.quality = presets.at(name); };

    AddGameOptions(commandLine, options.game);
    commandLine.add_option_function<std::string>("--seed", readSeed, "Seeds the game's random source")->type_name("N");
    commandLine.add_option_function<std::string>("--now", readDate, "The date at the start")->type_name("ISO-DATE");
    commandLine.add_option_function<std::string>("--quality", readQuality, "The graphics quality")
        ->check(CLI::IsMember(presets));
}

int Fail(const std::string& error) {
    // Has the same shape as a command's own answer, so whoever reads standard output need not tell
    // the two apart.
    std::cout << DumpJson({{"ok", false}, {"error", error}}) << std::endl;
    return EXIT_FAILURE;
}

int Run(const Command& command, const DriveOptions& options) {
    try {
        // A command that returns false has already printed an answer that shows why, so no second
        // one is added.
        if (!command(options)) return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // The message goes to both outputs: plain for a person, and as JSON for the calling
        // program.
        std::cerr << "freewheel-drive: " << error.what() << '\n';
        return Fail(error.what());
    }
    // Quitting runs hooks too, after the command's last answer.
    return CaughtExceptions().empty() ? EXIT_SUCCESS : Fail("the frame loop caught: " + CaughtExceptions().front());
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv) {
    CLI::App commandLine("Plays Freewheel without a window, for tests and measurements", "freewheel-drive");
    UseShortFailureMessage(commandLine);
    // Exactly one command must be named. With fallthrough the shared options may also follow it,
    // as in "race 12 --seed 5". It is set before the commands are added because they inherit it
    // when they are created.
    commandLine.require_subcommand(1)->fallthrough();
    DriveOptions options;
    AddDriveOptions(commandLine, options);

    std::map<std::string, Command> commands;
    // All commands are defined, as the parser and its help need their arguments; this runs none of
    // them.
    for (const auto& [name, description, define] : kCommands)
        commands[name] = define(*commandLine.add_subcommand(name, description));

    try {
        ParseCommandLine(commandLine, argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a call for help as a ParseError too. exit prints the text and gives 0 for
        // it, which counts as success; for real errors the tool answers JSON and its own exit
        // status in place of CLI11's code.
        return commandLine.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : Fail(error.what());
    }
    // One command is sure to be there, since require_subcommand has made the parser insist on it,
    // and its name comes from the same table as the map's keys.
    return Run(commands.at(commandLine.get_subcommands().front()->get_name()), options);
}

// Reads the shared options alone, from one string without a program name. No commands are defined
// here, so a command's name in the text is an error. Errors are not printed but thrown to the
// caller as CLI::ParseError.
DriveOptions ParseDriveOptions(const std::string& text) {
    CLI::App commandLine;
    DriveOptions options;
    AddDriveOptions(commandLine, options);
    commandLine.parse(text);
    return options;
}

}  // namespace fw::drive
