/*
 * Fits the viewport into the window and converts points between the two, whose vertical axes run
 * opposite ways.
 */
#include "engine/platform/screen.h"

#include "engine/scene/runtime.h"

namespace fw {
namespace {

constexpr double kWidestAspect = 16.0 / 9.0;

}  // namespace

Rect Screen::SafeArea() const {
    return Rect::FromCorners({unsafeEdges.left, unsafeEdges.bottom}, Size() - Vec2{unsafeEdges.right, unsafeEdges.top});
}

Vec2 Screen::ToViewport(Vec2 windowPoint) const {
    return {windowPoint.x - float(ViewportLeft()), float(windowHeight) - windowPoint.y};
}

Vec2 Screen::ToWindow(Vec2 viewportPoint) const {
    return {viewportPoint.x + float(ViewportLeft()), float(windowHeight) - viewportPoint.y};
}

// At least one pixel each way keeps Aspect from dividing by zero. A 1920 x 800 window gets a
// viewport 1423 wide (1422.2 rounded up), with a left bar of 248.
void Screen::Resize(int newWindowWidth, int newWindowHeight) {
    windowWidth = std::max(newWindowWidth, 1);
    windowHeight = std::max(newWindowHeight, 1);
    // Rounding up spares sizes such as 1366 x 768 a bar one pixel wide.
    width = std::min(windowWidth, CeilToInt(windowHeight * kWidestAspect));
}

Screen& GetScreen() {
    return Service<Screen>();
}

}  // namespace fw
