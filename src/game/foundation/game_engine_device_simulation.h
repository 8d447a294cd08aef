#pragma once

#include <vector>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// A design aid that lays a notched phone's frame over the screen. In the game it lasts for one frame.
class GameEngineDeviceSimulation : public GameEngineSingleton<GameEngineDeviceSimulation> {
public:
    enum class DeviceSimulation { None, iPhoneX };

    static constexpr TemplateAttribute kTemplate{"GameEngineDeviceSimulation"};

    std::vector<Handle<Node>> images;  // every frame that can be shown
    Handle<Node> imageDeviceIPhoneX;
    Rect safeAreaIPhoneX;
    DeviceSimulation deviceSimulation = DeviceSimulation::None;

    Vec2 safeAreaTopLeft;
    Vec2 safeAreaBottomRight;

private:
    void OnCreate() override { GetNode().Destroy(); }
    void OnUpdate() override;

    DeviceSimulation currentDeviceSimulation = DeviceSimulation::None;
};

}  // namespace fw
