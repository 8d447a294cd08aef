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
    bool fitDesktop = false;  // a window that would not fit the desktop with its borders opens smaller
};

/// In the desktop's pixels.
struct WindowSize {
    int width = 0, height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// What the window manager draws around a window, such as its title bar, in the desktop's pixels.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

/// The wanted size if the window fits the desktop's usable area with its borders, else the largest of the same shape
/// that does, though never below the smallest window.
WindowSize FitToDesktop(WindowSize wanted, WindowSize usable, WindowBorders borders);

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

    void FitDesktop(WindowSize wanted);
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
