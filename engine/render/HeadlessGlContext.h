#pragma once

// An offscreen OpenGL ES 2 context: an EGL pbuffer on Mesa's surfaceless platform, so it needs
// no window system, no display server and no GPU (llvmpipe renders it). Tests, screenshots and
// the headless driver draw here.

#include "engine/render/GlContext.h"

#include <memory>
#include <string>

namespace kite {

class HeadlessGlContext final : public GlContext {
    // Only create() can make the key, so only create() constructs (through std::make_unique).
    struct Key {
        explicit Key() = default;
    };

public:
    explicit HeadlessGlContext(Key) { }
    // Creates the context and makes it current; null (with a reason in `error`) when EGL offers
    // no GLES 2 pbuffer configuration.
    static std::unique_ptr<HeadlessGlContext> create(Size surfacePixels, std::string* error = nullptr);
    ~HeadlessGlContext() override;

    bool makeCurrent() override;
    void swapBuffers() override;
    Size surfaceSize() const override { return m_size; }

    // The GL renderer string, for logs ("llvmpipe (...)").
    std::string rendererName() const;

private:
    void* m_display = nullptr; // EGLDisplay
    void* m_context = nullptr; // EGLContext
    void* m_surface = nullptr; // EGLSurface
    Size m_size;
};

} // namespace kite
