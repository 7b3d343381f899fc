/*
 * Paints the character from back to front out of a Pose, and separately the eyelids that are laid
 * over it for blinking. Points go through Frame::px() to become picture pixels, while radii and
 * widths are used directly as pixels. The head tilt is applied to the head, ears, nose, mouth and
 * eyes, while the body, limbs and feet stay upright. The lids repaint part of the head through the
 * same headPath(), outline width and eye measures as the full figure, so a change to one of these
 * alters both pictures together.
 */
#include "ZorbuDrawing.h"

#include "Style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::zorbu {

namespace {

constexpr double pi = std::numbers::pi;

constexpr Rgb kMouth = rgb(0x7A2E55);
constexpr Rgb kTongue = rgb(0xFF8FA8);
constexpr Rgb kPupil = rgb(0x2E1A47);

double radians(double degrees) { return degrees * pi / 180.0; }

// The head's turn in canvas terms: counter-clockwise on screen is a negative cairo angle.
double canvasTilt(const Pose& pose) { return -radians(pose.tilt); }

// Line width follows the head size within limits: a radius of 152 gives about 6.1, 98 is raised to
// 4.5 and 245 is held at 7.5.
double outlineFor(const Pose& pose) { return std::clamp(pose.headRadius / 25.0, 4.5, 7.5); }

// Eases from 0 at `e0` to 1 at `e1` without a kink at either end. The two edges must differ, as
// their distance is the divisor.
double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A closed, scalloped outline around (cx, cy): `lobes` soft bumps with small notches between them.
// `narrowTop` narrows the upper half (a pear); `smoothTop` fades the bumps out over the upper half.
void fluffy(cairo_t* cr, double cx, double cy, double rx, double ry, int lobes, double depth,
    double narrowTop = 0, bool smoothTop = false, double phase = 0)
{
    constexpr int samples = 360;
    cairo_new_sub_path(cr);
    for (int i = 0; i < samples; ++i) {
        const double a = 2 * pi * i / samples;
        const double s = std::sin(a), c = std::cos(a);
        // Runs from 0 in a notch to 1 on top of a lobe, with `lobes` notches per turn. The square
        // root makes the notches sharp and the tops broad; a whole number of lobes is what lets
        // the outline close without a step.
        const double lobe = std::sqrt(std::abs(std::sin(lobes * (a + phase) / 2)));
        const double d = smoothTop ? depth * smoothstep(-0.15, 0.35, s) : depth;
        // Bumps are cut into the ellipse, not added to it, so the outline never goes beyond `rx`
        // and `ry`. A depth of 0.028 on a radius of 152 makes notches about 4 pixels deep.
        const double r = 1 - d + d * lobe;
        // `s` is -1 at the top and 1 at the bottom, as y grows downwards. With `narrowTop` 0.22
        // the width factor is 0.78 at the top, 0.89 halfway and 1 at the bottom.
        const double widen = 1 - narrowTop * (1 - s) / 2;
        const double x = cx + rx * c * r * widen, y = cy + ry * s * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Only adds to the path. The transform is undone before the caller fills or strokes, so the light
// and line width are not affected by the turn.
void rotatedEllipse(cairo_t* cr, Vec2 c, double rx, double ry, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
}

// A thick limb: an outlined capsule from `a` to `b`, ending in a round paw.
void limb(cairo_t* cr, Vec2 a, Vec2 b, double thickness, double outline)
{
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::plum);
    // The outline is a wider plum stroke under the lilac one: thickness 61 with outline 6 gives 73
    // under 61, so 6 shows along each side. The path is kept between the two so that they match
    // exactly.
    cairo_set_line_width(cr, thickness + 2 * outline);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::lilac);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // At 0.62 of the thickness the paw is wider than the arm, whose half width is 0.5, and being
    // drawn later it hides the arm's end.
    circle(cr, b.x, b.y, thickness * 0.62);
    fillSoft(cr, palette::lilac);
    strokeOutline(cr, outline);
}

// `side` is -1 for the viewer's left ear and 1 for the right. The angle is measured from straight
// up, clockwise, so a tilt of 9.2 turns the ears to about -49 and 31 degrees and the right one
// sits higher.
Vec2 earCentre(const Pose& pose, const Frame& frame, double side)
{
    const Vec2 head = frame.px(pose.headCentre);
    const double phi = side * radians(40) + canvasTilt(pose);
    return { head.x + std::sin(phi) * pose.headRadius * 0.9, head.y - std::cos(phi) * pose.headRadius * 0.9 };
}

void ear(cairo_t* cr, const Pose& pose, const Frame& frame, double side, double outline)
{
    const double phi = side * radians(40) + canvasTilt(pose);
    const Vec2 c = earCentre(pose, frame, side);
    const double r = pose.headRadius;
    cairo_new_path(cr);
    // Turning the ellipse by the same angle makes its long axis point away from the head's centre.
    rotatedEllipse(cr, c, r * 0.27, r * 0.36, phi);
    fillSoft(cr, palette::lilac);
    strokeOutline(cr, outline);
    // The inner ear is shifted slightly outwards, because the head is painted later over the ear's
    // base.
    const Vec2 inner { c.x + std::sin(phi) * r * 0.04, c.y - std::cos(phi) * r * 0.04 };
    cairo_new_path(cr);
    rotatedEllipse(cr, inner, r * 0.15, r * 0.23, phi);
    fillSoft(cr, palette::blush);
    strokeOutline(cr, outline * 0.45, darker(palette::blush, 0.35));
}

void cheek(cairo_t* cr, Vec2 c, double r)
{
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // Flattens the circle and its gradient together, so the colour fades to nothing exactly at the
    // rim and needs no outline.
    cairo_scale(cr, 1.0, 0.68);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, palette::blush.r, palette::blush.g, palette::blush.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.6, palette::blush.r, palette::blush.g, palette::blush.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, palette::blush.r, palette::blush.g, palette::blush.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * pi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void nose(cairo_t* cr, const Pose& pose, const Frame& frame, double outline)
{
    const Vec2 n = frame.px(pose.nose);
    // Half the nose's width. The shape is drawn around its own origin, so the tilt turns it in
    // place.
    const double w = pose.headRadius * 0.12;
    cairo_save(cr);
    cairo_translate(cr, n.x, n.y);
    cairo_rotate(cr, canvasTilt(pose));
    cairo_new_path(cr);
    // A rounded, upside-down triangle.
    cairo_move_to(cr, -w, -w * 0.45);
    cairo_curve_to(cr, -w * 0.6, -w * 0.8, w * 0.6, -w * 0.8, w, -w * 0.45);
    cairo_curve_to(cr, w * 1.1, -w * 0.1, w * 0.3, w * 0.55, 0, w * 0.6);
    cairo_curve_to(cr, -w * 0.3, w * 0.55, -w * 1.1, -w * 0.1, -w, -w * 0.45);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0xF47FA6));
    strokeOutline(cr, outline * 0.7);
    // Comes after the outline, since the highlight discards the current path.
    glossyHighlight(cr, -w * 0.35, -w * 0.35, w * 0.3, w * 0.16, 0.8);
    cairo_restore(cr);
}

// The open smile in its own frame: x across, y down, origin at the pose's mouth point.
void mouthShape(cairo_t* cr, double w)
{
    // For a mouth 92 wide the height is about 51: the corners lie 10 above the pose's point and
    // the lowest edge 40 below it.
    const double h = w * 0.55;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -w / 2, -h * 0.2);
    cairo_curve_to(cr, -w / 4, -h * 0.05, w / 4, -h * 0.05, w / 2, -h * 0.2);
    cairo_curve_to(cr, w * 0.42, h * 0.7, w * 0.18, h * 0.8, 0, h * 0.8);
    cairo_curve_to(cr, -w * 0.18, h * 0.8, -w * 0.42, h * 0.7, -w / 2, -h * 0.2);
    cairo_close_path(cr);
}

// Leaves the context moved and turned, so the caller has to save it before and restore it after.
void withMouthFrame(cairo_t* cr, const Pose& pose, const Frame& frame)
{
    const Vec2 m = frame.px(pose.mouth);
    cairo_translate(cr, m.x, m.y);
    cairo_rotate(cr, canvasTilt(pose));
}

void mouth(cairo_t* cr, const Pose& pose, const Frame& frame, double outline)
{
    const double w = pose.mouthWidth;
    const double h = w * 0.55;
    cairo_save(cr);
    withMouthFrame(cr, pose, frame);
    cairo_new_path(cr);
    mouthShape(cr, w);
    fillFlat(cr, kMouth);
    // A save of its own lets the clip be dropped before the outline is drawn; inside the clip the
    // outer half of the line would be cut off.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Reaches down to 1.12 h while the mouth ends at 0.8 h, so the clip trims the tongue to the
    // mouth's lower edge. The teeth stick out at the top and are trimmed in the same way.
    ellipse(cr, 0, h * 0.78, w * 0.27, h * 0.34);
    fillSoft(cr, kTongue);
    cairo_new_path(cr);
    roundedRect(cr, -w * 0.36, -h * 0.4, w * 0.72, h * 0.55, h * 0.14);
    fillFlat(cr, palette::white);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Clipping used up the first mouth path, so it is built again for the outline.
    mouthShape(cr, w);
    strokeOutline(cr, outline * 0.85);
    // Little dimples at the corners of the smile.
    for (double side : { -1.0, 1.0 }) {
        cairo_new_path(cr);
        // cairo_arc() runs towards growing angles, so the right arc starts at a negative angle to
        // pass through 0 and bulge outwards, as the left one does through half a turn.
        cairo_arc(cr, side * w * 0.52, -h * 0.2, w * 0.07, side < 0 ? pi * 0.55 : pi * -0.55,
            side < 0 ? pi * 1.45 : pi * 0.45);
        strokeOutline(cr, outline * 0.6);
    }
    cairo_restore(cr);
}

// Moves the origin to the eye's centre and turns with the head.
void enterEye(cairo_t* cr, const Pose& pose, const Frame& frame, Vec2 design)
{
    const Vec2 c = frame.px(design);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, canvasTilt(pose));
}

void lashes(cairo_t* cr, double rx, double ry, double side, double outline, double y)
{
    // Three short lashes at the outer top of the eye, above `y` (the upper edge of the lid).
    for (int i = 0; i < 3; ++i) {
        // The left eye gets 205, 225 and 245 degrees and the right one their mirror images -25,
        // -45 and -65. Their sines are negative, which is up on the canvas.
        const double a = radians(side < 0 ? 205 + i * 20 : -25 - i * 20);
        // Roots follow a curve below `y`, not a straight line: for the open eye the outermost
        // starts at about 0.74 of the way up and the innermost at 0.96.
        const double x0 = std::cos(a) * rx * 0.95, y0 = y * (0.55 + 0.45 * std::abs(std::sin(a)));
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x0 + std::cos(a) * ry * 0.32, y0 + std::sin(a) * ry * 0.32);
        strokeOutline(cr, outline * 0.6);
    }
}

void eyeball(cairo_t* cr, const Pose& pose, const Frame& frame, Vec2 design, double side, double outline)
{
    const double ry = pose.eyeRadius, rx = ry * 0.84;
    cairo_save(cr);
    enterEye(cr, pose, frame, design);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, rx, ry);
    fillSoft(cr, palette::white);
    cairo_save(cr);
    // The fill kept the eye's ellipse, which now becomes the clip, so the iris and its lights
    // cannot spill over the white.
    cairo_clip(cr);
    const Circle iris = irisOf(pose, side);
    const double px = iris.centre.x, py = iris.centre.y, pr = iris.radius;
    cairo_new_path(cr);
    circle(cr, px, py, pr);
    // The inner circle of the gradient is raised a little, and the dark colour holds up to three
    // quarters of the way, so the lilac rim comes out wider at the bottom than at the top.
    cairo_pattern_t* gradient = cairo_pattern_create_radial(px, py - pr * 0.3, pr * 0.1, px, py, pr);
    cairo_pattern_add_color_stop_rgb(gradient, 0, kPupil.r, kPupil.g, kPupil.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.75, kPupil.r, kPupil.g, kPupil.b);
    const Rgb rim = mix(kPupil, palette::deepLilac, 0.55);
    cairo_pattern_add_color_stop_rgb(gradient, 1, rim.r, rim.g, rim.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_new_path(cr);
    circle(cr, px - pr * 0.32, py - pr * 0.36, pr * 0.34);
    fillFlat(cr, palette::white);
    cairo_new_path(cr);
    circle(cr, px + pr * 0.36, py + pr * 0.3, pr * 0.15);
    fillFlat(cr, palette::white);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The ellipse is built again after the clip is gone, so the outline keeps its full width.
    ellipse(cr, 0, 0, rx, ry);
    strokeOutline(cr, outline * 0.8);
    lashes(cr, rx, ry, side, outline, -ry);
    cairo_restore(cr);
}

void lid(cairo_t* cr, const Pose& pose, const Frame& frame, Vec2 design, double side, double closed,
    double outline)
{
    const double ry = pose.eyeRadius, rx = ry * 0.84;
    // The fur reaches a little past the eye's outline, so that it also covers whatever lies on the
    // eye (coloured lenses) when the lid is down.
    const double grow = outline * 0.4 + 1.5;
    // Height of the lid's lower edge in the eye's frame: `closed` 0 puts it at the very top of the
    // enlarged eye, 0.5 at its centre and 1 at the very bottom. With a radius of 31 and an outline
    // near 6, a value of 0.55 gives about 3.5 below the centre.
    const double edge = -ry - grow + closed * 2 * (ry + grow);
    cairo_save(cr);
    enterEye(cr, pose, frame, design);
    if (closed > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, rx + grow, ry + grow);
        cairo_clip(cr);
        // The rectangle ends at `edge`, as its height cancels its start of -2 ry. A second clip
        // narrows the first, which leaves the part of the eye above the lid's edge.
        cairo_rectangle(cr, -rx * 2, -ry * 2, rx * 4, ry * 2 + edge);
        cairo_clip(cr);
        // The lid is fur: the head's own fill, so that it cannot be told from the head around it.
        cairo_rotate(cr, -canvasTilt(pose));
        // enterEye() moved first and turned second, so the turn is undone before the move.
        // headPath() expects plain picture pixels, and its own tilt would otherwise be added to
        // this one.
        const Vec2 c = frame.px(design);
        cairo_translate(cr, -c.x, -c.y);
        cairo_new_path(cr);
        // The whole head is filled although only the lid shows. fillSoft() takes its light from
        // the extents of the path, which ignore the clip, so the fur gets the same tint here as on
        // the head.
        headPath(cr, pose, frame);
        fillSoft(cr, palette::lilac);
        cairo_new_path(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        // The fur has just covered the eye's line above the edge, so the full ellipse is stroked
        // again.
        ellipse(cr, 0, 0, rx, ry);
        strokeOutline(cr, outline * 0.8);
    }
    if (closed > 0 && closed < 1) {
        cairo_save(cr);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, rx + 1, ry + 1);
        cairo_clip(cr);
        cairo_new_path(cr);
        // The edge line starts and ends outside the eye, and the clip trims it to the eye's shape;
        // it sags slightly in the middle like a real lid.
        cairo_move_to(cr, -rx * 1.2, edge);
        cairo_curve_to(cr, -rx * 0.4, edge + ry * 0.14, rx * 0.4, edge + ry * 0.14, rx * 1.2, edge);
        strokeOutline(cr, outline * 0.75);
        cairo_restore(cr);
        lashes(cr, rx, ry, side, outline, edge);
    } else if (closed >= 1) {
        cairo_new_path(cr);
        // A shut eye shows one downward curve, whose middle lies about 0.46 of the eye radius
        // below the centre. The lashes start lower and are cut to 40 % of their length to fit it.
        cairo_move_to(cr, -rx * 0.78, ry * 0.05);
        cairo_curve_to(cr, -rx * 0.4, ry * 0.6, rx * 0.4, ry * 0.6, rx * 0.78, ry * 0.05);
        strokeOutline(cr, outline * 0.8);
        lashes(cr, rx, ry * 0.4, side, outline, ry * 0.2);
    } else {
        // A fully open lid adds only the lashes, in the same place as eyeball() draws them, and
        // leaves the rest of the eye to the picture below.
        lashes(cr, rx, ry, side, outline, -ry);
    }
    cairo_restore(cr);
}

} // namespace

// Shared by the full figure and the lids, whose fur has to match. It appends to the current path,
// so callers clear that first.
void headPath(cairo_t* cr, const Pose& pose, const Frame& frame)
{
    const Vec2 c = frame.px(pose.headCentre);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, canvasTilt(pose));
    fluffy(cr, 0, 0, pose.headRadius * 1.04, pose.headRadius, 28, 0.028);
    cairo_restore(cr);
}

void bodyPath(cairo_t* cr, const Pose& pose, const Frame& frame)
{
    const Vec2 c = frame.px(pose.bodyCentre);
    // The phase of 0.3 turns the notches by about 17 degrees, and the 22 % taper gives the pear
    // shape. The head's tilt is not applied.
    fluffy(cr, c.x, c.y, pose.bodyRadiusX, pose.bodyRadiusY, 24, 0.025, 0.22, false, 0.3);
}

void drawZorbu(cairo_t* cr, const Pose& pose, const Frame& frame, const Look& look)
{
    const double outline = outlineFor(pose);
    const Vec2 body = frame.px(pose.bodyCentre);
    const double armThickness = pose.bodyRadiusX * 0.36;

    cairo_save(cr);
    if (look.bust) {
        // The body ends behind the item strips; nothing shows below them.
        cairo_rectangle(cr, 0, 0, frame.width, frame.px({ 0, 100 }).y);
        // Stays in force until the final restore, so all later parts are cut at the same height.
        cairo_clip(cr);
    }
    // Ground shadow, tail and arms lie behind the body.
    if (!look.bust) {
        // Centred between the feet and wide enough to pass both: feet 170 apart with radius 58
        // give half of 170 plus 1.6 times 58, about 178 to each side.
        groundShadow(cr, (frame.px(pose.leftFoot).x + frame.px(pose.rightFoot).x) / 2,
            frame.px(pose.leftFoot).y + pose.footRadius * 0.55,
            std::abs(frame.px(pose.rightFoot).x - frame.px(pose.leftFoot).x) / 2 + pose.footRadius * 1.6,
            pose.footRadius * 0.45);
        cairo_new_path(cr);
        // The tail's centre lies near the body's edge, and the body painted later hides its inner
        // part. Few lobes with a deep cut make it look fluffier than the rest.
        fluffy(cr, body.x + pose.bodyRadiusX * 0.92, body.y + pose.bodyRadiusY * 0.42,
            pose.bodyRadiusX * 0.26, pose.bodyRadiusX * 0.24, 7, 0.2);
        fillSoft(cr, lighter(palette::lilac, 0.25));
        strokeOutline(cr, outline);
    }

    limb(cr, frame.px(pose.leftShoulder), frame.px(pose.leftHand), armThickness, outline);
    limb(cr, frame.px(pose.rightShoulder), frame.px(pose.rightHand), armThickness, outline);

    cairo_new_path(cr);
    bodyPath(cr, pose, frame);
    fillSoft(cr, palette::lilac);
    strokeOutline(cr, outline);

    cairo_new_path(cr);
    // The belly patch is lowered by a fifth of the body's height radius, so it ends at 0.82 of the
    // way down and leaves a rim of fur around it.
    fluffy(cr, body.x, body.y + pose.bodyRadiusY * 0.2, pose.bodyRadiusX * 0.62, pose.bodyRadiusY * 0.62, 18,
        0.035, 0.12);
    fillSoft(cr, palette::cream);
    strokeOutline(cr, outline * 0.5, darker(palette::cream, 0.25));

    if (look.wave) {
        // Motion marks beside the waving paw.
        const Vec2 paw = frame.px(pose.rightHand);
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            // Both arcs clear the paw, whose radius is 0.62 of the arm's thickness: with a
            // thickness of 36 the paw has 22 and the marks 36 and 49.
            const double r = armThickness * (1.0 + 0.35 * i);
            cairo_arc(cr, paw.x, paw.y, r, radians(-70), radians(-20));
            strokeOutline(cr, outline * 0.7);
        }
    }

    // Feet follow the body and belly so that they stand in front of them.
    for (const Vec2 foot : { pose.leftFoot, pose.rightFoot }) {
        if (look.bust) break;
        const Vec2 f = frame.px(foot);
        cairo_new_path(cr);
        ellipse(cr, f.x, f.y, pose.footRadius * 1.15, pose.footRadius * 0.72);
        fillSoft(cr, palette::lilac);
        strokeOutline(cr, outline);
        for (int toe = -1; toe <= 1; ++toe) {
            cairo_new_path(cr);
            circle(
                cr, f.x + toe * pose.footRadius * 0.42, f.y + pose.footRadius * 0.18, pose.footRadius * 0.16);
            fillFlat(cr, palette::blush);
            // The flat fill keeps its path, which would otherwise be carried into the next shape.
            cairo_new_path(cr);
        }
    }

    ear(cr, pose, frame, -1, outline);
    ear(cr, pose, frame, 1, outline);
    cairo_new_path(cr);
    // The head comes after the ears and covers their inner ends, so they seem to grow out of it.
    headPath(cr, pose, frame);
    fillSoft(cr, palette::lilac);
    strokeOutline(cr, outline);

    if (!look.scalpOnly) {
        // A small fluffy tuft on the crown.
        const Vec2 top = frame.px(pose.hairTop);
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            // Three small arches side by side, the middle one raised by 0.3 of their radius. Their
            // tops rise just above the hair point, so the tuft breaks the head's outline.
            const double r = pose.headRadius * 0.09;
            cairo_arc(
                cr, top.x + i * r * 1.2, top.y + r * 0.9 - (i == 0 ? r * 0.3 : 0), r, pi * 1.05, pi * 1.95);
            strokeOutline(cr, outline * 0.7);
        }
    }

    cheek(cr, frame.px(pose.leftCheek), pose.headRadius * 0.2);
    cheek(cr, frame.px(pose.rightCheek), pose.headRadius * 0.2);
    nose(cr, pose, frame, outline);
    mouth(cr, pose, frame, outline);
    // Eyes are drawn open for every look; blinking comes only from the pictures made by
    // drawEyes().
    eyeball(cr, pose, frame, pose.leftEye, -1, outline);
    eyeball(cr, pose, frame, pose.rightEye, 1, outline);
    cairo_restore(cr);
}

// `closed` runs from 0 for open to 1 for shut. No eyeball is painted here, so a half-closed frame
// makes sense only on top of the character picture.
void drawEyes(cairo_t* cr, const Pose& pose, const Frame& frame, double closed)
{
    const double outline = outlineFor(pose);
    lid(cr, pose, frame, pose.leftEye, -1, closed, outline);
    lid(cr, pose, frame, pose.rightEye, 1, closed, outline);
}

Circle irisOf(const Pose& pose, double side)
{
    // The pupils look a little inwards and down, at the child holding the device.
    const double ry = pose.eyeRadius, rx = ry * 0.84;
    // The centre is relative to the eye's centre, in the frame that turns with the head. The sign
    // of `side` moves each iris towards the nose: an eye radius of 31 gives a shift of 2.6 inwards
    // and 3.7 down with an iris radius of 18.6.
    return { { -side * rx * 0.1, ry * 0.12 }, ry * 0.6 };
}

} // namespace assetgen::zorbu
