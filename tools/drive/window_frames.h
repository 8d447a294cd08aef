#pragma once

#include "engine/platform/window.h"
#include "engine/render/frame.h"

namespace fw::drive {

/// Draws the frame into the window at once, without waiting for the display. Throws once the window has been closed.
FrameStats ShowNow(Window& window);

}  // namespace fw::drive
