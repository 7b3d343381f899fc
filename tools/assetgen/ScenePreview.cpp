/*
 * Composes still pictures of the game's scenes from the generated assets, so that placement and
 * layering can be judged without running the game. scenes() describes each scene as a list of
 * layers in design space, 768 x 1024 with the origin at the bottom left. writeScenePreviews()
 * sorts every list by z, loads the pictures through a cache, paints them with cairo and writes one
 * PNG per scene. Layers whose picture is absent or unreadable are left out, so an incomplete asset
 * folder still gives previews.
 */
#include "ScenePreview.h"

#include "Canvas.h"
#include "Manifest.h"
#include "Style.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Design units per picture pixel for the scales the scenes use: "h/v" is one to one; the averaged
// factor of the 320 x 480 window is a little wider than the horizontal and a little lower than the
// vertical factor.
constexpr double kAvgX = 0.4427083 / 0.4166667;
// The factors come to 1.0625 across and about 0.944 down. 0.4427083 is the mean of the horizontal
// 0.4166667 (320 / 768) and the vertical 0.46875 (480 / 1024).
constexpr double kAvgY = 0.4427083 / 0.46875;

// One picture placed in a scene. The anchor is a fraction of the picture's size; that point lands
// on (x, y), and scaling, mirroring and rotation all happen about it. Layers with equal z are
// painted in list order.
struct Layer {
    std::string file {};
    double x = 0, y = 0; // design space
    double sx = 1, sy = 1; // design units per pixel
    double rotation = 0; // degrees clockwise
    double ax = 0.5, ay = 0.5; // anchor, origin bottom-left
    int z = 0;
    std::optional<Rgb> tint {};
    bool flipX = false;
};

// Replaces the layer's scale, so an sx or sy set in the initialiser is lost. For k = 0.6 the
// result is 0.6375 across and about 0.567 down.
Layer avg(Layer l, double k)
{
    l.sx = kAvgX * k;
    l.sy = kAvgY * k;
    return l;
}

// The background has to be the first layer wherever squeezeAsShown() is used, since that function
// widens the front one.
struct Scene {
    std::string name;
    std::vector<Layer> layers;
};

// Design-space points where the salon's strands are attached. The order matters: entries from
// index 35, { 554, 700 }, onward are drawn shorter.
constexpr std::pair<int, int> kStrandRoots[108] = { { 199, 663 }, { 201, 681 }, { 201, 700 }, { 206, 717 },
    { 211, 731 }, { 219, 743 }, { 227, 756 }, { 236, 767 }, { 246, 777 }, { 257, 786 }, { 269, 794 },
    { 282, 801 }, { 295, 807 }, { 309, 812 }, { 323, 817 }, { 338, 820 }, { 353, 823 }, { 368, 825 },
    { 383, 825 }, { 398, 825 }, { 414, 820 }, { 427, 817 }, { 442, 813 }, { 455, 809 }, { 468, 804 },
    { 481, 796 }, { 492, 790 }, { 503, 783 }, { 514, 775 }, { 523, 766 }, { 531, 756 }, { 539, 746 },
    { 546, 736 }, { 550, 724 }, { 552, 713 }, { 554, 700 }, { 214, 672 }, { 214, 687 }, { 216, 702 },
    { 220, 715 }, { 226, 727 }, { 232, 739 }, { 239, 750 }, { 248, 762 }, { 258, 770 }, { 269, 780 },
    { 281, 786 }, { 294, 794 }, { 308, 799 }, { 322, 804 }, { 337, 807 }, { 351, 812 }, { 365, 813 },
    { 379, 815 }, { 394, 813 }, { 408, 812 }, { 422, 807 }, { 435, 804 }, { 447, 799 }, { 460, 794 },
    { 473, 788 }, { 484, 781 }, { 495, 774 }, { 505, 765 }, { 516, 757 }, { 525, 746 }, { 533, 739 },
    { 539, 728 }, { 542, 715 }, { 544, 703 }, { 251, 748 }, { 261, 758 }, { 274, 767 }, { 287, 775 },
    { 302, 782 }, { 316, 788 }, { 330, 793 }, { 344, 796 }, { 358, 799 }, { 373, 802 }, { 388, 802 },
    { 400, 799 }, { 414, 796 }, { 428, 793 }, { 441, 788 }, { 453, 781 }, { 464, 775 }, { 477, 770 },
    { 313, 777 }, { 325, 782 }, { 338, 785 }, { 352, 786 }, { 368, 790 }, { 380, 791 }, { 391, 788 },
    { 404, 786 }, { 416, 783 }, { 428, 780 }, { 438, 775 }, { 303, 772 }, { 328, 770 }, { 340, 774 },
    { 354, 777 }, { 368, 777 }, { 380, 778 }, { 395, 777 }, { 408, 775 }, { 421, 772 } };

// Design-space centres of the foam bubbles in the "spa-care" scene. They share one z, so where two
// overlap the later entry is on top.
constexpr std::pair<int, int> kBubbleSpots[33]
    = { { 293, 297 }, { 289, 376 }, { 279, 457 }, { 279, 523 }, { 224, 585 }, { 231, 654 }, { 288, 674 },
          { 295, 606 }, { 339, 545 }, { 350, 473 }, { 345, 417 }, { 354, 665 }, { 376, 603 }, { 424, 684 },
          { 437, 635 }, { 479, 665 }, { 532, 619 }, { 532, 550 }, { 476, 577 }, { 416, 553 }, { 408, 495 },
          { 475, 510 }, { 420, 431 }, { 464, 443 }, { 423, 381 }, { 474, 373 }, { 462, 313 }, { 468, 275 },
          { 273, 409 }, { 294, 338 }, { 207, 604 }, { 279, 563 }, { 331, 628 } };

// Centres of the drops in the same scene, also painted in this order.
constexpr std::pair<int, int> kSweatDrops[30] = { { 280, 874 }, { 348, 905 }, { 405, 901 }, { 278, 782 },
    { 460, 817 }, { 363, 767 }, { 335, 828 }, { 288, 767 }, { 355, 844 }, { 387, 849 }, { 363, 782 },
    { 536, 548 }, { 498, 483 }, { 460, 474 }, { 416, 494 }, { 390, 531 }, { 368, 573 }, { 339, 592 },
    { 311, 586 }, { 308, 547 }, { 304, 500 }, { 244, 459 }, { 277, 430 }, { 313, 402 }, { 352, 389 },
    { 382, 386 }, { 423, 396 }, { 458, 419 }, { 377, 458 }, { 353, 503 } };

// Call this before squeezeAsShown(), or the panel keeps its unsqueezed place and width.
void settingsPanel(std::vector<Layer>& layers)
{
    layers.push_back(avg({ .file = "setting.png", .x = 90, .y = 930, .z = 104 }, 1));
}

// The title screen and the activities show their background 1.1 window points per pixel across and
// squeeze their whole layer to 0.95 of its width about the window's middle.
void squeezeAsShown(Scene& scene)
{
    // Gives the background 2.64 design units per pixel, which the loop below reduces to 2.508. It
    // must come before the loop, or the background would miss the squeeze.
    scene.layers.front().sx = 1.1 / 0.4166667;
    for (Layer& layer : scene.layers) {
        // x = 384 stays put, while x = 622 moves to 610.1. Heights are unchanged. A second call
        // would squeeze the scene again.
        layer.x = 384 + (layer.x - 384) * 0.95;
        layer.sx *= 0.95;
    }
}

// Builds all scenes afresh, in the order the previews are written. push_back() copies a named
// scene, so its extra layers and the squeeze must be finished first. "splash" and "selection" are
// not squeezed.
std::vector<Scene> scenes()
{
    std::vector<Scene> all;
    all.push_back({ "splash",
        { { .file = "splash_orvanta_portarit.png", .x = 384, .y = 512 },
            { .file = "play_portrait.png", .x = 398, .y = 236, .z = 1 } } });
    // The title as it rests once its buttons' idle animation has run, the panel folded out: the
    // buttons at the averaged factor, the background 1.1 window points per pixel across, and the
    // whole layer squeezed to 0.95 of its width about the window's middle.
    Scene title { "title",
        { { .file = "mainScreenbackground.png", .x = 384, .y = 512 },
            avg({ .file = "mainScreenquillimo.png", .x = 384, .y = 604, .z = 1 }, 1),
            avg({ .file = "mainScreenplay_button.png", .x = 401, .y = 447, .z = 1 }, 1),
            avg({ .file = "mainScreensound_on.png", .x = 149, .y = 292, .z = 1 }, 1),
            avg({ .file = "mainScreensetting_button.png", .x = 149, .y = 417, .z = 1 }, 1),
            { .file = "mainScreenzorbu_character.png", .x = 622, .y = 335, .z = 80 } } };
    squeezeAsShown(title);
    all.push_back(title);
    all.push_back({ "selection",
        { { .file = "LEVEL_SCREENbackground.png", .x = 384, .y = 512 },
            { .file = "LEVEL_SCREENspa.png", .x = 210, .y = 675, .sx = 0.8, .sy = 0.6, .z = 1 },
            { .file = "LEVEL_SCREENmake-up.png", .x = 570, .y = 675, .sx = 0.8, .sy = 0.6, .z = 1 },
            { .file = "LEVEL_SCREENdress-up.png", .x = 210, .y = 280, .sx = 0.8, .sy = 0.6, .z = 1 },
            { .file = "LEVEL_SCREENhair-salon.png", .x = 570, .y = 280, .sx = 0.8, .sy = 0.6, .z = 1 },
            avg({ .file = "LEVEL_SCREENback-button.png", .x = 690, .y = 940, .z = 1 }, 0.6) } });

    // Background and character share z 2, so their order in the list keeps the character in front.
    // The open eye is listed last but has z 20, so it lies under the dirt at 33. The shower's
    // anchor is at 0.9 of its height, which puts nine tenths of the picture below y = 180.
    Scene spa { "spa",
        { { .file = "spa_background.png", .x = 384, .y = 512, .z = 2 },
            { .file = "spa_character.png", .x = 384, .y = 512, .z = 2 },
            { .file = "Spa_eye_blackag.png", .x = 348, .y = 876, .z = 33 },
            { .file = "Spa_face_dirty_mask.png", .x = 352, .y = 825, .z = 33 },
            { .file = "Spa_facedot_dirty_mask.png", .x = 376, .y = 774, .z = 33 },
            { .file = "Spa_dirty_hair_mask.png", .x = 356, .y = 925, .z = 33 },
            { .file = "Spa_body_dirty_mask.png", .x = 389, .y = 486, .z = 3 },
            { .file = "Spa_dirty_teeth_mask.png", .x = 366, .y = 740, .z = 10 },
            { .file = "Spa_panel.png", .x = 384, .y = 106, .z = 20 },
            { .file = "Spa_shampoo_bottle_on_panel.png", .x = 195, .y = 245, .z = 21 },
            { .file = "Spa_shampoo_bottle_sponge.png", .x = 430, .y = 177, .z = 21 },
            { .file = "Spa_shower.png", .x = 695, .y = 180, .ay = 0.9, .z = 400 },
            { .file = "Spa_eye_animatoin_1.png", .x = 348, .y = 874, .z = 20 } } };
    settingsPanel(spa.layers);
    squeezeAsShown(spa);
    all.push_back(spa);

    // The spa's care overlays all at once: foam (over the hair's dirt, which stays until rinsed), mask,
    // bubbles, sweat drops, slices on the eyes.
    Scene care { "spa-care",
        { { .file = "spa_background.png", .x = 384, .y = 512, .z = 2 },
            { .file = "spa_character.png", .x = 384, .y = 512, .z = 2 },
            { .file = "Spa_dirty_hair_mask.png", .x = 356, .y = 925, .z = 33 },
            { .file = "Spa_shampoo_hair_bubbles1.png", .x = 344, .y = 901, .z = 40 },
            { .file = "cream-mask-1.png", .x = 347, .y = 834, .z = 11 },
            { .file = "brush1_colour_bubbles.png", .x = 364, .y = 727, .z = 50 },
            { .file = "Spa_eye_animatoin_3.png", .x = 348, .y = 874, .z = 20 },
            avg({ .file = "cumber_1.png", .x = 306, .y = 869, .z = 100 }, 1),
            avg({ .file = "cumber_2.png", .x = 392, .y = 883, .z = 100 }, 1) } };
    // z 39 places the bubbles above the hair's dirt (33) and just below the foam (40). The
    // explicit double() is needed because brace initialisation rejects narrowing from int.
    for (auto [x, y] : kBubbleSpots)
        care.layers.push_back({ .file = "BUBBLES.png", .x = double(x), .y = double(y), .z = 39 });
    // The drops tie with the foam at z 40 and are painted over it because they are appended later.
    for (auto [x, y] : kSweatDrops)
        care.layers.push_back(
            { .file = "Water_Drop1_animation.png", .x = double(x), .y = double(y), .z = 40 });
    squeezeAsShown(care);
    all.push_back(care);

    // The dryer's centre lies 330 units below the bottom edge, so only a picture more than 660
    // pixels high reaches into view.
    Scene salon { "salon",
        { { .file = "HAIR_SALON_Background.png", .x = 384, .y = 512, .z = 1 },
            { .file = "HAIR_SALON_zorbu-character.png", .x = 384, .y = 513, .z = 2 },
            { .file = "Hair_salon_eye_animatoin_1.png", .x = 372, .y = 703, .z = 2 },
            { .file = "HAIR_SALON_panel.png", .x = 384, .y = 106, .z = 5 },
            { .file = "HAIR_SALON_comb.png", .x = 242, .y = 170, .z = 7 },
            { .file = "SPA_dryer.png", .x = 571, .y = -330, .z = 7, .flipX = true } } };
    // The anchor sits near the picture's bottom edge, so turning it by 180 degrees makes the
    // strand hang down from its root. The shorter sy of 0.8 shrinks it about that same point,
    // leaving the root in place. At z 5 the strands tie with the panel and, being appended later,
    // cover it; the comb at 7 stays above them.
    for (int k = 0; k < 108; ++k)
        salon.layers.push_back({ .file = "hair_stright_Gray_1.png",
            .x = double(kStrandRoots[k].first),
            .y = double(kStrandRoots[k].second),
            .sy = k >= 35 ? 0.8 : 1.0,
            .rotation = 180,
            .ay = 0.05,
            .z = 5,
            .tint = rgb(0x302900) });
    settingsPanel(salon.layers);
    squeezeAsShown(salon);
    all.push_back(salon);

    // The hair's position is given in window points and divided by the window factors: 151 and 369
    // become about 362.4 and 787.2. The eye animation at z 11 covers the eye colour at 7, and the
    // two "PENAL.png" strips at 15 lie under the buttons.
    Scene makeUp { "makeup",
        { { .file = "makeUp_BG.png", .x = 384, .y = 512, .z = 1 },
            { .file = "makeUp_Character.png", .x = 384, .y = 489, .z = 2 },
            { .file = "hair_ 1.png", .x = 151 / 0.4166667, .y = 369 / 0.46875, .z = 10 },
            { .file = "HAIR-BAND_1.png", .x = 370, .y = 880, .z = 15 },
            { .file = "EyeBrow_1.png", .x = 358, .y = 755, .z = 3 },
            { .file = "EYE-COLOR_1.png", .x = 361, .y = 721, .z = 7 },
            { .file = "BLUSH_1.png", .x = 375, .y = 615, .z = 8 },
            { .file = "NAKLESS_1.png", .x = 359, .y = 362, .z = 9 },
            { .file = "PENAL.png", .x = 384, .y = 143, .z = 15 },
            { .file = "PENAL.png", .x = 384, .y = 243, .z = 15 },
            avg({ .file = "Dressup_back_button.png", .x = 48, .y = 138, .z = 200 }, 1),
            avg({ .file = "Dressup_next_button.png", .x = 711, .y = 138, .z = 200 }, 1),
            avg({ .file = "zoom-in-button00.png", .x = 706, .y = 943, .z = 100 }, 1),
            avg({ .file = "zoom-out-button.png", .x = 706, .y = 843, .z = 100 }, 1),
            avg({ .file = "left-side-button.png", .x = 706, .y = 743, .z = 100 }, 1),
            avg({ .file = "right-side-button.png", .x = 706, .y = 643, .z = 100 }, 1),
            { .file = "Makeup_eye_animatoin_1.png", .x = 361, .y = 723, .z = 11 } } };
    // The centres run from 110 to 1250 in steps of 190. After the squeeze the fifth is at 845.7,
    // so from there on the centres lie beyond the 768-wide canvas, which cuts off whatever is
    // outside it.
    for (int k = 1; k <= 7; ++k)
        makeUp.layers.push_back(avg(
            { .file = numbered("button_%d.png", k), .x = 110.0 + 190.0 * (k - 1), .y = 143, .z = 20 }, 1));
    settingsPanel(makeUp.layers);
    squeezeAsShown(makeUp);
    all.push_back(makeUp);

    // The same scene with sunglasses instead of the eye colour, and the eyes shut.
    Scene makeUpGlasses { "makeup-glasses",
        { { .file = "makeUp_BG.png", .x = 384, .y = 512, .z = 1 },
            { .file = "makeUp_Character.png", .x = 384, .y = 489, .z = 2 },
            { .file = "sunglasses_ (1).png", .x = 362, .y = 715, .z = 12 },
            { .file = "Makeup_eye_animatoin_3.png", .x = 361, .y = 723, .z = 11 } } };
    // The glasses at z 12 lie over the shut eyes at 11.
    squeezeAsShown(makeUpGlasses);
    all.push_back(makeUpGlasses);

    // The z values set what is worn over what: shoes (8) under the dress (9), the neck piece (10)
    // over it. The eye animation at 13 covers the eye colour but stays under the hair at 14.
    Scene dressUp { "dressup",
        { { .file = "dressUp_Background.png", .x = 384, .y = 512, .z = 1 },
            { .file = "dressup_Character.png", .x = 384, .y = 515, .z = 2 },
            { .file = "dressUp_hair_1.png", .x = 376, .y = 894, .z = 14 },
            { .file = "dressUp_hair-band_1.png", .x = 371, .y = 947, .z = 15 },
            { .file = "1EyeBrow_1.png", .x = 375, .y = 880, .z = 6 },
            { .file = "dressUp_Eye-Color_1.png", .x = 375, .y = 865, .z = 7 },
            { .file = "dressUp_blush_1.png", .x = 379, .y = 800, .z = 8 },
            { .file = "dressUp_neck-boject_1.png", .x = 369, .y = 677, .z = 10 },
            { .file = "Drees_1.png", .x = 385, .y = 537, .z = 9 },
            { .file = "Shose_1.png", .x = 385, .y = 332, .z = 8 },
            { .file = "PENAL.png", .x = 384, .y = 143, .z = 15 },
            { .file = "PENAL.png", .x = 384, .y = 243, .z = 15 },
            { .file = "DressUp_eye_animatoin_1.png", .x = 374, .y = 865, .z = 13 } } };
    settingsPanel(dressUp.layers);
    squeezeAsShown(dressUp);
    all.push_back(dressUp);
    return all;
}

// Multiplies every pixel's colour by `tint`, as the engine's sprite colour does.
cairo_surface_t* tinted(cairo_surface_t* source, Rgb tint)
{
    const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    // Copying into ARGB32 gives the loop below one known pixel layout, whatever format the PNG was
    // loaded in. The source stays unchanged, which matters because it is the cached picture that
    // other layers may use.
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the pixels are read directly; mark_dirty()
    // below tells it that they were changed.
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y) {
        // Rows are `stride` bytes apart, which may be more than 4 * w.
        auto* px = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = px[x];
            const auto scale = [](std::uint32_t v, double t) { return std::uint32_t(v * t + 0.5); };
            // Alpha is kept. The colours are premultiplied, so a factor of at most 1 cannot lift
            // them above alpha and the pixel stays valid. Adding 0.5 rounds to nearest: 101 at a
            // tint of 0.5 gives 51.
            px[x] = (p & 0xFF000000u) | scale((p >> 16) & 0xFF, tint.r) << 16
                | scale((p >> 8) & 0xFF, tint.g) << 8 | scale(p & 0xFF, tint.b);
        }
    }
    cairo_surface_mark_dirty(out);
    // The caller owns the new surface and must destroy it.
    return out;
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

} // namespace

// Returns the written paths in scene order, such as "preview-title.png". A failed write throws and
// ends the run; previews finished before it stay on disk.
std::vector<fs::path> writeScenePreviews(const fs::path& assetDir, const fs::path& outDir)
{
    // Owns the loaded pictures until the function returns; picture() only lends out pointers to
    // them.
    std::map<std::string, SurfacePtr> cache;
    auto picture = [&](const std::string& file) -> cairo_surface_t* {
        auto found = cache.find(file);
        if (found == cache.end()) {
            cairo_surface_t* s = nullptr;
            if (fs::exists(assetDir / file)) {
                s = cairo_image_surface_create_from_png((assetDir / file).c_str());
                // Cairo reports a failed load through the surface's status and not by a null
                // pointer, and even that error surface is released here.
                if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
                    cairo_surface_destroy(s);
                    s = nullptr;
                }
            }
            // A null is stored as well, so a missing file is looked for only once.
            found = cache.emplace(file, SurfacePtr(s, &cairo_surface_destroy)).first;
        }
        return found->second.get();
    };

    std::vector<fs::path> written;
    fs::create_directories(outDir);
    for (Scene& scene : scenes()) {
        // The sort must be stable, since many layers share a z and rely on their list order.
        std::stable_sort(scene.layers.begin(), scene.layers.end(),
            [](const Layer& a, const Layer& b) { return a.z < b.z; });
        Canvas canvas(768, 1024);
        cairo_t* cr = canvas.cr();
        // Grey shows wherever no layer covers the canvas.
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_paint(cr);
        for (const Layer& layer : scene.layers) {
            cairo_surface_t* image = picture(layer.file);
            if (!image) continue;
            const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
            // Holds a tinted copy for this layer alone, or null if there is no tint; the cached
            // picture is never freed here.
            SurfacePtr tintedImage(layer.tint ? tinted(image, *layer.tint) : nullptr, &cairo_surface_destroy);
            cairo_save(cr);
            // Cairo applies these calls to the picture in reverse: anchor to the origin, then
            // scale and mirror, then rotate, then move into place. Cairo's y axis points down, so
            // y = 930 becomes 94 and a positive angle turns clockwise.
            cairo_translate(cr, layer.x, 1024 - layer.y);
            cairo_rotate(cr, layer.rotation * 3.14159265358979 / 180);
            cairo_scale(cr, layer.sx * (layer.flipX ? -1 : 1), layer.sy);
            // `ay` counts from the bottom, but picture rows count from the top: with ay = 0.05 and
            // a height of 100 the anchor is 95 pixels down.
            cairo_translate(cr, -layer.ax * w, -(1 - layer.ay) * h);
            cairo_set_source_surface(cr, tintedImage ? tintedImage.get() : image, 0, 0);
            cairo_paint(cr);
            // Drops this layer's transformation, which would otherwise add to the next one.
            cairo_restore(cr);
        }
        const fs::path file = outDir / ("preview-" + scene.name + ".png");
        const auto png = canvas.png();
        FILE* out = std::fopen(file.c_str(), "wb");
        if (!out || std::fwrite(png.data(), 1, png.size(), out) != png.size()) {
            if (out) std::fclose(out);
            throw std::runtime_error("cannot write " + file.string());
        }
        std::fclose(out);
        written.push_back(file);
    }
    return written;
}

} // namespace assetgen
