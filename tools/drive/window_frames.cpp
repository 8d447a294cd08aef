/*
 * Shows one window frame per call, with vSyncCount at zero.
 */
#include "drive/window_frames.h"

#include "drive/session.h"
#include "engine/render/graphics_settings.h"
#include "engine/scene/runtime.h"

namespace fw::drive {

FrameStats ShowNow(Window& window) {
    Graphics().vSyncCount = 0;
    // Pumped first, so that a close request is noticed before drawing.
    window.PumpEvents();
    if (Runtime::Current().IsQuitRequested()) throw StepFailure("the window was closed");
    return window.ShowFrame();
}

}  // namespace fw::drive
