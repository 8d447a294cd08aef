#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/application.h"
#include "support/engine_test.h"

namespace fw {

/// The whole game on a virtual clock and fresh files, with its content registered and the local services in place.
/// No scene is loaded and nothing is booted: a service appears when it is first asked for.
/// Tick, RunFor, RunUntil, `log` and the failure on a caught exception come from EngineTest.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Quits, and starts again on the same files with the clock and the random streams going on.
    void Restart() { app->Restart(); }
    /// Quits, and starts on the same files with whatever `settings` holds now.
    void RestartWithSettings();
    /// The same in another build configuration, such as "debug" or "tv".
    void RestartAs(const std::string& configuration);

    /// Ticks until the scene is in place and has started.
    void LoadScene(const std::string& name);
    const std::filesystem::path& FilesFolder() const { return files.Path(); }

    TempFolder files;
    ApplicationSettings settings;
    std::optional<Application> app;
};

}  // namespace fw
