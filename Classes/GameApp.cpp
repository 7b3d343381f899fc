/*
 * Connects application events to the engine; launch fixes the window geometry before it builds a
 * scene, since layouts are computed from the window size.
 */
#include "GameApp.h"

#include "Globals.h"
#include "SplashActivity.h"
#include "engine/app/GLView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

bool GameApp::applicationDidFinishLaunching()
{
    kite::Director& director = kite::Director::shared();
    kite::GLView* view = director.getOpenGLView();

    director.setProjection(kite::Projection::TwoD);
    director.setOpenGLView(view);
    // ExactFit stretches each axis on its own, so layouts see 320 x 480 points whatever the shape
    // of the screen.
    if (view) view->setDesignResolutionSize(320, 480, kite::ResolutionPolicy::ExactFit);
    director.setAnimationInterval(1.0 / 60);

    kite::Scene* scene = SplashActivity::scene();
    // HelloWorld::init reads this value: 1 makes the title screen open with its panel folded in.
    HelloWorld_setting = 1;
    director.runWithScene(scene);
    return true;
}

void GameApp::applicationDidEnterBackground()
{
    kite::Director::shared().stopAnimation();
    // Music and every effect, in one call; music the game had paused itself stays paused after.
    kite::AudioEngine::shared().pauseAll();
}

void GameApp::applicationWillEnterForeground()
{
    kite::Director::shared().startAnimation();
    kite::AudioEngine::shared().resumeAll();
}
