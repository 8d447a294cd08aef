#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/runtime.h"

namespace fw {

class Desktop;

namespace online {
class Faults;
}

struct ApplicationSettings {
    Options options;  // an empty `dataDir` is a temporary folder that lasts as long as the Application
    uint64_t seed = 1;
    Clock clock;  // on a virtual clock the game reaches no other machine
    AudioOutput audio = AudioOutput::None;
    Desktop* desktop = nullptr;
    std::string firstScene = "Menu";  // empty: none
    /// Called in every run once services and content are in place, before the first scene is asked for.
    std::function<void()> onAssembled;
};

/// The whole game: the engine, the local services and the content, put together. The window, the driver and the
/// game's tests all run this.
class Application {
public:
    /// The first scene arrives with the first tick. Throws when the files folder or the data cannot be used.
    explicit Application(ApplicationSettings settings);
    ~Application();

    /// In the background only the clock moves.
    void Tick();
    /// The app goes to the background, or comes back.
    void SetInBackground(bool inBackground);
    /// Quits and starts again on the same files. The clock and the random streams go on.
    void Restart();

    const ApplicationSettings& Settings() const { return settings; }

private:
    void Start(RuntimeSettings runtimeSettings);
    void InstallDevices();
    void InstallOnlineServices();

    ApplicationSettings settings;
    std::optional<TempFolder> temporaryFolder;
    std::shared_ptr<online::Faults> faults;  // outlives a restart
    std::optional<Runtime> runtime;
};

}  // namespace fw
