/*
 * Turns the command line into a window, a game inside it and an exit status. When the options
 * reader already answers a status, neither window nor game is made. Exceptions derived from
 * std::exception end here as one message on stderr and EXIT_FAILURE.
 */
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "app/application.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace fw {
namespace {

uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<uint64_t>()(entropy);
}

int Play(Options options) {
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();

    Window window({"Freewheel", options.width, options.height, options.fullscreen, !options.sizeGiven});
    // Declared after the window, so it is destroyed first and its pointer to the window stays
    // valid throughout.
    Application game({.options = options, .seed = FreshSeed(), .audio = AudioOutput::Speakers, .desktop = &window});
    RunMainLoop(window, {.tick = [&] { game.Tick(); },
                         .setInBackground = [&](bool inBackground) { game.SetInBackground(inBackground); }});
    return Runtime::Current().ExitStatus();
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    try {
        fw::Options options;
        if (const auto status = fw::ReadGameCommandLine(argc, argv, options)) return *status;
        return fw::Play(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "freewheel: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
