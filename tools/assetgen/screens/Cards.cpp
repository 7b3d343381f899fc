// The four activity cards of the selection screen: a framed picture of what each activity is about.
//
// The screen shows them squashed (0.8 of the horizontal and 0.6 of the vertical factor), so they are
// drawn in the proportions they are seen in and stretched vertically to cancel the squash.

#include "Random.h"
#include "ScreenModules.h"
#include "Style.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace assetgen::screens {

namespace {

constexpr double pi = std::numbers::pi;
constexpr int kWidth = 420;
// The stored picture is 420 by 600, but drawCard sets up a space of 420 by 450 for the picture
// functions. What they draw shows only inside a window from (30, 30) to (390, 406).
constexpr int kHeight = 600;

// The outline is a tenth of the radius but at least 2.5, so small bubbles keep a visible edge:
// radius 16 gets 2.5 and radius 34 gets 3.4. The highlight is placed and sized by the radius too.
void bubble(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    fillFlat(cr, lighter(palette::sky, 0.75), 0.85);
    strokeOutline(cr, std::max(2.5, r * 0.1), darker(palette::sky, 0.3));
    glossyHighlight(cr, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.18, 0.95);
}

// Offsets and radii are multiples of s, so the duck scales as a whole around (x, y), the middle of
// its body; the outline widths do not scale with it. Parts are painted back to front: body, the
// darker ellipse on it, head, beak and eye.
void rubberDuck(cairo_t* cr, double x, double y, double s)
{
    shape(
        cr, [&] { ellipse(cr, x, y, s * 0.62, s * 0.4); }, palette::sun, kOutline);
    shape(
        cr, [&] { ellipse(cr, x - s * 0.05, y - s * 0.02, s * 0.3, s * 0.2); }, darker(palette::sun, 0.12),
        kThinOutline);
    shape(
        cr, [&] { circle(cr, x + s * 0.3, y - s * 0.45, s * 0.3); }, palette::sun, kOutline);
    shape(
        cr,
        [&] {
            cairo_move_to(cr, x + s * 0.55, y - s * 0.5);
            cairo_curve_to(
                cr, x + s * 0.85, y - s * 0.55, x + s * 0.9, y - s * 0.35, x + s * 0.55, y - s * 0.33);
            cairo_close_path(cr);
        },
        rgb(0xFF9A3C), kThinOutline);
    cairo_new_path(cr);
    circle(cr, x + s * 0.36, y - s * 0.52, s * 0.06);
    fillFlat(cr, palette::plum);
    cairo_new_path(cr);
    circle(cr, x + s * 0.34, y - s * 0.54, s * 0.02);
    fillFlat(cr, palette::white);
    cairo_new_path(cr);
}

void drawSpa(cairo_t* cr)
{
    // Water line, foam, a duck afloat and bubbles rising.
    cairo_new_path(cr);
    // The water ends at y 410, just below the window's lower edge at 406, so the clip in drawCard
    // cuts it off and no gap shows under it.
    cairo_rectangle(cr, 40, 300, 340, 110);
    fillVertical(cr, 300, palette::sky, 410, darker(palette::sky, 0.2));
    cairo_new_path(cr);
    // The circles sit on the water line with centres from x 50 to 370 and are filled as one path.
    // The outer ones reach past the window's sides, where the clip trims them.
    for (int i = 0; i < 9; ++i)
        circle(cr, 50 + i * 40, 300, 26);
    fillFlat(cr, palette::white);
    cairo_new_path(cr);
    // Painted after the water and foam, so that the duck covers the foam behind it.
    rubberDuck(cr, 190, 285, 150);
    Random random(11);
    // The ranges keep even the largest bubble in the window: 70 - 34 = 36 on the left, 350 + 34 =
    // 384 on the right. At the lowest it reaches 190 + 34 = 224, above the foam that starts at
    // 274.
    for (int i = 0; i < 7; ++i)
        bubble(cr, random.range(70, 350), random.range(70, 190), random.range(16, 34));
}

void drawMakeUp(cairo_t* cr)
{
    // A hand mirror and a lipstick.
    cairo_save(cr);
    cairo_translate(cr, 165, 200);
    cairo_rotate(cr, -0.25);
    shape(
        cr, [&] { roundedRect(cr, -22, 90, 44, 150, 20); }, palette::blush, kOutline);
    shape(
        cr, [&] { ellipse(cr, 0, 0, 112, 128); }, palette::blush, kOutline);
    shape(
        cr, [&] { ellipse(cr, 0, 0, 88, 104); }, lighter(palette::sky, 0.55), kThinOutline);
    glossyHighlight(cr, -35, -45, 30, 16, 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, -60);
    cairo_line_to(cr, 55, -35);
    strokeOutline(cr, 10, palette::white);
    cairo_restore(cr);

    // The lipstick has its own origin and tilt, which is why the mirror's transform had to be
    // restored first. The parts overlap to leave no gaps: the coral tip ends at -40 under the
    // collar that starts at -45, and the case starts at -8 over the collar's end at -5.
    cairo_save(cr);
    cairo_translate(cr, 315, 260);
    cairo_rotate(cr, 0.18);
    shape(
        cr,
        [&] {
            cairo_move_to(cr, -26, -40);
            cairo_line_to(cr, -26, -95);
            cairo_curve_to(cr, -26, -125, 0, -140, 26, -150);
            cairo_line_to(cr, 26, -40);
            cairo_close_path(cr);
        },
        palette::coral, kOutline);
    shape(
        cr, [&] { roundedRect(cr, -34, -45, 68, 40, 8); }, palette::sun, kOutline);
    shape(
        cr, [&] { roundedRect(cr, -38, -8, 76, 120, 14); }, palette::deepLilac, kOutline);
    glossyHighlight(cr, -18, 30, 8, 40, 0.6);
    cairo_restore(cr);
    sparkle(cr, 300, 90, 26);
    sparkle(cr, 80, 360, 18);
}

void drawDressUp(cairo_t* cr)
{
    // A dress on a hanger.
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so the hook starts at its left side, passes over the top
    // and ends 54 degrees below its right side, close to the peak of the hanger at y 100.
    cairo_arc(cr, 210, 78, 22, pi, pi * 2.3);
    strokeOutline(cr, 9);
    cairo_new_path(cr);
    cairo_move_to(cr, 210, 100);
    cairo_line_to(cr, 95, 150);
    cairo_line_to(cr, 325, 150);
    cairo_close_path(cr);
    strokeOutline(cr, 10, palette::plum);
    // The dress is painted over the hanger, leaving only the hook and the outer parts of the frame
    // in view.
    shape(
        cr,
        [&] {
            cairo_move_to(cr, 165, 140);
            cairo_curve_to(cr, 185, 165, 235, 165, 255, 140);
            cairo_line_to(cr, 275, 230);
            cairo_curve_to(cr, 330, 300, 355, 350, 360, 390);
            cairo_curve_to(cr, 280, 410, 140, 410, 60, 390);
            cairo_curve_to(cr, 65, 350, 90, 300, 145, 230);
            cairo_close_path(cr);
        },
        palette::coral, kOutline);
    // The belt spans x 140 to 280, 5 units beyond the waist on both sides (145 to 275), so it
    // covers the dress outline there.
    shape(
        cr, [&] { roundedRect(cr, 140, 222, 140, 28, 12); }, palette::sun, kThinOutline);
    shape(
        cr, [&] { heart(cr, 210, 236, 40); }, palette::blush, kThinOutline);
    // The dots zigzag across the skirt: x runs from 110 to 310 in steps of 50, while y alternates
    // between 355 and 315.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        circle(cr, 110 + i * 50, 355 - (i % 2) * 40, 9);
        fillFlat(cr, palette::white, 0.9);
    }
    cairo_new_path(cr);
}

void drawSalon(cairo_t* cr)
{
    // Scissors and a comb.
    cairo_save(cr);
    cairo_translate(cr, 200, 200);
    cairo_rotate(cr, -0.5);
    shape(
        cr,
        [&] {
            cairo_move_to(cr, -150, -12);
            cairo_line_to(cr, 150, 18);
            cairo_line_to(cr, 150, 52);
            cairo_line_to(cr, -150, 52);
            cairo_close_path(cr);
        },
        palette::mint, kOutline);
    cairo_restore(cr);
    // The teeth repeat the transform of the comb's back, so a change to either must be made in
    // both. They start at y 50, inside the back's lower edge at 52, and the last one ends at -140
    // + 14 * 19.5 + 11 = 144, short of the back's end at 150.
    cairo_save(cr);
    cairo_translate(cr, 200, 200);
    cairo_rotate(cr, -0.5);
    for (int i = 0; i < 15; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, -140 + i * 19.5, 50, 11, 60, 5);
        fillSoft(cr, palette::mint);
        strokeOutline(cr, kThinOutline);
    }
    cairo_restore(cr);

    cairo_save(cr);
    cairo_translate(cr, 220, 250);
    // Both halves are the same shape turned 0.32 radians either way around the pivot at (220,
    // 250). The blade lies above the pivot and the ring below it, so the half whose blade leans
    // left has its ring on the right.
    for (double side : { -1.0, 1.0 }) {
        cairo_save(cr);
        cairo_rotate(cr, side * 0.32);
        shape(
            cr,
            [&] {
                cairo_move_to(cr, -10, 10);
                cairo_curve_to(cr, -16, -60, -8, -140, 0, -175);
                cairo_curve_to(cr, 8, -140, 16, -60, 10, 10);
                cairo_close_path(cr);
            },
            lighter(rgb(0xB8C4D6), 0.2), kOutline);
        // A ring handle: a thick coral stroke with plum edges.
        cairo_new_path(cr);
        ellipse(cr, 0, 70, 26, 32);
        cairo_save(cr);
        setColor(cr, palette::plum);
        cairo_set_line_width(cr, 18 + 2 * kOutline);
        // Keeps the path for the narrower coral stroke, which leaves a plum edge of kOutline on
        // either side.
        cairo_stroke_preserve(cr);
        setColor(cr, palette::coral);
        cairo_set_line_width(cr, 18);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_restore(cr);
    }
    // The screw goes on last, over the point where the two halves cross.
    shape(
        cr, [&] { circle(cr, 0, 0, 11); }, palette::sun, kThinOutline);
    cairo_restore(cr);
}

// Composes the card in the proportions it is seen in: 0.6 / 0.8 = 0.75 of the height, so 450
// units, stretched by 600 / 450 back to the full picture. Coordinates below the scale call are in
// that shorter space.
void drawCard(cairo_t* cr, Rgb colour, const std::function<void(cairo_t*)>& picture)
{
    const double seen = kHeight * 0.75;
    cairo_save(cr);
    cairo_scale(cr, 1.0, kHeight / seen);
    // The raised card: a darker base, the coloured frame and the light picture window.
    cairo_new_path(cr);
    // The base ends at y 442 and the frame above it at 428, so 14 units of the darker colour show
    // along the bottom as the card's thickness.
    roundedRect(cr, 8, 18, kWidth - 16, seen - 26, 46);
    fillFlat(cr, darker(colour, 0.35));
    strokeOutline(cr, kOutline * 1.2);
    cairo_new_path(cr);
    roundedRect(cr, 8, 8, kWidth - 16, seen - 30, 46);
    fillSoft(cr, colour);
    strokeOutline(cr, kOutline);
    cairo_new_path(cr);
    roundedRect(cr, 30, 30, kWidth - 60, seen - 74, 30);
    fillVertical(cr, 30, lighter(colour, 0.85), seen - 44, lighter(colour, 0.55));
    strokeOutline(cr, kThinOutline, darker(colour, 0.3));
    // The clip keeps the picture inside the rounded window. Restoring afterwards also lifts the
    // clip, without which the light edge at y 14 would not appear, as it lies above the window.
    cairo_save(cr);
    roundedRect(cr, 30, 30, kWidth - 60, seen - 74, 30);
    cairo_clip(cr);
    cairo_new_path(cr);
    picture(cr);
    cairo_restore(cr);
    // Light top edge: the card looks raised and tappable.
    cairo_new_path(cr);
    roundedRect(cr, 60, 14, kWidth - 120, 9, 4.5);
    fillFlat(cr, palette::white, 0.5);
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace

void addActivityCards(Registry& registry)
{
    struct Card {
        const char* name;
        Rgb colour;
        void (*picture)(cairo_t*);
    };
    // The lambda captures the card by value because the list of cards lives only as long as this
    // loop. It ignores the size it is handed, since drawCard works from kWidth and kHeight, so the
    // same constants must be registered.
    for (const Card& card : { Card { "LEVEL_SCREENspa.png", palette::sky, drawSpa },
             Card { "LEVEL_SCREENmake-up.png", palette::blush, drawMakeUp },
             Card { "LEVEL_SCREENdress-up.png", palette::mint, drawDressUp },
             Card { "LEVEL_SCREENhair-salon.png", palette::sun, drawSalon } })
        registry.addPicture(card.name, kWidth, kHeight,
            [card](cairo_t* cr, int, int) { drawCard(cr, card.colour, card.picture); });
}

} // namespace assetgen::screens
