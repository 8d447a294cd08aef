#pragma once

#include "game/foundation/game_engine_singleton.h"

namespace fw {

class Camera;

/// Keeps the design screen's horizontal field of view on a screen of any shape.
class GameEngineCamera : public GameEngineSingleton<GameEngineCamera> {
public:
    static constexpr TemplateAttribute kTemplate{};

    float designTimeVerticalFieldOfView = 60;  // degrees
    int designTimeWidth = 1136;                // px
    int designTimeHeight = 640;                // px
    float hFOVInRads = 0;                      // as of the last update

    /// Null stands for every camera in the scene.
    void UpdateCameraFOV_VerticalMinus(Camera* camera);
};

/// Asks its node's camera for a depth texture, unless it has one already.
class GameEngineCameraEnableDepthBuffer : public Component {
    void OnStart() override;
};

}  // namespace fw
