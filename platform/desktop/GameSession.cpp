/*
 * Sets up the engine's shared services, starts the game and feeds it frames, touches, keys and
 * background changes. Construction applies the options, and launch() then builds renderer, view
 * and application, so it has to come before the input and step calls. Most calls go through the
 * shared director, which holds plain pointers into this session until the destructor clears them.
 */
#include "platform/desktop/GameSession.h"

#include "GameApp.h"
#include "GoogleAnalytics.h"
#include "demoClass.h"

#include "engine/app/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Language.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace quillimo::driver {

GameSession::GameSession(const Options& options)
{
    auto& files = kite::FileUtils::shared();
    // Empty options are skipped, which leaves the engine's own setting in place.
    if (!options.assets.empty())
        files.setAssetRoot(options.assets);
    if (!options.writable.empty())
        files.setWritablePath(options.writable);
    if (!options.language.empty())
        kite::Language::setOverride(options.language);
    // Seeded before launch(), so the game's start already draws from the chosen sequence.
    kite::Random::shared().seed(options.seed);
    if (options.analyticsEndpoint)
        GoogleAnalytics::setCollectEndpoint(*options.analyticsEndpoint);
}

GameSession::~GameSession()
{
    // This body runs before the members are destroyed, so the director lets go of its scenes and
    // the renderer while both the application and the renderer still exist.
    kite::Director::shared().reset();
    kite::Director::shared().setRenderer(nullptr);
    kite::Director::shared().setOpenGLView(nullptr);
}

bool GameSession::launch(kite::Size surfacePixels)
{
    m_renderer = std::make_unique<kite::Renderer>();
    auto& director = kite::Director::shared();
    // Renderer and view are registered before run(), so the game finds both when it starts.
    director.setRenderer(m_renderer.get());
    m_view = kite::GLView::create(surfacePixels);
    director.setOpenGLView(m_view);
    m_app = std::make_unique<GameApp>();
    return m_app->run();
}

void GameSession::resizeSurface(kite::Size surfacePixels)
{
    if (m_view)
        m_view->setFrameSize(surfacePixels);
}

void GameSession::step(float dt)
{
    kite::Director::shared().step(dt);
}

void GameSession::fingerDown(int id, kite::Vec2 window)
{
    kite::Director::shared().getTouchDispatcher()->touchesBegan({{id, window}});
}

void GameSession::fingerMove(int id, kite::Vec2 window)
{
    kite::Director::shared().getTouchDispatcher()->touchesMoved({{id, window}});
}

void GameSession::fingerUp(int id, kite::Vec2 window)
{
    kite::Director::shared().getTouchDispatcher()->touchesEnded({{id, window}});
}

void GameSession::backKey()
{
    kite::Director::shared().getKeyDispatcher()->dispatchBack();
}

void GameSession::enterBackground()
{
    // The flag pairs the two notifications: a repeated background event, or one before the launch,
    // doesn't reach the game.
    if (m_inBackground || !m_app)
        return;
    m_inBackground = true;
    m_app->applicationDidEnterBackground();
}

void GameSession::enterForeground()
{
    if (!m_inBackground || !m_app)
        return;
    m_inBackground = false;
    m_app->applicationWillEnterForeground();
}

void GameSession::javaCall(const std::string& method, const std::string& argument)
{
    // An unknown name is only logged, and the caller isn't told.
    if (method == "ScaleMyView")
        demoClass::ScaleMyView(argument);
    else if (method == "isAdColonyAdAvailable")
        demoClass::isAdColonyAdAvailable();
    else if (method == "AdColonyVideoShown")
        demoClass::AdColonyVideoShown();
    else
        kite::log("java: no native method '{}'", method);
}

} // namespace quillimo::driver
