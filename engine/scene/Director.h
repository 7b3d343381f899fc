#pragma once

// The director runs the game's frames: it owns the running scene, the scheduler, the action
// manager and the input dispatchers, and advances everything by one `step(dt)` per frame.
// The window is always 320 x 480 points, stretched over the drawing surface (exact fit).

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>

namespace kite {

class ActionManager;
class GLView;
class KeyDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { TwoD };

class Director {
public:
    static constexpr Size kWinSize { 320.f, 480.f };

    static Director& shared();
    // False before the first shared() and during the director's own destruction.
    static bool exists();

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    KeyDispatcher* getKeyDispatcher() const { return m_keyDispatcher.get(); }

    // The first scene: it enters at once.
    void runWithScene(Scene* scene);
    // The running scene is replaced at the next step, after that step's callbacks and actions.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene.get(); }
    Scene* getNextScene() const { return m_nextScene.get(); }

    // One frame: callbacks and actions, the pending scene switch, drawing (when a renderer is
    // set), the drain of the auto-release pool. Does nothing but drain while animation is
    // stopped.
    void step(float dt);

    // Null: frames are not drawn. Borrowed; the caller keeps it alive while set.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }
    // When a view is set, the surface size and the conversion of touches come from it.
    // Retained while set.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view.get(); }
    void setSurfaceSize(Size pixels) { m_surfaceSize = pixels; }
    Size getSurfaceSize() const;
    Size getWinSize() const { return kWinSize; }
    Size getVisibleSize() const { return kWinSize; }
    Vec2 getVisibleOrigin() const { return {}; }
    // Surface pixels (origin top-left) to window points (origin bottom-left), and back.
    Vec2 convertToGL(Vec2 surfacePixelsTopLeft) const;
    Vec2 convertToUI(Vec2 windowPoint) const;

    void setProjection(Projection projection) { m_projection = projection; }
    Projection getProjection() const { return m_projection; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // While stopped, steps run no callbacks or actions and draw nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // While paused, steps still draw but run no callbacks or actions.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Game seconds of the steps that ran callbacks, and the number of steps.
    double getTotalTime() const { return m_totalTime; }
    std::uint64_t getFrameCount() const { return m_frameCount; }

    // Exits and releases the scenes at the next step; the director then idles.
    void end();
    // Back to the state after start-up at once: no scene, no callbacks, actions or handlers,
    // clocks at zero, animation on (for tests and the headless driver).
    void reset();

private:
    Director();
    ~Director();

    void switchToNextScene();
    void dropScenes();
    void drawScene();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeyDispatcher> m_keyDispatcher;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    RefPtr<GLView> m_view;
    Renderer* m_renderer = nullptr;
    Size m_surfaceSize = kWinSize;
    Projection m_projection = Projection::TwoD;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_ending = false;
    double m_totalTime = 0.0;
    std::uint64_t m_frameCount = 0;
};

} // namespace kite
