/*
 * Squashes a layer in height by the percentage in ScalePixels, either over half a second or at
 * once. applyPending acts on a raised IsScaleWithAnimation and animates, while applyNow sets the
 * scale directly; both clear the flag and anchor the layer at the middle of its top edge. They
 * also treat the number differently: the animated way drops the fraction of the percentage, the
 * immediate way keeps it.
 */
#include "GameTestSupport.h"
#include "ViewSquash.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <limits>

namespace {

using game::test::GameTest;

TEST(ViewSquashScale, TruncatesTowardsZeroTakesTheMagnitudeAndSaturates)
{
    struct Case {
        float percent;
        float expected;
    };
    // The fraction goes first, then the sign: 90.99 becomes 90 and gives 0.9, and -90.5 becomes
    // -90 and gives 0.9 too. Values beyond the int range stop at its end, 2147483647 / 100 being
    // 21474836.47, and a NaN counts as 0.
    const Case cases[] = {
        { 100.0f, 1.0f },
        { 90.0f, 0.9f },
        { 101.0f, 1.01f },
        { 90.99f, 0.9f },
        { -90.5f, 0.9f },
        { 0.5f, 0.0f },
        { 2147483648.0f, 21474836.47f },
        { 1e30f, 21474836.47f },
        { -1e30f, 21474836.47f },
        { std::numeric_limits<float>::infinity(), 21474836.47f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ViewSquash::animatedScaleY(c.percent), c.expected) << c.percent;
}

class ViewSquashTest : public GameTest {
protected:
    ViewSquashTest()
    {
        scene = kite::Scene::create();
        layer = kite::Layer::create();
        scene->addChild(layer);
        kite::Director::shared().runWithScene(scene);
        frames(1);
    }

    kite::Scene* scene = nullptr;
    kite::Layer* layer = nullptr;
};

TEST_F(ViewSquashTest, WithOneHundredPercentAndTheFlagClearNothingChanges)
{
    // The test sets neither global, so it depends on finding ScalePixels at 100 and the flag
    // clear.
    ViewSquash::applyPending(layer);
    frames(40);
    EXPECT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);

    ViewSquash::applyNow(layer);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_FALSE(IsScaleWithAnimation);
}

TEST_F(ViewSquashTest, APendingValueSquashesTheLayerInHalfASecondAnchoredAtTheTop)
{
    // Starts away from 1 to show that the animation also brings the x scale back to 1, which
    // applyNow doesn't do.
    layer->setScaleX(0.7f);
    ScalePixels = 90.0f;
    IsScaleWithAnimation = true;
    ViewSquash::applyPending(layer);
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_EQ(layer->getAnchorPoint(), (kite::Vec2 { 0.5f, 1.0f }));

    // Half of the 30 frames, so the scale is still between 1 and 0.9. The 16 that follow go one
    // frame past the end to allow for rounding in the summed times.
    frames(15);
    EXPECT_GT(layer->getScaleY(), 0.9f);
    EXPECT_LT(layer->getScaleY(), 1.0f);
    frames(16);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    // The top edge stays where it was: the window's top.
    const kite::Rect box = layer->getBoundingBox();
    // 0.9 of 480 is 432, so the layer now covers 48 to 480 and the free strip is at the bottom.
    EXPECT_NEAR(box.maxY(), 480.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 432.0f, 1e-3f);

    // Seen once: a second watcher run does nothing.
    ViewSquash::applyPending(layer);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
}

TEST_F(ViewSquashTest, ApplyingAtSetUpUsesTheExactPercentAtOnceAndClearsTheFlag)
{
    layer->setScaleX(0.75f);
    ScalePixels = 90.5f;
    IsScaleWithAnimation = true;
    ViewSquash::applyNow(layer);
    // 90.5 / 100 is 0.905; the animated way would have cut it to 0.9.
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.905f);
    EXPECT_EQ(layer->getScaleX(), 0.75f) << "the x scale is left alone";
    EXPECT_EQ(layer->getAnchorPoint(), (kite::Vec2 { 0.5f, 1.0f }));
    EXPECT_FALSE(IsScaleWithAnimation);
}

} // namespace
