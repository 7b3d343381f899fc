// Hair styles and hair bands, drawn in "head units" (the head's centre at 0, its radius 1, y down)
// so that one design fits the big make-up head and the small dress-up head alike. Hair leaves the
// brows and eyes free: a fringe ends above 0.5 head radii over the head's centre.

#include "Parts.h"
#include "Random.h"

#include <cmath>
#include <numbers>

namespace assetgen::wearables {

namespace {

// Draws ten hair styles and ten hair bands and registers each as worn pictures and as thumbnails.
// addHeadItemPictures hands drawHairStyle and drawHairBand to the kit as callbacks, which get a
// view, a pose and an item number. Both save the context, let enterHead move it onto the head,
// pick the design in a switch and restore the context at the end. Within a design, painting runs
// from back to front, so the order of the calls decides which part hides which. The `ol` that
// enterHead returns is the outline width passed on to the helpers.
constexpr double pi = std::numbers::pi;

// Enters head units for `pose`; returns the outline to use there.
double enterHead(cairo_t* cr, const View& view, const zorbu::Pose& pose)
{
    // Changes the transform without saving it, so the caller must wrap the call in cairo_save and
    // cairo_restore. The radius must not be zero: cairo rejects a zero scale, and the division
    // below needs it too.
    const Vec2 c = view.px(pose.headCentre);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, pose.headRadius, pose.headRadius);
    // The scale above would also magnify line widths, so the outline is divided by the radius.
    // With a radius of 150, an outline of 4.5 units becomes 0.03 here and is drawn 4.5 units wide
    // again.
    return view.ol() / pose.headRadius;
}

const Rgb kHairColours[10] = { rgb(0x9A6234), rgb(0xF7D26A), rgb(0xE8703A), rgb(0x4A3B5C), rgb(0xFF8FC2),
    rgb(0xFFA347), rgb(0x5CA8FF), rgb(0xA874E8), rgb(0xF3EEE4), rgb(0x6FD6B4) };

// The cap every style starts from: over the top of the head and down its sides to `sideBottom`,
// with a fringe whose lowest point is `fringe` (negative: above the centre).
void capPath(cairo_t* cr, double sideBottom, double fringe, double width = 1.08, double top = 1.14)
{
    // Adds one closed figure to the current path and paints nothing, so the caller starts the path
    // and fills it. It runs from the lower left over the crown to the lower right, then back along
    // the face.
    cairo_move_to(cr, -width, sideBottom);
    // Both curves that meet at the crown have their nearest control point at height -top, so the
    // tangent there is level and the crown shows no kink.
    cairo_curve_to(cr, -width - 0.06, -0.5, -0.75, -top, 0, -top);
    cairo_curve_to(cr, 0.75, -top, width + 0.06, -0.5, width, sideBottom);
    // Inner edge, back along the face: the side lock, the temple, the fringe.
    cairo_curve_to(cr, width - 0.1, sideBottom + 0.06, 0.86, sideBottom - 0.05, 0.86, -0.25);
    // The temple point (0.86, -0.25) joins smoothly because the control points on both sides of it
    // share x = 0.86. This holds for a `sideBottom` down to -0.2, as in the pixie, where
    // sideBottom - 0.05 falls on the temple point itself; a more negative value would make the
    // edge overshoot and turn back.
    cairo_curve_to(cr, 0.86, -0.5, 0.6, fringe + 0.04, 0.3, fringe + 0.02);
    cairo_curve_to(cr, 0.1, fringe - 0.05, -0.1, fringe + 0.05, -0.3, fringe);
    cairo_curve_to(cr, -0.6, fringe + 0.05, -0.86, -0.5, -0.86, -0.25);
    cairo_curve_to(cr, -0.86, sideBottom - 0.05, -width + 0.1, sideBottom + 0.06, -width, sideBottom);
    cairo_close_path(cr);
}

// A few hair lines and a shine on a cap, so that it reads as hair and not as a hat.
void hairLines(cairo_t* cr, Rgb colour, double ol)
{
    // cairo_save does not cover the path, and no new path is begun here, so the current path must
    // be empty on entry or it would be stroked along with the hair lines.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, darker(colour, 0.3), 0.7);
    cairo_set_line_width(cr, ol * 0.6);
    // The growing factors make the lines fan out from the crown: for x = -0.55 the line starts at
    // -0.33 and ends at -0.66, while 0.25 gives 0.15 and 0.3.
    for (double x : { -0.55, -0.2, 0.25, 0.6 }) {
        cairo_move_to(cr, x * 0.6, -1.0);
        cairo_curve_to(cr, x * 0.9, -0.85, x * 1.1, -0.75, x * 1.2, -0.6);
    }
    cairo_stroke(cr);
    setColor(cr, palette::white, 0.55);
    cairo_set_line_width(cr, ol * 1.6);
    // With y down, angles between pi and 1.5 pi lie at the upper left, so the shine runs from
    // about (-0.60, -0.75) to (-0.19, -1.01). The stroke before has emptied the path, so no line
    // joins the arc to the last hair line.
    cairo_arc(cr, 0, -0.25, 0.78, pi * 1.22, pi * 1.42);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The outline follows the path that was just filled, so fillSoft has to leave it in place. Filling
// first keeps the inner half of the line from being painted over.
void fillHair(cairo_t* cr, Rgb colour, double ol)
{
    fillSoft(cr, colour);
    strokeOutline(cr, ol);
}

// `item` must be 1 to 10, because it indexes the colour table before the switch is reached; the
// default branch therefore draws number 10.
void drawHairStyle(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    cairo_save(cr);
    const double ol = enterHead(cr, view, pose);
    const Rgb c = kHairColours[item - 1];
    // Begins its own path, so it can follow other parts of a style. Parts painted before it are
    // tucked under the cap, and parts painted after it lie on top.
    auto cap = [&](double side, double fringe) {
        cairo_new_path(cr);
        capPath(cr, side, fringe);
        fillHair(cr, c, ol);
        hairLines(cr, c, ol);
    };
    switch (item) {
    case 1: // bob with a straight fringe
        cap(0.3, -0.56);
        break;
    case 2: // long, straight, to below the shoulders
        // The factor s mirrors one set of coordinates to both sides. The strands start at -0.4,
        // well above the cap's side bottom of 0.0, so the cap painted afterwards covers their
        // upper ends. The slightly darker colour sets them behind it.
        for (double s : { -1.0, 1.0 }) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 0.8, -0.4);
            cairo_curve_to(cr, s * 0.82, 0.3, s * 0.8, 0.9, s * 0.86, 1.3);
            cairo_curve_to(cr, s * 1.0, 1.36, s * 1.14, 1.34, s * 1.22, 1.28);
            cairo_curve_to(cr, s * 1.2, 0.8, s * 1.16, 0.1, s * 1.08, -0.4);
            cairo_close_path(cr);
            fillHair(cr, darker(c, 0.05), ol);
        }
        cap(0.0, -0.6);
        break;
    case 3: { // big curly cloud round the face
        // The cloud minus the face: clipped to the cloud, an even-odd fill leaves the face free.
        cairo_save(cr);
        // The face ellipse reaches down to 0.82, further than the cloud at about 0.47. Even-odd
        // alone would fill that lower part, since it lies inside one figure; the clip cuts it off.
        // The blob calls of this style must keep the same arguments, or clip, fill and outline no
        // longer match.
        cairo_new_path(cr);
        blob(cr, 0, -0.45, 1.36, 0.92, 15, 0.14, 0.1);
        cairo_clip(cr);
        cairo_new_path(cr);
        blob(cr, 0, -0.45, 1.36, 0.92, 15, 0.14, 0.1);
        // Starts a separate figure, so that no line runs from the cloud's edge to the ellipse.
        cairo_new_sub_path(cr);
        ellipse(cr, 0, 0.12, 0.86, 0.7);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillSoft(cr, c);
        cairo_new_path(cr);
        ellipse(cr, 0, 0.12, 0.86, 0.7);
        strokeOutline(cr, ol);
        // Ends the clip and the even-odd rule before the cloud is outlined. Under the clip, the
        // outer half of that line would be lost.
        cairo_restore(cr);
        cairo_new_path(cr);
        blob(cr, 0, -0.45, 1.36, 0.92, 15, 0.14, 0.1);
        strokeOutline(cr, ol);
        Random rnd(3);
        cairo_save(cr);
        setColor(cr, darker(c, 0.3), 0.8);
        cairo_set_line_width(cr, ol * 0.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 14; ++i) {
            // The angles keep the curls in the upper half, away from the face. At 1.5 pi, a
            // distance of 0.82 gives y = -1.09 and 1.12 gives -1.32. The angle is drawn before the
            // distance, so swapping the two or adding a call moves the curls that follow.
            const double a = rnd.range(pi * 1.05, pi * 1.95), d = rnd.range(0.82, 1.12);
            const double x = std::cos(a) * d * 1.2, y = -0.45 + std::sin(a) * d * 0.78;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 0.07, 0, pi * 1.4);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        break;
    }
    case 4: // pigtails with bobbles
        for (double s : { -1.0, 1.0 }) {
            cairo_save(cr);
            cairo_translate(cr, s * 1.18, -0.25);
            // The turn changes sign with s, as the x values do, so the pigtails stay mirror
            // images. It swings the tips inwards: on the right, (0.12, 0.7) lands at about (0.95,
            // 0.42) in head units.
            cairo_rotate(cr, s * 0.5);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -0.15);
            cairo_curve_to(cr, s * 0.35, -0.1, s * 0.42, 0.45, s * 0.12, 0.7);
            cairo_curve_to(cr, -s * 0.1, 0.45, -s * 0.18, 0.1, 0, -0.15);
            cairo_close_path(cr);
            fillHair(cr, c, ol);
            cairo_restore(cr);
            cairo_new_path(cr);
            // The pigtail's own transform has been restored, so this position is in head units
            // again. The cap comes later and overlaps the bobble's inner edge.
            circle(cr, s * 1.1, -0.32, 0.11);
            fillSoft(cr, palette::coral);
            strokeOutline(cr, ol * 0.8);
        }
        cap(-0.05, -0.55);
        break;
    case 5: // high ponytail swinging to the right
        cairo_new_path(cr);
        cairo_move_to(cr, 0.45, -1.05);
        cairo_curve_to(cr, 1.1, -1.35, 1.55, -0.9, 1.45, -0.2);
        cairo_curve_to(cr, 1.4, 0.1, 1.3, 0.25, 1.22, 0.3);
        cairo_curve_to(cr, 1.28, -0.2, 1.15, -0.7, 0.62, -0.8);
        cairo_close_path(cr);
        fillHair(cr, c, ol);
        cap(-0.1, -0.58);
        // The tie is painted after the cap because it hides the place where the ponytail comes out
        // from under it.
        cairo_new_path(cr);
        ellipse(cr, 0.6, -0.98, 0.12, 0.16);
        fillSoft(cr, palette::sun);
        strokeOutline(cr, ol * 0.8);
        break;
    case 6: // top bun with a ribbon
        cairo_new_path(cr);
        // The bun spans -1.56 to -0.88 and the cap's top is at -1.14, so the cap hides its lower
        // part. The ribbon then goes over both.
        circle(cr, 0, -1.22, 0.34);
        fillHair(cr, c, ol);
        cap(0.05, -0.56);
        cairo_new_path(cr);
        roundedRect(cr, -0.3, -1.02, 0.6, 0.1, 0.05);
        fillSoft(cr, palette::mint);
        strokeOutline(cr, ol * 0.8);
        break;
    case 7: { // spiky
        cairo_new_path(cr);
        cairo_move_to(cr, -1.06, 0.0);
        const int spikes = 7;
        // Eight valleys and seven tips alternate from left to right over the head; the check on
        // `i` leaves out a tip after the last valley. For i = 3 the tip angle is 1.5 pi, which
        // gives (0, -1.48). `pi * i` is already a double, so dividing by the integer loses
        // nothing.
        for (int i = 0; i <= spikes; ++i) {
            const double a = pi + pi * i / spikes;
            const double b = pi + pi * (i + 0.5) / spikes;
            cairo_line_to(cr, std::cos(a) * 1.06, -0.1 + std::sin(a) * 1.02);
            if (i < spikes) cairo_line_to(cr, std::cos(b) * 1.42, -0.1 + std::sin(b) * 1.38);
        }
        // This style has no cap, so the same outline goes on along the face with its own fringe,
        // between the temple points that capPath uses too.
        cairo_line_to(cr, 0.86, -0.25);
        cairo_curve_to(cr, 0.86, -0.5, 0.5, -0.55, 0.2, -0.62);
        cairo_line_to(cr, 0.0, -0.52);
        cairo_line_to(cr, -0.2, -0.64);
        cairo_curve_to(cr, -0.5, -0.55, -0.86, -0.5, -0.86, -0.25);
        cairo_close_path(cr);
        fillHair(cr, c, ol);
        hairLines(cr, c, ol);
        break;
    }
    case 8: // long and wavy
        for (double s : { -1.0, 1.0 }) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 0.8, -0.4);
            cairo_curve_to(cr, s * 0.7, 0.0, s * 0.95, 0.3, s * 0.82, 0.6);
            cairo_curve_to(cr, s * 0.7, 0.9, s * 0.95, 1.1, s * 0.9, 1.3);
            cairo_curve_to(cr, s * 1.1, 1.4, s * 1.3, 1.3, s * 1.32, 1.2);
            cairo_curve_to(cr, s * 1.15, 1.0, s * 1.38, 0.7, s * 1.22, 0.45);
            cairo_curve_to(cr, s * 1.08, 0.2, s * 1.3, -0.1, s * 1.08, -0.4);
            cairo_close_path(cr);
            fillHair(cr, darker(c, 0.05), ol);
        }
        cap(0.0, -0.6);
        break;
    case 9: // short pixie with a quiff
        cap(-0.2, -0.62);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.4, -0.95);
        cairo_curve_to(cr, -0.5, -1.45, 0.35, -1.6, 0.55, -1.15);
        cairo_curve_to(cr, 0.35, -1.3, 0.0, -1.25, -0.05, -1.0);
        cairo_close_path(cr);
        fillHair(cr, c, ol);
        break;
    default: // two buns
        for (double s : { -1.0, 1.0 }) {
            cairo_new_path(cr);
            circle(cr, s * 0.72, -1.02, 0.3);
            fillHair(cr, c, ol);
            cairo_new_path(cr);
            cairo_arc(cr, s * 0.72, -1.02, 0.18, pi * 0.9, pi * 1.9);
            strokeOutline(cr, ol * 0.6, darker(c, 0.3));
        }
        cap(0.0, -0.56);
        // A second loop is needed because the cap must go between the buns, which it partly
        // covers, and the stars, which lie on it.
        for (double s : { -1.0, 1.0 }) {
            cairo_new_path(cr);
            star(cr, s * 0.5, -0.82, 0.1, 0.045);
            fillSoft(cr, palette::sun);
            strokeOutline(cr, ol * 0.6);
        }
        break;
    }
    cairo_restore(cr);
}

// A band over the top of the head, from 215 to 325 degrees.
void bandArc(cairo_t* cr, double ol, Rgb colour, double thickness = 0.11)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // onBand and the rainbow band repeat this centre and radius; a change here has to be made
    // there too, or ornaments leave the band.
    cairo_arc(cr, 0, -0.02, 1.03, pi * 215 / 180, pi * 325 / 180);
    setColor(cr, palette::plum);
    // The plum stroke is wider by `ol` on each side, and its round caps reach further too, so the
    // coloured stroke on the same path leaves an even rim all round.
    cairo_set_line_width(cr, thickness + ol * 2);
    cairo_stroke_preserve(cr);
    setColor(cr, colour);
    cairo_set_line_width(cr, thickness);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::white, 0.5);
    cairo_set_line_width(cr, thickness * 0.25);
    cairo_new_path(cr);
    // Lies outside the middle line, at radius 1.052 for the default thickness, and ends before the
    // band does, so the shine stays within the colour.
    cairo_arc(cr, 0, -0.02, 1.03 + thickness * 0.2, pi * 225 / 180, pi * 300 / 180);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Gives the point at an angle on the circle of bandArc, clockwise from the right as cairo counts
// with y down. 240 degrees gives about (-0.52, -0.91), the upper left.
Vec2 onBand(double degrees, double r = 1.03)
{
    const double a = degrees * pi / 180;
    return { std::cos(a) * r, -0.02 + std::sin(a) * r };
}

void drawHairBand(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    cairo_save(cr);
    const double ol = enterHead(cr, view, pose);
    const Vec2 side = onBand(240);
    switch (item) {
    case 1:
        bandArc(cr, ol, palette::blush);
        bow(cr, side.x, side.y, 0.5, palette::coral, ol);
        break;
    case 2:
        bandArc(cr, ol, palette::sun);
        flower(cr, side.x, side.y, 0.22, palette::white, ol);
        break;
    case 3: { // tiara
        bandArc(cr, ol, rgb(0xFFD45C), 0.08);
        cairo_new_path(cr);
        // The tiara is built up from this height: its middle peak is at -1.34 and its lower
        // corners are at -0.94. The lower edge arches to about -1.0 in the middle, following the
        // band.
        const double y0 = -0.98;
        cairo_move_to(cr, -0.42, y0 + 0.04);
        cairo_line_to(cr, -0.36, y0 - 0.22);
        cairo_line_to(cr, -0.18, y0 - 0.08);
        cairo_line_to(cr, 0, y0 - 0.36);
        cairo_line_to(cr, 0.18, y0 - 0.08);
        cairo_line_to(cr, 0.36, y0 - 0.22);
        cairo_line_to(cr, 0.42, y0 + 0.04);
        cairo_curve_to(cr, 0.2, y0 - 0.04, -0.2, y0 - 0.04, -0.42, y0 + 0.04);
        cairo_close_path(cr);
        fillSoft(cr, palette::sun);
        strokeOutline(cr, ol);
        gem(cr, 0, y0 - 0.12, 0.08, palette::coral, ol * 0.7);
        for (double s : { -1.0, 1.0 }) {
            cairo_new_path(cr);
            circle(cr, s * 0.36, y0 - 0.22, 0.045);
            fillSoft(cr, palette::sky);
            strokeOutline(cr, ol * 0.6);
        }
        break;
    }
    case 4:
        bandArc(cr, ol, palette::coral, 0.14);
        for (int i = 0; i < 6; ++i) {
            // The dots run from 222 to 317 degrees, inside the band's ends. The bow is painted
            // later and covers those at 260 and 279.
            const Vec2 p = onBand(222 + i * 19);
            cairo_new_path(cr);
            circle(cr, p.x, p.y, 0.025);
            fillFlat(cr, palette::white);
        }
        bow(cr, 0, -1.05, 0.62, palette::coral, ol);
        break;
    case 5:
        bandArc(cr, ol, palette::sky);
        cairo_new_path(cr);
        star(cr, side.x, side.y, 0.24, 0.11, 5, -0.3);
        fillSoft(cr, palette::sun);
        strokeOutline(cr, ol);
        break;
    case 6:
        bandArc(cr, ol, palette::white);
        cairo_new_path(cr);
        heart(cr, side.x, side.y, 0.36);
        fillSoft(cr, palette::coral);
        strokeOutline(cr, ol);
        break;
    case 7: // butterfly
        bandArc(cr, ol, palette::mint);
        for (double s : { -1.0, 1.0 }) {
            cairo_new_path(cr);
            ellipse(cr, side.x + s * 0.12, side.y - 0.06, 0.13, 0.1);
            fillSoft(cr, palette::deepLilac);
            strokeOutline(cr, ol * 0.8);
            cairo_new_path(cr);
            ellipse(cr, side.x + s * 0.1, side.y + 0.09, 0.09, 0.07);
            fillSoft(cr, palette::blush);
            strokeOutline(cr, ol * 0.8);
        }
        cairo_new_path(cr);
        roundedRect(cr, side.x - 0.03, side.y - 0.14, 0.06, 0.3, 0.03);
        fillFlat(cr, palette::plum);
        break;
    case 8: // flower crown
        bandArc(cr, ol, rgb(0x7BD67B), 0.07);
        for (int i = 0; i < 6; ++i) {
            const Vec2 p = onBand(222 + i * 19.5);
            const Rgb petals[] = { palette::blush, palette::white, palette::sun };
            flower(cr, p.x, p.y, 0.13, petals[i % 3], ol * 0.8);
        }
        break;
    case 9: // bunny ears
        // The ears go before the band, which hides their lower ends. The signed turn leans them
        // outwards: the right tip lands at about (0.55, -1.78).
        for (double s : { -1.0, 1.0 }) {
            cairo_save(cr);
            cairo_translate(cr, s * 0.38, -1.0);
            cairo_rotate(cr, s * 0.22);
            cairo_new_path(cr);
            ellipse(cr, 0, -0.38, 0.15, 0.42);
            fillSoft(cr, palette::white);
            strokeOutline(cr, ol);
            cairo_new_path(cr);
            ellipse(cr, 0, -0.36, 0.07, 0.3);
            fillFlat(cr, palette::blush);
            cairo_restore(cr);
        }
        bandArc(cr, ol, palette::white);
        break;
    default: { // rainbow band
        const Rgb bands[] = { palette::coral, palette::sun, palette::mint, palette::sky };
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        cairo_arc(cr, 0, -0.02, 1.03, pi * 215 / 180, pi * 325 / 180);
        setColor(cr, palette::plum);
        cairo_set_line_width(cr, 0.2 + ol * 2);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // Four stripes 0.05 wide at radii 1.105 to 0.955 touch without gaps and fill 0.93 to
            // 1.13. That is the 0.2 around radius 1.03 which the plum stroke backs, leaving `ol`
            // as a rim on both edges.
            cairo_arc(cr, 0, -0.02, 1.105 - i * 0.05, pi * 215 / 180, pi * 325 / 180);
            setColor(cr, bands[i]);
            cairo_set_line_width(cr, 0.05);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        blob(cr, side.x, side.y, 0.2, 0.13, 6, 0.3, 0.2);
        fillSoft(cr, palette::white);
        strokeOutline(cr, ol);
        break;
    }
    }
    cairo_restore(cr);
}

} // namespace

// Gives other source files access to the drawing, which is local to this one.
void drawHairStyleItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawHairStyle(cr, view, pose, item);
}

void drawHairBandItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawHairBand(cr, view, pose, item);
}

void addHeadItemPictures(Registry& registry)
{
    using zorbu::dressUp;
    using zorbu::makeUp;
    // Hair. The make-up scene places its hair at window point (151, 369), design (362.4, 787.2).
    addWorn(registry, "hair_ %d.png", makeUp, { 151.0 * 768 / 320, 369.0 * 1024 / 480 }, 780, 920, kOutline,
        drawHairStyle);
    addWorn(registry, "dressUp_hair_%d.png", dressUp, { 376, 894 }, 440, 510, 4.5, drawHairStyle);
    // The box is fitted by its tighter side: 163 / 440 is 0.37 and 104 / 430 is 0.24, so the
    // height decides. The pattern makes the file names exactly as written, blanks included, so
    // editing it renames ten pictures.
    addThumbnails(registry, "thumb_hair_thimb_ %d.png", dressUp, { { 374, 845 }, { 440, 430 } }, 169, 110,
        true, drawHairStyle);

    // Hair bands: the make-up head's own size on rebuild, the dress-up size when chosen (in both
    // scenes).
    addWorn(registry, "HAIR-BAND_%d.png", makeUp, { 370, 880 }, 480, 480, kOutline, drawHairBand);
    addWorn(registry, "dressUp_hair-band_%d.png", dressUp, { 371, 947 }, 290, 300, 4.5, drawHairBand);
    addThumbnails(registry, "thumb_HAIR-BAND_%d.png", dressUp, { { 374, 950 }, { 330, 280 } }, 170, 110, true,
        drawHairBand);
}

} // namespace assetgen::wearables
