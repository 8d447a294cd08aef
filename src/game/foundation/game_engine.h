#pragma once

#include <string>

#include "game/foundation/game_engine_build_configuration.h"
#include "game/foundation/game_engine_singleton.h"
#include "game/foundation/screen_properties.h"

namespace fw {

/// The framework's root. Creating it boots every other service.
class GameEngine : public GameEngineSingleton<GameEngine> {
public:
    static constexpr TemplateAttribute kTemplate{};

    static inline StaticEvent<const std::string&> locationChangedEvent;
    /// The screen's size or orientation has changed.
    static inline StaticEvent<> screenPropertiesChanged;
    static inline RunLocal<bool> isQuitting;

    /// Chosen on first use, without booting. Both throw when no configuration is active.
    static const GameEngineBuildConfiguration& buildConfiguration();
    static const GameConfiguration& gameConfiguration() { return buildConfiguration().gameConfiguration; }

    /// The name of the screen that the player is on.
    const std::string& location() const { return _location; }
    void SetLocation(std::string newLocation);

    void CheckScreenProperties();
    /// Every store or web link passes through here before it is opened.
    static std::string MakeAffiliateLink(std::string url);
    /// Opens the review page `now`, or leaves it to the rating prompt's counting.
    void AskToRateApp(bool now);
    static void ResetAskToRateApp();

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    static bool SelectBuildConfiguration();
    static void BootServices();

    static inline RunLocal<std::optional<GameEngineBuildConfiguration>> _buildConfiguration;

    std::string _location;
    ScreenProperties prevScreen;
};

}  // namespace fw
