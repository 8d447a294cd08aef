#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/screen.h"

namespace CLI {
class App;
}

namespace fw {

/// What the command line says about the game.
struct Options {
    std::string config = "desktop";         // the build configuration's name
    std::filesystem::path dataDir;          // the app's files folder
    std::filesystem::path backendDatabase;  // empty: "backend.sqlite" in the files folder
    bool offline = false;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool sizeGiven = false;  // by --size; otherwise the window may open smaller, to fit the desktop
    bool fullscreen = false;
    std::vector<std::string> arguments;  // words that the game itself looks for, such as "AutoPlay"
};

/// Adds the options that the game and the driver share.
void AddGameOptions(CLI::App& commandLine, Options& options);

/// Makes a mistake on the command line print one line.
void UseShortFailureMessage(CLI::App& commandLine);

/// Reads the command line as CLI11 does, but names an option that it does not know before any value that it refuses:
/// the unknown option's value was taken for a positional word, whose refusal would say nothing of the option. An
/// option given more than once is refused in those words, not by CLI11's count of the values that it takes. An empty
/// value after "=" is an empty value, never the next word.
void ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

/// Reads the command line of `freewheel`. Answers the exit status if the program is to end here, as after --help.
std::optional<int> ReadGameCommandLine(int argc, const char* const* argv, Options& options);

/// "freewheel" in the XDG data folder.
std::filesystem::path DefaultDataDir();

}  // namespace fw
