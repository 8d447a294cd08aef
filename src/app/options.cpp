#include "app/options.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/text.h"

namespace fw {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, Options& options) {
    const auto sides = Split(text, 'x');
    const auto read = [&](size_t index) {
        const int side = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (side < kSmallestSide || side > kLargestSide)
            throw CLI::ValidationError(
                "--size", fmt::format("expected WxH, each from {} to {}, as in 1280x720", kSmallestSide, kLargestSide));
        return side;
    };
    options.width = read(0);
    options.height = read(1);
    options.sizeGiven = true;
}

/// An empty value would read as no option at all, and the default would be used without a word.
CLI::Validator NotEmpty(const std::string& expected) {
    return {[expected](const std::string& text) {
                return text.empty() ? fmt::format("expected {}, not an empty name", expected) : std::string();
            },
            ""};
}

/// The database is opened only once the game runs, on the backend's thread, where SQLite's refusal would reach only
/// the log. So what it would refuse is refused here.
std::string CheckDatabaseFile(const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path file(text);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    if (fs::is_directory(file, error)) return fmt::format("{} is a folder, not a file", text);
    // A path that ends in a separator, "." or ".." names a folder: the store would make it and then fail to open it.
    const fs::path name = file.filename();
    if (!file.empty() && (name.empty() || name == "." || name == ".."))
        return fmt::format("{} names a folder, not a file", text);
    // A missing folder is made, as the files folder is, inside the nearest one that is there.
    fs::path existing = folder;
    while (!fs::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
    if (existing.empty()) existing = ".";
    if (!fs::is_directory(existing, error)) return fmt::format("there is no folder {}", folder.string());
    // Beside the file go its journals, so the folder must take new files.
    if (access(existing.c_str(), W_OK | X_OK) != 0)
        return fmt::format("cannot write to the folder {}", existing.string());
    if (fs::exists(file, error) && access(file.c_str(), R_OK | W_OK) != 0)
        return fmt::format("cannot read and write {}", text);
    return {};
}

}  // namespace

void AddGameOptions(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", "Freewheel " FREEWHEEL_VERSION);
    commandLine.add_option("--config", options.config, "The build configuration; desktop by default")
        ->check(CLI::IsMember({"desktop", "touch", "tv", "debug"}));
    commandLine.add_option("--data-dir", options.dataDir, "The folder for the game's files")
        ->type_name("DIR")
        ->check(NotEmpty("a folder"));
    commandLine
        .add_option("--backend-db", options.backendDatabase,
                    "The local backend's database; by default backend.sqlite in the files folder")
        ->type_name("FILE")
        ->check(NotEmpty("a file"))
        ->check(CLI::Validator(CheckDatabaseFile, ""));
    commandLine.add_flag("--offline", options.offline, "Makes the backend unreachable");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); }, "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
}

void UseShortFailureMessage(CLI::App& commandLine) {
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {} (try --help)\n", app->get_name(), error.what());
    });
}

/// The option of `commandLine` or of its chosen command that CLI11 refused with `error` for being given too often.
/// It is known by the words that CLI11 would use for it, as the same error also stands for a missing value.
const CLI::Option* RepeatedOption(const CLI::App& commandLine, const CLI::ArgumentMismatch& error) {
    for (const CLI::Option* option : commandLine.get_options()) {
        const int most = std::max(option->get_items_expected_max(), 1);
        const auto refusal = CLI::ArgumentMismatch::AtMost(option->get_name(), most, option->count());
        if (option->count() > size_t(most) && std::string_view(refusal.what()) == error.what()) return option;
    }
    for (const CLI::App* command : commandLine.get_subcommands())
        if (const CLI::Option* option = RepeatedOption(*command, error)) return option;
    return nullptr;
}

/// Whether an option of this name takes a value, on the command line or on any of its commands.
bool TakesAValue(const CLI::App& commandLine, const std::string& name) {
    const CLI::Option* option = commandLine.get_option_no_throw(name);
    if (option && option->get_items_expected_max() > 0) return true;
    return std::ranges::any_of(commandLine.get_subcommands({}),
                               [&name](const CLI::App* command) { return TakesAValue(*command, name); });
}

/// The words after the program's name, last first, as CLI11 reads them. CLI11 reads "--name=" as the option without a
/// value, which it would then take from the next word; so an empty value after "=" goes on as an empty word, to be
/// judged as "--name ''" is.
std::vector<std::string> WordsOf(const CLI::App& commandLine, int argc, const char* const* argv) {
    std::vector<std::string> words;
    bool isPastTheOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const size_t equals = word.find('=');
        if (!isPastTheOptions && word.starts_with("--") && equals == word.size() - 1 &&
            TakesAValue(commandLine, std::string(word.substr(0, equals)))) {
            words.emplace_back(word.substr(0, equals));
            words.emplace_back();
            continue;
        }
        isPastTheOptions = isPastTheOptions || word == "--";
        words.emplace_back(word);
    }
    std::ranges::reverse(words);
    return words;
}

void ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(WordsOf(commandLine, argc, argv));
    } catch (const CLI::ValidationError&) {
        if (auto unknown = commandLine.remaining(true); !unknown.empty()) throw CLI::ExtrasError(std::move(unknown));
        throw;
    } catch (const CLI::ArgumentMismatch& error) {
        if (const CLI::Option* option = RepeatedOption(commandLine, error))
            throw CLI::ArgumentMismatch(fmt::format("{} is given more than once", option->get_name()));
        throw;
    }
}

std::optional<int> ReadGameCommandLine(int argc, const char* const* argv, Options& options) {
    CLI::App commandLine("Freewheel, a stickman bicycle racing game", "freewheel");
    UseShortFailureMessage(commandLine);
    AddGameOptions(commandLine, options);
    commandLine.add_option("word", options.arguments, "AutoPlay lets the debug configuration play by itself")
        ->check(CLI::IsMember({"AutoPlay"}));
    try {
        ParseCommandLine(commandLine, argc, argv);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    }
    return std::nullopt;
}

std::filesystem::path DefaultDataDir() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "freewheel";
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/freewheel";
    throw std::runtime_error("there is no home folder; name a folder with --data-dir");
}

}  // namespace fw
