// The salon's strands and tools and the spa's overlays have the sizes and shapes the scenes rely
// on: strand frames share one root, strands and the tinted bottle are light greys, the dryer
// reaches into its page, and each spa overlay lands on the zorbu where its step acts.

#include "AssetTestHelpers.h"
#include "Zorbu.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace assetgen;
using namespace assetgen::testing;

namespace {

int width(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int height(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// The alpha of design point `d` in a picture centred on `at` with `scale` pixels per design unit
// (x and y may differ, as for pictures shown with the averaged factor).
double alphaAt(cairo_surface_t* s, Vec2 at, Vec2 d, double sx = 1, double sy = 1)
{
    const double x = width(s) / 2.0 + (d.x - at.x) / sx;
    const double y = height(s) / 2.0 - (d.y - at.y) / sy;
    return pixelAt(s, int(std::lround(x)), int(std::lround(y))).a;
}

// Rows [first, last] of the picture that hold an opaque pixel.
struct Rows {
    int first = -1, last = -1;
};
Rows opaqueRows(cairo_surface_t* s)
{
    Rows rows;
    for (int y = 0; y < height(s); ++y)
        for (int x = 0; x < width(s); ++x)
            if (pixelAt(s, x, y).a > 0.5) {
                if (rows.first < 0) rows.first = y;
                rows.last = y;
                break;
            }
    return rows;
}

const char* const kStrandFrames[] = {
    "hair_stright_Gray_1.png",
    "hair_stright_Gray_2.png",
    "hair_stright_Gray_3.png",
    "hair_blow_animation_Gray_1.png",
    "hair_blow_animation_Gray_2.png",
    "hair_blow_animation_Gray_3.png",
    "hair_blow_animation_Gray_4.png",
    "hair_curly_Gray_1.png",
    "hair_curly_Gray_2.png",
    "hair_curly_Gray_3.png",
};

} // namespace

TEST(SalonPictures, StrandFramesShareTheStraightStrandsSizeAndRoot)
{
    const Surface straight = renderRegistered("hair_stright_Gray_1.png");
    ASSERT_TRUE(straight);
    // About 300 high, so that the cut rule's 30 window units per 0.1 of scale end under the finger.
    EXPECT_GE(height(straight.get()), 280);
    EXPECT_LE(height(straight.get()), 320);
    for (const char* name : kStrandFrames) {
        SCOPED_TRACE(name);
        const Surface frame = renderRegistered(name);
        ASSERT_TRUE(frame);
        EXPECT_EQ(width(frame.get()), width(straight.get()));
        EXPECT_EQ(height(frame.get()), height(straight.get()));
        // Anchored at (0.5, 0.05): hair at the root point, nothing more than a few pixels below it,
        // and the lock running up to near the top edge.
        const int rootY = int(std::lround(height(frame.get()) * 0.95));
        EXPECT_GT(pixelAt(frame.get(), width(frame.get()) / 2, rootY - 2).a, 0.9);
        const Rows rows = opaqueRows(frame.get());
        EXPECT_LE(rows.last, rootY + 8);
        EXPECT_LE(rows.first, int(height(frame.get()) * 0.1));
    }
}

TEST(SalonPictures, TintedPicturesAreLightGreys)
{
    // The game colours these by tinting, which multiplies: only neutral light pixels give the tint.
    for (const char* name : { "hair_stright_Gray_1.png", "hair_blow_animation_Gray_2.png",
             "hair_curly_Gray_1.png", "hair-dot.png", "HAIR_SALON_grayScale_bottle.png" }) {
        SCOPED_TRACE(name);
        const Surface s = renderRegistered(name);
        ASSERT_TRUE(s);
        int light = 0, coloured = 0;
        for (int y = 0; y < height(s.get()); ++y)
            for (int x = 0; x < width(s.get()); ++x) {
                const Pixel p = pixelAt(s.get(), x, y);
                if (p.a < 0.99) continue;
                const double spread = std::max({ p.r, p.g, p.b }) - std::min({ p.r, p.g, p.b });
                const double lightness = (p.r + p.g + p.b) / 3;
                if (lightness > 0.7 && spread < 0.03) ++light;
                // Edges blend the plum outline into the grey; only real colours are this saturated.
                else if (lightness > 0.5 && spread > 0.25)
                    ++coloured;
            }
        EXPECT_GT(light, 0);
        // Outlines are dark; everything light is grey.
        EXPECT_EQ(coloured, 0);
    }
}

TEST(SalonPictures, DryerBelowItsPageReachesUpIntoThePage)
{
    // The salon centres the dryer 330 design units below its page's lower edge (scale h/v: one
    // pixel per design unit); the page is 300 high.
    const Surface dryer = renderRegistered("SPA_dryer.png");
    ASSERT_TRUE(dryer);
    const double pictureTop = -330 + height(dryer.get()) / 2.0;
    EXPECT_GT(pictureTop, 150);
    EXPECT_LE(pictureTop, 300);
    const Rows rows = opaqueRows(dryer.get());
    const double drawnTop = pictureTop - rows.first;
    EXPECT_GT(drawnTop, 200) << "the dryer's top should show well inside the page";
    EXPECT_LE(drawnTop, 300);
}

TEST(SalonPictures, HeadMarkerAndWideProbeLeaveTheWindRegionsBesideTheFace)
{
    // Held at (500, 600) or (500, 700), the dryer blows one way (it is not over the head at
    // (373, 696)): the two boxes must not meet 127 units apart, but must meet when the dryer is
    // held at the middle of the face.
    const Surface marker = renderRegistered("HAIR_SALON_hair_point_demo.png");
    const Surface probe = renderRegistered("hide_dot_large.png");
    ASSERT_TRUE(marker && probe);
    const double reach = (width(marker.get()) + width(probe.get())) / 2.0;
    EXPECT_LT(reach, 500 - 373);
    EXPECT_GT(reach, 40);
}

TEST(SpaPictures, OverlaysLandOnTheZorbuWhereTheirStepsAct)
{
    const auto& spa = zorbu::spa;
    struct Case {
        const char* picture;
        Vec2 at;
        Vec2 point;
        bool opaque;
    };
    const Vec2 cheek = spa.leftCheek, eyeL = spa.leftEye, eyeR = spa.rightEye;
    const std::vector<Case> cases = {
        // Cream masks and face foam cover the cheeks and leave the eyes free.
        { "cream-mask-1.png", { 347, 834 }, cheek, true },
        { "cream-mask-3.png", { 347, 834 }, eyeL, false },
        { "cream-mask-4.png", { 347, 834 }, eyeR, false },
        { "Spa_face_clean_bottle_mask_on_face.png", { 355, 836 }, eyeL, false },
        { "Spa_face_clean_bottle_mask_on_face.png", { 355, 836 }, eyeR, false },
        // Hair foam and dirt lie on the head top, above the eyes.
        { "Spa_shampoo_hair_bubbles1.png", { 344, 901 }, spa.hairTop, true },
        { "Spa_shampoo_hair_bubbles1.png", { 344, 901 }, eyeR, false },
        { "Spa_dirty_hair_mask.png", { 356, 925 }, eyeL, false },
        // The stained teeth sit on the character's teeth, 5 units below the mouth point.
        { "Spa_dirty_teeth_mask.png", { 366, 740 }, { spa.mouth.x, spa.mouth.y - 2 }, true },
        // Body dirt on the body, not on the face.
        { "Spa_body_dirty_mask.png", { 389, 486 }, { 300, 560 }, true },
        { "Spa_body_dirty_mask.png", { 389, 486 }, spa.mouth, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " at (" + std::to_string(c.point.x) + ", "
            + std::to_string(c.point.y) + ")");
        const Surface s = renderRegistered(c.picture);
        ASSERT_TRUE(s);
        const double a = alphaAt(s.get(), c.at, c.point);
        if (c.opaque)
            EXPECT_GT(a, 0.3);
        else
            EXPECT_LT(a, 0.05);
    }
}

TEST(SpaPictures, FullFoamHidesTheDirtItWashesOff)
{
    // Foam is rubbed on over its dirt, which stays until the shower rinses both off together: at
    // full foam, no dirt may show round it.
    struct Case {
        const char* foam;
        Vec2 foamAt;
        const char* dirt;
        Vec2 dirtAt;
    };
    for (const Case& c :
        { Case { "Spa_shampoo_hair_bubbles1.png", { 344, 901 }, "Spa_dirty_hair_mask.png", { 356, 925 } },
            Case { "Spa_face_clean_bottle_mask_on_face.png", { 355, 836 }, "Spa_face_dirty_mask.png",
                { 352, 825 } } }) {
        SCOPED_TRACE(c.dirt);
        const Surface foam = renderRegistered(c.foam);
        const Surface dirt = renderRegistered(c.dirt);
        ASSERT_TRUE(foam && dirt);
        int dirtPixels = 0, showing = 0;
        for (int y = 0; y < height(dirt.get()); ++y)
            for (int x = 0; x < width(dirt.get()); ++x) {
                if (pixelAt(dirt.get(), x, y).a <= 0.15) continue;
                ++dirtPixels;
                const Vec2 d { c.dirtAt.x + x + 0.5 - width(dirt.get()) / 2.0,
                    c.dirtAt.y - (y + 0.5 - height(dirt.get()) / 2.0) };
                showing += alphaAt(foam.get(), c.foamAt, d) < 0.9;
            }
        EXPECT_GT(dirtPixels, 3000) << "plainly dirty";
        EXPECT_EQ(showing, 0) << "of " << dirtPixels << " dirt pixels";
    }
}

TEST(SpaPictures, HeldItemsReachWhereTheSpaTestsThem)
{
    // The glass centred at (434, 680) reaches the mouth with its straw in every drinking frame.
    for (int f = 1; f <= 5; ++f) {
        const Surface glass = renderRegistered("water animation" + std::to_string(f) + ".png");
        ASSERT_TRUE(glass);
        EXPECT_GT(alphaAt(glass.get(), { 434, 680 }, { zorbu::spa.mouth.x + 8, zorbu::spa.mouth.y - 4 }), 0.9)
            << f;
    }
    // The tooth brush's head is 76 units left of its centre, where the spa puts its probe.
    for (int k = 1; k <= 4; ++k) {
        const Surface brush = renderRegistered("brush_" + std::to_string(k) + ".png");
        ASSERT_TRUE(brush);
        EXPECT_GT(alphaAt(brush.get(), { 0, 0 }, { -76, 0 }), 0.9) << k;
    }
    // A cucumber slice, shown with the averaged factor (1.0625 x 0.9375 design units a pixel),
    // covers an eye of the spa zorbu when it snaps onto it.
    const Surface slice = renderRegistered("cumber_1.png");
    ASSERT_TRUE(slice);
    const double r = zorbu::spa.eyeRadius;
    for (const Vec2 d : { Vec2 { r * 0.84, 0 }, Vec2 { -r * 0.84, 0 }, Vec2 { 0, r }, Vec2 { 0, -r } })
        EXPECT_GT(alphaAt(slice.get(), { 0, 0 }, d, 1.0625, 0.9375), 0.9);
    // The shower is held at 90 % of its height: its head is under the finger.
    const Surface shower = renderRegistered("Spa_shower.png");
    ASSERT_TRUE(shower);
    EXPECT_GT(pixelAt(shower.get(), width(shower.get()) / 2, int(height(shower.get()) * 0.1)).a, 0.9);
    // The steamer's nozzle is at its anchor (80 % of its height), where the steam comes out.
    const Surface steamer = renderRegistered("steam-1.png");
    ASSERT_TRUE(steamer);
    EXPECT_GT(pixelAt(steamer.get(), width(steamer.get()) / 2, int(height(steamer.get()) * 0.2) + 6).a, 0.9);
}

TEST(SpaPictures, FrameSetsMatchTheirFirstPicture)
{
    const Surface first = renderRegistered("Water_Drop1_animation.png");
    ASSERT_TRUE(first);
    for (int f = 2; f <= 30; ++f) {
        const Surface frame = renderRegistered("Water_Drop" + std::to_string(f) + "_animation.png");
        ASSERT_TRUE(frame);
        EXPECT_EQ(width(frame.get()), width(first.get()));
        EXPECT_EQ(height(frame.get()), height(first.get()));
    }
    // The first frame is shown on its own while a drop waits for its animation: it must show.
    EXPECT_GT(opaqueRows(first.get()).first, -1);
}
