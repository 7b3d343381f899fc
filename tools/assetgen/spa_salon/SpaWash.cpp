// The spa's washing pages and the dirt they wash off: the three bottles (held, on the panel and as
// "put it here" silhouettes), their sponges, the soap drops, the shower head, the foam on hair,
// face and body, and the dirt overlays of the dirty zorbu.
//
// Every overlay is shown centred on its scene position with one pixel per design unit, so its
// features are drawn at toPicture() of the spa pose's feature points.

#include "ItemShapes.h"
#include "Modules.h"
#include "Random.h"
#include "Style.h"
#include "Zorbu.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include <vector>

namespace assetgen::spa_salon {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double radians(double degrees) { return degrees * pi / 180; }
const zorbu::Pose& kSpa = zorbu::spa;

const Rgb kMud = rgb(0x8B5E3C);
const Rgb kDust = rgb(0x8F8579);

// Where an overlay sits in the scene; px() turns a design point into one of its pixels.
struct Placement {
    Vec2 at;
    int w = 0;
    int h = 0;
    Vec2 px(Vec2 design) const { return toPicture(design, at, w, h); }
};

// The spa head as a disc in an overlay's pixels.
struct Disc {
    Vec2 c;
    double r = 0;
    bool contains(double x, double y, double margin = 0) const
    {
        return std::hypot(x - c.x, y - c.y) <= r + margin;
    }
};

Disc headIn(const Placement& p) { return { p.px(kSpa.headCentre), kSpa.headRadius }; }

// Random puffs whose centres satisfy `inside`, for foam that follows a shape.
std::vector<items::Puff> scatterPuffs(const std::function<bool(double, double)>& inside, double x0, double y0,
    double x1, double y1, int count, double rMin, double rMax, std::uint64_t seed)
{
    Random rnd(seed);
    std::vector<items::Puff> puffs;
    for (int tries = 0; tries < count * 40 && static_cast<int>(puffs.size()) < count; ++tries) {
        const double x = rnd.range(x0, x1), y = rnd.range(y0, y1);
        if (inside(x, y)) puffs.push_back({ x, y, rnd.range(rMin, rMax) });
    }
    return puffs;
}

// A soft smudge of dirt: a lumpy blob with a darker core and a few specks, no hard outline.
void smudge(cairo_t* cr, double cx, double cy, double r, Rgb colour, std::uint64_t seed, double alpha = 0.75)
{
    Random rnd(seed);
    cairo_new_path(cr);
    blob(cr, cx, cy, r, r * rnd.range(0.65, 0.9), 7, 0.18, rnd.range(0, pi));
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r * 1.1);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.7, colour.r, colour.g, colour.b, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, alpha * 0.35);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 4; ++i) {
        const double a = rnd.range(0, 2 * pi), d = rnd.range(0.2, 0.8) * r;
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, r * rnd.range(0.08, 0.16));
        fillFlat(cr, darker(colour, 0.35), alpha);
    }
    cairo_new_path(cr);
}

// A splash of mud: a blob with an outline, a shine and a couple of drips around it.
void mudSplat(cairo_t* cr, double cx, double cy, double r, std::uint64_t seed)
{
    Random rnd(seed);
    cairo_new_path(cr);
    blob(cr, cx, cy, r, r * 0.8, 6, 0.25, rnd.range(0, pi));
    fillSoft(cr, kMud);
    strokeOutline(cr, kThinOutline, darker(kMud, 0.5));
    cairo_new_path(cr);
    glossyHighlight(cr, cx - r * 0.3, cy - r * 0.3, r * 0.25, r * 0.14, 0.45);
    for (int i = 0; i < 3; ++i) {
        const double a = rnd.range(0, 2 * pi), d = r * rnd.range(1.25, 1.6);
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, r * rnd.range(0.12, 0.22));
        fillSoft(cr, kMud);
        strokeOutline(cr, 2, darker(kMud, 0.5));
    }
}

struct BottleLook {
    Rgb body;
    Rgb cap;
    int mark;
};
const BottleLook kShampoo { palette::coral, palette::sun, 0 };
const BottleLook kFaceWash { palette::mint, palette::white, 1 };
const BottleLook kBodyWash { palette::sky, palette::coral, 2 };

constexpr int kBottleW = 110;
constexpr int kBottleH = 170;

void addBottle(Registry& registry, const std::string& name, const BottleLook& look)
{
    registry.addPicture(name, kBottleW, kBottleH, [look](cairo_t* cr, int w, int h) {
        items::squeezeBottle(cr, w / 2.0, h / 2.0, w - 8.0, h - 6.0, look.body, look.cap, look.mark);
    });
}

void addSilhouette(Registry& registry, const std::string& name)
{
    registry.addPicture(name, kBottleW, kBottleH,
        [](cairo_t* cr, int w, int h) { items::bottleSilhouette(cr, w / 2.0, h / 2.0, w - 8.0, h - 6.0); });
}

void drawShower(cairo_t* cr, int w, int h)
{
    // Held at 90 % of its height (10 % below the top): the rose faces up at the top, the handle and
    // the hose hang below the finger, off the panel's lower edge.
    const double cx = w / 2.0;
    const Rgb chrome = rgb(0xDDE3EE);
    // Hose.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 4, h * 0.62);
    cairo_curve_to(cr, cx + 10, h * 0.78, cx + w * 0.38, h * 0.8, cx + w * 0.3, h * 0.99);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, 20);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, chrome);
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    const double dashes[] = { 4, 6 };
    cairo_set_dash(cr, dashes, 2, 0);
    setColor(cr, rgb(0xAFB8C8));
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Handle.
    shape(
        cr,
        [&] {
            cairo_move_to(cr, cx - 16, h * 0.2);
            cairo_line_to(cr, cx + 16, h * 0.2);
            cairo_line_to(cr, cx + 13, h * 0.64);
            cairo_curve_to(cr, cx + 12, h * 0.67, cx - 12, h * 0.67, cx - 13, h * 0.64);
            cairo_close_path(cr);
        },
        palette::white, kOutline * 0.8);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - 6, h * 0.4, 4, h * 0.12, 0.9);
    shape(
        cr, [&] { roundedRect(cr, cx - 17, h * 0.36, 34, 14, 6); }, palette::sky, kThinOutline);
    // Rose: a round head facing the viewer, a chrome ring round a blue face full of holes.
    const double ry = h * 0.125, rr = w * 0.44;
    shape(
        cr, [&] { circle(cr, cx, ry, rr); }, chrome, kOutline * 0.8);
    shape(
        cr, [&] { circle(cr, cx, ry, rr * 0.74); }, palette::sky, kThinOutline);
    cairo_new_path(cr);
    circle(cr, cx, ry, 3);
    fillFlat(cr, palette::plum, 0.8);
    for (int ring = 1; ring <= 2; ++ring)
        for (int i = 0; i < ring * 7; ++i) {
            const double a = 2 * pi * i / (ring * 7) + ring * 0.3;
            cairo_new_path(cr);
            circle(cr, cx + std::cos(a) * rr * 0.28 * ring, ry + std::sin(a) * rr * 0.28 * ring, 2.8);
            fillFlat(cr, palette::plum, 0.75);
        }
    cairo_new_path(cr);
    glossyHighlight(cr, cx - rr * 0.45, ry - rr * 0.5, rr * 0.22, rr * 0.12, 0.9);
}

void drawSoapDrops(cairo_t* cr, int w, int h)
{
    // A squirt of pearly gel: three round dollops and two small ones.
    const Rgb gel = rgb(0xF6E7FF);
    const double spots[][3] = { { 0.3, 0.58, 0.2 }, { 0.58, 0.5, 0.24 }, { 0.8, 0.66, 0.14 },
        { 0.12, 0.35, 0.08 }, { 0.48, 0.18, 0.09 } };
    for (const auto& s : spots) {
        const double x = s[0] * w, y = s[1] * h, r = s[2] * w;
        cairo_new_path(cr);
        ellipse(cr, x, y, r, r * 0.8);
        fillSoft(cr, gel);
        strokeOutline(cr, kThinOutline);
        cairo_new_path(cr);
        glossyHighlight(cr, x - r * 0.35, y - r * 0.3, r * 0.35, r * 0.2, 0.95);
    }
}

void drawBubbles(cairo_t* cr, int w, int h)
{
    items::soapBubble(cr, w * 0.4, h * 0.55, w * 0.3);
    items::soapBubble(cr, w * 0.74, h * 0.33, w * 0.2);
    items::soapBubble(cr, w * 0.72, h * 0.76, w * 0.13);
    items::soapBubble(cr, w * 0.2, h * 0.22, w * 0.1);
}

// The spa zorbu's hair: the head above the brow line (tilted with the head) and, beside the eyes, down
// to their middle. The shampoo foam covers it and the hair dirt keeps inside it, so that full foam
// hides all the dirt that the shower then rinses off with it. `inset` shrinks the region.
double browLine(double x) { return 930 + (x - kSpa.headCentre.x) * std::tan(radians(kSpa.tilt)); }
double eyeLine(double x) { return kSpa.leftEye.y + (x - kSpa.leftEye.x) * std::tan(radians(kSpa.tilt)); }
constexpr double kBesideEyes = 22; // hair keeps this far from the eyes' sides

bool besideEyes(double x, double inset)
{
    const double beside = kSpa.eyeRadius + kBesideEyes + inset;
    return x < kSpa.leftEye.x - beside || x > kSpa.rightEye.x + beside;
}

bool aboveHairLine(Vec2 d, double inset)
{
    return d.y > browLine(d.x) + inset || (d.y > eyeLine(d.x) + inset && besideEyes(d.x, inset));
}

bool inHair(Vec2 d, double inset)
{
    return std::hypot(d.x - kSpa.headCentre.x, d.y - kSpa.headCentre.y) <= kSpa.headRadius + 4 - inset
        && aboveHairLine(d, inset);
}

// The largest radius up to `r` at which a blob of dirt centred on `c` (reaching `reach` times its
// radius) lies where `covered` says the foam will hide it; points farther than `clip` from the head's
// centre are cut off by the head's outline and do not count. 0 if no radius fits.
double fitUnderFoam(Vec2 c, double r, double reach, double clip, const std::function<bool(Vec2)>& covered)
{
    for (; r >= 6; r -= 1) {
        bool fits = true;
        for (int k = 0; k < 24 && fits; ++k) {
            const Vec2 d { c.x + std::cos(k * pi / 12) * r * reach, c.y + std::sin(k * pi / 12) * r * reach };
            if (std::hypot(d.x - kSpa.headCentre.x, d.y - kSpa.headCentre.y) > clip) continue;
            fits = covered(d);
        }
        if (fits) return r;
    }
    return 0;
}

constexpr double kNoClip = 1e9; // for blobs drawn whole, not cut by the head's outline

// Hair dirt the hair foam hides: above the hair line and at most a little past the head's outline.
bool hairFoamHides(Vec2 d)
{
    return std::hypot(d.x - kSpa.headCentre.x, d.y - kSpa.headCentre.y) <= kSpa.headRadius + 6
        && aboveHairLine(d, 4);
}

// Where the face foam's puffs sit: the face inside the head's outline, clear of the eyes, the nose and
// the mouth, below the shampoo's head top. `grow` widens it by that much; face dirt keeps inside it
// grown by less than the smallest puff, so that full foam hides it.
bool inFaceFoam(Vec2 d, double grow)
{
    if (std::hypot(d.x - kSpa.headCentre.x, d.y - kSpa.headCentre.y) > kSpa.headRadius - 22 + grow)
        return false;
    for (const Vec2 e : { kSpa.leftEye, kSpa.rightEye })
        if (std::hypot(d.x - e.x, d.y - e.y) < kSpa.eyeRadius + 30 - grow) return false;
    if (std::hypot(d.x - kSpa.nose.x, d.y - kSpa.nose.y) < 22 - grow) return false;
    if (std::abs(d.x - kSpa.mouth.x) < kSpa.mouthWidth * 0.7 - grow
        && std::abs(d.y - (kSpa.mouth.y - 8)) < 36 - grow)
        return false;
    return d.y < kSpa.headCentre.y + kSpa.headRadius * 0.75 + grow;
}

// A thick heap of foam over all of the hair, rising a little above the head.
void drawHairFoam(cairo_t* cr, int w, int h)
{
    const Placement at { { 344, 901 }, w, h };
    auto design = [&](double x, double y) { return Vec2 { at.at.x + x - w / 2.0, at.at.y - (y - h / 2.0) }; };
    auto puffs = scatterPuffs(
        [&](double x, double y) { return inHair(design(x, y), 8); }, 0, 0, w, h, 170, 15, 26, 901);
    for (auto& puff : puffs) {
        // Above the eyes the puffs only just reach over the brow line; none leaves the picture.
        const Vec2 d = design(puff.x, puff.y);
        if (!besideEyes(d.x, 0)) puff.r = std::min(puff.r, d.y - browLine(d.x) + 12);
        puff.r = std::min({ puff.r, puff.y - 5, h - 5 - puff.y, puff.x - 5, w - 5 - puff.x });
    }
    items::foamPuffs(cr, std::move(puffs), 9011);
}

// Foam on the face: cheeks, forehead and chin, leaving the eyes, the nose and the mouth free.
void drawFaceFoam(cairo_t* cr, int w, int h)
{
    const Placement at { { 355, 836 }, w, h };
    auto inside = [&](double x, double y) {
        return inFaceFoam({ at.at.x + x - w / 2.0, at.at.y - (y - h / 2.0) }, 0);
    };
    items::foamPuffs(cr, scatterPuffs(inside, 0, 0, w, h, 150, 15, 24, 836), 8361);
}

void drawHairDirt(cairo_t* cr, int w, int h)
{
    const Placement at { { 356, 925 }, w, h };
    const Disc head = headIn(at);
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, head.c.x, head.c.y, head.r + 2);
    cairo_clip(cr);
    // Dusty patches across the hair, each as big as the hair has room for ...
    Random rnd(925);
    for (int i = 0; i < 11; ++i) {
        const double a = radians(165 - i * 150.0 / 10 + rnd.range(-5, 5));
        const double d = kSpa.headRadius * rnd.range(0.8, 0.95);
        const Vec2 c { kSpa.headCentre.x + std::cos(a) * d, kSpa.headCentre.y + std::sin(a) * d };
        const double r = fitUnderFoam(c, rnd.range(24, 34), 1.1, kSpa.headRadius + 2, hairFoamHides);
        const std::uint64_t seed = rnd.next();
        if (r > 0) smudge(cr, at.px(c).x, at.px(c).y, r, kDust, seed, 0.7);
    }
    cairo_restore(cr);
    // ... with mud splats on them, a leaf and a twig caught in the fur.
    for (auto [x, y, r, seed] : { std::tuple { 292.0, 958.0, 19.0, 1 }, std::tuple { 376.0, 968.0, 17.0, 2 },
             std::tuple { 222.0, 902.0, 14.0, 3 } })
        if (const double fit = fitUnderFoam({ x, y }, r, 1.7, kNoClip, hairFoamHides); fit > 0)
            mudSplat(cr, at.px({ x, y }).x, at.px({ x, y }).y, fit, seed);
    const Vec2 leaf = at.px({ 334, 972 });
    cairo_save(cr);
    cairo_translate(cr, leaf.x, leaf.y);
    cairo_rotate(cr, -0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -8, -14, 10, -14, 20, 0);
    cairo_curve_to(cr, 10, 14, -8, 14, -20, 0);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0x8CC063));
    strokeOutline(cr, kThinOutline);
    cairo_move_to(cr, -20, 0);
    cairo_line_to(cr, 14, 0);
    strokeOutline(cr, 2);
    cairo_restore(cr);
    const Vec2 twig = at.px({ 404, 962 });
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, twig.x - 20, twig.y + 8);
    cairo_line_to(cr, twig.x + 18, twig.y - 6);
    cairo_move_to(cr, twig.x + 2, twig.y);
    cairo_line_to(cr, twig.x + 8, twig.y + 12);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0xA9774E));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawFaceDirt(cairo_t* cr, int w, int h)
{
    const Placement at { { 352, 825 }, w, h };
    const Disc head = headIn(at);
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, head.c.x, head.c.y, head.r - 4);
    cairo_clip(cr);
    // Smudges on the cheeks, the temples and the chin, where the face foam will cover them; the eyes
    // stay clean.
    const Vec2 spots[]
        = { { 262, 820 }, { 456, 845 }, { 300, 745 }, { 430, 770 }, { 240, 880 }, { 470, 795 } };
    const double sizes[] = { 30, 28, 22, 22, 18, 18 };
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = at.px(spots[i]);
        const double r
            = fitUnderFoam(spots[i], sizes[i], 1.1, head.r - 4, [](Vec2 d) { return inFaceFoam(d, 14); });
        if (r > 0) smudge(cr, p.x, p.y, r, kDust, 800 + i, 0.72);
    }
    cairo_restore(cr);
}

void drawFaceSpots(cairo_t* cr, int w, int h)
{
    const Placement at { { 376, 774 }, w, h };
    // Red spots on the cheeks and chin, a few brown freckles on the nose.
    const Vec2 spots[] = { { 262, 790 }, { 288, 770 }, { 270, 760 }, { 440, 800 }, { 468, 812 }, { 452, 784 },
        { 330, 716 }, { 405, 722 }, { 305, 800 } };
    const double r[] = { 8, 7, 5.5, 8, 6.5, 5.5, 6, 6.5, 5 };
    for (int i = 0; i < 9; ++i) {
        const Vec2 p = at.px(spots[i]);
        cairo_new_path(cr);
        circle(cr, p.x, p.y, r[i] + 3);
        fillFlat(cr, rgb(0xF28B8B), 0.45);
        cairo_new_path(cr);
        circle(cr, p.x, p.y, r[i]);
        fillSoft(cr, rgb(0xE0566A));
        strokeOutline(cr, 2, darker(rgb(0xE0566A), 0.4));
        cairo_new_path(cr);
        circle(cr, p.x - r[i] * 0.3, p.y - r[i] * 0.35, r[i] * 0.3);
        fillFlat(cr, palette::white, 0.8);
    }
    for (const Vec2 f :
        { Vec2 { 343, 845 }, Vec2 { 366, 850 }, Vec2 { 352, 858 }, Vec2 { 333, 830 }, Vec2 { 378, 835 } }) {
        const Vec2 p = at.px(f);
        cairo_new_path(cr);
        circle(cr, p.x, p.y, 3.2);
        fillFlat(cr, rgb(0x9A6B4F), 0.8);
    }
    cairo_new_path(cr);
}

void drawDarkCircles(cairo_t* cr, int w, int h)
{
    const Placement at { { 348, 876 }, w, h };
    for (const Vec2 e : { kSpa.leftEye, kSpa.rightEye }) {
        const Vec2 p = at.px(e);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, -radians(kSpa.tilt));
        const double r = kSpa.eyeRadius;
        // Two tired bags under the eye: a soft grey-violet crescent and a line below it.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r + 15, radians(20), radians(160));
        cairo_arc_negative(cr, 0, r * 0.1, r + 2, radians(160), radians(20));
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, r * 0.5, 0, r + 16);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.22, 0.4, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.22, 0.4, 0.35);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r + 10, radians(45), radians(135));
        strokeOutline(cr, 2.5, mix(palette::plum, palette::deepLilac, 0.4));
        cairo_restore(cr);
    }
}

void drawBodyDirt(cairo_t* cr, int w, int h)
{
    const Placement at { { 389, 486 }, w, h };
    const Vec2 c = at.px(kSpa.bodyCentre);
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, c.x, c.y, kSpa.bodyRadiusX - 6, kSpa.bodyRadiusY - 6);
    cairo_clip(cr);
    const Vec2 spots[] = { { 300, 560 }, { 445, 600 }, { 330, 420 }, { 470, 470 }, { 380, 330 }, { 265, 470 },
        { 430, 380 }, { 370, 520 } };
    const double sizes[] = { 36, 30, 34, 30, 28, 24, 26, 22 };
    for (int i = 0; i < 8; ++i) {
        const Vec2 p = at.px(spots[i]);
        smudge(cr, p.x, p.y, sizes[i], kDust, 480 + i, 0.7);
    }
    cairo_restore(cr);
    for (const auto& [d, r, s] :
        { std::tuple { Vec2 { 320, 600 }, 16.0, 11 }, std::tuple { Vec2 { 455, 420 }, 18.0, 12 },
            std::tuple { Vec2 { 350, 360 }, 13.0, 13 }, std::tuple { Vec2 { 420, 540 }, 11.0, 14 } }) {
        const Vec2 p = at.px(d);
        mudSplat(cr, p.x, p.y, r, static_cast<std::uint64_t>(s));
    }
}

void drawDirtyTeeth(cairo_t* cr, int w, int h)
{
    // The same open smile as the character's, clipped to its teeth, with yellow stains and brown
    // spots; the overlay is centred 5 units below the mouth point.
    const Placement at { { 366, 740 }, w, h };
    const Vec2 m = at.px(kSpa.mouth);
    const double mw = kSpa.mouthWidth, mh = mw * 0.55;
    cairo_save(cr);
    cairo_translate(cr, m.x, m.y);
    cairo_rotate(cr, -radians(kSpa.tilt));
    cairo_new_path(cr);
    cairo_move_to(cr, -mw / 2, -mh * 0.2);
    cairo_curve_to(cr, -mw / 4, -mh * 0.05, mw / 4, -mh * 0.05, mw / 2, -mh * 0.2);
    cairo_curve_to(cr, mw * 0.42, mh * 0.7, mw * 0.18, mh * 0.8, 0, mh * 0.8);
    cairo_curve_to(cr, -mw * 0.18, mh * 0.8, -mw * 0.42, mh * 0.7, -mw / 2, -mh * 0.2);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    roundedRect(cr, -mw * 0.36, -mh * 0.4, mw * 0.72, mh * 0.55, mh * 0.14);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -mw, -mh, 2 * mw, 2 * mh);
    fillFlat(cr, rgb(0xE9CF7A), 0.85);
    cairo_new_path(cr);
    for (const auto& [x, r] : { std::pair { -0.25, 4.5 }, std::pair { -0.05, 3.5 }, std::pair { 0.16, 5.0 },
             std::pair { 0.3, 3.0 } }) {
        cairo_new_path(cr);
        circle(cr, x * mw, mh * 0.04, r);
        fillFlat(cr, rgb(0x9A6B3F), 0.9);
    }
    // Gaps between the teeth, so it still reads as a row of teeth.
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * mw * 0.13, -mh * 0.3);
        cairo_line_to(cr, i * mw * 0.13, mh * 0.2);
    }
    strokeOutline(cr, 2, rgb(0xB89A4E));
    cairo_restore(cr);
}

} // namespace

void addSpaWashPictures(Registry& registry)
{
    addBottle(registry, "Spa_shampoo_bottle_on_panel.png", kShampoo);
    addBottle(registry, "Spa_shampoo_bottle.png", kShampoo);
    addBottle(registry, "Spa_face_clean_bottle_on_panel.png", kFaceWash);
    addBottle(registry, "Spa_face_clean_bottle2.png", kFaceWash);
    addBottle(registry, "Spa_body_clean_bottle_on_panel.png", kBodyWash);
    addBottle(registry, "Spa_body_clean_bottle.png", kBodyWash);
    addSilhouette(registry, "Spa_shampoo_bottle_shadow.png");
    addSilhouette(registry, "Spa_face_clean_bottle_shadow.png");
    addSilhouette(registry, "Spa_body_clean_bttle_shadow.png");

    const std::pair<const char*, Rgb> sponges[] = { { "Spa_shampoo_bottle_sponge.png", palette::blush },
        { "Spa_face_clean_bottle_sponge.png", palette::mint },
        { "Spa_body_clean_bottle_sponge.png", palette::sky } };
    for (const auto& [name, colour] : sponges)
        registry.addPicture(name, 150, 110, [colour](cairo_t* cr, int w, int h) {
            items::sponge(cr, w / 2.0, h / 2.0 + 4, w - 10.0, h - 16.0, colour);
        });

    // Anchored at (0.5, 0.9); 120 wide so that it stays clear of the panel items to its left.
    registry.addPicture("Spa_shower.png", 120, 330, drawShower);
    registry.addPicture("drops.png", 110, 80, drawSoapDrops);
    registry.addPicture("BUBBLES.png", 90, 90, drawBubbles);
    registry.addPicture("Spa_shampoo_hair_bubbles1.png", 380, 200, drawHairFoam);
    registry.addPicture("Spa_face_clean_bottle_mask_on_face.png", 300, 260, drawFaceFoam);

    registry.addPicture("Spa_dirty_hair_mask.png", 330, 170, drawHairDirt);
    registry.addPicture("Spa_face_dirty_mask.png", 300, 250, drawFaceDirt);
    registry.addPicture("Spa_facedot_dirty_mask.png", 260, 150, drawFaceSpots);
    registry.addPicture("Spa_eye_blackag.png", 210, 120, drawDarkCircles);
    registry.addPicture("Spa_body_dirty_mask.png", 340, 420, drawBodyDirt);
    registry.addPicture("Spa_dirty_teeth_mask.png", 100, 44, drawDirtyTeeth);
}

} // namespace assetgen::spa_salon
