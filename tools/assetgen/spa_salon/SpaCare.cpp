// The spa's care pages: four cream jars with their brushes and face masks, cucumber plates and
// slices, four tooth brushes with their coloured foam and the spit, the glass of water with its
// drinking frames and silhouette, the steamer, the towels and the sweat drops.

#include "ItemShapes.h"
#include "Manifest.h"
#include "Modules.h"
#include "Random.h"
#include "Style.h"
#include "Zorbu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

namespace assetgen::spa_salon {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double radians(double degrees) { return degrees * pi / 180; }
const zorbu::Pose& kSpa = zorbu::spa;

// The four creams, and the tooth pastes of the four brushes, in item order.
const Rgb kCreams[4] = { palette::mint, palette::blush, palette::sun, palette::sky };
const Rgb kBrushColours[4] = { palette::coral, palette::sky, palette::mint, palette::sun };
const Rgb kPastes[4] = { rgb(0xFFB3C7), rgb(0xA9DEFF), rgb(0xB5F0DC), rgb(0xFFE9A0) };

const Rgb kWater = rgb(0xA9E4FF);
const Rgb kGlass = rgb(0xEAF6FF);

// --- creams ---

// A jar 130 x 120: a cream dome with a swirl on an open jar with a coloured band and a mark.
void drawJar(cairo_t* cr, int w, int h, int k)
{
    const Rgb cream = kCreams[k];
    const double cx = w / 2.0;
    cairo_new_path(cr);
    groundShadow(cr, cx, h - 8.0, w * 0.4, 7);
    // Body.
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.42, h * 0.3, w * 0.84, h * 0.64, 18); }, palette::white,
        kOutline);
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.42, h * 0.52, w * 0.84, h * 0.2, 4); }, cream, kThinOutline);
    // Mark on the band: leaf, heart, lemon slice or star.
    const double my = h * 0.62;
    cairo_new_path(cr);
    switch (k) {
    case 0:
        cairo_move_to(cr, cx - 16, my);
        cairo_curve_to(cr, cx - 6, my - 12, cx + 8, my - 12, cx + 16, my);
        cairo_curve_to(cr, cx + 8, my + 10, cx - 6, my + 10, cx - 16, my);
        fillSoft(cr, rgb(0x5DBB7A));
        break;
    case 1:
        heart(cr, cx, my, 24);
        fillSoft(cr, palette::coral);
        break;
    case 2:
        circle(cr, cx, my, 11);
        fillSoft(cr, rgb(0xFFE066));
        break;
    default:
        star(cr, cx, my + 1, 13, 6);
        fillSoft(cr, palette::white);
        break;
    }
    strokeOutline(cr, 2.5);
    // Rim and the cream dome with a swirl.
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.46, h * 0.24, w * 0.92, h * 0.12, 8); }, lighter(cream, 0.3),
        kOutline * 0.8);
    shape(
        cr,
        [&] {
            cairo_move_to(cr, cx - w * 0.4, h * 0.26);
            cairo_curve_to(cr, cx - w * 0.38, h * 0.08, cx - w * 0.1, h * 0.1, cx, h * 0.06);
            cairo_curve_to(cr, cx + w * 0.1, h * 0.1, cx + w * 0.38, h * 0.08, cx + w * 0.4, h * 0.26);
            cairo_close_path(cr);
        },
        lighter(cream, 0.45), kThinOutline);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 22, h * 0.2);
    cairo_curve_to(cr, cx - 10, h * 0.12, cx + 14, h * 0.14, cx + 6, h * 0.2);
    setColor(cr, palette::white, 0.9);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - w * 0.3, h * 0.48, w * 0.05, h * 0.1, 0.8);
}

// A brush 130 x 300, centred on the same point as its 120 high jar: the bristles dip into the jar's
// cream (about 100 px below this picture's top edge), the handle points up and to the right.
void drawCreamBrush(cairo_t* cr, int w, int h, int k)
{
    // A chubby brush, half as wide again as a real one, so that it reads in a small hand's grip.
    constexpr double x = 1.45;
    cairo_save(cr);
    cairo_translate(cr, w * 0.52, h * 0.27);
    cairo_rotate(cr, radians(25));
    // Handle up (negative y), bristles down at the origin.
    shape(
        cr, [&] { roundedRect(cr, -8 * x, -88, 16 * x, 66, 8 * x); }, kBrushColours[(k + 1) % 4],
        kThinOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, -3 * x, -62, 3 * x, 20, 0.7);
    shape(
        cr, [&] { roundedRect(cr, -11 * x, -28, 22 * x, 18, 4); }, rgb(0xDDE3EE), kThinOutline);
    shape(
        cr,
        [&] {
            cairo_move_to(cr, -12 * x, -12);
            cairo_line_to(cr, 12 * x, -12);
            cairo_curve_to(cr, 14 * x, 6, 8 * x, 22, 0, 30);
            cairo_curve_to(cr, -8 * x, 22, -14 * x, 6, -12 * x, -12);
            cairo_close_path(cr);
        },
        palette::cream, kThinOutline);
    // Cream on the tip.
    shape(
        cr,
        [&] {
            cairo_move_to(cr, -11 * x, 8);
            cairo_curve_to(cr, -4 * x, 12, 4 * x, 4, 11 * x, 8);
            cairo_curve_to(cr, 9 * x, 18, 6 * x, 24, 0, 31);
            cairo_curve_to(cr, -6 * x, 24, -10 * x, 18, -11 * x, 8);
            cairo_close_path(cr);
        },
        kCreams[k], 2.5);
    cairo_restore(cr);
}

// The cream on the face: the face inside the head's outline, eyes and mouth left free.
void drawCreamMask(cairo_t* cr, int w, int h, int k)
{
    const Vec2 at { 347, 834 };
    auto px = [&](Vec2 d) { return toPicture(d, at, w, h); };
    const Vec2 head = px(kSpa.headCentre);
    const Rgb cream = kCreams[k];
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, head.x, head.y, kSpa.headRadius - 12);
    cairo_clip(cr);
    cairo_new_path(cr);
    blob(cr, head.x, head.y + 8, kSpa.headRadius * 0.9, kSpa.headRadius * 0.82, 14, 0.08, 0.2);
    for (const Vec2 e : { kSpa.leftEye, kSpa.rightEye }) {
        const Vec2 p = px(e);
        cairo_new_sub_path(cr);
        ellipse(cr, p.x, p.y, kSpa.eyeRadius + 12, kSpa.eyeRadius + 14);
    }
    const Vec2 m = px(kSpa.mouth);
    cairo_new_sub_path(cr);
    ellipse(cr, m.x, m.y + 8, kSpa.mouthWidth * 0.62, 30);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillSoft(cr, cream, 0.93);
    strokeOutline(cr, kThinOutline, darker(cream, 0.35));
    cairo_restore(cr);
    // Soft swirls in the cream.
    Random rnd(834 + k);
    cairo_save(cr);
    setColor(cr, palette::white, 0.6);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Vec2 swirls[]
        = { { 272, 810 }, { 440, 830 }, { 352, 930 }, { 300, 930 }, { 420, 760 }, { 300, 760 } };
    for (const Vec2 s : swirls) {
        const Vec2 p = px(s);
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, rnd.range(9, 13), rnd.range(0, pi), rnd.range(0, pi) + pi * 1.3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// --- cucumbers ---

struct SliceLook {
    Rgb rind;
    Rgb flesh;
    double seedSize;
};
const SliceLook kSlices[3] = { { rgb(0x3E9B4F), rgb(0xCFF3B5), 1.0 }, { rgb(0x5DBB63), rgb(0xE2F8C8), 1.25 },
    { rgb(0x2F7D45), rgb(0xBEEBA4), 0.85 } };

void drawSlice(cairo_t* cr, double cx, double cy, double r, const SliceLook& look, double turn)
{
    shape(
        cr, [&] { circle(cr, cx, cy, r); }, look.rind, r > 30 ? kOutline * 0.8 : kThinOutline);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.82);
    fillSoft(cr, look.flesh);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.5);
    fillFlat(cr, lighter(look.flesh, 0.35), 0.9);
    for (int i = 0; i < 7; ++i) {
        const double a = turn + 2 * pi * i / 7;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r * 0.42, cy + std::sin(a) * r * 0.42);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, r * 0.11 * look.seedSize, r * 0.06 * look.seedSize);
        fillFlat(cr, rgb(0xF4FBE8));
        strokeOutline(cr, 1.5, rgb(0x8FBF77));
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    glossyHighlight(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.13, 0.7);
}

void drawPlate(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0, cy = h * 0.56;
    cairo_new_path(cr);
    groundShadow(cr, cx, cy + h * 0.3, w * 0.42, 8);
    shape(
        cr, [&] { ellipse(cr, cx, cy, w * 0.47, h * 0.38); }, palette::white, kOutline * 0.8);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, w * 0.34, h * 0.25);
    fillFlat(cr, rgb(0xEFF4FF));
    strokeOutline(cr, 2.5, rgb(0xC6D3EE));
    // A blue pattern round the rim.
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * pi * i / 10;
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * w * 0.405, cy + std::sin(a) * h * 0.315, 3.5);
        fillFlat(cr, palette::sky);
    }
    cairo_new_path(cr);
}

// --- teeth ---

// A tooth brush 200 x 56 lying on its side: the head is 76 units left of the centre, where the
// spa's probe of the brush head sits.
void drawToothBrush(cairo_t* cr, int w, int h, int k)
{
    const double headX = w / 2.0 - 76, cy = h * 0.62;
    shape(
        cr,
        [&] {
            cairo_move_to(cr, headX + 18, cy - 8);
            cairo_curve_to(cr, headX + 60, cy - 9, headX + 80, cy - 3, w - 40.0, cy - 8);
            cairo_curve_to(cr, w - 10.0, cy - 11, w - 6.0, cy + 10, w - 30.0, cy + 10);
            cairo_curve_to(cr, headX + 80, cy + 6, headX + 60, cy + 9, headX + 18, cy + 8);
            cairo_close_path(cr);
        },
        kBrushColours[k], kThinOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, w * 0.62, cy - 4, w * 0.18, 2.5, 0.8);
    shape(
        cr, [&] { roundedRect(cr, headX - 26, cy - 8, 50, 16, 8); }, kBrushColours[k], kThinOutline);
    // Bristle tufts and a blob of paste on them.
    for (int i = 0; i < 5; ++i) {
        const double x = headX - 20 + i * 9.5;
        shape(
            cr, [&] { roundedRect(cr, x, cy - 24, 7.5, 18, 3); }, i % 2 ? palette::white : rgb(0xBFE6FF), 2);
    }
    shape(
        cr,
        [&] {
            cairo_move_to(cr, headX - 22, cy - 24);
            cairo_curve_to(cr, headX - 22, cy - 36, headX - 4, cy - 30, headX + 2, cy - 38);
            cairo_curve_to(cr, headX + 10, cy - 32, headX + 24, cy - 34, headX + 24, cy - 24);
            cairo_close_path(cr);
        },
        kPastes[k], 2.5);
}

// Coloured tooth-paste foam round the mouth; round, because the spa turns it to a random angle.
void drawToothFoam(cairo_t* cr, int w, int h, int k)
{
    items::foamPatch(cr, w / 2.0, h / 2.0, w * 0.42, h * 0.42, 727 + static_cast<std::uint64_t>(k), 2.4,
        kThinOutline, kPastes[k]);
}

void drawSpit(cairo_t* cr, int w, int h)
{
    // A splash of water with a few bubbles, stretched downwards by the spa as it falls.
    cairo_new_path(cr);
    blob(cr, w / 2.0, h * 0.5, w * 0.34, h * 0.3, 9, 0.22, 0.4);
    fillSoft(cr, kWater, 0.95);
    strokeOutline(cr, kThinOutline, mix(palette::plum, palette::sky, 0.3));
    for (const auto& [x, y, s] : { std::tuple { 0.16, 0.2, 18.0 }, std::tuple { 0.86, 0.26, 16.0 },
             std::tuple { 0.1, 0.78, 14.0 }, std::tuple { 0.9, 0.8, 15.0 }, std::tuple { 0.5, 0.92, 12.0 } })
        items::waterDrop(cr, x * w, y * h, s);
    items::soapBubble(cr, w * 0.42, h * 0.45, 12, 2);
    items::soapBubble(cr, w * 0.6, h * 0.56, 8, 2);
    cairo_new_path(cr);
    glossyHighlight(cr, w * 0.38, h * 0.36, w * 0.12, h * 0.06, 0.8);
}

// The glass 160 x 210. At the mouth the spa centres it 68 right of and 65 below the mouth, so the
// straw's end is drawn there: (12, 40) from the picture's top left.
void glassBody(cairo_t* cr, double x0, double x1, double top, double bottom)
{
    cairo_move_to(cr, x0, top);
    cairo_line_to(cr, x1, top);
    cairo_line_to(cr, x1 - 8, bottom - 10);
    cairo_curve_to(cr, x1 - 9, bottom, x1 - 14, bottom, x1 - 20, bottom);
    cairo_line_to(cr, x0 + 20, bottom);
    cairo_curve_to(cr, x0 + 14, bottom, x0 + 9, bottom, x0 + 8, bottom - 10);
    cairo_close_path(cr);
}

void drawGlass(cairo_t* cr, int, int h, double level)
{
    const double x0 = 44, x1 = 140, top = 86, bottom = h - 8.0;
    cairo_new_path(cr);
    groundShadow(cr, (x0 + x1) / 2, bottom + 2, 46, 6);
    // Straw behind the glass front: from inside the water up, bending towards the mouth.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 106, bottom - 20);
    cairo_line_to(cr, 100, 66);
    cairo_curve_to(cr, 98, 48, 86, 42, 70, 42);
    cairo_line_to(cr, 14, 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::white);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    const double dashes[] = { 8, 9 };
    cairo_set_dash(cr, dashes, 2, 0);
    setColor(cr, palette::coral);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Glass and water.
    cairo_new_path(cr);
    glassBody(cr, x0, x1, top, bottom);
    fillFlat(cr, kGlass, 0.6);
    if (level > 0) {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        const double surface = bottom - 6 - (bottom - 6 - top - 14) * level;
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, surface, 200, bottom);
        fillSoft(cr, kWater, 0.9);
        cairo_new_path(cr);
        ellipse(cr, (x0 + x1) / 2, surface, 60, 6);
        fillFlat(cr, lighter(kWater, 0.5));
        Random rnd(static_cast<std::uint64_t>(level * 100));
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            circle(
                cr, rnd.range(x0 + 16, x1 - 16), rnd.range(surface + 12, bottom - 14), rnd.range(2.5, 4.5));
            setColor(cr, palette::white, 0.8);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    glassBody(cr, x0, x1, top, bottom);
    strokeOutline(cr, kOutline * 0.8);
    cairo_new_path(cr);
    ellipse(cr, (x0 + x1) / 2, top, (x1 - x0) / 2, 7);
    fillFlat(cr, palette::white, 0.5);
    strokeOutline(cr, kThinOutline);
    // Shine on the glass.
    cairo_save(cr);
    setColor(cr, palette::white, 0.85);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0 + 16, top + 18);
    cairo_line_to(cr, x0 + 22, bottom - 30);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawGlassSilhouette(cairo_t* cr, int, int h)
{
    const double x0 = 44, x1 = 140, top = 86, bottom = h - 8.0;
    cairo_new_path(cr);
    glassBody(cr, x0, x1, top, bottom);
    setColor(cr, palette::plum, 0.28);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    const double dashes[] = { 10, 8 };
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::white, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- steam and towel ---

// The face steamer, 190 x 240, anchored at 80 % of its height: the nozzle's opening is at that
// point (48 px below the top), where the spa puts the steam particles; a puff rises above it.
void drawSteamer(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0, mouthY = h * 0.2;
    // Base and bowl.
    cairo_new_path(cr);
    groundShadow(cr, cx, h - 8.0, w * 0.4, 7);
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.4, h * 0.82, w * 0.8, h * 0.15, 14); }, palette::deepLilac,
        kOutline * 0.8);
    shape(
        cr,
        [&] {
            cairo_move_to(cr, cx - w * 0.42, h * 0.56);
            cairo_curve_to(cr, cx - w * 0.44, h * 0.78, cx - w * 0.3, h * 0.86, cx, h * 0.86);
            cairo_curve_to(cr, cx + w * 0.3, h * 0.86, cx + w * 0.44, h * 0.78, cx + w * 0.42, h * 0.56);
            cairo_close_path(cr);
        },
        palette::white, kOutline);
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.44, h * 0.5, w * 0.88, h * 0.09, 10); }, palette::mint,
        kOutline * 0.8);
    shape(
        cr, [&] { circle(cr, cx - w * 0.16, h * 0.71, 9); }, palette::coral, kThinOutline);
    shape(
        cr, [&] { circle(cr, cx + w * 0.06, h * 0.71, 9); }, palette::sun, kThinOutline);
    // A chimney from the pot up to the steam outlet.
    shape(
        cr, [&] { roundedRect(cr, cx - 17, mouthY + 4, 34, h * 0.52 - mouthY, 10); }, palette::mint,
        kOutline * 0.8);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - 8, h * 0.34, 4, h * 0.1, 0.8);
    shape(
        cr, [&] { roundedRect(cr, cx - 26, mouthY - 6, 52, 16, 8); }, palette::white, kOutline * 0.8);
    // Steam rising from it: three puffs and two curls.
    cairo_new_path(cr);
    blob(cr, cx - 6, mouthY - 20, 34, 15, 7, 0.25, 0.3);
    blob(cr, cx + 26, mouthY - 30, 20, 12, 6, 0.25, 0.9);
    blob(cr, cx - 34, mouthY - 34, 16, 10, 6, 0.25, 0.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillFlat(cr, palette::white, 0.92);
    strokeOutline(cr, 2.5, mix(palette::plum, palette::sky, 0.5));
    cairo_save(cr);
    setColor(cr, mix(palette::plum, palette::sky, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 4, mouthY - 22, 8, pi * 0.9, pi * 2.1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 24, mouthY - 31, 5, pi, pi * 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void towelCloth(cairo_t* cr, double x, double y, double w, double h, Rgb colour, Rgb stripe)
{
    shape(
        cr, [&] { roundedRect(cr, x, y, w, h, 14); }, colour, kOutline * 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 3, y + h * 0.62, w - 6, h * 0.12);
    fillFlat(cr, stripe);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 3, y + h * 0.78, w - 6, h * 0.05);
    fillFlat(cr, stripe);
    // Terry loops.
    Random rnd(static_cast<std::uint64_t>(w * 3 + h));
    for (int i = 0; i < 14; ++i) {
        cairo_new_path(cr);
        circle(cr, x + rnd.range(12, w - 12), y + rnd.range(10, h * 0.55), 2.2);
        fillFlat(cr, lighter(colour, 0.5), 0.8);
    }
    cairo_new_path(cr);
}

void drawPanelTowels(cairo_t* cr, int w, int h)
{
    // Two folded towels on top of each other, a little rubber duck on top.
    cairo_new_path(cr);
    groundShadow(cr, w / 2.0, h - 6.0, w * 0.45, 7);
    towelCloth(cr, 10, h * 0.56, w - 20.0, h * 0.4, palette::mint, palette::white);
    towelCloth(cr, 18, h * 0.2, w - 36.0, h * 0.4, palette::blush, palette::white);
    const double dx = w * 0.72, dy = h * 0.16;
    shape(
        cr, [&] { ellipse(cr, dx, dy + 4, 22, 13); }, palette::sun, kThinOutline);
    shape(
        cr, [&] { circle(cr, dx + 12, dy - 12, 11); }, palette::sun, kThinOutline);
    shape(
        cr, [&] { ellipse(cr, dx + 25, dy - 10, 6, 3.5); }, palette::coral, 2);
    cairo_new_path(cr);
    circle(cr, dx + 15, dy - 15, 2.2);
    fillFlat(cr, palette::plum);
    cairo_new_path(cr);
}

void drawFaceTowel(cairo_t* cr, int w, int h)
{
    // An unfolded towel hanging from the finger: a soft cloth with a wavy lower edge and fringes.
    const Rgb colour = palette::blush;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, w * 0.35, 8, w * 0.65, 8, w - 14.0, 20);
    cairo_line_to(cr, w - 10.0, h - 28.0);
    cairo_curve_to(cr, w * 0.75, h - 14.0, w * 0.6, h - 34.0, w * 0.5, h - 24.0);
    cairo_curve_to(cr, w * 0.4, h - 14.0, w * 0.25, h - 34.0, 10, h - 28.0);
    cairo_close_path(cr);
    fillSoft(cr, colour);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h * 0.56, w, h * 0.1);
    fillFlat(cr, palette::white);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h * 0.7, w, h * 0.04);
    fillFlat(cr, palette::white);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, w * 0.35, 8, w * 0.65, 8, w - 14.0, 20);
    cairo_line_to(cr, w - 10.0, h - 28.0);
    cairo_curve_to(cr, w * 0.75, h - 14.0, w * 0.6, h - 34.0, w * 0.5, h - 24.0);
    cairo_curve_to(cr, w * 0.4, h - 14.0, w * 0.25, h - 34.0, 10, h - 28.0);
    cairo_close_path(cr);
    strokeOutline(cr, kOutline * 0.8);
    // Folds.
    cairo_save(cr);
    setColor(cr, darker(colour, 0.25), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.35, 26);
    cairo_curve_to(cr, w * 0.32, h * 0.3, w * 0.38, h * 0.45, w * 0.34, h * 0.52);
    cairo_move_to(cr, w * 0.68, 26);
    cairo_curve_to(cr, w * 0.7, h * 0.3, w * 0.64, h * 0.45, w * 0.68, h * 0.52);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Sweat drop frames, 40 x 70: a drop swells at the top, runs down and fades (3 s at 0.1 s a frame).
void drawSweatDrop(cairo_t* cr, int w, int h, int frame)
{
    const double f = frame; // 0..29
    double size, y, alpha = 1.0;
    if (f < 6) {
        size = 16 + f * 2.4;
        y = 18;
    } else if (f < 24) {
        const double t = (f - 6) / 18.0;
        size = 30 + 4 * t;
        y = 18 + t * (h - 44.0);
    } else {
        const double t = (f - 23) / 7.0;
        size = 34 - 8 * t;
        y = h - 26.0;
        alpha = 1.0 - t * 0.85;
    }
    // A wet trail behind a running drop.
    if (f >= 8 && f < 27) {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, kWater, 0.45 * alpha);
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, w / 2.0, 14);
        cairo_line_to(cr, w / 2.0, y - size * 0.3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    items::waterDrop(cr, w / 2.0, y, size, alpha, 3);
}

} // namespace

void addSpaCarePictures(Registry& registry)
{
    for (int k = 0; k < 4; ++k) {
        registry.addPicture(numbered("cream-%d.png", k + 1), 130, 120,
            [k](cairo_t* cr, int w, int h) { drawJar(cr, w, h, k); });
        registry.addPicture(numbered("cream-%d_brush.png", k + 1), 130, 300,
            [k](cairo_t* cr, int w, int h) { drawCreamBrush(cr, w, h, k); });
        registry.addPicture(numbered("cream-mask-%d.png", k + 1), 300, 280,
            [k](cairo_t* cr, int w, int h) { drawCreamMask(cr, w, h, k); });
        registry.addPicture(numbered("brush_%d.png", k + 1), 200, 56,
            [k](cairo_t* cr, int w, int h) { drawToothBrush(cr, w, h, k); });
        registry.addPicture(numbered("brush%d_colour_bubbles.png", k + 1), 120, 120,
            [k](cairo_t* cr, int w, int h) { drawToothFoam(cr, w, h, k); });
    }

    registry.addPicture("cumber_pleat.png", 200, 120, drawPlate);
    for (int k = 0; k < 3; ++k) {
        // On the plates; the left and the right slice of a plate lie a little turned to each other.
        registry.addPicture(numbered("cumber_pleat_L%d.png", k + 1), 84, 84,
            [k](cairo_t* cr, int w, int h) { drawSlice(cr, w / 2.0, h / 2.0, w * 0.45, kSlices[k], 0.2); });
        registry.addPicture(numbered("cumber_pleat_R%d.png", k + 1), 84, 84,
            [k](cairo_t* cr, int w, int h) { drawSlice(cr, w / 2.0, h / 2.0, w * 0.45, kSlices[k], -0.25); });
        // Held and laid on an eye (scaled by the averaged factor: about 85 x 75 design units, enough to
        // cover an eye of radius 28 with its lids).
        registry.addPicture(numbered("cumber_%d.png", k + 1), 80, 80,
            [k](cairo_t* cr, int w, int h) { drawSlice(cr, w / 2.0, h / 2.0, w * 0.46, kSlices[k], 0.0); });
    }

    registry.addPicture("brush_splut.png", 130, 110, drawSpit);
    // Full glass, then the water going down the straw.
    const double levels[] = { 0.9, 0.68, 0.46, 0.24, 0.04 };
    for (int f = 0; f < 5; ++f)
        registry.addPicture(numbered("water animation%d.png", f + 1), 160, 210,
            [level = levels[f]](cairo_t* cr, int, int h) { drawGlass(cr, 160, h, level); });
    registry.addPicture("water animation_shedow.png", 160, 210, drawGlassSilhouette);

    registry.addPicture("steam-1.png", 190, 240, drawSteamer);
    registry.addPicture("Spa_panel_towel.png", 200, 130, drawPanelTowels);
    registry.addPicture("Spa_face_towel.png", 170, 150, drawFaceTowel);
    for (int f = 0; f < 30; ++f)
        registry.addPicture(numbered("Water_Drop%d_animation.png", f + 1), 40, 70,
            [f](cairo_t* cr, int w, int h) { drawSweatDrop(cr, w, h, f); });
}

} // namespace assetgen::spa_salon
