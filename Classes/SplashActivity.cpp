/*
 * Shows a window-filling picture with a play picture on it and opens the title screen when a touch
 * ends on the play picture. init builds both sprites and schedules a recurring callback that hands
 * the layer to ViewSquash. The touch callbacks share touchLocation: each stores the first touch
 * there, and touchesEnded then tests it against the play sprite, which is no menu item and so
 * reports no taps itself.
 */
#include "SplashActivity.h"

#include "QelNavigation.h"
#include "ViewSquash.h"
#include "demoClass.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

kite::Scene* SplashActivity::scene()
{
    kite::Scene* scene = kite::Scene::create();
    // If the layer fails to initialise, the scene is still returned, just without it.
    if (SplashActivity* layer = SplashActivity::create()) scene->addChild(layer);
    return scene;
}

SplashActivity* SplashActivity::create()
{
    SplashActivity* layer = kite::makeAutoreleased<SplashActivity>();
    return layer->init() ? layer : nullptr;
}

bool SplashActivity::init()
{
    if (!Layer::init()) return false;

    setKeypadEnabled(true);
    setTouchEnabled(true);

    winSize = kite::Director::shared().getWinSize();

    demoClass::QelPromotion_HideMoreButton();

    // The axes scale separately from a 768 x 1024 layout: a 1536 x 1536 window gives 2 and 1.5, so
    // pictures stretch to fill it.
    xScale = winSize.width / 768;
    yScale = winSize.height / 1024;

    splashBg = kite::Sprite::create("splash_orvanta_portarit.png");
    splashBg->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    splashBg->setScaleX(xScale);
    splashBg->setScaleY(yScale);
    addChild(splashBg);

    playBtn = kite::Sprite::create("play_portrait.png");
    // In that same window the play picture lands at (796, 354).
    playBtn->setPosition(winSize.width / 768 * 398, winSize.height / 1024 * 236);
    playBtn->setScaleX(xScale);
    playBtn->setScaleY(yScale);
    addChild(playBtn);

    schedule([this](float dt) { ScaleMyViewBottomAds(dt); }, "ScaleMyViewBottomAds");
    return true;
}

void SplashActivity::recordTouch(const std::vector<kite::Touch*>& touches)
{
    // An empty list leaves the previous location in place.
    if (!touches.empty())
        touchLocation = kite::Director::shared().convertToGL(touches.front()->getLocationInView());
}

void SplashActivity::touchesBegan(const std::vector<kite::Touch*>& touches) { recordTouch(touches); }

void SplashActivity::touchesMoved(const std::vector<kite::Touch*>& touches) { recordTouch(touches); }

void SplashActivity::touchesEnded(const std::vector<kite::Touch*>& touches)
{
    recordTouch(touches);
    if (playBtn->getBoundingBox().containsPoint(touchLocation)) {
        // The director swaps scenes at its next frame, so this layer is still alive for the log
        // calls below.
        if (kite::Scene* title = QelNavigation::titleScene()) kite::Director::shared().replaceScene(title);
        kite::log("method called");
    }
    kite::log("ccp(POSX*{:2.0f},POSY*{:2.0f})", touchLocation.x, touchLocation.y);
}

void SplashActivity::keyBackClicked() { demoClass::getInstance(); }

void SplashActivity::ScaleMyViewBottomAds(float) { ViewSquash::applyPending(this); }
