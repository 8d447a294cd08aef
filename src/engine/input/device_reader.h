#pragma once

#include <map>
#include <memory>

#include <SDL.h>

#include "engine/core/math.h"

namespace fw {

/// Turns SDL's events into the input layer's, and opens gamepads as they are plugged in.
class DeviceReader {
public:
    DeviceReader();
    ~DeviceReader();

    /// `windowSize` is in the units of SDL's mouse positions, which are not pixels on a dense display.
    void Read(const SDL_Event& event, Vec2 windowSize);

private:
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(SDL_JoystickID id);

    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>> gamepads;
};

}  // namespace fw
