// The SDL2 window context on a real X server: the test starts its own Xvfb (it picks a free
// display and reports it through -displayfd), opens the default 480 x 720 window with a GLES 2
// context through EGL, draws a frame with the renderer stretched over it and reads it back.

#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlWindowContext.h"

#include <SDL2/SDL.h>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace kite;

namespace {

// An Xvfb of our own for the life of the test; DISPLAY points at it meanwhile.
class Xvfb {
public:
    Xvfb()
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(pipeFds[0]);
            const std::string fd = std::to_string(pipeFds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        std::string number;
        char c = 0;
        while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipeFds[0]);
        if (number.empty()) return;
        m_display = ":" + number;
        if (const char* old = std::getenv("DISPLAY")) m_oldDisplay = old;
        ::setenv("DISPLAY", m_display.c_str(), 1);
    }
    ~Xvfb()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_oldDisplay.empty())
            ::unsetenv("DISPLAY");
        else
            ::setenv("DISPLAY", m_oldDisplay.c_str(), 1);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_oldDisplay;
};

// SDL's video subsystem loads libdbus, the X11 client libraries and Mesa's EGL driver, and unloads
// some of them again on shutdown; what they keep for the life of the process then shows up as
// leaks that the checker can neither attribute nor suppress by library name. Allocations made
// while this is alive are not reported; our own objects are checked by the other tests.
class IgnoreLibraryLeaks {
public:
    IgnoreLibraryLeaks()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~IgnoreLibraryLeaks()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    IgnoreLibraryLeaks(const IgnoreLibraryLeaks&) = delete;
    IgnoreLibraryLeaks& operator=(const IgnoreLibraryLeaks&) = delete;
};

} // namespace

TEST(SdlWindowContext, OpensAResizableGles2WindowAndDrawsStretchedOverIt)
{
    Xvfb server;
    IgnoreLibraryLeaks ignore;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start (scripts/setup.sh installs it)";
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    std::string error;
    auto window = SdlWindowContext::create("Quillimo test", SdlWindowContext::kDefaultWindowSize, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->surfaceSize(), (Size { 480.f, 720.f }));
    EXPECT_TRUE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_NE(window->windowId(), 0u);

    {
        Renderer renderer;
        ASSERT_TRUE(renderer.ok());
        Renderer::Quad quad;
        // The left half of the 320 x 480 window: 240 of the 480 pixel columns.
        quad.corners = { Vec2 { 0.f, 0.f }, Vec2 { 160.f, 0.f }, Vec2 { 0.f, 480.f }, Vec2 { 160.f, 480.f } };
        quad.uv = { Vec2 { 0.f, 1.f }, Vec2 { 1.f, 1.f }, Vec2 { 0.f, 0.f }, Vec2 { 1.f, 0.f } };
        quad.color = { 255, 128, 0, 255 };
        renderer.beginFrame(window->surfaceSize(), { 320.f, 480.f }, { 0.f, 0.f, 1.f, 1.f });
        renderer.drawQuad(nullptr, quad);
        renderer.endFrame();
        const Image frame = readFramebuffer(window->surfaceSize());
        ASSERT_EQ(frame.width, 480);
        const std::uint8_t* left = frame.pixel(239, 360);
        const std::uint8_t* right = frame.pixel(240, 360);
        EXPECT_EQ((std::array<int, 3> { left[0], left[1], left[2] }), (std::array<int, 3> { 255, 128, 0 }));
        EXPECT_EQ((std::array<int, 3> { right[0], right[1], right[2] }), (std::array<int, 3> { 0, 0, 255 }));
        window->swapBuffers();
    }

    // A resized window reports its new drawable size.
    SDL_SetWindowSize(window->window(), 300, 500);
    SDL_PumpEvents();
    for (int i = 0; i < 100 && window->surfaceSize() != Size { 300.f, 500.f }; ++i) {
        SDL_Delay(10);
        SDL_PumpEvents();
    }
    EXPECT_EQ(window->surfaceSize(), (Size { 300.f, 500.f }));
    window.reset();
}
