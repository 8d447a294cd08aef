#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/game_engine_build_configuration.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

class DataValue;

/// The build's configurations and the name of the active one, on the stored template of this name.
class GameEngineBuildSettings : public Component {
public:
    static constexpr const char* kTemplateName = "GameEngineBuildSettings";

    std::string activeConfigurationName;
    std::vector<GameEngineBuildConfiguration> configurations;

    /// Throws when the template is missing.
    static const GameEngineBuildSettings& getTemplate();
    /// The first of that name, or null.
    const GameEngineBuildConfiguration* GetActiveConfiguration() const;
};

/// Reads data/build_configurations.json, or a document of its form. Throws DataError.
std::vector<GameEngineBuildConfiguration> LoadBuildConfigurations();
std::vector<GameEngineBuildConfiguration> ReadBuildConfigurations(const DataValue& document);

/// Holds the active configuration for a tool that does not boot the framework.
class GameEngineConfiguration : public GameEngineSingleton<GameEngineConfiguration> {
public:
    static constexpr TemplateAttribute kTemplate{};

    std::optional<GameEngineBuildConfiguration> buildConfiguration;

private:
    void OnCreate() override;
};

}  // namespace fw
