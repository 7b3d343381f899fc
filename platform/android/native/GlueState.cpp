#include "platform/android/native/GlueState.h"

#include "GameApp.h"

#include "engine/app/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#ifndef __ANDROID__
#include "engine/render/HeadlessGlContext.h"

#include <EGL/egl.h>
#endif

#include <algorithm>

namespace quillimo::android {
namespace {

// A frame longer than this (the app was stopped in a debugger, the device slept) is clipped so
// that the game does not jump ahead.
constexpr float kLongestFrame = 0.1f;

} // namespace

GlueState& GlueState::shared()
{
    static GlueState state;
    return state;
}

void GlueState::ensureContext(kite::Size surface, bool recreate)
{
#ifndef __ANDROID__
    // Off Android nobody hands us a surface: draw offscreen. A second initialisation stands for a
    // lost context, so the old one really goes away and the engine must rebuild on a new one.
    const bool ownContext = m_offscreenContext != nullptr;
    if (eglGetCurrentContext() != EGL_NO_CONTEXT && !ownContext)
        return;
    if (ownContext && !recreate)
        return;
    m_offscreenContext.reset();
    std::string error;
    m_offscreenContext = kite::HeadlessGlContext::create(surface, &error);
    if (!m_offscreenContext)
        kite::log("android glue: no offscreen GL context: {}", error);
#else
    (void)surface;
    (void)recreate;
#endif
}

void GlueState::initRenderer(int widthPixels, int heightPixels)
{
    const kite::Size surface{static_cast<float>(widthPixels), static_cast<float>(heightPixels)};
    if (kite::Director::shared().getOpenGLView() == nullptr)
        launch(surface);
    else
        restoreGlState(surface);
}

void GlueState::launch(kite::Size surface)
{
    ensureContext(surface, false);
    auto& director = kite::Director::shared();
    director.setOpenGLView(kite::GLView::create(surface));
    m_renderer = std::make_unique<kite::Renderer>();
    director.setRenderer(m_renderer.get());
    m_app = std::make_unique<GameApp>();
    m_app->run();
    m_lastFrame = std::chrono::steady_clock::now();
}

void GlueState::restoreGlState(kite::Size surface)
{
    ensureContext(surface, true);
    auto& director = kite::Director::shared();
    director.getOpenGLView()->setFrameSize(surface);
    // Every GL object name died with the old context: shaders, buffers and textures come back.
    if (m_renderer)
        m_renderer->recreateAfterContextLoss();
    kite::TextureCache::shared().reloadAllAfterContextLoss();
    kite::NotificationCenter::shared().postNotification("event_come_to_foreground");
    m_lastFrame = std::chrono::steady_clock::now();
}

void GlueState::renderFrame()
{
    if (!m_app)
        return;
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - m_lastFrame).count());
    m_lastFrame = now;
    kite::Director::shared().step(dt);
}

void GlueState::pause()
{
    if (!m_app || m_paused)
        return;
    m_paused = true;
    m_app->applicationDidEnterBackground();
}

void GlueState::resume()
{
    if (!m_app || !m_paused)
        return;
    m_paused = false;
    m_lastFrame = std::chrono::steady_clock::now();
    m_app->applicationWillEnterForeground();
}

} // namespace quillimo::android
