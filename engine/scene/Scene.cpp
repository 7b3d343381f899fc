/*
 * Makes a node that fills the window, placed by its bottom-left corner while it scales and rotates
 * about its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace kite {

Scene::Scene()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({ 0.5f, 0.5f });
    setContentSize(Director::kWinSize);
}

Scene* Scene::create()
{
    Scene* scene = makeAutoreleased<Scene>();
    return scene->init() ? scene : nullptr;
}

bool Scene::init()
{
    // Replaces the constructor's kWinSize with the size the director reports.
    setContentSize(Director::shared().getWinSize());
    return true;
}

} // namespace kite
