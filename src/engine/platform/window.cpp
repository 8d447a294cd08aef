#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/device_reader.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/render/graphics_settings.h"

namespace fw {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;
// A window manager frames a new window a moment after it opens, and where there is none, nothing ever comes.
constexpr Uint32 kLongestWaitForBordersMs = 250;

[[noreturn]] void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL falls back to these without a word when it finds no display.
bool ShowsNothing(std::string_view videoDriver) {
    return videoDriver == "offscreen" || videoDriver == "dummy" || videoDriver == "evdev";
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

/// Zero while the window manager has not framed the window yet.
WindowBorders BordersOf(SDL_Window* window) {
    WindowBorders borders;
    const Uint32 start = SDL_GetTicks();
    do {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
            return {};
        if (borders.top || borders.left || borders.bottom || borders.right) break;
        SDL_Delay(5);
    } while (SDL_GetTicks() - start < kLongestWaitForBordersMs);
    return borders;
}

}  // namespace

WindowSize FitToDesktop(WindowSize wanted, WindowSize usable, WindowBorders borders) {
    const int roomWidth = usable.width - borders.left - borders.right;
    const int roomHeight = usable.height - borders.top - borders.bottom;
    if (wanted.width <= roomWidth && wanted.height <= roomHeight) return wanted;
    // Rounding down keeps the shape no wider than wanted, which the screen would pillarbox.
    const int height = std::min(roomHeight, int(int64_t(roomWidth) * wanted.height / wanted.width));
    const int width = int(int64_t(height) * wanted.width / wanted.height);
    return {std::max(width, kSmallestWidth), std::max(height, kSmallestHeight)};
}

Window::Library::Library() {
    // The input layer makes a finger of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On X11, SDL takes GLX when it can make an ES 3.0 context there, and EGL otherwise. In software GLX hands the
    // finished picture to the server through shared memory, where EGL writes all of it down the socket, which cost
    // some 2 ms a frame at 1280 x 720.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    // Without this variable there is no Wayland, and its library would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");

    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const WindowSettings& settings)
    : window(OpenWindow(settings), &SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), &SDL_GL_DeleteContext),
      fullscreen(settings.fullscreen) {
    if (!context) ThrowSdlError("OpenGL ES 3 is not available");
    devices = std::make_unique<DeviceReader>();
    if (settings.fitDesktop && !settings.fullscreen) FitDesktop({settings.width, settings.height});
}

void Window::FitDesktop(WindowSize wanted) {
    const int display = SDL_GetWindowDisplayIndex(window.get());
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    const WindowBorders borders = BordersOf(window.get());
    const WindowSize size = FitToDesktop(wanted, {usable.w, usable.h}, borders);
    if (size == wanted) return;
    SDL_SetWindowSize(window.get(), size.width, size.height);
    // Centred in the usable area, title bar and all; the position is that of the inside.
    const int outerWidth = size.width + borders.left + borders.right;
    const int outerHeight = size.height + borders.top + borders.bottom;
    SDL_SetWindowPosition(window.get(), usable.x + (usable.w - outerWidth) / 2 + borders.left,
                          usable.y + (usable.h - outerHeight) / 2 + borders.top);
}

Window::~Window() = default;

void Window::PumpEvents() {
    ReportSize();
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Runtime::Current().RequestQuit();
        devices->Read(event, {width, height});
    }
    minimised = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    FollowWishes();
}

void Window::WaitForEvents() {
    // A signal does not wake SDL up on every system.
    constexpr int kLongestWaitMs = 100;
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

FrameStats Window::ShowFrame() {
    const Screen& screen = GetScreen();
    const FrameStats stats = DrawFrame({float(screen.ViewportLeft()), 0, screen.Size().x, screen.Size().y});
    SDL_GL_SwapWindow(window.get());
    return stats;
}

void Window::ReportSize() {
    Screen& screen = GetScreen();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    screen.Resize(width, height);

    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        screen.dpi = dpi;
}

void Window::FollowWishes() {
    const Screen& screen = GetScreen();
    if (std::exchange(fullscreen, screen.fullscreen) != screen.fullscreen)
        SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (std::exchange(swapInterval, Graphics().vSyncCount) != Graphics().vSyncCount)
        SDL_GL_SetSwapInterval(*swapInterval);
    if (bool(SDL_IsScreenSaverEnabled()) == screen.neverSleep)
        screen.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    const bool isTyping = GetInput().isTyping;
    if (bool(SDL_IsTextInputActive()) != isTyping) isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string Window::Clipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) LogWarning("Window: cannot set the clipboard: {}", SDL_GetError());
}

bool Window::OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    LogWarning("Window: cannot open '{}': {}", address, SDL_GetError());
    return false;
}

}  // namespace fw
