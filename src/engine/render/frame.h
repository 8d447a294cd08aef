#pragma once

#include "engine/render/texture.h"

namespace fw {

/// What the last frame cost, all passes together.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The copies that the device holds for the run's meshes and textures, render targets among them.
struct DeviceCopies {
    int meshes = 0;
    int textures = 0;
};

/// Draws the scene, the screen layer and the overlay into the window whose OpenGL ES 3 context is current. The window
/// needs a depth buffer and no multisampling; the caller swaps it. `viewport` is in window pixels from the bottom left,
/// and the rest of the window is black. The context must outlast the runtime.
FrameStats DrawFrame(Rect viewport);

/// The same frame as an opaque picture. It needs no display: without a current context it makes one of its own, and
/// throws when the machine has no OpenGL at all. `CaptureFrame()->SavePng("frame.png")`
TexturePtr CaptureFrame();
/// At another size than the screen's. The screen layer is stretched to fit, not laid out again.
TexturePtr CaptureFrame(int width, int height, FrameStats* stats = nullptr);

/// Counts them as of the last frame drawn; nothing before the first.
DeviceCopies CountDeviceCopies();

}  // namespace fw
