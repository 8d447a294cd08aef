/*
 * Registers templates for the framework's services under fixed names, each with a function that
 * fills a root node. Services that need no setup share RegisterPlainServices, while audio, build
 * settings and autoplay have builders of their own. RegisterFoundation has to run before
 * ChooseBuildConfiguration, which looks up the stored build settings and edits them in place.
 */
#include "content/foundation/foundation.h"

#include "content/foundation/notices.h"
#include "content/sounds/sound_names.h"
#include "engine/core/type_name.h"
#include "engine/scene/template.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_build_settings.h"
#include "game/foundation/game_engine_camera.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_device_simulation.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw::content {
namespace {

/// Services whose fields' defaults are all that they need.
template <class... Services>
void RegisterPlainServices() {
    (Templates().Register(TypeName(typeid(Services)), [](Node& root) { root.Add<Services>(); }), ...);
}

// Without spatial sound, the clip is heard alike wherever the listener is.
AudioSource& AddFlatSource(Node& root, std::string name) {
    auto& source = root.AddChild(std::move(name)).Add<AudioSource>();
    source.spatial = false;
    return source;
}

void BuildAudio(Node& root) {
    auto& audio = root.Add<GameEngineAudio>();
    audio.clickSound = Sounds().Get(sounds::kClick);
    // The two sources are separate, so a click doesn't have to interrupt the looping music.
    audio.audioSourceUI = AddFlatSource(root, "UI");
    audio.audioSourceBackground = AddFlatSource(root, "Music");
    audio.audioSourceBackground->clip = Sounds().Get(sounds::kMenuTune);
    audio.audioSourceBackground->loop = true;
}

void RegisterBuildSettings() {
    // Read now, so that a mistake in the file stops the start.
    Templates().Register(GameEngineBuildSettings::kTemplateName, [all = LoadBuildConfigurations()](Node& root) {
        // The list was loaded once, at registration; a new root gets a copy of it and the file
        // isn't read again.
        root.Add<GameEngineBuildSettings>().configurations = all;
    });
}

}  // namespace

void RegisterFoundation() {
    RegisterBuildSettings();
    RegisterNotices();
    RegisterPlainServices<GameEngine, GameEngineAnalytics, GameEngineAppConfig, GameEngineCamera,
                          GameEngineConfiguration, GameEngineCrypt, GameEngineDeviceSimulation, GameEngineInput,
                          GameEngineQuality, GameEngineStorage>();
    Templates().Register("GameEngineAudio", BuildAudio);
    // This name differs from the type's, so RegisterPlainServices, which names a template after
    // its type, can't register it.
    Templates().Register("GameEngineAutoplay", [](Node& root) { root.Add<Autoplay>(); });
}

void ChooseBuildConfiguration(const std::string& name) {
    // Changes the stored template, so the choice reaches roots that are built from it afterwards.
    Templates()
        .Find<GameEngineBuildSettings>(GameEngineBuildSettings::kTemplateName)
        .Edit([name](GameEngineBuildSettings& settings) { settings.activeConfigurationName = name; });
}

}  // namespace fw::content
