/*
 * Opens an SDL window, sets up the host services, launches a game session and runs the real-time
 * loop until SDL reports quit. Each pass drains the event queue, steps the session by the measured
 * time and swaps the buffers, so input reaches the game before the step that draws it. Mouse and
 * touch positions are brought to drawable pixels, converted through the Director and handed over
 * under a finger id. Failing to get a window or to launch ends with status 1, while a missing
 * audio backend only prints a message.
 */
#include "platform/desktop/WindowPlayer.h"

#include "platform/desktop/EventLog.h"
#include "platform/desktop/GameSession.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/SdlWindowContext.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <iostream>

namespace quillimo::driver {
namespace {

// The mouse is finger 0; SDL's touch fingers follow with their own ids above it.
constexpr int kMouseFinger = 0;
// A frame longer than this (a debugger stop, a suspended laptop) is clipped so that the game
// does not jump ahead.
constexpr float kLongestFrame = 0.1f;

// Keeps the low 30 bits of SDL's 64-bit id and adds 1, so the result fits an int, lies between 1
// and 0x40000000 and never equals kMouseFinger. Touch id 0 becomes finger 1.
int fingerId(SDL_FingerID finger)
{
    return 1 + static_cast<int>(finger & 0x3fffffff);
}

// Borrows the session and the window by reference, so both must outlive the loop. One object
// serves one run: m_quit is never cleared, and a second run() would return at once.
class WindowLoop {
public:
    WindowLoop(GameSession& session, kite::SdlWindowContext& window, bool verbose)
        : m_session(session), m_window(window), m_verbose(verbose)
    {
    }

    void run()
    {
        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!m_quit) {
            // The whole queue is emptied before the step, so a press and its release can both
            // arrive within one frame.
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            const Uint64 now = SDL_GetPerformanceCounter();
            // A gap of 0.25 s is passed on as 0.1 s. Since `last` then takes the true time, the
            // clipped 0.15 s is dropped, not made up in later frames.
            const float dt = std::min(kLongestFrame, static_cast<float>((now - last) / frequency));
            last = now;
            // The size is polled every frame instead of following resize events, and set before
            // the step so that the step already works with the current surface.
            m_session.resizeSurface(m_window.surfaceSize());
            m_session.step(dt);
            m_window.swapBuffers();
        }
    }

private:
    // Mouse and touch both end here. The arguments must already be drawable pixels, not units of
    // the OS window.
    kite::Vec2 toWindow(float pixelX, float pixelY) const
    {
        return kite::Director::shared().convertToGL({pixelX, pixelY});
    }

    kite::Vec2 fingerToWindow(const SDL_TouchFingerEvent& finger) const
    {
        // SDL gives touch positions as fractions of the window, so 0.5 on a surface 960 pixels
        // wide becomes 480. No window-to-drawable ratio is needed here, unlike for the mouse.
        const kite::Size surface = m_window.surfaceSize();
        return toWindow(finger.x * surface.width, finger.y * surface.height);
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Skipping
            // those keeps one touch from reaching the game as two fingers.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                m_mouseDown = true;
                m_session.fingerDown(kMouseFinger, mouseToWindow(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, because a hovering mouse has no
            // counterpart among fingers.
            if (m_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
                m_session.fingerMove(kMouseFinger, mouseToWindow(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release is passed on only if its press was, so finger 0 never goes up without
            // having gone down.
            if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                m_mouseDown = false;
                m_session.fingerUp(kMouseFinger, mouseToWindow(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            m_session.fingerDown(fingerId(event.tfinger.fingerId), fingerToWindow(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            m_session.fingerMove(fingerId(event.tfinger.fingerId), fingerToWindow(event.tfinger));
            break;
        case SDL_FINGERUP:
            m_session.fingerUp(fingerId(event.tfinger.fingerId), fingerToWindow(event.tfinger));
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            // Minimising can raise both events, so the session may be told twice in a row that it
            // is in the background; the same holds for the foreground.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                m_session.enterBackground();
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
                m_session.enterForeground();
            break;
        default:
            break;
        }
    }

    void handleKey(const SDL_KeyboardEvent& key)
    {
        // Holding a key down makes SDL repeat it; only the first press counts, so one long press
        // goes back one time.
        if (key.repeat)
            return;
        switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            m_session.backKey();
            break;
        case SDLK_F2:
            // What the Java side reports when it shows a banner: the game may use 90 % of the height.
            if (m_verbose)
                std::cerr << "java stand-in: ScaleMyView(\"89\")\n";
            m_session.javaCall("ScaleMyView", "89");
            break;
        default:
            break;
        }
    }

    // Mouse coordinates come in window coordinates of the OS window, which may differ from the
    // drawable's pixels on high-density screens.
    kite::Vec2 mouseToWindow(int x, int y) const
    {
        const kite::Size surface = m_window.surfaceSize();
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(m_window.window(), &windowWidth, &windowHeight);
        // With a window 480 units wide and a surface of 960 pixels, sx is 2 and x = 100 becomes
        // 200. A window size of zero falls back to a scale of 1 instead of dividing by zero.
        const float sx = windowWidth > 0 ? surface.width / static_cast<float>(windowWidth) : 1.f;
        const float sy = windowHeight > 0 ? surface.height / static_cast<float>(windowHeight) : 1.f;
        return toWindow(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
    }

    GameSession& m_session;
    kite::SdlWindowContext& m_window;
    bool m_verbose;
    bool m_quit = false;
    bool m_mouseDown = false;
};

} // namespace

int runWindow(const Options& options)
{
    const kite::Size size = options.surfaceGiven ? options.surface : kite::Size{480.f, 720.f};
    std::string error;
    auto window = kite::SdlWindowContext::create("Quillimo", size, &error);
    if (!window) {
        std::cerr << "quillimo: cannot open a window: " << error << "\n(run with --headless where there is no display)\n";
        return 1;
    }
    // Declared before the session, so it is destroyed after it. The callback reads the Director's
    // total time whenever it is called, not once here.
    EventLog events(options.events, [] { return kite::Director::shared().getTotalTime(); });
    if (options.verbose)
        kite::JniHelper::setHostStandIn([](std::string_view cls, std::string_view method, std::string_view signature) {
            std::cerr << fmt::format("java: {}.{} {}\n", cls, method, signature);
        });
    if (auto mixer = kite::MixerBackend::create())
        kite::AudioEngine::shared().setBackend(std::move(mixer));
    else
        std::cerr << "quillimo: no audio device; playing without sound\n";
    // The presenter needs the native window, so this can only follow a successful create().
    kite::MessageBox::setPresenter(kite::MessageBox::nativePresenter(window->window()));

    GameSession session(options);
    // Launch gets the size of the surface that was really created, which can differ from the
    // requested size on high-density screens.
    if (!session.launch(window->surfaceSize())) {
        std::cerr << "quillimo: the game did not launch\n";
        return 1;
    }
    WindowLoop(session, *window, options.verbose).run();
    kite::JniHelper::setHostStandIn(nullptr);
    return 0;
}

} // namespace quillimo::driver
