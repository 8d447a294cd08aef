#pragma once

#include <filesystem>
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
    bool fullscreen = false;
    std::vector<std::string> arguments;  // words that the game itself looks for, such as "AutoPlay"
};

/// Adds the options that the game and the driver share.
void AddGameOptions(CLI::App& commandLine, Options& options);

/// "freewheel" in the XDG data folder.
std::filesystem::path DefaultDataDir();

}  // namespace fw
