#include "QelNavigation.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#if __has_include("HelloWorld.h")
#include "HelloWorld.h"
#define QUILLIMO_HAS_TITLE_SCREEN 1
#endif

void QelNavigation::presentView(kite::Scene* scene)
{
    kite::Director::shared().replaceScene(scene);
}

kite::Scene* QelNavigation::titleScene()
{
#ifdef QUILLIMO_HAS_TITLE_SCREEN
    return HelloWorld::scene();
#else
    kite::log("title screen HelloWorld is not part of this build; staying on the current screen");
    return nullptr;
#endif
}
