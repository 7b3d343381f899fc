#include "engine/render/SdlWindowContext.h"

#include <SDL.h>
#include <fmt/format.h>

namespace kite {

std::unique_ptr<SdlWindowContext> SdlWindowContext::create(
    const std::string& title, Size windowSize, std::string* error)
{
    auto fail = [&](const char* step) -> std::unique_ptr<SdlWindowContext> {
        if (error) *error = fmt::format("window: {} failed: {}", step, SDL_GetError());
        return nullptr;
    };

    // Without this SDL asks GLX for the context on X11, which offers no GLES 2 there.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    auto context = std::make_unique<SdlWindowContext>(Key {});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL_InitSubSystem(video)");
    context->m_videoInitialised = true;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    context->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!context->m_window) return fail("SDL_CreateWindow");
    context->m_context = SDL_GL_CreateContext(context->m_window);
    if (!context->m_context) return fail("SDL_GL_CreateContext (OpenGL ES 2)");
    if (!context->makeCurrent()) return fail("SDL_GL_MakeCurrent");
    // Frames are paced by the player's clock; waiting for the display as well is what keeps
    // the window from tearing.
    SDL_GL_SetSwapInterval(1);
    return context;
}

SdlWindowContext::~SdlWindowContext()
{
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoInitialised) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Video brought up SDL's D-Bus connection, which only SDL_Quit closes; do that when no
        // other part of the program (the audio engine) still uses SDL.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

bool SdlWindowContext::makeCurrent()
{
    return SDL_GL_MakeCurrent(m_window, static_cast<SDL_GLContext>(m_context)) == 0;
}

void SdlWindowContext::swapBuffers() { SDL_GL_SwapWindow(m_window); }

Size SdlWindowContext::surfaceSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return { static_cast<float>(width), static_cast<float>(height) };
}

std::uint32_t SdlWindowContext::windowId() const { return SDL_GetWindowID(m_window); }

} // namespace kite
