#pragma once

#include "engine/core/math.h"

namespace fw {

/// Follows the window's shape: a window that is taller than wide is in portrait.
enum class Orientation { Portrait, Landscape };

/// The viewport: the part of the window that the game draws into. Sizes and pointer positions are in its pixels, with
/// the origin at the bottom left. A window wider than 16:9 is pillarboxed.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    int Width() const { return width; }
    int Height() const { return windowHeight; }
    Vec2 Size() const { return {float(Width()), float(Height())}; }
    float Aspect() const { return float(Width()) / float(Height()); }
    Orientation GetOrientation() const { return Height() > Width() ? Orientation::Portrait : Orientation::Landscape; }
    /// The part of the viewport that no notch or bezel covers.
    Rect SafeArea() const;

    int WindowWidth() const { return windowWidth; }
    int WindowHeight() const { return windowHeight; }
    /// The width of the bar on the left, in pixels.
    int ViewportLeft() const { return (windowWidth - width) / 2; }
    /// From window pixels with the origin at the top left.
    Vec2 ToViewport(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 viewportPoint) const;

    /// Told by the window, or by a test. Sizes below one pixel count as one.
    void Resize(int newWindowWidth, int newWindowHeight);

    /// Pixels lost at each edge.
    struct Insets {
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    Insets unsafeEdges;
    float dpi = 96;
    float frameSeconds = 1.0f / 60;  // between the last two pictures; for showing only, since it differs between runs

    // Wishes, which the window follows if there is one.
    bool fullscreen = false;
    bool neverSleep = false;   // keeps the screen saver away
    int targetFrameRate = 60;  // pictures a second at most; the ticks keep their own rate

private:
    int windowWidth = kDefaultWidth;
    int windowHeight = kDefaultHeight;
    int width = kDefaultWidth;
};

/// The running game's screen.
Screen& GetScreen();

}  // namespace fw
