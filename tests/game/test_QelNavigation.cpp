/*
 * Checks that a presented scene replaces the running one at the next frame and that each visit to
 * the title gets a scene of its own. The main test uses screens that count their ticks and move a
 * child node, and holds both by reference so that the old one can still be read after the swap.
 * Its values are sampled once it has stopped and compared again 30 frames later.
 */
#include "GameTestSupport.h"
#include "HelloWorld.h"
#include "QelNavigation.h"
#include "engine/actions/MoveActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using game::test::GameTest;

// A screen whose per-frame callback and action show whether it still runs.
class CountingScreen : public kite::Layer {
public:
    static CountingScreen* create()
    {
        CountingScreen* layer = kite::makeAutoreleased<CountingScreen>();
        // If init fails the caller gets null, and the half-built layer is left to the autorelease
        // pool.
        return layer->init() ? layer : nullptr;
    }
    bool init() override
    {
        if (!Layer::init()) return false;
        schedule([this](float) { ++ticks; }, "tick");
        mover = kite::Node::create();
        addChild(mover);
        // Ten seconds is far longer than the test runs, so the move can't be over by the swap: a
        // position that stands still means the action was stopped.
        mover->runAction(kite::MoveBy::create(10.f, { 100.f, 0.f }));
        return true;
    }
    int ticks = 0;
    kite::Node* mover = nullptr;
};

kite::Scene* sceneWith(kite::Layer* layer)
{
    kite::Scene* scene = kite::Scene::create();
    scene->addChild(layer);
    return scene;
}

class QelNavigationTest : public GameTest { };

TEST_F(QelNavigationTest, PresentViewReplacesTheRunningSceneAtTheNextFrame)
{
    kite::RefPtr<CountingScreen> first = CountingScreen::create();
    kite::Director::shared().runWithScene(sceneWith(first.get()));
    frames(3);
    EXPECT_EQ(first->ticks, 3);

    kite::RefPtr<CountingScreen> second = CountingScreen::create();
    kite::Scene* next = sceneWith(second.get());
    QelNavigation::presentView(next);
    // Nothing has changed yet: the handler that asked is still inside the old screen's frame.
    EXPECT_NE(kite::Director::shared().getRunningScene(), next);
    EXPECT_TRUE(first->isRunning());
    EXPECT_FALSE(second->isRunning());

    frames(1);
    EXPECT_EQ(kite::Director::shared().getRunningScene(), next);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    // Sampled after the swap frame, so a last tick within that frame wouldn't count against the
    // old screen.
    const int firstTicks = first->ticks;
    const float firstX = first->mover->getPositionX();
    const std::vector<nlohmann::json> scenes = eventsOf("scene");
    // One event for the scene started with runWithScene and one for the presented scene.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["layer"], "CountingScreen");

    // The old screen's callbacks and actions ended with it.
    frames(30);
    EXPECT_EQ(first->ticks, firstTicks);
    EXPECT_EQ(first->mover->getPositionX(), firstX);
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_GT(second->ticks, 0);
    EXPECT_GT(second->mover->getPositionX(), 0.f);
    // The outgoing scene was let go: only this test's reference keeps its layer.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->referenceCount(), 1u);
}

TEST_F(QelNavigationTest, TheTitleRouteBuildsAFreshTitleScene)
{
    kite::RefPtr<kite::Scene> title = QelNavigation::titleScene();
    ASSERT_TRUE(title);
    ASSERT_EQ(title->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<HelloWorld*>(title->getChildren().front()), nullptr);
    // The first scene is still held here; if it had been freed, the second could land at the same
    // address and the comparison would mean nothing.
    kite::RefPtr<kite::Scene> another = QelNavigation::titleScene();
    EXPECT_NE(title.get(), another.get()) << "each visit builds its own scene";
}

} // namespace
