/*
 * Each call of step() runs one frame in a fixed order: scheduler callbacks, then a pending scene
 * switch, then drawing, then the drain of the auto-release pool. Requests made in between only
 * leave a mark for step() to act on: replaceScene() fills m_nextScene and end() sets m_ending, so
 * code running inside a scene can ask for that scene's end. Actions have no call of their own
 * here; the action manager is a client of the scheduler.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/app/GLView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Events.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <nlohmann/json.hpp>

namespace kite {

namespace {
bool g_directorAlive = false;

// The action manager's address is the key of this entry. The callback holds a plain reference, so
// the manager must outlive its entry in the scheduler.
void scheduleActionManager(Scheduler& scheduler, ActionManager& actions)
{
    scheduler.scheduleUpdate(
        &actions, Scheduler::kPrioritySystem, false, [&actions](float dt) { actions.update(dt); });
}

// The class of the scene's layer, for the event log; a scene without one is named by its type.
std::string layerClassOf(const Scene& scene)
{
    // Only direct children are looked at, and the first layer among them gives the name.
    for (const Node* child : scene.getChildren())
        if (const auto* layer = dynamic_cast<const Layer*>(child)) return layer->className();
    return scene.typeName();
}
} // namespace

Director& Director::shared()
{
    static Director director;
    return director;
}

bool Director::exists() { return g_directorAlive; }

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>())
    , m_actionManager(std::make_unique<ActionManager>())
    , m_touchDispatcher(std::make_unique<TouchDispatcher>())
    , m_keyDispatcher(std::make_unique<KeyDispatcher>())
{
    scheduleActionManager(*m_scheduler, *m_actionManager);
    g_directorAlive = true;
}

Director::~Director()
{
    // Scenes go first, while the dispatchers still exist and exists() is still true, so that
    // layers destroyed here can unregister themselves.
    dropScenes();
    m_view.reset();
    g_directorAlive = false;
}

void Director::runWithScene(Scene* scene)
{
    if (!scene) return;
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    // The member is set before onEnter(), so code called from there already finds this scene as
    // the running one.
    m_runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    Events::emit("scene", { { "layer", layerClassOf(*scene) } });
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) return;
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    // A second call before the next step takes the place of the first, whose scene then never
    // enters.
    m_nextScene = scene;
}

// Needs a pending scene, which step() checks. The old scene exits, is cleaned up and is let go
// before the new one enters. As m_nextScene is emptied at the start, a replaceScene() made from
// the new scene's onEnter() stays pending for the following step.
void Director::switchToNextScene()
{
    RefPtr<Scene> incoming = std::move(m_nextScene);
    m_nextScene.reset();
    RefPtr<Scene> outgoing = std::move(m_runningScene);
    m_runningScene.reset();
    if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
    }
    outgoing.reset();
    m_runningScene = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
    Events::emit("scene", { { "layer", layerClassOf(*incoming) } });
}

void Director::dropScenes()
{
    RefPtr<Scene> outgoing = std::move(m_runningScene);
    m_runningScene.reset();
    // A pending scene never entered, so it is released without onExit().
    m_nextScene.reset();
    if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
    }
}

void Director::step(float dt)
{
    // Checked before m_animating, so end() works while animation is stopped. This step counts no
    // frame and draws nothing.
    if (m_ending) {
        m_ending = false;
        dropScenes();
    } else if (m_animating) {
        ++m_frameCount;
        // Pausing holds back game time and the scheduler only; frames are still counted and a
        // pending scene still takes over.
        if (!m_paused) {
            m_totalTime += dt;
            m_scheduler->update(dt);
        }
        if (m_nextScene) switchToNextScene();
        if (m_renderer) drawScene();
    }
    // Comes last, so that objects auto-released during the frame stay usable until its end.
    AutoreleasePool::shared().drain();
}

void Director::drawScene()
{
    m_renderer->beginFrame(getSurfaceSize(), kWinSize);
    if (m_runningScene) m_runningScene->visit(*m_renderer, AffineTransform::identity());
    m_renderer->endFrame();
}

void Director::setOpenGLView(GLView* view) { m_view = view; }

Size Director::getSurfaceSize() const { return m_view ? m_view->getFrameSize() : m_surfaceSize; }

// On a 640 x 960 surface the pixel (160, 240) gives x = 160 * 320 / 640 = 80 and y = 480 - 240 *
// 480 / 960 = 360. An empty surface would mean dividing by zero, so the point comes back
// unchanged.
Vec2 Director::convertToGL(Vec2 p) const
{
    // The window is 320 x 480 whatever design size a view was given, as drawing assumes; the
    // view only supplies the surface.
    const Size surface = getSurfaceSize();
    if (surface.width <= 0.f || surface.height <= 0.f) return p;
    return { p.x * kWinSize.width / surface.width, kWinSize.height - p.y * kWinSize.height / surface.height };
}

Vec2 Director::convertToUI(Vec2 p) const
{
    const Size surface = getSurfaceSize();
    return { p.x * surface.width / kWinSize.width,
        (kWinSize.height - p.y) * surface.height / kWinSize.height };
}

void Director::end() { m_ending = true; }

void Director::reset()
{
    dropScenes();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_scheduler->setTimeScale(1.f);
    // unscheduleAll() took the action manager's entry away too; without this line no action would
    // advance after a reset.
    scheduleActionManager(*m_scheduler, *m_actionManager);
    m_touchDispatcher->removeAllDelegates();
    m_touchDispatcher->cancelAllTouches(); // no finger stays down into the next run
    m_keyDispatcher->removeAllDelegates();
    m_view.reset();
    m_renderer = nullptr;
    m_surfaceSize = kWinSize;
    m_animating = true;
    m_paused = false;
    m_ending = false;
    m_totalTime = 0.0;
    m_frameCount = 0;
    m_animationInterval = 1.0 / 60.0;
    AutoreleasePool::shared().drain();
}

} // namespace kite
