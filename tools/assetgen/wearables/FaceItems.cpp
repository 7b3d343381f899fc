// Eyebrows, eye colours, blush marks and sunglasses, drawn on the pose's own eye and cheek points,
// so that each worn picture lands exactly on the character of its scene.

#include "Parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::wearables {

namespace {

// Draws ten variants each of eyebrows, eye colours, blush marks and sunglasses with cairo, and
// registers them as pictures for two scenes. addFaceItemPictures hands the registry a file name
// pattern and a draw function; that function gets a view, a pose and an item number. It takes its
// sizes from the pose's eye or head radius, turns the pose's anchor points into picture points
// with view.px, and paints the left and right sides in turn. Item numbers run from 1 to 10,
// because the colour tables are read at item - 1 and the switches leave 10 to their default branch
// or to a special case.
constexpr double pi = std::numbers::pi;

// In user units: worn, the character's own eye outline (see the character drawing), so that the
// lens covers it exactly; on a thumbnail the view's thin outline.
double eyeOutline(const View& view, const zorbu::Pose& pose)
{
    // At full scale the width follows the head but stays between 3.6 and 6 units. A head radius of
    // 150 gives 150 / 25 = 6, inside the clamp, then 6 * 0.8 = 4.8. A radius of 100 gives 4, which
    // is raised to 4.5 and ends as 3.6.
    if (view.scale > 0.999) return std::clamp(pose.headRadius / 25.0, 4.5, 7.5) * 0.8;
    return view.ol(0.8);
}

// --- eyebrows ---

const Rgb kBrowColours[10] = { rgb(0x7A4A2A), rgb(0x3D2459), rgb(0x6B4E8A), rgb(0x5A3A22), rgb(0xFF7FB0),
    rgb(0xE8B84A), rgb(0x8A5FD0), rgb(0x3F8CE0), rgb(0xFF6F91), rgb(0xFFC83D) };

// One brow in its own frame: centre at 0, length 1 along x (x grows away from the nose), y down.
void browShape(cairo_t* cr, int item, Rgb c, double ol)
{
    // Strokes the current path twice: first in plum and wider by ol on each side, then in the brow
    // colour, so the plum shows as an outline. cairo_stroke clears the path, so a copy is taken
    // first and appended again for the second pass. The copy belongs to this lambda and has to be
    // destroyed here.
    auto stroke = [&](double width) {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_path_t* path = cairo_copy_path(cr);
        setColor(cr, palette::plum);
        cairo_set_line_width(cr, width + ol * 2);
        cairo_stroke(cr);
        cairo_append_path(cr, path);
        setColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_path_destroy(path);
        cairo_restore(cr);
    };
    switch (item) {
    case 1: // soft arch, thicker at the nose
        cairo_new_path(cr);
        cairo_move_to(cr, -0.5, 0.08);
        cairo_curve_to(cr, -0.25, -0.3, 0.2, -0.3, 0.52, 0.05);
        cairo_curve_to(cr, 0.2, -0.16, -0.25, -0.12, -0.46, 0.2);
        cairo_close_path(cr);
        fillSoft(cr, c);
        strokeOutline(cr, ol);
        break;
    case 2: // thick and straight
        cairo_new_path(cr);
        roundedRect(cr, -0.5, -0.14, 1.0, 0.26, 0.12);
        fillSoft(cr, c);
        strokeOutline(cr, ol);
        break;
    case 3: // round dots
        cairo_new_path(cr);
        ellipse(cr, -0.12, 0, 0.24, 0.16);
        fillSoft(cr, c);
        strokeOutline(cr, ol);
        break;
    case 4: // long wave
        cairo_new_path(cr);
        cairo_move_to(cr, -0.55, 0.05);
        cairo_curve_to(cr, -0.3, -0.25, -0.05, 0.15, 0.2, -0.12);
        cairo_curve_to(cr, 0.35, -0.25, 0.5, -0.1, 0.58, 0.05);
        stroke(0.12);
        break;
    case 5: // feathery strokes
        for (int i = 0; i < 4; ++i) {
            const double x = -0.45 + i * 0.3;
            cairo_new_path(cr);
            cairo_move_to(cr, x, 0.12);
            // The tops form a low arch: |i - 1.5| is 1.5, 0.5, 0.5, 1.5, so the strokes end at y =
            // -0.07, -0.13, -0.13 and -0.07. Negative y is up, so the two middle ones are the
            // tallest.
            cairo_line_to(cr, x + 0.16, -0.16 + std::abs(i - 1.5) * 0.06);
            stroke(0.1);
        }
        break;
    case 6: // thin and gentle
        cairo_new_path(cr);
        cairo_move_to(cr, -0.5, 0.05);
        cairo_curve_to(cr, -0.2, -0.18, 0.2, -0.18, 0.5, 0.02);
        stroke(0.07);
        break;
    case 7: // high surprised arch
        cairo_new_path(cr);
        cairo_move_to(cr, -0.45, 0.1);
        cairo_curve_to(cr, -0.3, -0.55, 0.3, -0.55, 0.45, 0.05);
        stroke(0.1);
        break;
    case 8: // zigzag
        cairo_new_path(cr);
        cairo_move_to(cr, -0.5, 0.05);
        cairo_line_to(cr, -0.22, -0.15);
        cairo_line_to(cr, 0.0, 0.05);
        cairo_line_to(cr, 0.24, -0.15);
        cairo_line_to(cr, 0.5, 0.03);
        stroke(0.1);
        break;
    case 9: // little hearts
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            // The hearts sit at x = -0.22 and 0.22, and the outer one is 0.04 higher.
            heart(cr, -0.22 + i * 0.44, -0.02 - i * 0.04, 0.34);
            fillSoft(cr, c);
            strokeOutline(cr, ol);
        }
        break;
    default: // stars
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // The comparison counts as 1 or 0, so only the middle star is lifted, by 0.04.
            star(cr, -0.32 + i * 0.32, -0.04 * (i == 1), 0.16, 0.07, 5, i * 0.3);
            fillSoft(cr, c);
            strokeOutline(cr, ol);
        }
        break;
    }
}

// Sets up the brow frame that browShape expects, once for each eye. With an eye radius of 40 the
// brow is 92 long, and its centre lies 4 outward from the eye centre and 58 above it.
void drawEyebrows(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    const double r = pose.eyeRadius;
    const double len = r * 2.3;
    for (double side : { -1.0, 1.0 }) {
        const Vec2 eye = view.px(side < 0 ? pose.leftEye : pose.rightEye);
        cairo_save(cr);
        cairo_translate(cr, eye.x + side * r * 0.1, eye.y - r * 1.45);
        // The negative x scale on the left mirrors the shape: x = 0.5 lands 46 units left of the
        // brow centre there and 46 units right of it on the other side, for a length of 92. Both
        // axes scale by the same amount, so strokes keep an even thickness.
        cairo_scale(cr, side * len, len); // x grows away from the nose on both sides
        // Line widths are scaled along with the shape, so the outline is divided by len here and
        // comes out at view.ol(0.8) again once drawn.
        browShape(cr, item, kBrowColours[item - 1], view.ol(0.8) / len);
        cairo_restore(cr);
    }
}

// --- eye colours ---

const Rgb kIris[10] = { rgb(0x3FA9F5), rgb(0x4CC36B), rgb(0xC98A3A), rgb(0x9A63E8), rgb(0xFF6FAE),
    rgb(0x22B8B0), rgb(0xF2B33D), rgb(0xF5518A), palette::coral, rgb(0x9FB7FF) };

// Paints from back to front: the white, the iris, the pupil and the glints, all clipped to the
// eye, then the eye outline on top without the clip. The order matters because each layer covers
// part of the one below.
void drawEyeColour(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    const double ry = pose.eyeRadius, rx = ry * 0.84;
    const Rgb iris = kIris[item - 1];
    for (double side : { -1.0, 1.0 }) {
        const Vec2 e = view.px(side < 0 ? pose.leftEye : pose.rightEye);
        cairo_save(cr);
        cairo_translate(cr, e.x, e.y);
        // The eye white, the same ellipse as the character's own, so that the lens sits in it.
        cairo_new_path(cr);
        ellipse(cr, 0, 0, rx, ry);
        fillSoft(cr, palette::white);
        // This inner save holds only the clip. The outer one keeps the move to the eye centre,
        // which the outline still needs after the clip is gone.
        cairo_save(cr);
        // Uses the ellipse still current after fillSoft as the clip, so an iris looking far to one
        // side is cut at the edge of the eye. Cairo clears the path when it clips.
        cairo_clip(cr);
        // The centre is used as an offset from the eye centre, since the origin has already been
        // moved there.
        const zorbu::Circle at = zorbu::irisOf(pose, side);
        const double px = at.centre.x, py = at.centre.y, pr = at.radius * 1.04;
        cairo_new_path(cr);
        circle(cr, px, py, pr);
        if (item == 9) {
            // Rainbow rings.
            const Rgb rings[]
                = { palette::coral, palette::sun, palette::mint, palette::sky, palette::deepLilac };
            // Full discs are painted from large to small, each covering the middle of the one
            // before, so what remains visible is rings 0.16 of the iris radius wide. Painting them
            // in the other order would leave only the largest disc.
            for (int i = 0; i < 5; ++i) {
                cairo_new_path(cr);
                circle(cr, px, py, pr * (1.0 - i * 0.16));
                fillFlat(cr, rings[i]);
            }
        } else {
            // The light colour holds out to 0.2 of the radius, reaches the plain iris colour at
            // 0.7 of the way from there, and darkens to the rim. The source keeps its own
            // reference to the pattern, so destroying it after the fill only gives up the one held
            // here.
            cairo_pattern_t* g = cairo_pattern_create_radial(px, py, pr * 0.2, px, py, pr);
            const Rgb light = lighter(iris, 0.45), dark = darker(iris, 0.35);
            cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
            cairo_pattern_add_color_stop_rgb(g, 0.7, iris.r, iris.g, iris.b);
            cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // The pupil: round, or a star or a heart for the special lenses.
        cairo_new_path(cr);
        if (item == 7)
            star(cr, px, py, pr * 0.55, pr * 0.25);
        else if (item == 8)
            heart(cr, px, py, pr * 0.9);
        else
            circle(cr, px, py, pr * 0.42);
        fillFlat(cr, item == 7 ? rgb(0x8A4B00) : item == 8 ? rgb(0x8A1040) : palette::plum);
        cairo_new_path(cr);
        // The glints have the same offsets in both eyes and are not mirrored by side, so the light
        // seems to come from the upper left for the whole face.
        circle(cr, px - pr * 0.32, py - pr * 0.36, pr * 0.3);
        fillFlat(cr, palette::white);
        cairo_new_path(cr);
        circle(cr, px + pr * 0.36, py + pr * 0.3, pr * 0.13);
        fillFlat(cr, palette::white);
        if (item == 10) {
            sparkle(cr, px + pr * 0.25, py - pr * 0.45, pr * 0.35, palette::white);
            sparkle(cr, px - pr * 0.45, py + pr * 0.35, pr * 0.25, palette::white);
        }
        // Drops the clip before the outline. The stroke lies half outside the ellipse, and with
        // the clip still on that outer half would be lost.
        cairo_restore(cr);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, rx, ry);
        strokeOutline(cr, eyeOutline(view, pose));
        cairo_restore(cr);
    }
}

// --- blush ---

void blushMark(cairo_t* cr, int item, double s, double ol, double side)
{
    // Draws one mark around the origin, with s as its unit of size. Only the star and the spiral
    // use side, so the other marks look the same on both cheeks.
    switch (item) {
    case 1: {
        cairo_new_path(cr);
        ellipse(cr, 0, 0, s * 1.3, s * 0.8);
        // Both stops have the same pink and only the opacity falls, from 0.85 to 0. It reaches
        // zero at 1.3 s, the left and right ends of the ellipse. The top and bottom edges are
        // nearer, at 0.8 s, where about 0.33 is left.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, s * 1.3);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.45, 0.62, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.45, 0.62, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        break;
    }
    case 2:
        cairo_new_path(cr);
        circle(cr, 0, 0, s * 0.8);
        fillSoft(cr, palette::coral, 0.85);
        strokeOutline(cr, ol * 0.6, darker(palette::coral, 0.3));
        break;
    case 3:
        cairo_new_path(cr);
        heart(cr, 0, 0, s * 1.5);
        fillSoft(cr, rgb(0xFF5C8A));
        strokeOutline(cr, ol);
        break;
    case 4:
        cairo_new_path(cr);
        star(cr, 0, 0, s * 0.95, s * 0.42, 5, side * 0.2);
        fillSoft(cr, palette::sun);
        strokeOutline(cr, ol);
        break;
    case 5:
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            // Three short slanted lines, 0.45 s apart, each rising from lower left to upper right.
            cairo_move_to(cr, i * s * 0.45 - s * 0.15, s * 0.35);
            cairo_line_to(cr, i * s * 0.45 + s * 0.15, -s * 0.35);
            cairo_save(cr);
            setColor(cr, rgb(0xF0507A));
            cairo_set_line_width(cr, s * 0.18);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        break;
    case 6:
        // The pairs are freckle positions as fractions of s, spread unevenly by hand.
        for (const auto& [x, y] : { std::pair { 0.0, 0.0 }, std::pair { -0.5, -0.2 }, std::pair { 0.1, -0.4 },
                 std::pair { 0.55, 0.0 }, std::pair { -0.15, 0.3 }, std::pair { 0.35, 0.45 },
                 std::pair { -0.65, 0.35 } }) {
            cairo_new_path(cr);
            circle(cr, x * s, y * s, s * 0.13);
            fillFlat(cr, rgb(0xB5724A));
        }
        break;
    case 7:
        cairo_new_path(cr);
        // Builds a spiral from 61 points. The angle ends at 60 * 0.3 = 18 radians, a little under
        // three turns, while the radius grows from 0.05 s to 0.95 s. The first cairo_line_to acts
        // as a move because the path is empty, so the cairo_new_path before the loop is needed.
        // Multiplying x by side makes the two cheeks wind in opposite directions.
        for (int i = 0; i <= 60; ++i) {
            const double a = i * 0.3, r = s * 0.05 + s * 0.9 * i / 60;
            cairo_line_to(cr, std::cos(a) * r * side, std::sin(a) * r * 0.8);
        }
        cairo_save(cr);
        setColor(cr, rgb(0xFF6FAE));
        cairo_set_line_width(cr, s * 0.15);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
    case 8: {
        const Rgb bands[] = { palette::coral, palette::sun, palette::mint, palette::sky };
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // With y pointing down, the angles from 1.1 pi to 1.9 pi pass over the top, which
            // gives a rainbow. The radii shrink by 0.2 s and the lines are 0.2 s wide, so
            // neighbouring bands touch without a gap. The centre is lowered by 0.5 s to bring the
            // arch back around the cheek point.
            cairo_arc(cr, 0, s * 0.5, s * (1.0 - i * 0.2), pi * 1.1, pi * 1.9);
            cairo_save(cr);
            setColor(cr, bands[i]);
            cairo_set_line_width(cr, s * 0.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        break;
    }
    case 9:
        sparkle(cr, -s * 0.25, -s * 0.1, s * 0.8, palette::sun);
        sparkle(cr, s * 0.6, s * 0.45, s * 0.4, palette::white);
        break;
    default:
        flower(cr, 0, 0, s * 0.75, rgb(0xFF9BC4), ol);
        break;
    }
}

// Shared by the worn picture and the thumbnail, which differ only in grow. For a head radius of
// 150 the unit s is 24 when worn and 40.8 with a grow of 1.7. The outline width does not depend on
// grow, so bigger marks do not get heavier lines from it.
void drawBlushMarks(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item, double grow)
{
    const double s = pose.headRadius * 0.16 * grow;
    for (double side : { -1.0, 1.0 }) {
        const Vec2 c = view.px(side < 0 ? pose.leftCheek : pose.rightCheek);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        blushMark(cr, item, s, view.ol(0.7), side);
        cairo_restore(cr);
    }
}

// Fixes grow at 1, which leaves the four-parameter form that the registration calls pass around.
void drawBlush(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawBlushMarks(cr, view, pose, item, 1);
}

// The strip's thumbnails show a small face: the marks are drawn bigger on it, so that a spiral, a
// star or freckles still read at a glance.
void drawBlushThumb(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawBlushMarks(cr, view, pose, item, 1.7);
}

// --- sunglasses ---

void lensPath(cairo_t* cr, int item, double r, double side)
{
    // Only adds to the current path and paints nothing, so the caller has to start a new path
    // first and can then stroke, fill and clip the same shape. The origin is the eye centre, and
    // only the cat eye uses side.
    switch (item) {
    case 2:
        heart(cr, 0, r * 0.05, r * 2.1);
        break;
    case 3:
        star(cr, 0, r * 0.08, r * 1.2, r * 0.62, 5, 0);
        break;
    case 4: // aviator drop
        cairo_move_to(cr, -r * 0.95, -r * 0.6);
        cairo_curve_to(cr, -r * 0.3, -r * 0.8, r * 0.6, -r * 0.75, r * 0.95, -r * 0.55);
        cairo_curve_to(cr, r * 1.0, r * 0.4, r * 0.4, r * 0.9, -r * 0.1, r * 0.85);
        cairo_curve_to(cr, -r * 0.7, r * 0.8, -r * 1.0, r * 0.2, -r * 0.95, -r * 0.6);
        cairo_close_path(cr);
        break;
    case 5: // cat eye: pointed outer top
        // Multiplying every x by side puts the raised corner, at 1.25 r across and 0.95 r up, on
        // the side away from the nose for both lenses.
        cairo_move_to(cr, -r * 0.9 * side, -r * 0.45);
        cairo_curve_to(cr, -r * 0.2 * side, -r * 0.75, r * 0.6 * side, -r * 0.7, r * 1.25 * side, -r * 0.95);
        cairo_curve_to(cr, r * 1.0 * side, r * 0.2, r * 0.6 * side, r * 0.75, 0, r * 0.75);
        cairo_curve_to(cr, -r * 0.8 * side, r * 0.75, -r * 1.0 * side, r * 0.1, -r * 0.9 * side, -r * 0.45);
        cairo_close_path(cr);
        break;
    case 6:
    case 8:
        roundedRect(cr, -r, -r * 0.72, r * 2, r * 1.44, r * (item == 6 ? 0.35 : 0.22));
        break;
    case 7:
        circle(cr, 0, 0, r * 1.12);
        break;
    case 9: // flower
        for (int i = 0; i < 6; ++i) {
            const double a = 2 * pi * i / 6;
            // Cairo joins an arc to the current point with a straight line, so each petal starts
            // its own sub-path. The petals reach 0.55 r + 0.5 r = 1.05 r from the centre, and the
            // last circle fills the middle where they meet.
            cairo_new_sub_path(cr);
            circle(cr, std::cos(a) * r * 0.55, std::sin(a) * r * 0.55, r * 0.5);
        }
        cairo_new_sub_path(cr);
        circle(cr, 0, 0, r * 0.6);
        break;
    default:
        circle(cr, 0, 0, r);
        break;
    }
}

// frame colours the arms, the bridge and the rim; lens is the glass inside the rim.
struct GlassLook {
    Rgb frame;
    Rgb lens;
};
const GlassLook kGlasses[10] = { { rgb(0x3D2459), rgb(0x4A3D63) }, { rgb(0xFF5C8A), rgb(0xB0305E) },
    { palette::sun, rgb(0xE08A1E) }, { rgb(0xE8C15A), rgb(0x2E6B4F) }, { palette::deepLilac, rgb(0x3A2A60) },
    { palette::mint, rgb(0x2A4A5A) }, { palette::sky, rgb(0x1F5FA0) }, { palette::coral, rgb(0x5A1E2E) },
    { rgb(0xFF9F43), rgb(0x6A3A10) }, { palette::white, rgb(0x2B6FD6) } };

// Draws the arms and the bridge first, so that the lenses or the visor cover their inner ends. The
// lens unit r is 1.3 eye radii: an eye radius of 40 gives 52, which leaves a margin around the
// eye.
void drawSunglasses(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    const double r = pose.eyeRadius * 1.3;
    const GlassLook look = kGlasses[item - 1];
    const Vec2 l = view.px(pose.leftEye), rr = view.px(pose.rightEye);
    const double ol = view.ol();
    // Strokes the current path with a plum edge of ol on each side. The first stroke preserves the
    // path for the second, which then clears it.
    auto thick = [&](double width, Rgb c) {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, palette::plum);
        cairo_set_line_width(cr, width + ol * 2);
        cairo_stroke_preserve(cr);
        setColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    // Arms to the sides and the bridge between the lenses.
    for (double side : { -1.0, 1.0 }) {
        const Vec2 e = side < 0 ? l : rr;
        cairo_new_path(cr);
        // The arm starts at 0.9 r, inside the edge of a round lens of radius r, so no gap shows
        // where they join.
        cairo_move_to(cr, e.x + side * r * 0.9, e.y - r * 0.3);
        cairo_line_to(cr, e.x + side * r * 1.75, e.y - r * 0.45);
        thick(r * 0.16, look.frame);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, l.x + r * 0.8, l.y - r * 0.25);
    cairo_curve_to(cr, (l.x + rr.x) / 2 - r * 0.2, l.y - r * 0.55, (l.x + rr.x) / 2 + r * 0.2, l.y - r * 0.55,
        rr.x - r * 0.8, rr.y - r * 0.25);
    thick(r * 0.16, look.frame);
    // The visor is a single shape over both eyes, so this branch paints it whole and returns
    // before the loop that draws separate lenses. The arms and the bridge are already drawn and
    // stay underneath.
    if (item == 10) {
        // A one-piece sporty visor across both eyes.
        cairo_new_path(cr);
        cairo_move_to(cr, l.x - r * 1.1, l.y - r * 0.7);
        cairo_curve_to(cr, l.x, l.y - r * 1.0, rr.x, rr.y - r * 1.0, rr.x + r * 1.1, rr.y - r * 0.7);
        cairo_curve_to(cr, rr.x + r * 1.05, rr.y + r * 0.5, rr.x + r * 0.5, rr.y + r * 0.8,
            (l.x + rr.x) / 2 + r * 0.3, rr.y + r * 0.45);
        // This curve lifts the lower edge over the nose: it leaves and returns at 0.45 r below the
        // eyes and rises to about 0.26 r below them in the middle.
        cairo_curve_to(cr, (l.x + rr.x) / 2, rr.y + r * 0.2, (l.x + rr.x) / 2, rr.y + r * 0.2,
            (l.x + rr.x) / 2 - r * 0.3, l.y + r * 0.45);
        cairo_curve_to(
            cr, l.x - r * 0.5, l.y + r * 0.8, l.x - r * 1.05, l.y + r * 0.5, l.x - r * 1.1, l.y - r * 0.7);
        cairo_close_path(cr);
        // One gradient runs across both eyes, so the colour changes over the whole visor instead
        // of starting again at each eye. The visor goes 0.1 r past each end of it, and cairo
        // continues the end colours there.
        cairo_pattern_t* g = cairo_pattern_create_linear(l.x - r, 0, rr.x + r, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.18, 0.45, 0.85);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.55, 0.35, 0.9);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.45, 0.6);
        cairo_set_source(cr, g);
        // Keeps the path, because the outline is drawn from the same shape.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        strokeOutline(cr, ol * 1.2);
        cairo_new_path(cr);
        glossyHighlight(cr, l.x - r * 0.2, l.y - r * 0.45, r * 0.5, r * 0.14, 0.8);
        glossyHighlight(cr, rr.x - r * 0.2, rr.y - r * 0.45, r * 0.5, r * 0.14, 0.8);
        return;
    }
    for (double side : { -1.0, 1.0 }) {
        const Vec2 e = side < 0 ? l : rr;
        cairo_save(cr);
        cairo_translate(cr, e.x, e.y);
        // Frame: the lens shape stroked thick in the frame colour, then the dark lens with a shine.
        cairo_new_path(cr);
        lensPath(cr, item, r, side);
        cairo_save(cr);
        setColor(cr, palette::plum);
        // The stroke is centred on the lens edge, so 0.13 r of the frame lies outside it and 0.13
        // r inside, with ol of plum beyond that.
        cairo_set_line_width(cr, r * 0.26 + ol * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, look.frame);
        cairo_set_line_width(cr, r * 0.26);
        cairo_stroke_preserve(cr);
        // Restoring resets the colour, width and join but not the path, which cairo keeps outside
        // the saved state. The lens shape is therefore still there for the fill.
        cairo_restore(cr);
        // Filling after the strokes covers the inner half of the rim, and for the flower also the
        // circle lines that cross its inside. At 0.93 opacity a trace of them still shows through.
        fillSoft(cr, look.lens, 0.93);
        if (item == 6) {
            // Shutter shades: bars across the lens.
            cairo_save(cr);
            // Clips to the lens path still current after the fill. The bars are 2.4 r wide and the
            // lens only 2 r, so the clip gives them their ends.
            cairo_clip(cr);
            for (int i = -2; i <= 2; ++i) {
                cairo_new_path(cr);
                // Five bars 0.14 r high, centred from -0.6 r to 0.6 r in steps of 0.3 r, which
                // leaves gaps of 0.16 r where the lens shows.
                cairo_rectangle(cr, -r * 1.2, i * r * 0.3 - r * 0.07, r * 2.4, r * 0.14);
                fillFlat(cr, palette::mint);
            }
            // Lifts the clip again, so the shine below is drawn in the same way for every lens
            // shape.
            cairo_restore(cr);
        }
        cairo_new_path(cr);
        glossyHighlight(cr, -r * 0.35, -r * 0.35, r * 0.35, r * 0.16, 0.85);
        cairo_new_path(cr);
        circle(cr, r * 0.35, r * 0.3, r * 0.08);
        fillFlat(cr, palette::white, 0.7);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

} // namespace

// The four functions from here on give other source files a way to the drawing code, which the
// unnamed namespace keeps local to this one.
void drawEyebrowsItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawEyebrows(cr, view, pose, item);
}

void drawEyeColourItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawEyeColour(cr, view, pose, item);
}

// Draws the marks at their worn size; the enlarged version is used only for the thumbnails
// registered below.
void drawBlushItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawBlush(cr, view, pose, item);
}

void drawSunglassesItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawSunglasses(cr, view, pose, item);
}

// Passes the draw functions themselves, so they must all keep the same parameters. The file names
// are used exactly as spelled, including the space and brackets in the sunglasses names, and the
// makeup and dress-up patterns differ.
void addFaceItemPictures(Registry& registry)
{
    using zorbu::dressUp;
    using zorbu::makeUp;
    addWorn(registry, "EyeBrow_%d.png", makeUp, { 358, 755 }, 300, 110, kOutline, drawEyebrows);
    // Dress-up wears its thumbnails: the same picture is the item on the strip and on the zorbu.
    addWorn(registry, "1EyeBrow_%d.png", dressUp, { 375, 880 }, 169, 80, kThinOutline, drawEyebrows);

    // At full scale drawEyeColour takes the eye outline from the head size through eyeOutline, not
    // from the view's line width.
    addWorn(registry, "EYE-COLOR_%d.png", makeUp, { 361, 721 }, 240, 100, kOutline, drawEyeColour);
    addWorn(
        registry, "dressUp_Eye-Color_%d.png", dressUp, { 375, 865 }, 138, 64, kThinOutline, drawEyeColour);

    addWorn(registry, "BLUSH_%d.png", makeUp, { 375, 615 }, 360, 130, kOutline, drawBlush);
    addWorn(registry, "dressUp_blush_%d.png", dressUp, { 379, 800 }, 230, 80, 4.0, drawBlush);
    // The one registration that uses drawBlushThumb; the worn dress-up blush above it keeps the
    // normal size.
    addThumbnails(registry, "thumb__BLUSH_%d.png", dressUp, { { 374, 826 }, { 300, 250 } }, 127, 100, true,
        drawBlushThumb);

    addWorn(registry, "sunglasses_ (%d).png", makeUp, { 362, 715 }, 340, 150, kOutline, drawSunglasses);
    addWorn(registry, "sunglesse_ (%d).png", dressUp, { 374, 863 }, 210, 90, 4.0, drawSunglasses);
    // The sunglasses thumbnails share the worn drawing function, so a change to a frame or lens
    // shows in both.
    addThumbnails(registry, "sunglasses_thumb_ (%d).png", dressUp, { { 374, 866 }, { 210, 90 } }, 231, 140,
        false, drawSunglasses);
}

} // namespace assetgen::wearables
