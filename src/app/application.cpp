/*
 * Puts one run of the game together and can do it again in place. The constructor settles which
 * files the run works on, then Start creates the runtime before anything is installed in it:
 * devices, online services, content and at last the first scene. Settings, temporary folder and
 * faults are members outside the runtime, so Restart finds them as they were.
 */
#include "app/application.h"

#include "content/content.h"
#include "content/foundation/foundation.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/platform/rating_prompt.h"
#include "engine/platform/screen.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "game/foundation/game_engine.h"
#include "online/local/local_services.h"

namespace fw {
namespace {

std::optional<std::string> PictureAsPng(const std::string& name) {
    const SpritePtr picture = Pictures().Find(name);
    if (!picture) return std::nullopt;
    return picture->texture->EncodePng();
}

}  // namespace

Application::Application(ApplicationSettings applicationSettings) : settings(std::move(applicationSettings)) {
    Options& options = settings.options;
    // The member keeps the folder alive; a local TempFolder would end with the constructor.
    if (options.dataDir.empty()) options.dataDir = temporaryFolder.emplace().Path();
    // Comes after the line above, since the default database lies inside the folder chosen there.
    if (options.backendDatabase.empty()) options.backendDatabase = options.dataDir / "backend.sqlite";
    // The complement differs from the seed of the game's own Random: 1 becomes 0xFFFFFFFFFFFFFFFE.
    faults = std::make_shared<online::Faults>(~settings.seed);
    faults->isReachable = !options.offline;
    Start({Random(settings.seed), settings.clock});
}

Application::~Application() = default;

void Application::Tick() {
    if (runtime->IsPaused())
        WallClock().Advance(TimeSpan::Seconds(1.0 / kTicksPerSecond));
    else
        runtime->Tick();
}

void Application::SetInBackground(bool inBackground) {
    if (inBackground) GetInput().Push(FocusLostEvent{});
    GetAudio().SetSuspended(inBackground);
    runtime->SetPaused(inBackground);
}

void Application::Restart() {
    // Read before the reset, while the ending runtime still exists, so that the next one does not
    // begin again from the seed and clock in the settings.
    const RuntimeSettings continued{GameRandom(), WallClock()};
    runtime.reset();
    Start(continued);
}

void Application::Start(RuntimeSettings runtimeSettings) {
    runtime.emplace(runtimeSettings);
    InstallDevices();
    InstallOnlineServices();
    content::RegisterContent();
    content::ChooseBuildConfiguration(settings.options.config);

    if (settings.onAssembled) settings.onAssembled();
    // An empty name skips this step, while a name that is not registered still initializes the
    // engine and then loads nothing.
    if (!settings.firstScene.empty()) GameEngine::Initialize();
    if (GetScene().IsRegistered(settings.firstScene)) GetScene().Load(settings.firstScene);
}

void Application::InstallDevices() {
    const Options& options = settings.options;
    runtime->Install(std::make_shared<Platform>(PlatformSettings{.filesFolder = options.dataDir,
                                                                 .arguments = options.arguments,
                                                                 .isTv = options.config == "tv",
                                                                 .desktop = settings.desktop}));
    runtime->Install(std::make_shared<RatingPrompt>());
    runtime->Install(std::make_shared<Input>());
    runtime->Install(std::make_shared<Audio>(settings.audio));
    Service<Http>().localOnly = WallClock().IsVirtual();

    GetScreen().Resize(options.width, options.height);
    GetScreen().fullscreen = options.fullscreen;
}

void Application::InstallOnlineServices() {
    online::InstallLocalServices({.database = settings.options.backendDatabase,
                                  .seed = settings.seed,
                                  .faults = faults,
                                  .pictures = PictureAsPng});
}

}  // namespace fw
