/*
 * Draws the button symbols as vector shapes on a cairo context, scaled from one side length.
 * drawIcon picks the shape. The simple outlines are only added to the current path by their
 * helpers and then filled and outlined by paint, while the magnifier and the turn arrow paint
 * themselves in several layers. Open lines such as sound waves go through boldStroke instead of
 * paint. Since the current path is shared by all these steps, it has to be cleared between layers.
 */
#include "Icons.h"

#include "Style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// Fills the path built so far white and outlines it.
void paint(cairo_t* cr, double size)
{
    fillFlat(cr, palette::white);
    // The outline is 5.5 wide at size 100 and stops shrinking at 2.5, which is reached at a size
    // of about 45, so small icons keep a clear edge.
    strokeOutline(cr, std::max(2.5, size * 0.055));
}

void roundedTriangle(cairo_t* cr, double cx, double cy, double s, double direction)
{
    // A play triangle pointing along `direction` (+1 right, -1 left), corners rounded by a round
    // join on a thick stroke of the same colour.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - direction * s * 0.32, cy - s * 0.38);
    cairo_line_to(cr, cx + direction * s * 0.4, cy);
    cairo_line_to(cr, cx - direction * s * 0.32, cy + s * 0.38);
    cairo_close_path(cr);
}

// Multiplying the x offsets by the direction mirrors the arrow. At size 100 the tip lies 42 from
// the centre, the head's base 2 on the same side and the tail 40 on the other.
void arrow(cairo_t* cr, double cx, double cy, double s, double direction)
{
    const double d = direction;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + d * s * 0.42, cy);
    cairo_line_to(cr, cx + d * s * 0.02, cy - s * 0.36);
    cairo_line_to(cr, cx + d * s * 0.02, cy - s * 0.14);
    cairo_line_to(cr, cx - d * s * 0.4, cy - s * 0.14);
    cairo_line_to(cr, cx - d * s * 0.4, cy + s * 0.14);
    cairo_line_to(cr, cx + d * s * 0.02, cy + s * 0.14);
    cairo_line_to(cr, cx + d * s * 0.02, cy + s * 0.36);
    cairo_close_path(cr);
}

// The shape ends at 0.02 s right of its centre, which leaves the right half free for the waves or
// the cross that drawIcon adds.
void speaker(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.4, cy - s * 0.13);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.13);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.34);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.13);
    cairo_line_to(cr, cx - s * 0.4, cy + s * 0.13);
    cairo_close_path(cr);
}

// A thick white stroke with a plum edge: drawn as a wide plum stroke under a narrower white one.
void boldStroke(cairo_t* cr, double width, double size)
{
    // The same width rule as in paint, so stroked and filled parts of an icon match. A line of 7
    // at size 100 gets a plum stroke of 7 + 2 * 5.5 = 18 beneath it.
    const double edge = std::max(2.5, size * 0.055);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, width + 2 * edge);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::white);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void gear(cairo_t* cr, double cx, double cy, double s)
{
    const int teeth = 8;
    const double outer = s * 0.44, inner = s * 0.33;
    cairo_new_sub_path(cr);
    // Four points make one tooth: two on the outer radius, then two on the inner. With 8 teeth the
    // points are 11.25 degrees apart, and turning them back by half a step centres the first tooth
    // on the x axis.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * pi * i / (teeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const double x = cx + r * std::cos(a - pi / (teeth * 4)), y = cy + r * std::sin(a - pi / (teeth * 4));
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The hole, wound the other way so that it stays empty.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, s * 0.13, 0, -2 * pi);
    cairo_close_path(cr);
}

// One outline running clockwise from the roof's peak. The door is a notch in the bottom edge, so
// it needs no separate hole.
void house(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.04);
    cairo_line_to(cr, cx + s * 0.28, cy - s * 0.04);
    cairo_line_to(cr, cx + s * 0.28, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.14);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.14);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.28, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.28, cy - s * 0.04);
    cairo_line_to(cr, cx - s * 0.42, cy - s * 0.04);
    cairo_close_path(cr);
}

void magnifier(cairo_t* cr, double cx, double cy, double s, bool plus)
{
    const double r = s * 0.26;
    const double gx = cx - s * 0.07, gy = cy - s * 0.07;
    cairo_new_path(cr);
    // The handle starts 1.13 r from the lens centre, just outside the circle. Its round cap
    // reaches back under the rim, which is painted afterwards and hides the joint.
    cairo_move_to(cr, gx + r * 0.8, gy + r * 0.8);
    cairo_line_to(cr, cx + s * 0.38, cy + s * 0.38);
    boldStroke(cr, s * 0.13, s);
    cairo_new_path(cr);
    circle(cr, gx, gy, r);
    fillFlat(cr, palette::white);
    strokeOutline(cr, std::max(2.5, s * 0.055));
    cairo_new_path(cr);
    circle(cr, gx, gy, r * 0.72);
    fillFlat(cr, lighter(palette::sky, 0.5));
    strokeOutline(cr, std::max(2.0, s * 0.04));
    cairo_new_path(cr);
    cairo_move_to(cr, gx - r * 0.45, gy);
    cairo_line_to(cr, gx + r * 0.45, gy);
    // The upright bar joins the same path, so both bars are stroked together.
    if (plus) {
        cairo_move_to(cr, gx, gy - r * 0.45);
        cairo_line_to(cr, gx, gy + r * 0.45);
    }
    strokeOutline(cr, s * 0.07);
}

void turn(cairo_t* cr, double cx, double cy, double s, double direction)
{
    // A curved arrow around the centre: clockwise for right, counter-clockwise for left.
    const double r = s * 0.3;
    // The two arcs mirror each other and both sweep 1.2 pi, or 216 degrees. The left one needs
    // cairo_arc_negative, because cairo_arc would raise the end angle by a full turn and draw a
    // different arc.
    const double start = direction > 0 ? pi * 0.95 : pi * 0.05;
    const double end = direction > 0 ? pi * 2.15 : -pi * 1.15;
    cairo_new_path(cr);
    if (direction > 0)
        cairo_arc(cr, cx, cy, r, start, end);
    else
        cairo_arc_negative(cr, cx, cy, r, start, end);
    boldStroke(cr, s * 0.12, s);
    const double ex = cx + r * std::cos(end), ey = cy + r * std::sin(end);
    // Arrow head along the tangent at the end of the arc.
    const double tx = -std::sin(end) * direction, ty = std::cos(end) * direction;
    // The normal to the tangent gives the head its width. At size 100 h is 20: the tip lies 20
    // ahead of the arc's end and the base corners 6 behind it, 18 to either side.
    const double nx = -ty, ny = tx;
    const double h = s * 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, ex + tx * h, ey + ty * h);
    cairo_line_to(cr, ex + nx * h * 0.9 - tx * h * 0.3, ey + ny * h * 0.9 - ty * h * 0.3);
    cairo_line_to(cr, ex - nx * h * 0.9 - tx * h * 0.3, ey - ny * h * 0.9 - ty * h * 0.3);
    cairo_close_path(cr);
    paint(cr, s);
}

} // namespace

void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s)
{
    cairo_save(cr);
    cairo_new_path(cr);
    // There is no default case, so a new Icon value draws nothing until it gets a case here.
    switch (icon) {
    case Icon::Play:
        // The triangle's centre of mass lies 0.08 s left of its origin; the shift to the right
        // makes it look centred.
        roundedTriangle(cr, cx + s * 0.05, cy, s, 1);
        paint(cr, s);
        break;
    case Icon::Back:
    case Icon::Next:
        arrow(cr, cx, cy, s, icon == Icon::Next ? 1 : -1);
        paint(cr, s);
        break;
    case Icon::Home:
        house(cr, cx, cy, s);
        paint(cr, s);
        break;
    case Icon::SoundOn:
    case Icon::SoundOff:
        speaker(cr, cx - s * 0.06, cy, s);
        paint(cr, s);
        if (icon == Icon::SoundOn) {
            for (int i = 0; i < 2; ++i) {
                // Without a cleared path cairo_arc would first draw a line from the current point
                // to the start of the arc.
                cairo_new_path(cr);
                cairo_arc(cr, cx - s * 0.02, cy, s * (0.2 + 0.14 * i), -pi / 4, pi / 4);
                boldStroke(cr, s * 0.07, s);
            }
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + s * 0.12, cy - s * 0.13);
            cairo_line_to(cr, cx + s * 0.38, cy + s * 0.13);
            cairo_move_to(cr, cx + s * 0.38, cy - s * 0.13);
            cairo_line_to(cr, cx + s * 0.12, cy + s * 0.13);
            // The two passes of boldStroke with coral on top instead of white. Both bars share one
            // path, so no plum edge cuts through the crossing.
            cairo_save(cr);
            setColor(cr, palette::plum);
            cairo_set_line_width(cr, s * 0.1 + 2 * std::max(2.5, s * 0.055));
            cairo_stroke_preserve(cr);
            setColor(cr, palette::coral);
            cairo_set_line_width(cr, s * 0.1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        break;
    case Icon::Settings:
        gear(cr, cx, cy, s);
        paint(cr, s);
        break;
    case Icon::Share: {
        const double r = s * 0.11;
        const double ax = cx - s * 0.24, ay = cy, bx = cx + s * 0.22, by = cy - s * 0.24, dx = cx + s * 0.22,
                     dy = cy + s * 0.24;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, ax, ay);
        cairo_line_to(cr, dx, dy);
        boldStroke(cr, s * 0.07, s);
        // The dots are painted after the lines and cover their ends.
        for (auto [x, y] : { std::pair { ax, ay }, std::pair { bx, by }, std::pair { dx, dy } }) {
            cairo_new_path(cr);
            circle(cr, x, y, r);
            paint(cr, s);
        }
        break;
    }
    case Icon::More:
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // The remainder gives the column and the integer division the row. The squares cover
            // -0.36 s to -0.04 s and 0.04 s to 0.36 s, symmetric around the centre.
            roundedRect(cr, cx - s * 0.36 + (i % 2) * s * 0.4, cy - s * 0.36 + (i / 2) * s * 0.4, s * 0.32,
                s * 0.32, s * 0.08);
            paint(cr, s);
        }
        break;
    case Icon::ZoomIn:
    case Icon::ZoomOut:
        magnifier(cr, cx, cy, s, icon == Icon::ZoomIn);
        break;
    case Icon::TurnLeft:
    case Icon::TurnRight:
        turn(cr, cx, cy, s, icon == Icon::TurnRight ? 1 : -1);
        break;
    }
    // The path is not part of the state that cairo_restore brings back, so it is cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace assetgen
