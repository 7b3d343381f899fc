/*
 * Pins down how design coordinates become window coordinates. The factors are checked first, then
 * whole points run through the same mapping.
 */
#include "DesignSpace.h"
#include "GameTestSupport.h"

namespace {

using game::test::GameTest;

class DesignSpaceTest : public GameTest { };

TEST_F(DesignSpaceTest, TheFactorsComeFromTheFixedWindow)
{
    // 320 / 768, 480 / 1024 and the mean of the two.
    EXPECT_FLOAT_EQ(DesignSpace::factorX(), 0.4166667f);
    EXPECT_EQ(DesignSpace::factorY(), 0.46875f) << "480 / 1024 is exact";
    EXPECT_FLOAT_EQ(DesignSpace::factorAverage(), 0.4427083f);
}

TEST_F(DesignSpaceTest, DesignPointsMapOntoTheWindow)
{
    struct Case {
        float x, y;
        kite::Vec2 window;
    };
    // The last row lies outside the design area: -100 becomes -41.667 and 2048 becomes 960, so
    // nothing is clamped to the window.
    const Case cases[] = {
        { 0.f, 0.f, { 0.f, 0.f } },
        { 384.f, 512.f, { 160.f, 240.f } },
        { 768.f, 1024.f, { 320.f, 480.f } },
        { 398.f, 236.f, { 165.8333f, 110.625f } },
        { -100.f, 2048.f, { -41.66667f, 960.f } },
    };
    for (const Case& c : cases) {
        const kite::Vec2 p = DesignSpace::point(c.x, c.y);
        EXPECT_NEAR(p.x, c.window.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.window.y, 1e-3f) << c.x << "," << c.y;
    }
}

} // namespace
