// The director's frame: scene replacement and its lifecycle, stopping and starting animation,
// pausing, ending, the view conversions, and the `scene` event.

#include "SceneTestFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveActions.h"
#include "engine/app/GLView.h"
#include "engine/base/Events.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace kite;

namespace {

using Log = std::vector<std::string>;

// A game-style screen: one layer in its own scene, counting its frames and logging its life.
struct ScreenLayer : Layer {
    // The log is borrowed and must outlive the layer, whose destructor still writes to it.
    explicit ScreenLayer(Log* log)
        : log(log)
    {
    }
    ~ScreenLayer() override { log->push_back("dies"); }
    void onEnter() override
    {
        Layer::onEnter();
        log->push_back("enter");
    }
    void onExit() override
    {
        // Logged before the base class leaves the scene, the mirror of onEnter, which logs after
        // the base class has entered.
        log->push_back("exit");
        Layer::onExit();
    }
    // Builds the scene and also hands back its layer through out. That pointer holds no reference,
    // so it is valid only while the scene keeps the layer alive.
    static Scene* scene(Log* log, ScreenLayer** out)
    {
        Scene* scene = Scene::create();
        auto* layer = makeAutoreleased<ScreenLayer>(log);
        // The callback captures the layer as a plain pointer. It is scheduled on that same layer,
        // so the callback is meant to end with it.
        layer->schedule([layer](float) { ++layer->ticks; }, "tick");
        scene->addChild(layer);
        *out = layer;
        return scene;
    }
    Log* log;
    int ticks = 0;
};

class DirectorTest : public kite::testing::SceneTest {
protected:
    void TearDown() override
    {
        // The sinks set by the tests capture local variables that are gone by now, so the sink is
        // removed before the base TearDown can cause further events.
        Events::setSink({});
        kite::testing::SceneTest::TearDown(); // the last scene exits here, still logging
    }

    // Members rather than locals, because a scene still running at the end of a test logs its exit
    // during TearDown.
    Log oldLog, newLog, log;
};

TEST_F(DirectorTest, ReplacementTakesEffectAtTheNextStepAndTheOutgoingSceneStopsAndDies)
{
    std::vector<std::string> sceneEvents;
    Events::setSink([&](std::string_view type, const nlohmann::json& fields) {
        if (type == "scene") sceneEvents.push_back(fields.at("layer").get<std::string>());
    });
    ScreenLayer* oldLayer = nullptr;
    ScreenLayer* newLayer = nullptr;
    Director& director = Director::shared();
    director.runWithScene(ScreenLayer::scene(&oldLog, &oldLayer));
    EXPECT_EQ(oldLog, (Log { "enter" }));
    // Ten seconds long, so the move is still under way when the scene is replaced.
    oldLayer->runAction(MoveBy::create(10, { 100, 0 }));
    frames(3);
    EXPECT_EQ(oldLayer->ticks, 3);

    Scene* next = ScreenLayer::scene(&newLog, &newLayer);
    // Only records the request. The running scene and both logs stay as they are until the next
    // step.
    director.replaceScene(next);
    EXPECT_EQ(director.getRunningScene()->getChildren()[0], oldLayer) << "nothing changes before the step";
    EXPECT_TRUE(newLog.empty());
    frames(1);
    // The step switched after its callbacks: the outgoing scene exited and died.
    EXPECT_EQ(oldLog, (Log { "enter", "exit", "dies" }));
    EXPECT_EQ(newLog, (Log { "enter" }));
    EXPECT_EQ(director.getRunningScene(), next);
    frames(5);
    // The step that switched ran its callbacks before the new scene entered, so the new layer
    // counts only the five frames after it.
    EXPECT_EQ(newLayer->ticks, 5);
    EXPECT_EQ(director.getActionManager()->numberOfRunningActionsInTarget(oldLayer), 0u);
    // One event for each scene that started running; both carry the same layer class name.
    EXPECT_EQ(sceneEvents, (std::vector<std::string> { "ScreenLayer", "ScreenLayer" }));
}

TEST_F(DirectorTest, TheSceneEventNamesTheFirstLayerOfTheSceneOrElseTheSceneItself)
{
    std::vector<std::string> sceneEvents;
    Events::setSink([&](std::string_view type, const nlohmann::json& fields) {
        if (type == "scene") sceneEvents.push_back(fields.at("layer").get<std::string>());
    });
    Director& director = Director::shared();
    // This scene has no layer, so the event falls back to the name of the scene itself.
    director.runWithScene(Scene::create());
    Scene* mixed = Scene::create();
    mixed->addChild(Node::create(), -1); // not a layer: passed over
    mixed->addChild(makeAutoreleased<ScreenLayer>(&log));
    // A second layer, there to show that only the first one is named.
    mixed->addChild(Layer::create());
    director.replaceScene(mixed);
    frames(1);
    EXPECT_EQ(sceneEvents, (std::vector<std::string> { "Scene", "ScreenLayer" }));
}

TEST_F(DirectorTest, AReplacementAskedForFromACallbackSwitchesInTheSameStep)
{
    ScreenLayer* oldLayer = nullptr;
    ScreenLayer* newLayer = nullptr;
    Director& director = Director::shared();
    director.runWithScene(ScreenLayer::scene(&oldLog, &oldLayer));
    // A frame advances 1/60 s, so the half-second delay runs out on the 30th frame. The new scene
    // is built inside the callback, and newLayer stays null until then.
    oldLayer->scheduleOnce(
        [&](float) { director.replaceScene(ScreenLayer::scene(&newLog, &newLayer)); }, "go", 0.5f);
    frames(30);
    EXPECT_EQ(oldLog, (Log { "enter", "exit", "dies" }));
    EXPECT_EQ(newLog, (Log { "enter" }));
    frames(1);
    // The new layer was not ticked in the step that switched to it, so this first full frame
    // brings its count to 1.
    EXPECT_EQ(newLayer->ticks, 1);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingAndStartingContinuesWhereItStopped)
{
    Layer* layer = runLayer();
    int ticks = 0;
    layer->schedule([&](float) { ++ticks; }, "tick");
    Node* node = Node::create();
    layer->addChild(node);
    node->runAction(MoveBy::create(1.f, { 60, 0 }));
    Director& director = Director::shared();
    // Thirty frames are 0.5 s, which takes the one-second move of 60 points to x = 30.
    frames(30);
    director.stopAnimation();
    EXPECT_FALSE(director.isAnimating());
    // These frames are dropped altogether: callbacks, actions, total time and frame count all
    // stand still.
    frames(100);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    EXPECT_NEAR(director.getTotalTime(), 0.5, 1e-4);
    director.startAnimation();
    // The time spent stopped is not caught up. Another 0.5 s takes the node from 30 to 60, and the
    // frame count is 60, not 160.
    frames(30);
    EXPECT_EQ(ticks, 60);
    EXPECT_NEAR(node->getPositionX(), 60.f, 1e-3f);
    EXPECT_EQ(director.getFrameCount(), 60u);

    // Paused: frames go on (and would draw) but no callbacks or actions run.
    director.pause();
    frames(10);
    EXPECT_EQ(ticks, 60);
    // Here pausing differs from stopping: the frame count grows from 60 to 70 while the callback
    // count stays at 60.
    EXPECT_EQ(director.getFrameCount(), 70u);
    director.resume();
    frames(1);
    EXPECT_EQ(ticks, 61);
}

TEST_F(DirectorTest, EndExitsAndReleasesTheSceneAtTheNextStep)
{
    ScreenLayer* layer = nullptr;
    Director& director = Director::shared();
    director.runWithScene(ScreenLayer::scene(&log, &layer));
    director.end();
    // end is deferred like a replacement, so a callback that calls it can finish with its scene
    // still in place.
    EXPECT_NE(director.getRunningScene(), nullptr);
    frames(1);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(log, (Log { "enter", "exit", "dies" }));
    // Stepping with no scene has to be harmless, since the loop may run on after the end.
    frames(3);
}

TEST_F(DirectorTest, ViewLocationsConvertToWindowPointsWithTheOriginBottomLeft)
{
    Director& director = Director::shared();
    EXPECT_EQ(director.getWinSize(), (Size { 320, 480 }));
    struct Row {
        Size surface;
        Vec2 pixels, points;
    };
    const Row rows[] = {
        { { 320, 480 }, { 0, 0 }, { 0, 480 } }, { { 320, 480 }, { 320, 480 }, { 320, 0 } },
        { { 480, 720 }, { 240, 180 }, { 160, 360 } }, { { 1080, 1920 }, { 108, 1920 }, { 32, 0 } },
        { { 200, 100 }, { 50, 25 }, { 80, 360 } }, // exact fit stretches each axis on its own
    };
    // A pixel maps to x * 320 / width and 480 - y * 480 / height. For (240, 180) on 480 x 720 that
    // is x = 160 and y = 480 - 120 = 360. The way back must give the same pixel.
    for (const Row& row : rows) {
        director.setSurfaceSize(row.surface);
        const Vec2 p = director.convertToGL(row.pixels);
        EXPECT_NEAR(p.x, row.points.x, 1e-3f);
        EXPECT_NEAR(p.y, row.points.y, 1e-3f);
        const Vec2 back = director.convertToUI(p);
        EXPECT_NEAR(back.x, row.pixels.x, 1e-3f);
        EXPECT_NEAR(back.y, row.pixels.y, 1e-3f);
    }
    // With a view, its frame size is the surface.
    GLView* view = GLView::create({ 640, 960 });
    view->setDesignResolutionSize(320, 480, ResolutionPolicy::ExactFit);
    director.setOpenGLView(view);
    EXPECT_EQ(director.getSurfaceSize(), (Size { 640, 960 }));
    // The surface is now twice the window on both axes, so x = 320 becomes 160 and the bottom row,
    // y = 960, becomes 0.
    const Vec2 p = director.convertToGL({ 320, 960 });
    EXPECT_NEAR(p.x, 160.f, 1e-3f);
    EXPECT_NEAR(p.y, 0.f, 1e-3f);
    // Before the game sets the design resolution (or with another one) touches still land in
    // the 320 x 480 window that is drawn, and convert back to the same pixels.
    director.setOpenGLView(GLView::create({ 640, 960 }));
    // This view has no design resolution set, yet the result is the same scaling: 320 / 2 = 160
    // and 480 - 240 / 2 = 360.
    const Vec2 early = director.convertToGL({ 320, 240 });
    EXPECT_NEAR(early.x, 160.f, 1e-3f);
    EXPECT_NEAR(early.y, 360.f, 1e-3f);
    const Vec2 pixels = director.convertToUI(early);
    EXPECT_NEAR(pixels.x, 320.f, 1e-3f);
    EXPECT_NEAR(pixels.y, 240.f, 1e-3f);
}

TEST_F(DirectorTest, ResetDropsTheSceneCallbacksActionsAndHandlers)
{
    ScreenLayer* layer = nullptr;
    Director& director = Director::shared();
    director.runWithScene(ScreenLayer::scene(&log, &layer));
    layer->setTouchEnabled(true);
    frames(2);
    // A finger goes down and is never lifted, so the dispatcher is still tracking a touch when
    // reset is called.
    director.getTouchDispatcher()->touchesBegan({ { 1, { 10, 10 } } });
    // Unlike end, reset takes effect at once: the scene has exited and died before any further
    // frame is stepped.
    director.reset();
    EXPECT_EQ(director.getTouchDispatcher()->activeTouchCount(), 0u) << "fingers are forgotten";
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(log, (Log { "enter", "exit", "dies" }));
    EXPECT_EQ(director.getFrameCount(), 0u);
    EXPECT_EQ(director.getTotalTime(), 0.0);
    // The action manager still runs after a reset.
    Layer* fresh = runLayer();
    Node* node = Node::create();
    fresh->addChild(node);
    // Half a second is exactly the 30 frames stepped below, so the node must cover the full 30
    // points.
    node->runAction(MoveBy::create(0.5f, { 30, 0 }));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
}

} // namespace
