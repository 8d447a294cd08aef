#pragma once

#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/screen.h"

struct SDL_Window;

namespace fw {

class DeviceReader;
struct FrameStats;

struct WindowSettings {
    std::string title;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullscreen = false;
};

/// The resizable window, with an OpenGL ES 3 context that is current for as long as it lives. It outlives the runtime.
class Window : public Desktop {
public:
    /// Throws on a machine without a display or without OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window() override;

    /// Tells the running game what has happened: input, a new size, and a wish to quit (closing, SIGTERM or SIGINT).
    /// Follows the screen's wishes in turn.
    void PumpEvents();
    /// Returns once there is something for PumpEvents.
    void WaitForEvents();
    bool IsMinimised() const { return minimised; }
    /// Draws the running game.
    FrameStats ShowFrame();

    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
    bool OpenInBrowser(const std::string& address) override;

private:
    /// Keeps SDL running.
    struct Library {
        Library();
        ~Library();
    };

    void ReportSize();
    void FollowWishes();

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<DeviceReader> devices;
    std::optional<int> swapInterval;
    bool fullscreen;
    bool minimised = false;
};

}  // namespace fw
