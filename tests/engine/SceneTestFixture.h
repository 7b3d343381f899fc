#pragma once

// A fixture for scene-graph tests: the director starts and ends every test in its reset state
// (no scene, callbacks, actions or handlers) and the auto-release pool is drained, so nothing
// leaks from one test into the next. `frames(n)` steps the director n times at exactly 1/60 s.

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace kite::testing {

inline constexpr float kFrame = 1.f / 60.f;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Director::shared().reset(); }
    void TearDown() override { Director::shared().reset(); }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::shared().step(kFrame);
    }

    // A running scene holding one plain layer; nodes added to the layer are running.
    Layer* runLayer()
    {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        Director::shared().runWithScene(scene);
        return layer;
    }
};

} // namespace kite::testing
