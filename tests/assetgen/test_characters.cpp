// The zorbu's features land where the scenes put their overlays: eyes under the eye places and the
// blinking lids, teeth under the teeth overlay, the head under the hair roots.

#include "AssetTestHelpers.h"
#include "Manifest.h"
#include "Zorbu.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace assetgen;
using namespace assetgen::testing;

namespace {

struct Placed {
    const char* picture;
    double x, y; // where the scene centres it, design units; one pixel per unit
};

// The pixel of design point (dx, dy) in a picture centred on `at`.
Pixel sample(cairo_surface_t* s, const Placed& at, double dx, double dy)
{
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    return pixelAt(s, int(std::lround(w / 2.0 + dx - at.x)), int(std::lround(h / 2.0 - (dy - at.y))));
}

double lightness(const Pixel& p) { return (p.r + p.g + p.b) / 3; }
bool isFur(const Pixel& p) { return p.a > 0.99 && p.b > 0.75 && p.r > 0.45 && p.r < 0.85 && p.g < 0.75; }

struct SceneCase {
    const char* scene;
    Placed character;
    Placed eyes;
    const char* closedFrame;
    double leftEye[2], rightEye[2]; // where the scene's eye overlays (slices, lenses, sparkles) go
};

const SceneCase kScenes[] = {
    { "spa", { "spa_character.png", 384, 512 }, { "Spa_eye_animatoin_1.png", 348, 874 },
        "Spa_eye_animatoin_3.png", { 306, 869 }, { 392, 883 } },
    { "salon", { "HAIR_SALON_zorbu-character.png", 384, 513 }, { "Hair_salon_eye_animatoin_1.png", 372, 703 },
        "Hair_salon_eye_animatoin_3.png", { 317, 703 }, { 427, 703 } },
    { "make-up", { "makeUp_Character.png", 384, 489 }, { "Makeup_eye_animatoin_1.png", 361, 723 },
        "Makeup_eye_animatoin_3.png", { 284, 713 }, { 438, 729 } },
    { "dress-up", { "dressup_Character.png", 384, 515 }, { "DressUp_eye_animatoin_1.png", 374, 865 },
        "DressUp_eye_animatoin_3.png", { 333, 858 }, { 412, 864 } },
};

} // namespace

TEST(Characters, EyesSitWhereTheSceneExpectsThem)
{
    for (const auto& scene : kScenes) {
        SCOPED_TRACE(scene.scene);
        const Surface character = renderRegistered(scene.character.picture);
        ASSERT_TRUE(character);
        for (const auto* eye : { scene.leftEye, scene.rightEye }) {
            // The dark iris or the white of the eye, not fur and not empty.
            const Pixel p = sample(character.get(), scene.character, eye[0], eye[1]);
            EXPECT_GT(p.a, 0.99);
            EXPECT_FALSE(isFur(p)) << "fur at the eye place (" << eye[0] << ", " << eye[1] << ")";
        }
    }
}

TEST(Characters, OpenFrameLeavesTheEyesVisibleAndClosedFrameCoversThem)
{
    for (const auto& scene : kScenes) {
        SCOPED_TRACE(scene.scene);
        const Surface open = renderRegistered(scene.eyes.picture);
        const Surface closed = renderRegistered(scene.closedFrame);
        ASSERT_TRUE(open && closed);
        for (const auto* eye : { scene.leftEye, scene.rightEye }) {
            // The open frame lets the eye (and a coloured lens on it) show through; the shut lid is
            // opaque fur right where the eye is.
            EXPECT_LT(sample(open.get(), scene.eyes, eye[0], eye[1]).a, 0.05);
            const Pixel lid = sample(closed.get(), scene.eyes, eye[0], eye[1] + 4);
            EXPECT_TRUE(isFur(lid)) << "no lid over (" << eye[0] << ", " << eye[1] << "): " << lid.r << " "
                                    << lid.g << " " << lid.b << " " << lid.a;
        }
    }
}

TEST(Characters, BlinkFramesMatchTheirFirstFrame)
{
    for (const auto& [pattern, frames] :
        { std::pair { "Spa_eye_animatoin_%d.png", 5 }, std::pair { "Hair_salon_eye_animatoin_%d.png", 5 },
            std::pair { "Makeup_eye_animatoin_%d.png", 5 },
            std::pair { "DressUp_eye_animatoin_%d.png", 4 } }) {
        const auto& pictures = fullRegistry().pictures();
        const auto first = pictures.find(numbered(pattern, 1));
        ASSERT_NE(first, pictures.end()) << pattern;
        for (int n = 2; n <= frames; ++n) {
            const auto frame = pictures.find(numbered(pattern, n));
            ASSERT_NE(frame, pictures.end()) << numbered(pattern, n);
            EXPECT_EQ(frame->second.width, first->second.width) << numbered(pattern, n);
            EXPECT_EQ(frame->second.height, first->second.height) << numbered(pattern, n);
        }
    }
}

TEST(Characters, SpaTeethLieUnderTheTeethOverlay)
{
    const Placed character { "spa_character.png", 384, 512 };
    const Surface s = renderRegistered(character.picture);
    ASSERT_TRUE(s);
    const Pixel teeth = sample(s.get(), character, 366, 746);
    EXPECT_GT(lightness(teeth), 0.9) << "no white teeth at the teeth overlay";
}

TEST(Characters, SalonHairRootsLieOnTheHead)
{
    const Placed character { "HAIR_SALON_zorbu-character.png", 384, 513 };
    const Surface s = renderRegistered(character.picture);
    ASSERT_TRUE(s);
    // Both ends and the top of the hairline arc, and a root of each inner arc.
    for (auto [x, y] :
        { std::pair { 199, 663 }, std::pair { 383, 825 }, std::pair { 554, 700 }, std::pair { 214, 672 },
            std::pair { 251, 748 }, std::pair { 313, 777 }, std::pair { 421, 772 } }) {
        const Pixel p = sample(s.get(), character, x, y);
        EXPECT_TRUE(isFur(p)) << "(" << x << ", " << y << ") is not on the head";
    }
}

TEST(Characters, TitleZorbuStandsBesideThePlayButton)
{
    // The play button is centred on (401, 447); the character, centred on (622, 335), must leave its
    // middle free so that the button is not hidden under it (the character is drawn on top).
    const Placed character { "mainScreenzorbu_character.png", 622, 335 };
    const Surface s = renderRegistered(character.picture);
    ASSERT_TRUE(s);
    for (int x = 360; x <= 440; x += 20)
        EXPECT_LT(sample(s.get(), character, x, 447).a, 0.01) << x;
    EXPECT_TRUE(isFur(sample(s.get(), character, zorbu::title.headCentre.x, zorbu::title.headCentre.y + 60)));
}
