/*
 * Builds shapes as cairo paths and paints them with one palette, outline and lighting. Path
 * functions append a closed sub-path to the context's current path, the soft, flat and vertical
 * fills keep that path, and strokeOutline() consumes it, so a shape is built, then filled, then
 * outlined. The finished pieces, such as buttons, sparkles and text, chain those steps and start
 * each with cairo_new_path(), since a kept path would otherwise leak into the next one. The cairo
 * context carries all the state between calls: path, colour source, transform and font.
 */
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha)
{
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Takes over the caller's reference to `pattern`: the context holds its own reference once the
// pattern is the source, so it must not be used or destroyed again after this call. The path stays
// for a following outline.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern)
{
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

const char* family(Font font)
{
    switch (font) {
    case Font::RoundedJapanese:
        return "MotoyaLMaru";
    case Font::Rounded:
        break;
    }
    return "Comfortaa";
}

// Changes the font of the context itself, so callers wrap it in cairo_save() and cairo_restore().
// Only the Rounded face is asked for in bold.
void selectFont(cairo_t* cr, const TextStyle& style)
{
    cairo_select_font_face(cr, family(style.font), CAIRO_FONT_SLANT_NORMAL,
        style.font == Font::Rounded ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}

// An ellipse filled with `c`, from `alpha` at its centre through `alpha * midShare` at `mid` of the
// radius to clear at its rim. A degenerate ellipse draws nothing (a zero scale would put cairo in
// an error state for the rest of the picture).
void fillFadingEllipse(
    cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha, double mid, double midShare)
{
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(p, 0, c, alpha);
    addStop(p, mid, c, alpha * midShare);
    addStop(p, 1, c, 0);
    // The current path is not part of what cairo_save() keeps, so whatever path the caller had is
    // lost here. Callers outline their shape before they add a glow or shadow.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

} // namespace

Rgb mix(Rgb a, Rgb b, double t)
{
    // Shares outside 0 to 1 would give channels beyond the two colours, so they stop at `a` or
    // `b`.
    t = clamp01(t);
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

Rgb lighter(Rgb c, double amount) { return mix(c, palette::white, amount); }

Rgb darker(Rgb c, double amount) { return mix(c, palette::plum, amount); }

Rgb calm(Rgb c, double amount)
{
    // The plain channel mean serves as the grey. With an amount of 0.4 the colour first goes 20 %
    // of the way to that grey, then 40 % of the way to white.
    const double grey = (c.r + c.g + c.b) / 3.0;
    const Rgb desaturated = mix(c, Rgb { grey, grey, grey }, amount * 0.5);
    return lighter(desaturated, amount);
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Limits the corner to half the shorter side, so opposite arcs cannot overlap: a 100 x 20 box
    // asked for radius 35 gets 10 and ends in half circles.
    radius = std::min({ radius, w / 2, h / 2 });
    // Without a new sub-path the first arc would be joined by a line to the current point. The
    // straight sides do come from that joining, as each arc starts where its side ends.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    if (rx <= 0 || ry <= 0) return;
    // The scale applies only while the points are added. It is undone before anyone strokes, so
    // the outline keeps an even width instead of being stretched with the ellipse, and the path
    // itself survives the restore.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bumpDepth, double phase)
{
    // Fewer than three lobes cannot enclose a rounded area, so zero and negative counts also
    // become 3.
    bumps = std::max(bumps, 3);
    cairo_new_sub_path(cr);
    // Each lobe is one outward arc between two points on the ellipse; consecutive arcs meet in a
    // small notch, which gives the fluffy cloud edge.
    for (int i = 0; i < bumps; ++i) {
        const double a0 = phase + 2 * pi * i / bumps;
        const double a1 = phase + 2 * pi * (i + 1) / bumps;
        const double am = (a0 + a1) / 2;
        const double x0 = cx + rx * std::cos(a0), y0 = cy + ry * std::sin(a0);
        const double x1 = cx + rx * std::cos(a1), y1 = cy + ry * std::sin(a1);
        const double bulge = 1.0 + bumpDepth;
        const double xm = cx + rx * bulge * std::cos(am), ym = cy + ry * bulge * std::sin(am);
        if (i == 0) cairo_move_to(cr, x0, y0);
        // Quadratic-looking bump through the outer point, as a cubic with both handles near it.
        const double k = 0.9;
        // Each handle goes 90 % of the way from its end point to the outer point, then a little
        // further away from the centre in proportion to `bumpDepth`. A depth of 0 still gives
        // gentle arcs between the points on the ellipse.
        cairo_curve_to(cr, x0 + (xm - x0) * k + (x0 - cx) * bumpDepth * 0.6,
            y0 + (ym - y0) * k + (y0 - cy) * bumpDepth * 0.6,
            x1 + (xm - x1) * k + (x1 - cx) * bumpDepth * 0.6,
            y1 + (ym - y1) * k + (y1 - cy) * bumpDepth * 0.6, x1, y1);
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    points = std::max(points, 3);
    cairo_new_sub_path(cr);
    const int corners = points * 2;
    for (int i = 0; i <= corners; ++i) {
        // Subtracting a quarter turn puts corner 0 straight up, as y grows downwards. Five points
        // give steps of 36 degrees, with even corners on `outer` and odd ones on `inner`; the last
        // pass, i = 10, comes back to the first corner before the path closes.
        const double a = rotation - pi / 2 + pi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void sparklePath(cairo_t* cr, double cx, double cy, double r)
{
    // The handles lie close to the centre and so pull the sides inwards. For r = 100 the side from
    // (0, -100) to (100, 0) has its handles at about (8.8, -22) and (22, -8.8).
    const double w = r * 0.22; // waist of the curved sides
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + w * 0.4, cy - w, cx + w, cy - w * 0.4, cx + r, cy);
    cairo_curve_to(cr, cx + w, cy + w * 0.4, cx + w * 0.4, cy + w, cx, cy + r);
    cairo_curve_to(cr, cx - w * 0.4, cy + w, cx - w, cy + w * 0.4, cx - r, cy);
    cairo_curve_to(cr, cx - w, cy - w * 0.4, cx - w * 0.4, cy - w, cx, cy - r);
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size)
{
    // All offsets are shares of half the size. At size 100 the lower tip lies 47.5 below `cy` and
    // the notch between the lobes 22.5 above it.
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 1.05, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.05, cy - s * 1.05, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double size)
{
    // At size 100 the round part has radius 32 and its centre 18 below `cy`, so it ends exactly 50
    // below, as far as the tip is above. The sides must end at `centreY`, where the half circle
    // begins.
    const double r = size * 0.32;
    const double bottom = cy + size / 2;
    const double centreY = bottom - r;
    const double top = cy - size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + r * 0.35, top + size * 0.25, cx + r, centreY - r * 0.6, cx + r, centreY);
    cairo_arc(cr, cx, centreY, r, 0, pi);
    cairo_curve_to(cr, cx - r, centreY - r * 0.6, cx - r * 0.35, top + size * 0.25, cx, top);
    cairo_close_path(cr);
}

void fillSoft(cairo_t* cr, Rgb base, double alpha)
{
    double x0, y0, x1, y1;
    // The light is placed from the bounding box of the whole path, so several sub-paths filled
    // together share one light. An empty or flat path paints nothing and stays as it was.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    const double lx = x0 + w * 0.32, ly = y0 + h * 0.25;
    // Distance from the light to the farthest corner of the box, so the gradient spans the whole
    // shape. A 100 x 100 box has its light at (32, 25) and a reach of hypot(68, 75), about 101.
    const double reach = std::hypot(std::max(lx - x0, x1 - lx), std::max(ly - y0, y1 - ly));
    cairo_pattern_t* p = cairo_pattern_create_radial(lx, ly, reach * 0.05, lx, ly, reach * 1.02);
    addStop(p, 0.0, lighter(base, 0.35), alpha);
    addStop(p, 0.55, base, alpha);
    // The two mixes multiply: 0.8 of 0.45 leaves the rim 36 % of the way to plum.
    addStop(p, 1.0, mix(base, darker(base, 0.45), 0.8), alpha);
    fillWith(cr, p);
}

void fillFlat(cairo_t* cr, Rgb c, double alpha)
{
    setColor(cr, c, alpha);
    cairo_fill_preserve(cr);
}

void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top, 1);
    addStop(p, 1, bottom, 1);
    fillWith(cr, p);
}

void strokeOutline(cairo_t* cr, double width, Rgb c)
{
    // No width means no line, but the path is still cleared, because callers count on an empty
    // path afterwards.
    if (width <= 0) {
        cairo_new_path(cr);
        return;
    }
    cairo_save(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shape(cairo_t* cr, const std::function<void()>& build, Rgb base, double outline)
{
    // `build` has to add its path to this same context; anything left from before is dropped so
    // that it is not painted along.
    cairo_new_path(cr);
    build();
    fillSoft(cr, base);
    strokeOutline(cr, outline);
}

void glossyHighlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    fillFadingEllipse(cr, cx, cy, rx, ry, palette::white, alpha, 0.6, 0.7);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c)
{
    cairo_new_path(cr);
    sparklePath(cr, cx, cy, r);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(p, 0, palette::white, 1);
    addStop(p, 0.35, lighter(c, 0.4), 1);
    addStop(p, 1, c, 1);
    fillWith(cr, p);
    // The line grows with the sparkle inside limits: r = 10 gives 1.5, r = 30 gives 2.4 and r = 60
    // stops at 3.5.
    strokeOutline(cr, std::clamp(r * 0.08, 1.5, kThinOutline));
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    fillFadingEllipse(cr, cx, cy, rx, ry, palette::plum, alpha, 0.7, 0.6);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb face)
{
    // At r = 100 the rim is 9: the base reaches 109 below `cy` and the face only 93.7, so about 15
    // of the darker base shows under it.
    const double rim = r * 0.09;
    const double outline = std::clamp(r * 0.07, kThinOutline, kOutline * 1.4);
    // Darker base showing below the face: the button stands up from the screen.
    cairo_new_path(cr);
    circle(cr, cx, cy + rim, r);
    fillFlat(cr, darker(face, 0.35));
    strokeOutline(cr, outline);
    cairo_new_path(cr);
    circle(cr, cx, cy - rim * 0.3, r - rim * 0.4);
    fillSoft(cr, face);
    // The face path is still there after the fill, and the arc below would be joined to it by a
    // line.
    cairo_new_path(cr);
    // Light top edge.
    cairo_save(cr);
    cairo_set_line_width(cr, r * 0.07);
    setColor(cr, palette::white, 0.6);
    cairo_arc(cr, cx, cy - rim * 0.3, r * 0.84, pi * 1.12, pi * 1.88);
    cairo_stroke(cr);
    cairo_restore(cr);
    glossyHighlight(cr, cx - r * 0.32, cy - r * 0.45, r * 0.28, r * 0.16, 0.7);
    // The gloss has cleared the path, so the face circle is built again. Its outline comes last to
    // lie over the light edge and the gloss.
    cairo_new_path(cr);
    circle(cr, cx, cy - rim * 0.3, r - rim * 0.4);
    strokeOutline(cr, outline * 0.8);
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb face)
{
    // With h = 100 the base spans 8 to 100 and the face 0 to 87.2, which leaves 12.8 of the darker
    // base visible while the button keeps its full height h.
    const double rim = h * 0.08;
    const double radius = std::min(w, h) * 0.35;
    const double outline = std::clamp(h * 0.06, kThinOutline, kOutline * 1.4);
    cairo_new_path(cr);
    roundedRect(cr, x, y + rim, w, h - rim, radius);
    fillFlat(cr, darker(face, 0.35));
    strokeOutline(cr, outline);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h - rim * 1.6, radius);
    fillSoft(cr, face);
    strokeOutline(cr, outline * 0.8);
    cairo_save(cr);
    cairo_new_path(cr);
    // The light bar is as wide as the button less one radius, hence the half-radius inset on the
    // left, and its corner radius is half its height, so its ends are round.
    roundedRect(cr, x + radius * 0.5, y + h * 0.1, w - radius, h * 0.18, h * 0.09);
    setColor(cr, palette::white, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

Vec2 measureText(cairo_t* cr, std::string_view utf8, const TextStyle& style)
{
    cairo_save(cr);
    selectFont(cr, style);
    // A string_view need not end in a zero byte, which cairo's text calls require, so the text is
    // copied.
    const std::string s(utf8);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_restore(cr);
    return { e.width + style.outline, e.height + style.outline };
}

void text(cairo_t* cr, std::string_view utf8, double cx, double cy, const TextStyle& style)
{
    const std::string s(utf8);
    cairo_save(cr);
    selectFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // The bearings lead from the pen position to the ink. With a width of 100, an x bearing of 4
    // and cx = 200 the pen starts at 146 and the ink at 150, centred; the baseline is found the
    // same way.
    const double x = cx - e.width / 2 - e.x_bearing;
    const double y = cy - e.height / 2 - e.y_bearing;

    if (style.shadow) {
        // The offset grows with the letters but never falls below 2 pixels: size 48 gives about
        // 3.4 down and half that to the right.
        const double off = std::max(2.0, style.size * 0.07);
        cairo_new_path(cr);
        cairo_move_to(cr, x + off * 0.5, y + off);
        cairo_text_path(cr, s.c_str());
        setColor(cr, palette::plum, 0.35);
        cairo_set_line_width(cr, style.outline + off);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    if (style.outline > 0) {
        // Stroke first at double width so that the outline lies outside the letters.
        setColor(cr, palette::plum);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // The gradient runs from the top of the ink to its bottom, not over the em box, so the text
    // shows the full range whatever letters it has.
    if (style.shaded)
        fillVertical(cr, y + e.y_bearing, lighter(style.fill, 0.55), y + e.y_bearing + e.height, style.fill);
    else
        fillFlat(cr, style.fill);
    // The fills keep the letter outlines and cairo_restore() does not remove a path, so the
    // caller's next shape would include them.
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace assetgen
