/*
 * Hands scene changes to the director; titleScene only returns a scene, and presentView shows one.
 */
#include "QelNavigation.h"

#include "HelloWorld.h"
#include "engine/scene/Director.h"

void QelNavigation::presentView(kite::Scene* scene) { kite::Director::shared().replaceScene(scene); }

kite::Scene* QelNavigation::titleScene() { return HelloWorld::scene(); }
