#pragma once

#include <EGL/egl.h>

namespace fw::gl {

/// An OpenGL ES 3 context without a window or a display, current while it lives.
class OffscreenContext {
public:
    /// Throws when the machine cannot make one.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace fw::gl
