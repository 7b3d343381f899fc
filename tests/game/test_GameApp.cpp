/*
 * Drives the application object through launch, background and foreground on the shared director.
 * Launch is judged by the director's and the view's state after run(). The pause test starts an
 * animation on the running screen and compares its position with the recorded sound events before,
 * during and after the background phase.
 */
#include "GameApp.h"
#include "GameTestSupport.h"
#include "SplashActivity.h"
#include "engine/actions/MoveActions.h"
#include "engine/app/GLView.h"
#include "engine/scene/Scene.h"

namespace {

using game::test::PictureTest;

class GameAppTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        picture("splash_orvanta_portarit.png", 768, 1024);
        picture("play_portrait.png", 240, 110);
    }
};

TEST_F(GameAppTest, LaunchSetsUpTheWindowAndRunsTheSplashWithTheTitlePanelFoldedIn)
{
    kite::RefPtr<kite::GLView> view = kite::GLView::create({ 1080.f, 1920.f });
    kite::Director::shared().setOpenGLView(view.get());
    // Half a second differs from the 1/60 expected below, so the later check can only pass if
    // run() sets the interval itself.
    kite::Director::shared().setAnimationInterval(0.5);
    EXPECT_EQ(HelloWorld_setting, 0);

    GameApp app;
    EXPECT_EQ(kite::Application::shared(), &app);
    EXPECT_TRUE(app.run());

    EXPECT_EQ(HelloWorld_setting, 1);
    EXPECT_EQ(kite::Director::shared().getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(kite::Director::shared().getProjection(), kite::Projection::TwoD);
    EXPECT_EQ(view->getDesignResolutionSize(), (kite::Size { 320.f, 480.f }));
    EXPECT_EQ(view->getResolutionPolicy(), kite::ResolutionPolicy::ExactFit);
    EXPECT_EQ(kite::Director::shared().getWinSize(), (kite::Size { 320.f, 480.f }));

    kite::Scene* scene = kite::Director::shared().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SplashActivity*>(scene->getChildren()[0]), nullptr);
    // The director is shared between tests while the view belongs to this one, so it is detached
    // before the local reference goes.
    kite::Director::shared().setOpenGLView(nullptr);
}

TEST_F(GameAppTest, BackgroundFreezesAnAnimationAndPausesSoundAndForegroundContinuesIt)
{
    GameApp app;
    app.run();
    kite::Node* splash = kite::Director::shared().getRunningScene()->getChildren()[0];
    kite::Node* mover = kite::Node::create();
    splash->addChild(mover);
    mover->runAction(kite::MoveBy::create(1.f, { 60.f, 0.f }));
    // 30 frames of 1/60 s are half of the one-second move: 30 of 60 units.
    frames(30);
    const float atBackground = mover->getPositionX();
    EXPECT_NEAR(atBackground, 30.f, 1e-3f);

    events.events.clear();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(kite::Director::shared().isAnimating()) << "no frames and no drawing in the background";
    // Two seconds of frames would finish the move if time still counted.
    frames(120);
    EXPECT_EQ(mover->getPositionX(), atBackground);
    EXPECT_EQ(eventsOf("sound"), (std::vector<nlohmann::json> { { { "op", "pauseAll" } } }));

    app.applicationWillEnterForeground();
    EXPECT_TRUE(kite::Director::shared().isAnimating());
    // The events were not cleared in between, so the earlier pause is still listed first.
    EXPECT_EQ(eventsOf("sound"),
        (std::vector<nlohmann::json> { { { "op", "pauseAll" } }, { { "op", "resumeAll" } } }));
    frames(15);
    EXPECT_NEAR(mover->getPositionX(), 45.f, 1e-3f) << "continues from where it stopped";
    frames(15);
    EXPECT_NEAR(mover->getPositionX(), 60.f, 1e-3f);
}

} // namespace
