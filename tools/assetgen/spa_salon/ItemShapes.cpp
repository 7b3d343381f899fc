/*
 * Paints the shared props in layers: later fills hide the inner edges of earlier parts, so the
 * order of the drawing calls is part of each picture. `foamPatch` and `sponge` only build lists of
 * puffs and hand them to `foamPuffs`, which paints the heap and sets `soapBubble` discs on it;
 * `squeezeBottle` uses the same bubbles as a label mark. `squeezeBottle` and `bottleSilhouette`
 * share `bottlePath` and repeat the same cap fractions, which keeps the two aligned. Sizes are
 * mostly fractions of the given width, height or radius, with y growing downwards. Nothing is
 * remembered between calls except the state left in the cairo context.
 */
#include "ItemShapes.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen::items {

namespace {

constexpr double pi = std::numbers::pi;

const Rgb kFoamShade = rgb(0xD8E6F5);
const Rgb kBubbleRim = rgb(0xBFE6FF);

// Five petals on a ring, the first pointing up because the angle starts at -pi/2. A petal reaches
// 0.55 + 0.42 = 0.97 of `r`, so the flower fills its radius before the outline is added.
void flowerMark(cairo_t* cr, double cx, double cy, double r, Rgb petal)
{
    for (int i = 0; i < 5; ++i) {
        const double a = -pi / 2 + 2 * pi * i / 5;
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.42);
        fillFlat(cr, petal);
        strokeOutline(cr, std::max(1.5, r * 0.12));
    }
    // The centre goes on last: its disc of 0.32 `r` covers the inner petal edges, which begin at
    // 0.55 - 0.42 = 0.13 `r`.
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.32);
    fillFlat(cr, palette::sun);
    strokeOutline(cr, std::max(1.5, r * 0.12));
}

} // namespace

// The fill is translucent throughout, from 0.25 alpha near the middle to 0.85 at the rim, so
// whatever was painted before shows through. Callers therefore draw bubbles after the thing they
// sit on.
void soapBubble(cairo_t* cr, double cx, double cy, double r, double outline)
{
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 0.75, kBubbleRim.r, kBubbleRim.g, kBubbleRim.b, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.75, 1.0, 0.85);
    cairo_set_source(cr, p);
    // The path is kept here because the outline below strokes the same circle.
    cairo_fill_preserve(cr);
    // The context holds its own reference to its source, so dropping ours here does not end the
    // pattern early.
    cairo_pattern_destroy(p);
    strokeOutline(cr, outline, mix(palette::plum, palette::sky, 0.35));
    // A curved window reflection and a small dot, as on a real bubble.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.5, r * 0.16));
    setColor(cr, palette::white, 0.9);
    // With y downwards, 1.05 pi to 1.45 pi is the upper left quarter; the dot below sits opposite,
    // at the lower right.
    cairo_arc(cr, cx, cy, r * 0.68, pi * 1.05, pi * 1.45);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, cx + r * 0.42, cy + r * 0.38, std::max(1.0, r * 0.09));
    setColor(cr, palette::white, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// `puffs` is taken by value because it is sorted here; the caller's order stays as it was. An
// empty list draws nothing, and that early return also protects the division and the modulo by the
// size further down.
void foamPuffs(cairo_t* cr, std::vector<Puff> puffs, std::uint64_t seed, double outline, Rgb tint)
{
    if (puffs.empty()) return;
    // Larger puffs first so that the small ones sit on top of them.
    std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.r > b.r; });
    // One outline around the whole heap first, then the puffs without outlines: a cloud, not a pile
    // of separate circles.
    cairo_new_path(cr);
    for (const auto& p : puffs)
        circle(cr, p.x, p.y, p.r);
    cairo_save(cr);
    setColor(cr, palette::plum);
    // Twice the width, because the stroke is centred on each circle and the fills below cover its
    // inner half. With `outline` 4 the stroke is 8 wide and 4 remain visible around the heap.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    double meanR = 0;
    for (const auto& p : puffs) {
        // Adds up to the mean radius over the loop; it is complete only after the last puff, when
        // the bubbles use it.
        meanR += p.r / puffs.size();
        cairo_new_path(cr);
        circle(cr, p.x, p.y, p.r);
        cairo_pattern_t* g
            = cairo_pattern_create_radial(p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.1, p.x, p.y, p.r);
        const Rgb mid = mix(rgb(0xFAFCFF), tint, 0.8);
        // A tint whose channels add up to 2.99 or more counts as white and gets a factor of 0,
        // which leaves the blue-grey shade. A tint of (1, 0.9, 0.9) adds up to 2.8 and gets 0.85.
        const Rgb shade = mix(kFoamShade, darker(tint, 0.15), tint.r + tint.g + tint.b < 2.99 ? 0.85 : 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 0.6, mid.r, mid.g, mid.b);
        cairo_pattern_add_color_stop_rgb(g, 1, shade.r, shade.g, shade.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // A few clear bubbles on the foam.
    Random rnd(seed ^ 0x5bd1e995u);
    // One bubble for every five puffs, but at least two: 7 puffs give 7 / 5 = 1, raised to 2,
    // while 40 puffs give 8.
    const int bubbles = std::max(2, static_cast<int>(puffs.size()) / 5);
    for (int i = 0; i < bubbles; ++i) {
        const auto& on = puffs[static_cast<std::size_t>(rnd.next() % puffs.size())];
        soapBubble(cr, on.x + rnd.range(-0.4, 0.4) * on.r, on.y + rnd.range(-0.4, 0.4) * on.r,
            meanR * rnd.range(0.3, 0.5), std::max(1.2, outline * 0.6));
    }
}

// The same `seed` drives the scatter here and, changed by an XOR, the bubbles in `foamPuffs`, so
// the two do not start from the same random state.
void foamPatch(cairo_t* cr, double cx, double cy, double rx, double ry, std::uint64_t seed, double density,
    double outline, Rgb tint)
{
    Random rnd(seed);
    std::vector<Puff> puffs;
    // With `rx` 100, `ry` 42 and density 1 this is 4200 / 420 = 10 puffs. Small patches still get
    // four.
    const int count = std::max(4, static_cast<int>(density * (rx * ry) / 420.0));
    const double base = std::min(rx, ry) * 0.34;
    for (int i = 0; i < count; ++i) {
        // Uniform in the ellipse, with puffs a bit smaller towards the rim.
        const double a = rnd.range(0, 2 * pi);
        // The square root spreads points evenly by area; a plain random distance would crowd them
        // in the middle.
        const double d = std::sqrt(rnd.unit());
        // The last factor falls from 1.1 at the centre to 0.65 at the rim.
        const double r = base * rnd.range(0.55, 1.0) * (1.1 - 0.45 * d);
        // Pulling the centre in by 0.8 `r` lets a rim puff stick out of the ellipse by about 0.2
        // `r` at the ends of the axes.
        puffs.push_back({ cx + std::cos(a) * d * (rx - r * 0.8), cy + std::sin(a) * d * (ry - r * 0.8), r });
    }
    foamPuffs(cr, std::move(puffs), seed, outline, tint);
}

void waterDrop(cairo_t* cr, double cx, double cy, double height, double alpha, double outline)
{
    cairo_new_path(cr);
    drop(cr, cx, cy, height);
    fillSoft(cr, lighter(palette::sky, 0.2), alpha);
    // Faint drops, at alpha 0.5 or less, stay without an outline, which is drawn without regard to
    // `alpha`.
    if (alpha > 0.5) strokeOutline(cr, outline, mix(palette::plum, palette::sky, 0.3));
    cairo_new_path(cr);
    glossyHighlight(cr, cx - height * 0.1, cy + height * 0.08, height * 0.09, height * 0.15, 0.9 * alpha);
}

namespace {

// Only adds to the current path, so the caller decides how to paint it. For `h` 100 the body
// starts 24 below the top and is 76 high; `squeezeBottle` computes the same 0.24 again for its
// label, and the two must agree.
void bottlePath(cairo_t* cr, double cx, double cy, double w, double h)
{
    // Body: a rounded block with soft shoulders; neck and cap are drawn separately above it.
    const double top = cy - h / 2 + h * 0.24;
    roundedRect(cr, cx - w / 2, top, w, cy + h / 2 - top, w * 0.32);
}

} // namespace

void squeezeBottle(cairo_t* cr, double cx, double cy, double w, double h, Rgb body, Rgb cap, int labelMark)
{
    const double top = cy - h / 2;
    const double bodyTop = top + h * 0.24;
    // Flip-top cap with a nozzle.
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.11, top + h * 0.01, w * 0.22, h * 0.1, w * 0.06); }, cap,
        kThinOutline);
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.3, top + h * 0.09, w * 0.6, h * 0.18, w * 0.09); }, cap,
        kOutline * 0.8);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - w * 0.13, top + h * 0.14, w * 0.1, h * 0.03, 0.7);
    shape(
        cr, [&] { bottlePath(cr, cx, cy, w, h); }, body, kOutline);
    // Label.
    const double ly = bodyTop + (cy + h / 2 - bodyTop) * 0.22;
    const double lh = (cy + h / 2 - bodyTop) * 0.5;
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.34, ly, w * 0.68, lh, w * 0.12); }, palette::cream,
        kThinOutline);
    // The smaller limit keeps the mark inside the label on both slim and squat bottles: 60 x 100
    // gives min(13.2, 13.68) = 13.2.
    const double mx = cx, my = ly + lh / 2, mr = std::min(w * 0.22, lh * 0.36);
    switch (labelMark) {
    case 0:
        soapBubble(cr, mx - mr * 0.6, my + mr * 0.25, mr * 0.6, 2);
        soapBubble(cr, mx + mr * 0.55, my + mr * 0.35, mr * 0.45, 2);
        soapBubble(cr, mx + mr * 0.1, my - mr * 0.55, mr * 0.4, 2);
        break;
    case 1:
        flowerMark(cr, mx, my, mr, lighter(body, 0.35));
        break;
    // Every value other than 0 and 1 ends here, negative ones included.
    default:
        cairo_new_path(cr);
        heart(cr, mx, my, mr * 1.8);
        fillSoft(cr, palette::coral);
        strokeOutline(cr, 2.5);
        break;
    }
    cairo_new_path(cr);
    glossyHighlight(cr, cx - w * 0.3, bodyTop + h * 0.08, w * 0.07, h * 0.12, 0.75);
}

void bottleSilhouette(cairo_t* cr, double cx, double cy, double w, double h)
{
    const double top = cy - h / 2;
    cairo_new_path(cr);
    roundedRect(cr, cx - w * 0.3, top + h * 0.09, w * 0.6, h * 0.18, w * 0.09);
    roundedRect(cr, cx - w * 0.11, top + h * 0.01, w * 0.22, h * 0.1, w * 0.06);
    bottlePath(cr, cx, cy, w, h);
    // The three parts overlap within one path. Filling them together by winding lays the
    // translucent plum down once, where separate fills would darken the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, palette::plum, 0.28);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Round caps on a 4 wide line add 2 at each end, so a dash looks 14 long and a gap 4. The save
    // and restore around it keep the dashes out of later strokes.
    const double dashes[] = { 10, 8 };
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::white, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void sponge(cairo_t* cr, double cx, double cy, double w, double h, Rgb colour)
{
    const double x = cx - w / 2, y = cy - h / 2;
    // Lower block face, then the lighter top face: a squashy block seen from a little above.
    shape(
        cr, [&] { roundedRect(cr, x, y + h * 0.16, w, h * 0.84, h * 0.3); }, colour, kOutline * 0.8);
    cairo_new_path(cr);
    roundedRect(cr, x + w * 0.05, y + h * 0.2, w * 0.9, h * 0.3, h * 0.15);
    fillFlat(cr, lighter(colour, 0.35), 0.8);
    cairo_new_path(cr);
    // Seeded from the size alone, so position and colour have no influence on the pores: 200 x 100
    // gives 26200 + 700 = 26900.
    Random rnd(static_cast<std::uint64_t>(w * 131 + h * 7));
    for (int i = 0; i < 11; ++i) {
        const double px = x + w * rnd.range(0.12, 0.88);
        const double py = y + h * rnd.range(0.55, 0.88);
        const double pr = h * rnd.range(0.035, 0.07);
        cairo_new_path(cr);
        ellipse(cr, px, py, pr * 1.3, pr);
        fillFlat(cr, darker(colour, 0.3), 0.85);
    }
    // Foam along the top.
    std::vector<Puff> puffs;
    // Seven puffs from 0.2 to 0.74 of the width, with the sine lifting and lowering them by up to
    // 0.05 `h` to break the straight row.
    for (int i = 0; i < 7; ++i)
        puffs.push_back(
            { x + w * (0.2 + i * 0.09), y + h * (0.2 + 0.05 * std::sin(i * 2.1)), h * rnd.range(0.1, 0.15) });
    foamPuffs(cr, std::move(puffs), static_cast<std::uint64_t>(w), 2.5);
}

// With `greyForTint` set, `body` is not used at all, and head, label and star change to white or
// grey as well.
void sprayBottle(cairo_t* cr, double cx, double cy, double w, double h, Rgb body, bool greyForTint)
{
    const Rgb head = greyForTint ? rgb(0xE4E4E4) : palette::white;
    const Rgb fill = greyForTint ? rgb(0xF2F2F2) : body;
    const double top = cy - h / 2;
    // Trigger head: a block with a nozzle to the left and a trigger below.
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.34, top + h * 0.02, w * 0.62, h * 0.16, w * 0.08); }, head,
        kThinOutline);
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.48, top + h * 0.05, w * 0.18, h * 0.07, w * 0.03); }, head,
        kThinOutline);
    shape(
        cr,
        [&] {
            cairo_move_to(cr, cx - w * 0.1, top + h * 0.17);
            cairo_curve_to(cr, cx - w * 0.32, top + h * 0.2, cx - w * 0.34, top + h * 0.3, cx - w * 0.26,
                top + h * 0.33);
            cairo_line_to(cr, cx - w * 0.02, top + h * 0.2);
            cairo_close_path(cr);
        },
        head, kThinOutline);
    // The neck comes after the trigger and covers its root.
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.14, top + h * 0.16, w * 0.28, h * 0.12, w * 0.05); }, head,
        kThinOutline);
    // Bottle.
    shape(
        cr,
        [&] {
            // The bottle starts at 0.26 `h` and the neck ends at 0.28 `h`; this overlap closes the
            // joint. From here the outline runs clockwise, its left half mirroring the right.
            const double bt = top + h * 0.26;
            cairo_move_to(cr, cx - w * 0.2, bt);
            cairo_line_to(cr, cx + w * 0.2, bt);
            cairo_curve_to(
                cr, cx + w * 0.42, bt + h * 0.04, cx + w * 0.46, bt + h * 0.12, cx + w * 0.46, bt + h * 0.22);
            cairo_line_to(cr, cx + w * 0.46, cy + h / 2 - w * 0.2);
            cairo_curve_to(cr, cx + w * 0.46, cy + h / 2, cx + w * 0.36, cy + h / 2 - 1, cx, cy + h / 2 - 1);
            cairo_curve_to(cr, cx - w * 0.36, cy + h / 2 - 1, cx - w * 0.46, cy + h / 2, cx - w * 0.46,
                cy + h / 2 - w * 0.2);
            cairo_line_to(cr, cx - w * 0.46, bt + h * 0.22);
            cairo_curve_to(cr, cx - w * 0.46, bt + h * 0.12, cx - w * 0.42, bt + h * 0.04, cx - w * 0.2, bt);
            cairo_close_path(cr);
        },
        fill, kOutline * 0.8);
    // A wave of liquid colour inside and a star on the label.
    const double ly = cy + h * 0.05;
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.32, ly, w * 0.64, h * 0.26, w * 0.12); },
        greyForTint ? palette::white : palette::cream, kThinOutline);
    cairo_new_path(cr);
    star(cr, cx, ly + h * 0.13, w * 0.2, w * 0.09);
    fillSoft(cr, greyForTint ? rgb(0xD0D0D0) : palette::sun);
    strokeOutline(cr, 2.5);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - w * 0.3, top + h * 0.45, w * 0.06, h * 0.1, 0.8);
}

} // namespace assetgen::items
