// The salon's tools as they lie on the five tool pages (scaled h/v, so one pixel is one design
// unit): two tools per 768-wide page, each well inside its half of the page and at most 300 high.
// The dryer is the exception: the salon places it 330 units below its page, so its picture is tall
// and the dryer is drawn at its top, where it shows in the page and takes taps.

#include "ItemShapes.h"
#include "Modules.h"
#include "Style.h"

#include <cmath>
#include <numbers>

namespace assetgen::spa_salon {

namespace {

constexpr double pi = std::numbers::pi;

const Rgb kSilver = rgb(0xDDE3EE);
const Rgb kSteel = rgb(0xAFB8C8);

// Works in coordinates centred on the picture and turned slightly, with the right end raised. The
// save and restore keep that transform from reaching later drawing.
void drawComb(cairo_t* cr, int w, int h)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.08);
    // For the registered 300 x 110 these are left -132, right 132, top -39.6, spine bottom -6.6
    // and tooth end 39.6.
    const double left = -w * 0.44, right = w * 0.44, top = -h * 0.36, spineBottom = -h * 0.06;
    const double toothEnd = h * 0.36;
    const double handleStart = w * 0.16;
    const Rgb body = palette::coral;
    // Teeth first, so that the spine's outline covers their tops.
    const int teeth = 15;
    // At 300 wide the handle starts at 48, so the pitch is (48 + 132 - 12) / 15 = 11.2. A tooth
    // takes 0.58 of it, about 6.5, and leaves a gap of about 4.7.
    const double pitch = (handleStart - left - 12) / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double x = left + 10 + i * pitch;
        // Each tooth begins 8 above the spine's lower edge, hidden under the spine later, and ends
        // level with the bottom of the handle.
        shape(
            cr, [&] { roundedRect(cr, x, spineBottom - 8, pitch * 0.58, toothEnd - spineBottom + 8, 4); },
            lighter(body, 0.1), kThinOutline);
    }
    // Spine and handle are one closed outline, so no seam shows where the narrow part widens into
    // the grip.
    shape(
        cr,
        [&] {
            cairo_move_to(cr, left, top + 10);
            cairo_curve_to(cr, left, top, left + 4, top, left + 14, top);
            cairo_line_to(cr, right - 30, top);
            cairo_curve_to(cr, right, top, right, top + 8, right, top + 26);
            cairo_curve_to(cr, right, toothEnd - 10, right - 10, toothEnd, right - 30, toothEnd);
            cairo_line_to(cr, handleStart, toothEnd);
            cairo_curve_to(cr, handleStart - 8, toothEnd, handleStart - 10, spineBottom + 10,
                handleStart - 22, spineBottom);
            cairo_line_to(cr, left + 8, spineBottom);
            cairo_curve_to(cr, left, spineBottom, left, spineBottom - 6, left, top + 10);
            cairo_close_path(cr);
        },
        body, kOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, -w * 0.08, top + 9, w * 0.26, 4, 0.7);
    // Three little hearts on the handle.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // At 300 wide the hearts sit at x 70, 90 and 110, short of the handle's end at 132. Their
        // spacing is in fixed pixels and does not follow the width.
        heart(cr, handleStart + 22 + i * 20, (top + toothEnd) / 2 + 4, 14);
        fillFlat(cr, palette::white, 0.9);
    }
    cairo_restore(cr);
}

// The height is ignored: vertical positions are pixels counted from the top, and the cord ends at
// 500. A taller picture therefore only gains empty space below, while the dryer stays where it is.
void drawDryer(cairo_t* cr, int w, int)
{
    // Barrel along the top, nozzle to the right (the salon mirrors it), handle down, then the cord.
    const double cy = 95, r = 52;
    // At 300 wide `front` is 230. The nozzle reaches up to 60 further, which is what the 70 leaves
    // room for. The handle and cord use fixed x values and do not move with `w`.
    const double back = 50, front = w - 70.0;
    const Rgb body = palette::sky;
    // Cord behind everything.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 300);
    cairo_curve_to(cr, 110, 360, 60, 350, 70, 400);
    cairo_curve_to(cr, 80, 450, 150, 430, 130, 500);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Keeping the path lets the second, 6 wide stroke run along the same curve, which leaves a 3
    // pixel dark rim on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0x6B5A8E));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Handle.
    shape(
        cr,
        [&] {
            // The handle starts at y 115, inside the barrel that spans 43 to 147, so the barrel
            // painted later hides its open top.
            cairo_move_to(cr, 100, cy + 20);
            cairo_line_to(cr, 170, cy + 20);
            cairo_curve_to(cr, 172, cy + 110, 160, cy + 170, 150, 300);
            cairo_curve_to(cr, 140, 312, 104, 312, 96, 298);
            cairo_curve_to(cr, 92, cy + 170, 98, cy + 100, 100, cy + 20);
            cairo_close_path(cr);
        },
        darker(body, 0.15), kOutline);
    shape(
        cr, [&] { roundedRect(cr, 156, cy + 70, 18, 42, 8); }, palette::coral, kThinOutline);
    // Nozzle.
    shape(
        cr,
        [&] {
            // The nozzle's root starts 10 before the barrel's end and lies mostly under it, so the
            // nozzle too has to be painted before the barrel.
            cairo_move_to(cr, front - 10, cy - r * 0.72);
            cairo_line_to(cr, front + 52, cy - r * 0.5);
            cairo_curve_to(
                cr, front + 60, cy - r * 0.48, front + 60, cy + r * 0.48, front + 52, cy + r * 0.5);
            cairo_line_to(cr, front - 10, cy + r * 0.72);
            cairo_close_path(cr);
        },
        rgb(0x6D7FA8), kOutline);
    // Barrel.
    shape(
        cr, [&] { roundedRect(cr, back, cy - r, front - back, 2 * r, r); }, body, kOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, (back + front) / 2 - 10, cy - r * 0.55, (front - back) * 0.32, 9, 0.75);
    // Air intake at the back: a round grille.
    shape(
        cr, [&] { circle(cr, back + 8, cy, r * 0.78); }, palette::white, kOutline * 0.8);
    cairo_save(cr);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -2; i <= 2; ++i) {
        const double y = cy + i * r * 0.25;
        // Half the length of a bar inside a circle of radius `r` * sqrt(0.5), about 36.8, which is
        // smaller than the 40.6 wide intake disc. The bars come out at 36.8 in the middle, then
        // 34.4 and 26 on each side. The clamp to 0 keeps the square root valid if the bars are
        // spread further apart.
        const double half = std::sqrt(std::max(0.0, r * r * 0.5 - (y - cy) * (y - cy)));
        cairo_move_to(cr, back + 8 - half, y);
        cairo_line_to(cr, back + 8 + half, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // A little heart badge.
    cairo_new_path(cr);
    heart(cr, (back + front) / 2 + 30, cy + 6, 30);
    fillSoft(cr, palette::blush);
    strokeOutline(cr, kThinOutline);
}

// The parts are stacked from back to front: cord, striped barrel, tip, clamp, then the handle over
// the joints of cord, barrel and clamp.
void drawCurler(cairo_t* cr, int w, int h)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.12);
    // For the registered 300 x 140 the barrel runs from -138 to 36, with its axis at 8.4 and a
    // radius of 23.8.
    const double barrelL = -w * 0.46, barrelR = w * 0.12, cy = h * 0.06, r = h * 0.17;
    const Rgb handle = palette::deepLilac;
    // Cord from the handle's end.
    cairo_save(cr);
    // The cord starts at 114 while the handle reaches 120, so its first end is hidden.
    cairo_move_to(cr, w * 0.38, cy);
    cairo_curve_to(cr, w * 0.48, cy + 8, w * 0.4, cy + 30, w * 0.45, cy + 46);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Barrel with a spiral stripe.
    shape(
        cr, [&] { roundedRect(cr, barrelL, cy - r, barrelR - barrelL, 2 * r, r); }, kSilver, kOutline);
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, barrelL, cy - r, barrelR - barrelL, 2 * r, r);
    // Clipping uses up the path, and the restore below lifts the clip again. Without the clip the
    // slanted stripes would run past the rounded ends of the barrel.
    cairo_clip(cr);
    setColor(cr, palette::blush);
    cairo_set_line_width(cr, 9);
    // Starts 20 before the barrel and runs up to 20 past it, because each stripe leans 22 to the
    // right and would otherwise leave bare corners.
    for (double x = barrelL - 20; x < barrelR + 20; x += 30) {
        cairo_move_to(cr, x, cy + r);
        cairo_line_to(cr, x + 22, cy - r);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The stripes have painted over the inner half of the barrel's outline, so it is stroked once
    // more on a rebuilt path.
    roundedRect(cr, barrelL, cy - r, barrelR - barrelL, 2 * r, r);
    strokeOutline(cr, kOutline * 0.8);
    // Cool tip.
    shape(
        cr, [&] { roundedRect(cr, barrelL - 14, cy - r * 0.55, 24, r * 1.1, 8); }, palette::plum,
        kThinOutline);
    // Clamp lying on the barrel, with its thumb lever.
    shape(
        cr,
        [&] {
            // The clamp lies along the barrel's upper edge, and its lever climbs to 34 above that
            // edge. The handle's top is only 0.1 `r` above it, so the lever stays visible when the
            // handle is painted over the clamp's root.
            cairo_move_to(cr, barrelL + 20, cy - r - 4);
            cairo_curve_to(
                cr, barrelL + 20, cy - r - 16, barrelR - 20, cy - r - 16, barrelR + 6, cy - r - 10);
            cairo_line_to(cr, barrelR + 40, cy - r - 34);
            cairo_curve_to(
                cr, barrelR + 48, cy - r - 38, barrelR + 56, cy - r - 28, barrelR + 48, cy - r - 22);
            cairo_line_to(cr, barrelR + 8, cy - r + 2);
            cairo_line_to(cr, barrelL + 24, cy - r + 4);
            cairo_close_path(cr);
        },
        kSteel, kThinOutline);
    // Handle.
    shape(
        cr, [&] { roundedRect(cr, barrelR - 6, cy - r * 1.1, w * 0.3, r * 2.2, r * 1.1); }, handle, kOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, barrelR + w * 0.15, cy - r * 0.55, w * 0.11, 5, 0.6);
    shape(
        cr, [&] { circle(cr, barrelR + 34, cy + 2, 8); }, palette::mint, kThinOutline);
    cairo_restore(cr);
}

// Both arms come from one path mirrored about y = 0, the axis through the hinge. Plates, hinge and
// marks are then laid on top of them.
void drawStraightener(cairo_t* cr, int w, int h)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.08);
    const double tip = -w * 0.46, hinge = w * 0.44;
    const Rgb arm = palette::mint;
    // `sign` 1 gives the lower arm and -1 the upper one. Their inner edges stand 14 from the axis
    // near the tip and 8 towards the hinge, so the gap narrows from 28 to 16.
    auto armPath = [&](double sign) {
        // Each arm: thick near the hinge, a flat plate part towards the tip.
        cairo_move_to(cr, hinge, sign * 6);
        cairo_curve_to(cr, hinge, sign * 30, hinge - 30, sign * 34, hinge - 60, sign * 32);
        cairo_line_to(cr, tip + 14, sign * 44);
        cairo_curve_to(cr, tip, sign * 44, tip, sign * 16, tip + 14, sign * 14);
        cairo_line_to(cr, hinge - 60, sign * 8);
        cairo_close_path(cr);
    };
    shape(
        cr, [&] { armPath(1); }, darker(arm, 0.12), kOutline);
    shape(
        cr, [&] { armPath(-1); }, arm, kOutline);
    // Heating plates peeking out between the arms.
    shape(
        cr, [&] { roundedRect(cr, tip + 12, -13, w * 0.45, 26, 8); }, palette::blush, kThinOutline);
    // Three short gleams on the plate, each 16 long and 38 apart. The last ends at `tip` + 122,
    // within the plate's right end at `tip` + 147 for a 300 wide picture.
    cairo_save(cr);
    setColor(cr, palette::white, 0.8);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, tip + 30 + i * 38, -7);
        cairo_line_to(cr, tip + 46 + i * 38, -7);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The arms end 6 above and below the axis; this disc of radius 13 bridges the gap of 12 and
    // ties them together.
    shape(
        cr, [&] { circle(cr, hinge - 6, 0, 13); }, kSteel, kThinOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, hinge - 100, -30, 50, 5, 0.7);
    // Power light and a little star.
    shape(
        cr, [&] { circle(cr, hinge - 50, -22, 6); }, palette::coral, 2.5);
    cairo_new_path(cr);
    star(cr, hinge - 80, 24, 11, 5);
    fillSoft(cr, palette::sun);
    strokeOutline(cr, 2.5);
    cairo_restore(cr);
}

// Each half is a blade and a loop called with the same `sign`, lying on opposite sides of the
// axis, so the halves cross at the pivot (`px`, 0).
void drawScissors(cairo_t* cr, int w, int h)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    const double px = w * 0.08;
    // With `sign` 1 the blade leaves the pivot and rises to its tip at the upper left: for 260 x
    // 160 that is (-119.6, -32). With -1 it is mirrored to the lower left.
    auto blade = [&](double sign) {
        cairo_move_to(cr, px + 10, sign * 4);
        cairo_curve_to(cr, px - 40, sign * 2, -w * 0.3, sign * (-h * 0.05), -w * 0.46, sign * (-h * 0.2));
        cairo_curve_to(
            cr, -w * 0.3, sign * (-h * 0.16), px - 30, sign * (-h * 0.18), px + 6, sign * (-h * 0.1));
        cairo_close_path(cr);
    };
    // With `sign` 1 the loop is at the lower right, 38.4 below the axis at a height of 160. That
    // puts it in line with the blade of the same sign.
    auto loop = [&](double sign) {
        const double lx = w * 0.3, ly = sign * h * 0.24;
        // Arm from the pivot to the loop.
        shape(
            cr,
            [&] {
                cairo_move_to(cr, px - 4, sign * -6);
                cairo_line_to(cr, lx - 24, ly - sign * 16);
                cairo_line_to(cr, lx - 14, ly + sign * 4);
                cairo_line_to(cr, px + 12, sign * 10);
                cairo_close_path(cr);
            },
            palette::sun, kThinOutline);
        cairo_new_path(cr);
        ellipse(cr, lx, ly, 38, 30);
        ellipse(cr, lx, ly, 21, 15);
        // Even-odd turns the two nested ellipses into a ring with an open finger hole, whichever
        // way they are wound. Both rims then get the outline.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillSoft(cr, palette::sun);
        strokeOutline(cr, kOutline);
        // The fill rule stays in the context until it is changed or restored. It is put back here
        // because the blades and arms drawn next would otherwise be filled by even-odd.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    // The order weaves the halves: the loop of -1 lies at the bottom, the whole half of 1 is in
    // the middle, and the blade of -1 comes on top. Drawing each half in one go would lose that
    // crossing.
    loop(-1);
    shape(
        cr, [&] { blade(1); }, kSilver, kOutline);
    loop(1);
    shape(
        cr, [&] { blade(-1); }, kSilver, kOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, -w * 0.15, -h * 0.1, w * 0.14, 4, 0.8);
    // The pivot screw is painted after both blades, since it has to cover the place where they
    // cross.
    shape(
        cr, [&] { circle(cr, px, 0, 10); }, palette::coral, kThinOutline);
    cairo_restore(cr);
}

// Head, teeth and body overlap from left to right. The head reaches 22 under the body, whose
// outline then forms the joint.
void drawTrimmer(cairo_t* cr, int w, int h)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.1);
    // For the registered 280 x 130 the head starts at -126, the body spans -75.6 to 128.8, and `r`
    // is 35.1.
    const double headL = -w * 0.45, bodyL = -w * 0.27, bodyR = w * 0.46, r = h * 0.27;
    const Rgb body = palette::deepLilac;
    // Blade head with teeth on its left edge.
    shape(
        cr, [&] { roundedRect(cr, headL + 12, -r * 1.05, bodyL - headL + 10, r * 2.1, 10); }, kSilver,
        kOutline * 0.8);
    cairo_save(cr);
    for (int i = 0; i < 7; ++i) {
        // The pitch is 0.31 `r` and a tooth is 0.18 `r` high: about 10.9 and 6.3 pixels, leaving
        // gaps of about 4.6. A tooth is 18 long, of which 12 stick out to the left of the head.
        const double y = -r * 0.92 + i * r * 0.31;
        cairo_new_path(cr);
        roundedRect(cr, headL, y, 18, r * 0.18, 3);
        fillFlat(cr, kSteel);
        strokeOutline(cr, 2.5);
    }
    cairo_restore(cr);
    // Body.
    shape(
        cr, [&] { roundedRect(cr, bodyL, -r * 1.25, bodyR - bodyL, r * 2.5, r * 1.1); }, body, kOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, (bodyL + bodyR) / 2, -r * 0.75, (bodyR - bodyL) * 0.33, 6, 0.65);
    // Switch and lightning mark.
    shape(
        cr, [&] { roundedRect(cr, bodyL + 40, -r * 0.4, 46, r * 0.8, r * 0.4); }, palette::white,
        kThinOutline);
    // The knob sits towards the right end of the switch: the slot ends at `bodyL` + 86, and the
    // knob's edge, at 74 + 9.1, stays just inside it.
    shape(
        cr, [&] { circle(cr, bodyL + 74, 0, r * 0.26); }, palette::mint, 2.5);
    shape(
        cr,
        [&] {
            // The bolt is anchored 70 before the body's right end, which keeps it clear of the
            // rounded corners there. The six points zigzag down one side and back up the other.
            const double x = bodyR - 70;
            cairo_move_to(cr, x + 6, -r * 0.7);
            cairo_line_to(cr, x - 8, r * 0.05);
            cairo_line_to(cr, x + 2, r * 0.05);
            cairo_line_to(cr, x - 4, r * 0.7);
            cairo_line_to(cr, x + 12, -r * 0.12);
            cairo_line_to(cr, x + 2, -r * 0.12);
            cairo_close_path(cr);
        },
        palette::sun, 2.5);
    cairo_restore(cr);
}

// Unlike the tools above, this one is not shifted to the centre: x is measured from the middle and
// y from the top edge, as fractions of the full height.
void drawOilBottle(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0;
    const Rgb glass = rgb(0xF2A93B);
    // Rubber bulb and dropper collar.
    shape(
        cr, [&] { ellipse(cr, cx, h * 0.12, w * 0.16, h * 0.1); }, palette::plum, kThinOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - w * 0.05, h * 0.08, w * 0.05, h * 0.03, 0.6);
    // The collar spans 0.19 to 0.32 `h`. It covers the foot of the bulb, which ends at 0.22 `h`,
    // and is itself overlapped by the bottle from 0.31 `h` on.
    shape(
        cr, [&] { roundedRect(cr, cx - w * 0.22, h * 0.19, w * 0.44, h * 0.13, 8); }, palette::sun,
        kOutline * 0.8);
    // Round bottle.
    shape(
        cr,
        [&] {
            // The outline starts at the left of the neck and goes clockwise. It is widest at 0.7
            // `h`, close to the centre of the round label.
            cairo_move_to(cr, cx - w * 0.14, h * 0.31);
            cairo_line_to(cr, cx + w * 0.14, h * 0.31);
            cairo_curve_to(cr, cx + w * 0.16, h * 0.4, cx + w * 0.46, h * 0.44, cx + w * 0.46, h * 0.7);
            cairo_curve_to(cr, cx + w * 0.46, h * 0.94, cx + w * 0.3, h * 0.97, cx, h * 0.97);
            cairo_curve_to(cr, cx - w * 0.3, h * 0.97, cx - w * 0.46, h * 0.94, cx - w * 0.46, h * 0.7);
            cairo_curve_to(cr, cx - w * 0.46, h * 0.44, cx - w * 0.16, h * 0.4, cx - w * 0.14, h * 0.31);
            cairo_close_path(cr);
        },
        glass, kOutline);
    // A golden drop on a cream label.
    shape(
        cr, [&] { circle(cr, cx, h * 0.71, w * 0.27); }, palette::cream, kThinOutline);
    cairo_new_path(cr);
    drop(cr, cx, h * 0.7, h * 0.2);
    fillSoft(cr, palette::sun);
    strokeOutline(cr, kThinOutline);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - w * 0.03, h * 0.73, w * 0.03, h * 0.03, 0.9);
    cairo_new_path(cr);
    glossyHighlight(cr, cx - w * 0.3, h * 0.58, w * 0.06, h * 0.1, 0.8);
}

// The bottle comes from `sprayBottle`, and the rainbow is painted over it afterwards, so it also
// covers part of that label.
void drawColourBottle(cairo_t* cr, int w, int h)
{
    // At 150 x 200 the bottle measures 138 x 192, which leaves 6 pixels at the sides and 4 above
    // and below for the outline.
    items::sprayBottle(cr, w / 2.0, h / 2.0, w * 0.92, h * 0.96, palette::white, false);
    // A rainbow over the label says "colours".
    const Rgb bands[] = { palette::coral, palette::sun, palette::mint, palette::sky, palette::deepLilac };
    const double cx = w / 2.0, cy = h * 0.86, r = w * 0.32;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // With y downwards, the angles from pi to 2 pi trace the upper half of the circle. This dark
    // arc at `r` + 2 has the same radius as the middle band, so its rim shows evenly on both
    // sides.
    cairo_arc(cr, cx, cy, r + 2, pi, 2 * pi);
    setColor(cr, palette::plum);
    // Five bands at a pitch of 5, plus 6 for the rim, make 31. Another number of bands also needs
    // a new loop limit, and a new radius for the dark arc.
    cairo_set_line_width(cr, 5 * 5.0 + 6);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // At 150 wide `r` is 48, and the bands get the radii 60, 55, 50, 45 and 40 from the
        // outside in.
        cairo_arc(cr, cx, cy, r + 12 - i * 5.0, pi, 2 * pi);
        setColor(cr, bands[i]);
        // Slightly wider than the pitch of 5, so neighbouring bands overlap by 0.5 and no dark
        // line shows between them.
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace

// The sizes given here are the ones used in the drawing functions' pixel arithmetic. Several
// functions mix fractions of the size with fixed offsets, so another size does not simply scale
// the picture: gaps, hearts and levers keep their pixel values while the bodies grow or shrink.
void addSalonToolPictures(Registry& registry)
{
    registry.addPicture("HAIR_SALON_comb.png", 300, 110, drawComb);
    // Centred 330 below its page: 1240 high puts the top of the picture 290 above the page's lower
    // edge, with the dryer itself in the picture's top 310 pixels.
    registry.addPicture("SPA_dryer.png", 300, 1240, drawDryer);
    registry.addPicture("HAIR_SALON_hair_roll.png", 300, 140, drawCurler);
    registry.addPicture("HAIR_SALON_hair_plen.png", 300, 130, drawStraightener);
    registry.addPicture("HAIR_SALON_button.png", 260, 160, drawScissors);
    registry.addPicture("HAIR_SALON_trimer.png", 280, 130, drawTrimmer);
    registry.addPicture("HAIR_SALON_oil-bottle.png", 150, 200, drawOilBottle);
    registry.addPicture("HAIR_SALON_color_bottle.png", 150, 200, drawColourBottle);
    // Six of these stand 100 design units apart on page 5, tinted one colour each.
    registry.addPicture("HAIR_SALON_grayScale_bottle.png", 86, 190, [](cairo_t* cr, int w, int h) {
        // The white passed as the body colour has no effect, because the last argument selects the
        // greys. The margins are about 2.6 pixels at the sides and 3.8 at top and bottom.
        items::sprayBottle(cr, w / 2.0, h / 2.0, w * 0.94, h * 0.96, palette::white, true);
    });
}

} // namespace assetgen::spa_salon
