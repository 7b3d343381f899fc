// Full-screen pictures, 768 x 1024: the splash, the title screen, the activity selection and the
// four activity scenes. Calm, pale colours, so that the character and the items stand out in front.
// Pixel rows run top-down: design y is 1024 minus the row.

#include "Random.h"
#include "ScreenModules.h"
#include "Style.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace assetgen::screens {

namespace {

constexpr double pi = std::numbers::pi;
constexpr int W = 768;
constexpr int H = 1024;

// Converts a height counted from the bottom into a pixel row: row(236) is 788. Numbers written
// without it are already rows.
constexpr double row(double designY) { return H - designY; }

void paintVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom)
{
    // Drops any leftover path first, which would otherwise be filled along with the rectangle. The
    // helpers here also clear the path when they finish, because a fill leaves it in place:
    // elsewhere the same path is filled and then outlined.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y0, W, y1 - y0);
    fillVertical(cr, y0, top, y1, bottom);
    cairo_new_path(cr);
}

void softDots(cairo_t* cr, std::uint64_t seed, int count, double y0, double y1, Rgb c, double alpha)
{
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Declarators run left to right, so x, y and r take their random values in this order,
        // followed by the opacity below. Changing the order or adding a draw moves the dots. Only
        // the centres stay between y0 and y1; a dot can reach up to 60 pixels further.
        const double x = random.range(0, W), y = random.range(y0, y1), r = random.range(14, 60);
        cairo_new_path(cr);
        circle(cr, x, y, r);
        fillFlat(cr, c, alpha * random.range(0.5, 1.0));
    }
    cairo_new_path(cr);
}

void cloud(cairo_t* cr, double x, double y, double s)
{
    cairo_new_path(cr);
    circle(cr, x, y, s * 0.5);
    circle(cr, x - s * 0.55, y + s * 0.15, s * 0.36);
    circle(cr, x + s * 0.55, y + s * 0.12, s * 0.4);
    roundedRect(cr, x - s * 0.9, y + s * 0.05, s * 1.85, s * 0.45, s * 0.22);
    // With the winding rule the overlapping circles and the bar merge into one shape; even-odd
    // would cut holes where two of them overlap. A single fill also keeps the overlaps from
    // showing through as denser white. The cloud is about 1.86 s wide, or 156 units for s = 84.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillFlat(cr, palette::white, 0.95);
    cairo_new_path(cr);
}

void bubble(cairo_t* cr, double x, double y, double r, double alpha)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    fillFlat(cr, palette::white, alpha * 0.35);
    // The outline is 8% of the radius but at least 2: a bubble of radius 12 would get 0.96 and is
    // raised to 2, one of radius 38 gets 3.04. It does not follow alpha, unlike the body and the
    // highlight.
    strokeOutline(cr, std::max(2.0, r * 0.08), calm(palette::sky, 0.2));
    glossyHighlight(cr, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.17, alpha);
}

void sparkles(cairo_t* cr, std::uint64_t seed, int count, double y0, double y1, double alpha)
{
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // The margin of 20 is wider than the largest radius of 18, so sparkles are not cut off at
        // the left and right edges.
        const double x = random.range(20, W - 20), y = random.range(y0, y1), r = random.range(8, 18);
        cairo_new_path(cr);
        sparklePath(cr, x, y, r);
        fillFlat(cr, palette::white, alpha);
    }
    cairo_new_path(cr);
}

void stripes(cairo_t* cr, double y0, double y1, double width, Rgb c, double alpha)
{
    // Stripe and gap are equally wide, and the first stripe starts half a width in. With width 40
    // the stripes begin at 20, 100, 180 and so on up to 740, where the picture's edge cuts the
    // last one in half.
    for (double x = width / 2; x < W; x += width * 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y0, width, y1 - y0);
        fillFlat(cr, c, alpha);
    }
    cairo_new_path(cr);
}

void floorBoards(cairo_t* cr, double y0, Rgb wood)
{
    paintVertical(cr, y0, H, lighter(wood, 0.2), darker(wood, 0.1));
    // The first joint lies 40 below the top of the floor and the rest follow 48 apart. A floor at
    // 900 gets joints at 940 and 988.
    for (double y = y0 + 40; y < H; y += 48) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        strokeOutline(cr, 3, darker(wood, 0.2));
    }
    cairo_new_path(cr);
    // The skirting board comes last because it hides the seam between wall and floor: it runs from
    // 14 rows above y0 to 4 below.
    cairo_rectangle(cr, 0, y0 - 14, W, 18);
    fillFlat(cr, palette::white);
    strokeOutline(cr, 3, calm(palette::plum, 0.5));
}

// --- splash ---------------------------------------------------------------------------------

void drawSplash(cairo_t* cr, int, int)
{
    paintVertical(cr, 0, H, lighter(palette::blush, 0.55), lighter(palette::lilac, 0.25));
    softDots(cr, 3, 24, 0, H, palette::white, 0.25);
    sparkles(cr, 4, 14, 80, 640, 0.8);
    // The studio's name.
    TextStyle name;
    name.size = 150;
    name.fill = palette::white;
    name.outline = 9;
    name.shadow = true;
    text(cr, "orvanta", W / 2.0, 420, name);
    heart(cr, W / 2.0, 540, 60);
    fillSoft(cr, palette::coral);
    strokeOutline(cr, kThinOutline);
    // A soft halo where the play button sits.
    const double bx = 398, by = row(236);
    // Inside radius 60 the halo keeps the first stop's 0.8 opacity, then fades to nothing at 230.
    // That makes it harmless to paint the whole canvas with it.
    cairo_pattern_t* halo = cairo_pattern_create_radial(bx, by, 60, bx, by, 230);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
}

// --- title ----------------------------------------------------------------------------------

// The title screen shows its background 1.1 x 0.95 = 1.045 window points per pixel across but only
// 0.469 points per pixel down, so the window sees just the middle 306 columns, each pixel 2.23 times as
// wide as it is tall. The scene is laid out in view units that are square on the screen, the window
// being kTitleView units wide, and squeezed into that band; outside it the sky and the grass simply go
// on (never seen, but the edges stay seamless).
constexpr double kTitleStretch = 1.1 * 0.95 / (480.0 / 1024.0);
// 320 / 0.46875 is 682.67 view units. Divided by the stretch of 2.229 they cover 306.2 pixel
// columns, from about 230.9 to 537.1.
constexpr double kTitleView = 320.0 / (480.0 / 1024.0);

void titleView(cairo_t* cr)
{
    // Points pass through these calls from last to first: the view's middle moves to 0, is
    // squeezed, then moves to column 384. View x = 0 therefore lands on column 230.9, while rows
    // stay as they are. Line widths are squeezed too and look even again once the screen stretches
    // them. The caller has to save and restore the context around this.
    cairo_translate(cr, W / 2.0, 0);
    cairo_scale(cr, 1 / kTitleStretch, 1);
    cairo_translate(cr, -kTitleView / 2, 0);
}

void drawTitleBackground(cairo_t* cr, int, int)
{
    // Painted before titleView, since the rectangle is W wide in pixels; under the squeeze it
    // would cover only some 344 columns.
    paintVertical(cr, 0, H, lighter(palette::sky, 0.25), lighter(palette::cream, 0.3));
    cairo_save(cr);
    titleView(cr);
    const double mid = kTitleView / 2;
    const double far = W * kTitleStretch; // beyond the picture's edges on both sides
    // The rainbow arcs over the title (rows 335 to 465) with its feet on two clouds inside the window,
    // above the settings button and the zorbu's ears.
    const Rgb bands[] = { palette::coral, palette::sun, palette::mint, palette::sky, palette::lilac };
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half, as y grows downwards. The radii shrink by 26, the
        // same as the line width below, so the bands touch without gaps. The outermost reaches 309
        // from the centre, up to row 169.
        cairo_arc(cr, mid, 478, 296 - i * 26, pi, 2 * pi);
        setColor(cr, calm(bands[i], 0.3), 0.85);
        cairo_set_line_width(cr, 26);
        cairo_stroke(cr);
    }
    // These two clouds must follow the bands, as they hide the cut ends. The left feet span x = 32
    // to 162 and the cloud about 24 to 180; the right side is almost a mirror image.
    cloud(cr, 100, 470, 84);
    cloud(cr, kTitleView - 96, 470, 84);
    cloud(cr, 120, 118, 84);
    cloud(cr, kTitleView - 128, 76, 70);
    for (auto [x, y, r] : { std::tuple { 236.0, 176.0, 13.0 }, std::tuple { 470.0, 150.0, 10.0 },
             std::tuple { 36.0, 300.0, 9.0 }, std::tuple { 640.0, 290.0, 11.0 } }) {
        cairo_new_path(cr);
        sparklePath(cr, x, y, r);
        fillFlat(cr, palette::white, 0.9);
    }
    // Rolling grass, level where it leaves the window.
    cairo_new_path(cr);
    cairo_move_to(cr, -far, 792);
    cairo_line_to(cr, 0, 792);
    cairo_curve_to(cr, 170, 792, 230, 736, 352, 740);
    cairo_curve_to(cr, 470, 744, 560, 772, kTitleView, 772);
    cairo_line_to(cr, far, 772);
    // The shape closes 10 rows below the picture and far beyond its sides, so the outline shows
    // only along the top of the hill.
    cairo_line_to(cr, far, H + 10);
    cairo_line_to(cr, -far, H + 10);
    cairo_close_path(cr);
    // The gradient starts at 736 because that is the highest control point, and a curve never
    // rises above its control points.
    fillVertical(cr, 736, calm(palette::mint, 0.2), H, calm(palette::mint, 0.05));
    strokeOutline(cr, 5, calm(darker(palette::mint, 0.3), 0.2));
    // Flowers in the grass, round on the screen.
    Random random(21);
    for (int i = 0; i < 12; ++i) {
        // One flower per twelfth of the width, shifted at random within its slot. The slots are
        // 51.2 units wide and the shift stays between 0.1 and 0.9, so neighbouring centres are at
        // least 10 units apart. Flower 0 falls between 39 and 80.
        const double x = 34 + (kTitleView - 68) * (i + random.range(0.1, 0.9)) / 12;
        const double y = random.range(850, 990);
        const Rgb petals = i % 3 == 0 ? palette::blush : i % 3 == 1 ? palette::sun : palette::white;
        for (int p = 0; p < 5; ++p) {
            cairo_new_path(cr);
            // Five petals 72 degrees apart; adding i radians turns each flower differently from
            // the one before.
            circle(cr, x + 14 * std::cos(p * 2 * pi / 5 + i), y + 14 * std::sin(p * 2 * pi / 5 + i), 10);
            fillFlat(cr, petals);
        }
        cairo_new_path(cr);
        circle(cr, x, y, 7.5);
        // Yellow petals get a coral middle, since a yellow one would vanish among them.
        fillFlat(cr, i % 3 == 1 ? palette::coral : palette::sun);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

// --- activity selection -------------------------------------------------------------------

void drawSelection(cairo_t* cr, int, int)
{
    paintVertical(cr, 0, H, calm(palette::lilac, 0.7), calm(palette::lilac, 0.6));
    stripes(cr, 0, 900, 40, palette::white, 0.25);
    // Bunting across the top.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 40);
    cairo_curve_to(cr, 200, 110, 560, 110, W + 10, 40);
    strokeOutline(cr, 4, calm(palette::plum, 0.4));
    const Rgb flags[] = { palette::coral, palette::sun, palette::mint, palette::sky, palette::blush };
    for (int i = 0; i < 11; ++i) {
        const double t = (i + 0.5) / 11;
        const double x = -10 + t * (W + 20);
        // The string has ends at 40 and both control points at 110, so its height at t is 40 +
        // 3t(1 - t) * 70. The factor 1.1 hangs the flags slightly lower: the middle one, at t =
        // 0.5, sits at 97.75 where the string is at 92.5. The x above is linear in t, which is
        // close to the curve but not equal to it, so changes to the string must be carried over
        // here by hand.
        const double y = 40 + 3 * t * (1 - t) * 70 * 1.1;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 26, y);
        cairo_line_to(cr, x + 26, y);
        cairo_line_to(cr, x, y + 52);
        cairo_close_path(cr);
        fillFlat(cr, calm(flags[i % 5], 0.25));
        strokeOutline(cr, 3, calm(palette::plum, 0.4));
    }
    floorBoards(cr, 900, calm(rgb(0xE8B98A), 0.3));
}

// --- spa ------------------------------------------------------------------------------------

void drawSpaBackground(cairo_t* cr, int, int)
{
    const Rgb grout = calm(palette::sky, 0.55);
    // The same colour at both ends gives a flat coat. It shows as the joints: tiles are 88 wide on
    // a grid of 96, which leaves 8 pixels between them.
    paintVertical(cr, 0, H, grout, grout);
    const double tile = 96;
    for (int r = 0; r * tile < H; ++r)
        for (int c = 0; c * tile < W; ++c) {
            // Scatters accents without a random generator. A match recurs only after 11 columns
            // and there are 8, so a row holds one accent at most: column 0 in row 0, column 5 in
            // row 1, none in row 2, column 4 in row 3.
            const bool accent = (r * 7 + c * 3) % 11 == 0;
            cairo_new_path(cr);
            roundedRect(cr, c * tile + 4, r * tile + 4, tile - 8, tile - 8, 14);
            fillSoft(cr, accent ? calm(palette::mint, 0.45) : calm(palette::sky, 0.7));
            cairo_new_path(cr);
        }
    // The bath tub behind the character.
    cairo_new_path(cr);
    // The tub extends to row 1090, below the picture, so its lower corners and bottom outline stay
    // out of sight. Its top edge at 690 is covered by the rim, rows 670 to 714, which is why the
    // rim is drawn second.
    roundedRect(cr, 20, 690, W - 40, 400, 60);
    fillVertical(cr, 690, palette::white, 1000, calm(palette::sky, 0.5));
    strokeOutline(cr, kOutline, calm(palette::plum, 0.35));
    cairo_new_path(cr);
    roundedRect(cr, 0, 670, W, 44, 22);
    fillSoft(cr, palette::white);
    strokeOutline(cr, kOutline, calm(palette::plum, 0.35));
    Random random(31);
    for (int i = 0; i < 16; ++i)
        bubble(cr, random.range(20, W - 20), random.range(40, 640), random.range(12, 38), 0.8);
}

// --- hair salon -----------------------------------------------------------------------------

void drawSalonBackground(cairo_t* cr, int, int)
{
    paintVertical(cr, 0, H, calm(palette::blush, 0.55), calm(palette::blush, 0.45));
    stripes(cr, 0, 840, 48, palette::white, 0.22);
    floorBoards(cr, 840, calm(palette::sun, 0.45));
    // The round mirror behind the head.
    const double mx = 381, my = row(660);
    cairo_new_path(cr);
    circle(cr, mx, my, 300);
    fillSoft(cr, calm(palette::sun, 0.2));
    strokeOutline(cr, kOutline, calm(palette::plum, 0.3));
    cairo_new_path(cr);
    circle(cr, mx, my, 262);
    fillVertical(cr, my - 262, lighter(palette::sky, 0.6), my + 262, lighter(palette::sky, 0.3));
    strokeOutline(cr, 4, calm(palette::plum, 0.3));
    cairo_save(cr);
    circle(cr, mx, my, 262);
    // Keeps the two reflections inside the glass. The restore below lifts the clip again; without
    // it the chair would be cut to the mirror's circle as well.
    cairo_clip(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // The left edge moves 90 per step and the right edge 120, so the first band is 60 wide and
        // the second 90, with 30 between them. Both lean to the right by 180 over 420 rows.
        cairo_move_to(cr, mx - 300 + i * 90, my + 120);
        cairo_line_to(cr, mx - 120 + i * 90, my - 300);
        cairo_line_to(cr, mx - 60 + i * 120, my - 300);
        cairo_line_to(cr, mx - 240 + i * 120, my + 120);
        cairo_close_path(cr);
        fillFlat(cr, palette::white, 0.35);
    }
    cairo_restore(cr);
    // The salon chair the zorbu sits in.
    cairo_new_path(cr);
    roundedRect(cr, 150, 600, 470, 300, 80);
    fillSoft(cr, calm(palette::coral, 0.25));
    strokeOutline(cr, kOutline, calm(palette::plum, 0.3));
    cairo_new_path(cr);
    // Both armrests share one path and so one fill and outline. They overlap the sides of the
    // chair back and have to come after it.
    roundedRect(cr, 110, 700, 90, 120, 40);
    roundedRect(cr, 568, 700, 90, 120, 40);
    fillSoft(cr, calm(palette::coral, 0.15));
    strokeOutline(cr, kOutline, calm(palette::plum, 0.3));
    sparkles(cr, 41, 8, 40, 280, 0.8);
}

// --- make-up --------------------------------------------------------------------------------

void drawMakeUpBackground(cairo_t* cr, int, int)
{
    paintVertical(cr, 0, H, calm(palette::lilac, 0.62), calm(palette::blush, 0.5));
    stripes(cr, 0, 800, 36, palette::white, 0.18);
    // The vanity mirror with its bulbs.
    cairo_new_path(cr);
    roundedRect(cr, 60, 50, 648, 720, 90);
    fillSoft(cr, calm(palette::blush, 0.15));
    strokeOutline(cr, kOutline, calm(palette::plum, 0.3));
    cairo_new_path(cr);
    roundedRect(cr, 104, 94, 560, 632, 60);
    fillVertical(cr, 94, lighter(palette::sky, 0.65), 726, lighter(palette::sky, 0.4));
    strokeOutline(cr, 4, calm(palette::plum, 0.3));
    // The glow reaches radius 42, wider than half the frame, so light spills onto the glass and
    // the wall. The bulb itself is drawn over it. The pattern may be destroyed once the fill is
    // done, since the context holds its own reference.
    auto bulb = [&](double x, double y) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 8, x, y, 42);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.7);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
        cairo_set_source(cr, glow);
        cairo_new_path(cr);
        circle(cr, x, y, 42);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_new_path(cr);
        circle(cr, x, y, 17);
        fillSoft(cr, lighter(palette::sun, 0.5));
        strokeOutline(cr, 3, calm(palette::plum, 0.3));
    };
    // The frame is 44 wide and the bulbs sit on its centre line: row 72 is 50 + 22, column 82 is
    // 60 + 22 and 686 is 708 - 22. The top row runs from 140 to 628, even on both sides of 384.
    // The sides start at i = 1, which leaves the corners free.
    for (int i = 0; i < 6; ++i)
        bulb(140 + i * 97.6, 72);
    for (int i = 1; i < 7; ++i) {
        bulb(82, 72 + i * 100);
        bulb(686, 72 + i * 100);
    }
    // The table top.
    cairo_new_path(cr);
    roundedRect(cr, -10, 770, W + 20, 60, 20);
    fillSoft(cr, calm(rgb(0xE8B98A), 0.3));
    strokeOutline(cr, kOutline, calm(palette::plum, 0.3));
    // Starts at 826 although the table top ends at 830: the overlap covers its lower outline and
    // leaves no gap between the two.
    paintVertical(cr, 826, H, calm(rgb(0xE8B98A), 0.45), calm(rgb(0xE8B98A), 0.35));
}

// --- dress-up -------------------------------------------------------------------------------

void curtain(cairo_t* cr, double x0, double x1, double y1, Rgb colour, bool left)
{
    // Draped cloth gathered towards the outer edge, in soft vertical folds.
    const double w = x1 - x0;
    cairo_new_path(cr);
    if (left) {
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x1, 0);
        // The inner edge swings from the full width at the top to 0.45 of it at the hem: a curtain
        // 150 wide ends 67.5 wide. The other branch is the mirror image, so a change to one
        // belongs in both.
        cairo_curve_to(cr, x1 - w * 0.2, y1 * 0.35, x0 + w * 0.2, y1 * 0.5, x0 + w * 0.45, y1);
        cairo_line_to(cr, x0, y1);
    } else {
        cairo_move_to(cr, x1, 0);
        cairo_line_to(cr, x0, 0);
        cairo_curve_to(cr, x0 + w * 0.2, y1 * 0.35, x1 - w * 0.2, y1 * 0.5, x1 - w * 0.45, y1);
        cairo_line_to(cr, x1, y1);
    }
    cairo_close_path(cr);
    fillSoft(cr, colour);
    cairo_save(cr);
    // Holds the folds inside the cloth. On a left curtain 150 wide the third fold starts at 112.5
    // and ends at 90, past the hem's 67.5, so its lower part is cut away.
    cairo_clip_preserve(cr);
    for (int i = 1; i < 4; ++i) {
        const double x = x0 + w * i / 4.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_curve_to(cr, x - (left ? 1 : -1) * 10, y1 * 0.4, x + (left ? -1 : 1) * w * 0.25, y1 * 0.7,
            x + (left ? -1 : 1) * w * 0.15, y1);
        strokeOutline(cr, 5, darker(colour, 0.15));
    }
    cairo_restore(cr);
    // The folds have replaced the path, and save and restore do not bring a path back, so the
    // outline is built again with the same points as above. It is stroked after the clip is gone,
    // which would otherwise cut off its outer half.
    cairo_new_path(cr);
    if (left) {
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x1, 0);
        cairo_curve_to(cr, x1 - w * 0.2, y1 * 0.35, x0 + w * 0.2, y1 * 0.5, x0 + w * 0.45, y1);
        cairo_line_to(cr, x0, y1);
    } else {
        cairo_move_to(cr, x1, 0);
        cairo_line_to(cr, x0, 0);
        cairo_curve_to(cr, x0 + w * 0.2, y1 * 0.35, x1 - w * 0.2, y1 * 0.5, x1 - w * 0.45, y1);
        cairo_line_to(cr, x1, y1);
    }
    strokeOutline(cr, kOutline, calm(palette::plum, 0.3));
}

void drawDressUpBackground(cairo_t* cr, int, int)
{
    // The inside of a wardrobe: a pale back wall, a rail with clothes, curtains at the sides.
    paintVertical(cr, 0, H, calm(palette::mint, 0.6), calm(palette::mint, 0.5));
    stripes(cr, 0, 700, 44, palette::white, 0.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 120);
    cairo_line_to(cr, 708, 120);
    strokeOutline(cr, 12, calm(palette::plum, 0.35));
    const Rgb clothes[] = { palette::sky, palette::sun, palette::coral, palette::blush, palette::lilac };
    for (int i = 0; i < 9; ++i) {
        const double x = 110 + i * 68;
        // Skips columns 314, 382 and 450 while i keeps counting, so the other clothes hold their
        // colour and length. With garments reaching 42 to each side, the gap is free from 288 to
        // 476.
        if (i >= 3 && i <= 5) continue; // room for the zorbu's head
        cairo_new_path(cr);
        cairo_arc(cr, x, 112, 9, pi, 2.3 * pi);
        strokeOutline(cr, 4, calm(palette::plum, 0.35));
        // A little dress or shirt on its hanger.
        const double length = 150 + (i % 3) * 30;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 14, 126);
        cairo_curve_to(cr, x - 6, 138, x + 6, 138, x + 14, 126);
        cairo_line_to(cr, x + 30, 136);
        cairo_line_to(cr, x + 24, 176);
        cairo_line_to(cr, x + 18, 178);
        cairo_curve_to(cr, x + 30, 220, x + 40, 250, x + 42, 132 + length);
        cairo_curve_to(cr, x + 14, 140 + length, x - 14, 140 + length, x - 42, 132 + length);
        cairo_curve_to(cr, x - 40, 250, x - 30, 220, x - 18, 178);
        cairo_line_to(cr, x - 24, 176);
        cairo_line_to(cr, x - 30, 136);
        cairo_close_path(cr);
        fillSoft(cr, calm(clothes[i % 5], 0.3));
        strokeOutline(cr, 4, calm(palette::plum, 0.35));
    }
    floorBoards(cr, 700, calm(rgb(0xE8B98A), 0.3));
    // A round rug under the zorbu's feet.
    cairo_new_path(cr);
    ellipse(cr, 385, row(330), 260, 60);
    fillSoft(cr, calm(palette::blush, 0.2));
    strokeOutline(cr, 5, calm(palette::plum, 0.3));
    cairo_new_path(cr);
    ellipse(cr, 385, row(330), 200, 42);
    strokeOutline(cr, 4, palette::white);
    // The curtains follow the clothes, floor and rug because they hang in front of them, down to
    // row 880.
    curtain(cr, 0, 150, 880, calm(palette::coral, 0.3), true);
    curtain(cr, W - 150, W, 880, calm(palette::coral, 0.3), false);
    // The valance across the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, W, 0);
    cairo_line_to(cr, W, 56);
    // The path arrives at the right edge, so the scallops run right to left. Angles 0 to pi give
    // the lower half of a circle, and each arc ends where the next begins, 96 further left. Eight
    // fill the 768 columns; the one for i = 8, centred at 816, lies outside the picture.
    for (int i = 8; i >= 0; --i)
        cairo_arc(cr, i * 96 + 48, 56, 48, 0, pi);
    cairo_close_path(cr);
    fillSoft(cr, calm(palette::coral, 0.2));
    strokeOutline(cr, kOutline, calm(palette::plum, 0.3));
}

// The activities show their backgrounds like the title screen: 1.1 window points per pixel across
// inside a layer squeezed to 0.95, so the window sees only the middle 306 columns, stretched. Each is
// designed for the whole window at 768 x 1024, as the other screens are, and then squeezed into that
// band; outside it every row goes on in the colour of the band's edge.
template <void (*design)(cairo_t*, int, int)> void drawForTheBand(cairo_t* cr, int, int)
{
    // The design gets a surface and a context of its own, so it can draw in full-size pixels and
    // its clips, line widths and colours do not leak into cr.
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* inner = cairo_create(full);
    design(inner, W, H);
    cairo_destroy(inner);
    const double band = 320.0 / (1.1 * 0.95);
    cairo_save(cr);
    // The band is 306.2 wide and begins at column 230.9; the design is narrowed to 0.399 of its
    // width. The source has to be set after these two calls, since it is tied to the transform in
    // force at that moment.
    cairo_translate(cr, (W - band) / 2, 0);
    cairo_scale(cr, band / W, 1);
    cairo_set_source_surface(cr, full, 0, 0);
    // Padding repeats the outermost pixels beyond the surface: columns left of the band take the
    // colour of the design's first column, those to the right its last. Without it they would stay
    // unpainted. Both settings belong to the source just set, so setting another source would lose
    // them.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(full);
}

} // namespace

void addBackgrounds(Registry& registry)
{
    // The first three are passed as they are. The title squeezes itself through titleView, so
    // wrapping it in drawForTheBand would narrow it twice. The four activity scenes are written at
    // full width and need the wrapper.
    registry.addPicture("splash_orvanta_portarit.png", W, H, drawSplash);
    registry.addPicture("mainScreenbackground.png", W, H, drawTitleBackground);
    registry.addPicture("LEVEL_SCREENbackground.png", W, H, drawSelection);
    registry.addPicture("spa_background.png", W, H, drawForTheBand<drawSpaBackground>);
    registry.addPicture("HAIR_SALON_Background.png", W, H, drawForTheBand<drawSalonBackground>);
    registry.addPicture("makeUp_BG.png", W, H, drawForTheBand<drawMakeUpBackground>);
    registry.addPicture("dressUp_Background.png", W, H, drawForTheBand<drawDressUpBackground>);
}

} // namespace assetgen::screens
