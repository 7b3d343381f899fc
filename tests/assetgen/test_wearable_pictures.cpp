// Worn items land on the make-up and dress-up characters where they belong (and leave the face
// free where they must), and the thumbnails and kind buttons are sized so that the paged strips
// show all of them: ten thumbnails over four item pages, nine kinds over three kind pages.

#include "AssetTestHelpers.h"
#include "Manifest.h"
#include "Zorbu.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace assetgen;
using namespace assetgen::testing;

namespace {

int width(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int height(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

Pixel at(cairo_surface_t* s, Vec2 centre, Vec2 design)
{
    return pixelAt(s, int(std::lround(width(s) / 2.0 + design.x - centre.x)),
        int(std::lround(height(s) / 2.0 - (design.y - centre.y))));
}

Vec2 up(Vec2 p, double by) { return { p.x, p.y + by }; }

struct Worn {
    const char* pattern;
    const zorbu::Pose* pose;
    Vec2 position;
};

// The window and its factors, as the game converts the design space.
constexpr double kHf = 320.0 / 768, kVf = 480.0 / 1024, kAvg = (kHf + kVf) / 2;
// One item or kind page of the strips: 545 design units, in window units.
constexpr double kPage = 545 * kHf;

// Left and right end of a strip of `count` items `w` pixels wide shown at `scale`, laid out as the
// scroller does: the menu row is centred on origin + half length, where the half length counts
// each item with the horizontal factor and one padding per item.
struct Strip {
    double left, right;
};
Strip strip(int count, double w, double scale, double originX, int padding)
{
    const double halfLength = (count * w * kHf + padding * count) / 2;
    const double row = count * w * scale + padding * (count - 1);
    const double centre = originX + halfLength;
    return { centre - row / 2, centre + row / 2 };
}

} // namespace

TEST(WearablePictures, ItemsLandOnTheCharacterAndLeaveTheFaceFree)
{
    const auto& mk = zorbu::makeUp;
    const auto& du = zorbu::dressUp;
    const Vec2 mkHair { 151.0 * 768 / 320, 369.0 * 1024 / 480 };
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("item " + std::to_string(n));
        auto check = [n](const Worn& worn, Vec2 point, bool opaque, const char* what) {
            const std::string name = numbered(worn.pattern, n);
            const Surface s = renderRegistered(name);
            ASSERT_TRUE(s) << name;
            const double a = at(s.get(), worn.position, point).a;
            if (opaque)
                EXPECT_GT(a, 0.5) << name << ": " << what;
            else
                EXPECT_LT(a, 0.05) << name << ": " << what;
        };
        for (const auto* pose : { &mk, &du }) {
            const bool isMk = pose == &mk;
            const Worn hair { isMk ? "hair_ %d.png" : "dressUp_hair_%d.png", pose,
                isMk ? mkHair : Vec2 { 376, 894 } };
            const Worn band { isMk ? "HAIR-BAND_%d.png" : "dressUp_hair-band_%d.png", pose,
                isMk ? Vec2 { 370, 880 } : Vec2 { 371, 947 } };
            const Worn brows { isMk ? "EyeBrow_%d.png" : "1EyeBrow_%d.png", pose,
                isMk ? Vec2 { 358, 755 } : Vec2 { 375, 880 } };
            const Worn glasses { isMk ? "sunglasses_ (%d).png" : "sunglesse_ (%d).png", pose,
                isMk ? Vec2 { 362, 715 } : Vec2 { 374, 863 } };
            const Worn blush { isMk ? "BLUSH_%d.png" : "dressUp_blush_%d.png", pose,
                isMk ? Vec2 { 375, 615 } : Vec2 { 379, 800 } };
            const double r = pose->eyeRadius;
            for (const Vec2 eye : { pose->leftEye, pose->rightEye }) {
                check(hair, eye, false, "hair over an eye");
                check(hair, up(eye, r * 1.45), false, "hair over a brow");
                check(band, eye, false, "hair band over an eye");
                check(brows, eye, false, "brow over an eye");
                check(glasses, eye, true, "no lens on an eye");
            }
            check(hair, pose->mouth, false, "hair over the mouth");
            check(hair, pose->hairTop, true, "no hair on the head top");
            for (const Vec2 cheek : { pose->leftCheek, pose->rightCheek })
                check(blush, cheek, true, "no blush on a cheek");
            check(blush, pose->nose, false, "blush on the nose");
        }
        // Dress-up body items.
        check({ "Drees_%d.png", &du, { 385, 537 } }, du.bodyCentre, true, "no dress on the body");
        for (const Vec2 foot : { du.leftFoot, du.rightFoot }) {
            check({ "Drees_%d.png", &du, { 385, 537 } }, foot, false, "dress over a foot");
            check({ "Shose_%d.png", &du, { 385, 332 } }, foot, true, "no shoe on a foot");
        }
        check(
            { "dressUp_neck-boject_%d.png", &du, { 369, 677 } }, du.mouth, false, "necklace over the mouth");
        check({ "NAKLESS_%d.png", &mk, { 359, 362 } }, mk.mouth, false, "necklace over the mouth");
    }
}

TEST(WearablePictures, LensesSitOnTheCharactersIrises)
{
    struct Lens {
        const char* pattern;
        const zorbu::Pose* pose;
        Vec2 position;
    };
    for (const Lens& lens : { Lens { "EYE-COLOR_%d.png", &zorbu::makeUp, { 361, 721 } },
             Lens { "dressUp_Eye-Color_%d.png", &zorbu::dressUp, { 375, 865 } } }) {
        for (int n = 1; n <= 10; ++n) {
            const std::string name = numbered(lens.pattern, n);
            const Surface s = renderRegistered(name);
            ASSERT_TRUE(s) << name;
            for (double side : { -1.0, 1.0 }) {
                // Just inside the iris ring, beside the pupil: coloured, not the white of the eye.
                const Vec2 eye = side < 0 ? lens.pose->leftEye : lens.pose->rightEye;
                const double r = lens.pose->eyeRadius;
                const Vec2 iris { eye.x - side * r * 0.084 + r * 0.45, eye.y - r * 0.12 };
                const Pixel p = at(s.get(), lens.position, iris);
                EXPECT_GT(p.a, 0.99) << name;
                const double spread = std::max({ p.r, p.g, p.b }) - std::min({ p.r, p.g, p.b });
                EXPECT_GT(spread, 0.15) << name << ": the lens colour is missing at the iris";
                // The white of the eye stays white at its edge.
                const Pixel white = at(s.get(), lens.position, { eye.x, eye.y + r * 0.85 });
                EXPECT_GT((white.r + white.g + white.b) / 3, 0.85) << name;
            }
        }
    }
}

TEST(WearablePictures, ThumbnailStripsShowTenItemsOverFourPages)
{
    struct Row {
        const char* pattern;
        double scale;
        double originDesignX;
        int paddingDesign; // the scene's spacing before conversion
    };
    const Row rows[] = {
        { "thumb_hair_thimb_ %d.png", kAvg, 130, 47 },
        { "thumb_HAIR-BAND_%d.png", kAvg, 145, 45 },
        { "1EyeBrow_%d.png", kAvg, 130, 47 },
        { "dressUp_Eye-Color_%d.png", kAvg, 130, 81 },
        { "thumb__BLUSH_%d.png", kAvg, 130, 92 },
        { "thumb_nackless_%d.png", kAvg, 150, 25 },
        { "sunglasses_thumb_ (%d).png", kAvg * 0.8, -35, 23 },
        { "thumb_dress-thumb_%d.png", kAvg, 130, 108 },
        { "thumb_shoes-thumb_%d.png", kAvg * 0.7, -150, 35 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        const Surface first = renderRegistered(numbered(row.pattern, 1));
        ASSERT_TRUE(first);
        const Strip s
            = strip(10, width(first.get()), row.scale, row.originDesignX * kHf, int(row.paddingDesign * kHf));
        // The first thumbnail starts right of the "previous" arrow (design x 48) ...
        EXPECT_GT(s.left, 48 * kHf + 8);
        // ... and after three "next" steps the last one ends inside the window, left of the
        // "next" arrow (design x 711), with the last page not left empty.
        EXPECT_LT(s.right - 3 * kPage, 711 * kHf);
        EXPECT_GT(s.right - 3 * kPage, 320 * 0.6);
        // Thumbnails stay within their strip: they do not reach the kind buttons 110 design
        // units below.
        EXPECT_LT(height(first.get()) * row.scale, 110 * kVf * 1.05);
        for (int n = 2; n <= 10; ++n) {
            const Surface other = renderRegistered(numbered(row.pattern, n));
            ASSERT_TRUE(other);
            EXPECT_EQ(width(other.get()), width(first.get()));
        }
    }
}

TEST(WearablePictures, KindButtonsFitTheirPagedStrips)
{
    const Surface button = renderRegistered("button_1.png");
    ASSERT_TRUE(button);
    struct Scene {
        const char* name;
        int kinds;
        double originDesignX;
        int paddingDesign;
        double restX; // where the strip's layer comes to rest, window units
    };
    for (const Scene& scene :
        { Scene { "make-up", 7, 30.5, 53, 100 * kHf }, Scene { "dress-up", 9, 128, 54, 10 * kHf } }) {
        SCOPED_TRACE(scene.name);
        const Strip s = strip(scene.kinds, width(button.get()), kAvg, scene.originDesignX * kHf,
            int(scene.paddingDesign * kHf));
        EXPECT_GT(scene.restX + s.left, 48 * kHf + 8);
        // Two "next" steps show the last kind fully.
        EXPECT_LT(scene.restX + s.right - 2 * kPage, 711 * kHf);
    }
    for (int k = 2; k <= 9; ++k) {
        const Surface other = renderRegistered(numbered("button_%d.png", k));
        ASSERT_TRUE(other);
        EXPECT_EQ(width(other.get()), width(button.get()));
        EXPECT_EQ(height(other.get()), height(button.get()));
    }
}

// A strip's thumbnail is small in the window; the part that tells one item from the next must be
// big on it: necklaces reach across their tile, blush marks fill the cheek.
TEST(WearablePictures, ThumbnailsShowWhatMakesTheirItemBold)
{
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const Surface necklace = renderRegistered(numbered("thumb_nackless_%d.png", n));
        ASSERT_TRUE(necklace);
        int left = width(necklace.get()), right = -1;
        for (int y = 0; y < height(necklace.get()); ++y)
            for (int x = 0; x < width(necklace.get()); ++x)
                if (pixelAt(necklace.get(), x, y).a > 0.5) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_GT(right - left + 1, 0.6 * width(necklace.get())) << "necklace";

        // The thumbnail fits the design box centred on (374, 826), 300 x 250 units, into 127 x 100.
        const Surface blush = renderRegistered(numbered("thumb__BLUSH_%d.png", n));
        ASSERT_TRUE(blush);
        const double scale = std::min((127 - 6) / 300.0, (100 - 6) / 250.0);
        // Columns of the left cheek's neighbourhood, clear of the eyes, the nose and the smile,
        // that hold a mark (anything that is not fur).
        const auto& du = zorbu::dressUp;
        const int cx = int(std::lround(127 / 2.0 + (du.leftCheek.x - 374) * scale));
        const int cy = int(std::lround(100 / 2.0 - (du.leftCheek.y - 826) * scale));
        const int half = int(36 * scale), halfRows = int(24 * scale);
        int marked = 0;
        for (int x = cx - half; x <= cx + half; ++x) {
            bool mark = false;
            for (int y = cy - halfRows; y <= cy + halfRows; ++y) {
                const Pixel p = pixelAt(blush.get(), x, y);
                const bool fur = p.b > 0.75 && p.r > 0.45 && p.r < 0.85 && p.g < 0.75;
                mark = mark || (p.a > 0.5 && !fur);
            }
            marked += mark;
        }
        EXPECT_GE(marked, 0.7 * (2 * half + 1)) << "blush";
    }
}
