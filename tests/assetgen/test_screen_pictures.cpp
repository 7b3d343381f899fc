// The title screen's and the activities' pictures as the 320 x 480 window shows them: the title's
// buttons at the averaged factor they rest at, the title bobbing above the play button, the zorbu
// beside it, and the stretched backgrounds.

#include "AssetTestHelpers.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace assetgen::testing;

namespace {

constexpr double kFx = 320.0 / 768.0;
constexpr double kFy = 480.0 / 1024.0;
constexpr double kAvg = (kFx + kFy) / 2;

// Rows and columns of a picture that hold visible pixels; rows run top-down.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
};

Box opaqueBox(cairo_surface_t* s)
{
    Box box;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixelAt(s, x, y).a > 0.1) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A picture centred on a design point at a scale, in the title layer's window units (origin
// bottom-left); the layer's own x squeeze applies to all of them alike and is left out.
struct Shown {
    Surface picture;
    double x, y; // window units
    double sx, sy;
    int width() const { return cairo_image_surface_get_width(picture.get()); }
    int height() const { return cairo_image_surface_get_height(picture.get()); }
    double top() const { return y + (height() / 2.0 - opaqueBox(picture.get()).top) * sy; }
    double bottom() const { return y - (opaqueBox(picture.get()).bottom + 1 - height() / 2.0) * sy; }
    // The picture's pixel under window point (wx, wy).
    Pixel at(double wx, double wy) const
    {
        return pixelAt(picture.get(), int(std::floor(width() / 2.0 + (wx - x) / sx)),
            int(std::floor(height() / 2.0 - (wy - y) / sy)));
    }
    // Window point of the centre of pixel (px, py).
    std::pair<double, double> point(int px, int py) const
    {
        return { x + (px + 0.5 - width() / 2.0) * sx, y - (py + 0.5 - height() / 2.0) * sy };
    }
};

Shown shown(const std::string& name, double designX, double designY, double sx, double sy)
{
    return { renderRegistered(name), designX * kFx, designY * kFy, sx, sy };
}

} // namespace

// After the first round of their idle animation the title's buttons rest at the averaged factor.
TEST(TitlePictures, ButtonsAtRestFitBetweenTitleZorbuAndEachOther)
{
    const Shown play = shown("mainScreenplay_button.png", 401, 447, kAvg, kAvg);
    const Shown settings = shown("mainScreensetting_button.png", 149, 417, kAvg, kAvg);
    const Shown zorbu = shown("mainScreenzorbu_character.png", 622, 335, kFx, kFy);
    ASSERT_TRUE(play.picture && settings.picture && zorbu.picture);

    // A big play button, clear of every title's letters even when the title bobs down by 20 units.
    const Box playBox = opaqueBox(play.picture.get());
    EXPECT_GE((playBox.right - playBox.left + 1) * kAvg, 70.0);
    for (const char* title : { "mainScreenquillimo.png", "mainScreen_titleSpanish.png",
             "mainScreen_titleRussian.png", "mainScreen_titleJapanese.png" }) {
        const Shown shownTitle = shown(title, 384, 604, kAvg, kAvg);
        ASSERT_TRUE(shownTitle.picture) << title;
        EXPECT_LT(play.top(), shownTitle.bottom() - 20 * kFy) << title;
    }

    // The zorbu is drawn above the button: none of the button may lie under the zorbu.
    for (int py = playBox.top; py <= playBox.bottom; py += 2)
        for (int px = playBox.left; px <= playBox.right; px += 2) {
            if (pixelAt(play.picture.get(), px, py).a <= 0.1) continue;
            const auto [wx, wy] = play.point(px, py);
            ASSERT_LT(zorbu.at(wx, wy).a, 0.1) << "play button pixel (" << px << ", " << py << ")";
        }

    // Folded in, the sound and more buttons lie under the settings button and must not show round
    // it; folded out, the sound button sits below it with a gap.
    const Box settingsBox = opaqueBox(settings.picture.get());
    for (const char* name :
        { "mainScreensound_on.png", "mainScreensound_off.png", "mainScreenmore_button.png" }) {
        SCOPED_TRACE(name);
        const Shown under = shown(name, 149, 417, kAvg, kAvg);
        ASSERT_TRUE(under.picture);
        const Box box = opaqueBox(under.picture.get());
        EXPECT_GE((box.right - box.left + 1) * kAvg, 44.0) << "smaller than a fingertip";
        EXPECT_GE(
            (box.right - box.left + 1) * kAvg, 0.85 * (settingsBox.right - settingsBox.left + 1) * kAvg);
        int showing = 0;
        for (int py = box.top; py <= box.bottom; ++py)
            for (int px = box.left; px <= box.right; ++px) {
                if (pixelAt(under.picture.get(), px, py).a <= 0.05) continue;
                const auto [wx, wy] = under.point(px, py);
                showing += settings.at(wx, wy).a < 0.95;
            }
        EXPECT_EQ(showing, 0);
        const Shown out = shown(name, 149, 292, kAvg, kAvg);
        EXPECT_LT(out.top() + 3, settings.bottom());
    }
}

// The title screen and the activities see only the middle band of their backgrounds (x scale 1.1
// inside the layer's x scale 0.95, y scale fy): the whole scene lies in that band, and outside it each
// row goes on in one colour, so that nothing is drawn where it is never seen and the band's edges are
// seamless.
TEST(BackgroundPictures, ScenesLieInTheBandTheWindowShows)
{
    for (const char* name : { "mainScreenbackground.png", "HAIR_SALON_Background.png", "spa_background.png",
             "makeUp_BG.png", "dressUp_Background.png" }) {
        SCOPED_TRACE(name);
        const Surface s = renderRegistered(name);
        ASSERT_TRUE(s);
        const double halfBand = 160 / (1.1 * 0.95);
        const int bandLeft = int(std::floor(384 - halfBand)), bandRight = int(std::ceil(384 + halfBand));
        auto differs = [](const Pixel& a, const Pixel& b, double by) {
            return std::abs(a.r - b.r) > by || std::abs(a.g - b.g) > by || std::abs(a.b - b.b) > by
                || std::abs(a.a - b.a) > by;
        };
        int outsideFaults = 0, sceneInBand = 0, bandPixels = 0;
        for (int y = 0; y < 1024; ++y) {
            const Pixel left = pixelAt(s.get(), 0, y), right = pixelAt(s.get(), 767, y);
            for (int x = 0; x < 768; ++x) {
                const Pixel p = pixelAt(s.get(), x, y);
                if (x < bandLeft - 4 || x > bandRight + 4) {
                    outsideFaults += differs(p, x < 384 ? left : right, 3 / 255.0);
                } else if (x >= bandLeft && x <= bandRight && y < 700) {
                    ++bandPixels;
                    sceneInBand += differs(p, left, 0.08);
                }
            }
        }
        EXPECT_EQ(outsideFaults, 0);
        // The band is not bare: the scene covers a good part of it.
        EXPECT_GT(sceneInBand, bandPixels / 5);
    }
}
