#pragma once

// An OpenGL ES 2 context with the surface it draws on. The players own one (a window or an
// offscreen buffer); the renderer only needs it to be current on the game thread.

#include "engine/base/Geometry.h"

namespace kite {

class GlContext {
public:
    GlContext() = default;
    virtual ~GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Makes the context and its surface current on the calling thread.
    virtual bool makeCurrent() = 0;
    // Shows the finished frame (a no-op for offscreen surfaces beyond ending the frame).
    virtual void swapBuffers() = 0;
    // Size of the drawable surface in pixels.
    virtual Size surfaceSize() const = 0;
};

} // namespace kite
