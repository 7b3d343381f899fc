/*
 * Drives the splash screen with touches, the back key and a banner report, and reads the outcome
 * from the screen itself, the captured events and the log. The fixture makes the pictures, runs
 * the scene for one frame and then looks up the running splash. Touch handling answers at once,
 * but a scene change waits for the next frame, so the tests step one frame before they look at the
 * running screen.
 */
#include "GameTestSupport.h"
#include "SplashActivity.h"
#include "demoClass.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using game::test::PictureTest;

class SplashActivityTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // Both pictures have to exist before scene() builds the splash, or the check for missing
        // assets would find events.
        picture("splash_orvanta_portarit.png", 768, 1024);
        picture("play_portrait.png", 240, 110, { 250, 200, 0, 255 });
        kite::Director::shared().runWithScene(SplashActivity::scene());
        frames(1);
        splash = runningSplash();
        ASSERT_NE(splash, nullptr);
    }

    static SplashActivity* runningSplash() { return runningScreen<SplashActivity>(); }

    // Doesn't own the screen; after replaceScene it has to be looked up again with runningSplash()
    // before it is used.
    SplashActivity* splash = nullptr;
};

TEST_F(SplashActivityTest, SetUpHidesTheMoreButtonAndPlacesBothPicturesInTheDesignSpace)
{
    const std::vector<nlohmann::json> java = eventsOf("java");
    ASSERT_EQ(java.size(), 1u);
    EXPECT_EQ(java[0]["method"], "hideMore");
    EXPECT_EQ(java[0]["class"], "com/orvanta/quillimo/Quillimo");

    kite::Sprite* background = splash->background();
    EXPECT_EQ(background->file(), "splash_orvanta_portarit.png");
    EXPECT_EQ(background->getPosition(), (kite::Vec2 { 160.f, 240.f }));
    // The 768 x 1024 picture covers the window exactly.
    const kite::Rect box = background->getBoundingBox();
    // Scaled by 320 / 768 and 480 / 1024, the picture measures 320 x 480; centred on (160, 240) it
    // reaches from 0 to 320 and from 0 to 480.
    EXPECT_NEAR(box.minX(), 0.f, 1e-3f);
    EXPECT_NEAR(box.minY(), 0.f, 1e-3f);
    EXPECT_NEAR(box.maxX(), 320.f, 1e-3f);
    EXPECT_NEAR(box.maxY(), 480.f, 1e-3f);

    kite::Sprite* play = splash->playButton();
    EXPECT_EQ(play->file(), "play_portrait.png");
    // The expected values are written with two decimals, so the tolerance is half of the last one.
    EXPECT_NEAR(play->getPositionX(), 165.83f, 0.005f);
    EXPECT_NEAR(play->getPositionY(), 110.63f, 0.005f);
    // The button is scaled with the background's factors, about 0.417 across and 0.469 up, and so
    // is squeezed slightly in width.
    EXPECT_FLOAT_EQ(play->getScaleX(), 320.f / 768.f);
    EXPECT_FLOAT_EQ(play->getScaleY(), 480.f / 1024.f);
    // Drawn on top of the background.
    const std::vector<kite::Node*>& children = splash->getChildren();
    EXPECT_LT(std::find(children.begin(), children.end(), background),
        std::find(children.begin(), children.end(), play));

    EXPECT_TRUE(splash->isTouchEnabled());
    EXPECT_TRUE(splash->isKeypadEnabled());
    EXPECT_TRUE(eventsOf("sound").empty());
    EXPECT_TRUE(eventsOf("http").empty());
    EXPECT_TRUE(eventsOf("asset_missing").empty());
}

TEST_F(SplashActivityTest, OnlyTheEndPointOfATouchDecidesWhetherPlayWasTapped)
{
    const kite::Rect play = splash->playButton()->getBoundingBox();
    const kite::Vec2 on { play.midX(), play.midY() };
    // The scaled button is about 100 x 52 around (165.83, 110.63), so this point misses it on both
    // axes.
    const kite::Vec2 off { 20.f, 450.f };
    // The lower right corner of the box, where touching the edge still counts as a hit.
    const kite::Vec2 edge { play.maxX(), play.minY() };
    struct Case {
        const char* what;
        kite::Vec2 from, to;
        bool advances;
    };
    const Case cases[] = {
        { "starts off, ends on", off, on, true },
        { "starts on, ends off", on, off, false },
        { "anywhere else", off, off, false },
        { "on the button", on, on, true },
        { "ends on the box edge", off, edge, true },
    };
    for (const Case& c : cases) {
        // The counts below are for one case, so lines from the case before must not remain.
        log.lines.clear();
        down(c.from.x, c.from.y);
        frames(1);
        // Passes through the midpoint of the touch; neither this point nor the starting point may
        // change the outcome.
        move((c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2);
        frames(1);
        up(c.to.x, c.to.y);
        EXPECT_EQ(splash->lastTouchLocation(), c.to) << c.what;
        // Read before the next frame: the handler writes its lines while the touch ends, ahead of
        // the scene change.
        EXPECT_EQ(log.countContaining("method called"), c.advances ? 1 : 0) << c.what;
        // The format rounds to whole numbers, so an end at (20, 450) is logged as
        // ccp(POSX*20,POSY*450).
        EXPECT_EQ(log.countContaining(fmt::format("ccp(POSX*{:2.0f},POSY*{:2.0f})", c.to.x, c.to.y)), 1)
            << c.what;
        frames(1);
        if (c.advances) {
            // Events pile up over the cases, so the last scene event is the one this tap caused.
            const std::vector<nlohmann::json> scenes = eventsOf("scene");
            ASSERT_FALSE(scenes.empty()) << c.what;
            EXPECT_EQ(scenes.back()["layer"], "HelloWorld") << c.what;
            // A tap that advanced has left the splash. The next case needs a new one, whose button
            // sits in the same place, so the points worked out above still hold.
            kite::Director::shared().replaceScene(SplashActivity::scene());
            frames(1);
            splash = runningSplash();
            ASSERT_NE(splash, nullptr);
        } else {
            EXPECT_EQ(runningSplash(), splash) << c.what;
            EXPECT_EQ(
                log.countContaining("title screen HelloWorld is not part of this build"), c.advances ? 1 : 0)
                << c.what;
        }
    }
}

TEST_F(SplashActivityTest, TheBackKeyOnlyCallsTheJavaSide)
{
    // Drops the hideMore call made during set-up, which would otherwise be counted with the back
    // key's call.
    events.events.clear();
    keyBack();
    frames(2);
    const std::vector<nlohmann::json> java = eventsOf("java");
    ASSERT_EQ(java.size(), 1u);
    EXPECT_EQ(java[0],
        (nlohmann::json { { "class", "com/orvanta/quillimo/Quillimo" }, { "method", "getInstance" },
            { "signature", "()Lcom/orvanta/quillimo/Quillimo;" } }));
    EXPECT_EQ(runningSplash(), splash);
    EXPECT_TRUE(eventsOf("scene").empty());
}

TEST_F(SplashActivityTest, ABannerReportSquashesTheSplashInHalfASecondAndItStartsUnsquashed)
{
    EXPECT_EQ(splash->getScaleY(), 1.f);
    // The report is stored with one added, so 89 becomes 90 percent and the splash ends at a y
    // scale of 0.9.
    demoClass::ScaleMyView("89");
    frames(1);
    // One frame is enough for the splash to notice the raised flag, clear it and move its anchor;
    // the next 30 frames are the half second of the squash.
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_EQ(splash->getAnchorPoint(), (kite::Vec2 { 0.5f, 1.f }));
    frames(30);
    EXPECT_FLOAT_EQ(splash->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(splash->getScaleX(), 1.f);

    // A new splash ignores the stored value: it has no set-up squash.
    kite::Director::shared().replaceScene(SplashActivity::scene());
    frames(1);
    ASSERT_NE(runningSplash(), splash);
    EXPECT_EQ(runningSplash()->getScaleY(), 1.f);
}

TEST_F(SplashActivityTest, TheSceneHoldsOneSplashLayerAndTheDriverSeesItsClass)
{
    const std::vector<nlohmann::json> scenes = eventsOf("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["layer"], "SplashActivity");
    EXPECT_EQ(splash->className(), "SplashActivity");
}

} // namespace
