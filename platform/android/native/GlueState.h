#pragma once

// What the Android entry glue keeps between calls from the Java side: the renderer, the game's
// application object and, off Android, the offscreen GL context standing in for the surface
// view's. Everything here runs on the GL thread that calls the natives.

#include "engine/base/Geometry.h"

#include <chrono>
#include <memory>
#include <string>

class GameApp;

namespace kite {
class GlContext;
class Renderer;
} // namespace kite

namespace quillimo::android {

class GlueState {
public:
    static GlueState& shared();

    // The renderer initialisation: launches the game on the first call; on later calls (the GL
    // context was re-created) restores the engine's GL state and tells the game it is back.
    void initRenderer(int widthPixels, int heightPixels);
    // One frame on the real clock.
    void renderFrame();
    void pause();
    void resume();
    bool launched() const { return m_app != nullptr; }

private:
    GlueState() = default;
    void launch(kite::Size surface);
    void restoreGlState(kite::Size surface);
    void ensureContext(kite::Size surface, bool recreate);

    std::unique_ptr<kite::GlContext> m_offscreenContext; // only where no surface view provides one
    std::unique_ptr<kite::Renderer> m_renderer;
    std::unique_ptr<GameApp> m_app;
    std::chrono::steady_clock::time_point m_lastFrame;
    bool m_paused = false;
};

} // namespace quillimo::android
