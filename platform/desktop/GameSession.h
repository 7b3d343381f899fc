#pragma once

// What the window player and the headless driver share: the engine services set up from the
// options, the game's application object, and the inputs the platform feeds into the game.

#include "platform/desktop/Options.h"

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

class GameApp;

namespace kite {
class GLView;
class Renderer;
} // namespace kite

namespace quillimo::driver {

class GameSession {
public:
    // Points the engine services at the options' folders, language, seed and endpoint.
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Creates the renderer (the GL context must be current) and the view, then launches the game.
    bool launch(kite::Size surfacePixels);
    void resizeSurface(kite::Size surfacePixels);

    void step(float dt);
    void fingerDown(int id, kite::Vec2 window);
    void fingerMove(int id, kite::Vec2 window);
    void fingerUp(int id, kite::Vec2 window);
    void backKey();
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return m_inBackground; }
    // The Java side calling one of the game's natives.
    void javaCall(const std::string& method, const std::string& argument);

    kite::Renderer& renderer() { return *m_renderer; }

private:
    std::unique_ptr<kite::Renderer> m_renderer;
    std::unique_ptr<GameApp> m_app;
    kite::GLView* m_view = nullptr; // retained by the director
    bool m_inBackground = false;
};

} // namespace quillimo::driver
