/*
 * Turns item drawings into registered pictures and supplies the shapes they share. addWorn and
 * addThumbnails register ten callbacks each; when one runs, it goes through drawInView, which sets
 * the transform and builds the view that the drawing receives. Worn pictures use scale 1, while
 * thumbnails work out a scale and an outline from their box and may put miniHead behind the item.
 * The shape helpers paint straight away in the caller's units and take the outline width as an
 * argument.
 */
#include "WearableKit.h"

#include "Manifest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::wearables {

namespace {
constexpr double pi = std::numbers::pi;
}

void drawInView(cairo_t* cr, int w, int h, Vec2 centre, double scale, double outlinePx,
    const zorbu::Pose& pose, int item, const ItemDraw& draw)
{
    cairo_save(cr);
    // The move comes before the scale, so half the picture size counts in unscaled pixels. Both
    // add to the caller's transform, and the restore below brings that back.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, scale, scale);
    // The view carries the scale so that ol() can divide by it: 2.2 pixels at scale 0.25 become
    // 8.8 units, which the transform shrinks to 2.2 again.
    const View view { { centre, 0, 0 }, scale, outlinePx };
    draw(cr, view, pose, item);
    cairo_restore(cr);
}

void addWorn(Registry& registry, const char* pattern, const zorbu::Pose& pose, Vec2 position, int w, int h,
    double outlinePx, ItemDraw draw)
{
    // The callbacks hold `pose` by reference and copy the rest, so the pose must live as long as
    // they can be called; a temporary would not do.
    for (int n = 1; n <= 10; ++n)
        registry.addPicture(
            numbered(pattern, n), w, h, [&pose, position, outlinePx, n, draw](cairo_t* cr, int pw, int ph) {
                drawInView(cr, pw, ph, position, 1.0, outlinePx, pose, n, draw);
            });
}

void addThumbnails(Registry& registry, const char* pattern, const zorbu::Pose& pose, DesignBox box, int w,
    int h, bool withHead, ItemDraw draw)
{
    for (int n = 1; n <= 10; ++n)
        registry.addPicture(
            numbered(pattern, n), w, h, [&pose, box, withHead, n, draw](cairo_t* cr, int pw, int ph) {
                // Leaves 3 pixels free on each side and takes the smaller ratio so that the whole
                // box fits. Both picture sides must be larger than 6, or the scale is no longer
                // positive.
                const double scale = std::min((pw - 6) / box.size.x, (ph - 6) / box.size.y);
                // Thin outlines on thumbnails, but never thinner than a line that still shows.
                const double outline = std::clamp(kOutline * scale * 1.6, 2.2, kThinOutline);
                // Holding `draw` by reference is enough here, as drawInView calls this lambda
                // before it returns.
                drawInView(cr, pw, ph, box.centre, scale, outline, pose, n,
                    [withHead, &draw](cairo_t* c, const View& view, const zorbu::Pose& p, int item) {
                        if (withHead) miniHead(c, view, p);
                        draw(c, view, p, item);
                    });
            });
}

void miniHead(cairo_t* cr, const View& view, const zorbu::Pose& pose)
{
    const double r = pose.headRadius;
    const Vec2 c = view.px(pose.headCentre);
    for (double side : { -1.0, 1.0 }) {
        // Each ear is 40 degrees from the vertical, about 0.58 radii sideways and 0.69 up. The
        // head is painted after the ears and covers their inner parts.
        const double a = side * 40 * pi / 180;
        const Vec2 e { c.x + std::sin(a) * r * 0.9, c.y - std::cos(a) * r * 0.9 };
        cairo_new_path(cr);
        circle(cr, e.x, e.y, r * 0.3);
        fillSoft(cr, palette::lilac);
        strokeOutline(cr, view.ol());
        cairo_new_path(cr);
        circle(cr, e.x, e.y, r * 0.17);
        fillFlat(cr, palette::blush);
    }
    cairo_new_path(cr);
    zorbu::headPath(cr, pose, view.frame);
    fillSoft(cr, palette::lilac);
    strokeOutline(cr, view.ol());
    for (const Vec2 eye : { pose.leftEye, pose.rightEye }) {
        const Vec2 p = view.px(eye);
        cairo_new_path(cr);
        ellipse(cr, p.x, p.y, pose.eyeRadius * 0.84, pose.eyeRadius);
        fillFlat(cr, palette::white);
        strokeOutline(cr, view.ol(0.8));
        cairo_new_path(cr);
        circle(cr, p.x, p.y + pose.eyeRadius * 0.12, pose.eyeRadius * 0.6);
        fillFlat(cr, palette::plum);
        cairo_new_path(cr);
        circle(cr, p.x - pose.eyeRadius * 0.2, p.y - pose.eyeRadius * 0.1, pose.eyeRadius * 0.2);
        fillFlat(cr, palette::white);
    }
    const Vec2 m = view.px(pose.mouth);
    cairo_new_path(cr);
    // With y down, the arc from 36 to 144 degrees is the lower part of the circle, hence a smile.
    // The raised centre brings its ends almost level with the mouth point.
    cairo_arc(cr, m.x, m.y - pose.mouthWidth * 0.25, pose.mouthWidth * 0.4, pi * 0.2, pi * 0.8);
    strokeOutline(cr, view.ol(0.9));
    const Vec2 n = view.px(pose.nose);
    cairo_new_path(cr);
    ellipse(cr, n.x, n.y, pose.headRadius * 0.09, pose.headRadius * 0.06);
    fillFlat(cr, palette::coral);
    // Leaves an empty path, so the item drawn next doesn't pick up the nose.
    cairo_new_path(cr);
}

Rgb itemColour(int n)
{
    static const Rgb wheel[10] = { palette::coral, rgb(0xFF9F43), palette::sun, rgb(0x7BD67B), palette::mint,
        palette::sky, rgb(0x6F8CFF), palette::deepLilac, rgb(0xD98CFF), palette::blush };
    // Numbers outside 1 to 10 wrap round: 11 gives the first colour and 0 the last. Adding 10
    // keeps the index from going negative down to n = -9.
    return wheel[(n - 1 + 10) % 10];
}

// `size` is the width from loop end to loop end. The knot comes last because it covers the point
// where the loops meet.
void bow(cairo_t* cr, double cx, double cy, double size, Rgb colour, double outline)
{
    const double s = size / 2;
    for (double side : { -1.0, 1.0 }) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(
            cr, cx + side * s * 0.5, cy - s * 0.9, cx + side * s * 1.1, cy - s * 0.7, cx + side * s, cy);
        cairo_curve_to(cr, cx + side * s * 1.1, cy + s * 0.7, cx + side * s * 0.5, cy + s * 0.9, cx, cy);
        cairo_close_path(cr);
        fillSoft(cr, colour);
        strokeOutline(cr, outline);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.25, cy - s * 0.2);
        cairo_curve_to(cr, cx + side * s * 0.5, cy - s * 0.4, cx + side * s * 0.7, cy - s * 0.35,
            cx + side * s * 0.8, cy - s * 0.15);
        strokeOutline(cr, outline * 0.6, darker(colour, 0.3));
    }
    cairo_new_path(cr);
    roundedRect(cr, cx - s * 0.22, cy - s * 0.3, s * 0.44, s * 0.6, s * 0.15);
    fillSoft(cr, darker(colour, 0.12));
    strokeOutline(cr, outline);
}

void flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, double outline)
{
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -pi / 2 + 2 * pi * i / 5;
        circle(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45);
    }
    // Neighbouring petals overlap, and the winding rule fills those overlaps where even-odd would
    // leave holes. The rule stays set on the context after the return.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillSoft(cr, petals);
    strokeOutline(cr, outline);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.3);
    fillSoft(cr, palette::sun);
    strokeOutline(cr, outline * 0.8);
}

void gem(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outline)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy - r * 0.35);
    cairo_line_to(cr, cx - r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx + r, cy - r * 0.35);
    cairo_line_to(cr, cx, cy + r);
    cairo_close_path(cr);
    fillSoft(cr, colour);
    strokeOutline(cr, outline);
    // The facet lines are a path of their own, since they get a thinner and darker stroke than the
    // outline and must not be filled.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy - r * 0.35);
    cairo_line_to(cr, cx + r, cy - r * 0.35);
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.35);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.35);
    strokeOutline(cr, outline * 0.5, darker(colour, 0.3));
    cairo_new_path(cr);
    glossyHighlight(cr, cx - r * 0.35, cy - r * 0.5, r * 0.25, r * 0.12, 0.9);
}

} // namespace assetgen::wearables
