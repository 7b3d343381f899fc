#pragma once

// A desktop window with an OpenGL ES 2 context, through SDL2. On X11 SDL is told to get the
// context from EGL (Mesa provides GLES there, also under Xvfb). The window is resizable; the
// drawable size in pixels is the surface the director stretches the window points over. Event
// handling stays with the player, which reads SDL's queue itself.

#include "engine/render/GlContext.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace kite {

class SdlWindowContext final : public GlContext {
    // Only create() can make the key, so only create() constructs (through std::make_unique).
    struct Key {
        explicit Key() = default;
    };

public:
    explicit SdlWindowContext(Key) { }
    static constexpr Size kDefaultWindowSize { 480.f, 720.f };

    // Opens the window and makes its context current; null (with the reason) when SDL has no
    // video device or no GLES 2 context to give.
    static std::unique_ptr<SdlWindowContext> create(
        const std::string& title, Size windowSize = kDefaultWindowSize, std::string* error = nullptr);
    ~SdlWindowContext() override;

    bool makeCurrent() override;
    void swapBuffers() override;
    // The drawable size in pixels (it differs from the window size on high-density screens).
    Size surfaceSize() const override;

    SDL_Window* window() const { return m_window; }
    std::uint32_t windowId() const;

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr; // SDL_GLContext
    bool m_videoInitialised = false;
};

} // namespace kite
