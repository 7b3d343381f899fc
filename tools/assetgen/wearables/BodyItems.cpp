// Necklaces (and bows and bow ties, the "neck objects"), dresses and shoes, drawn on the pose's
// neck, body and feet.

#include "Parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::wearables {

namespace {

// Draws neck items, dresses and shoes onto a character pose with cairo, and registers them both as
// worn pictures and as thumbnails. Each draw function takes its positions and sizes from the
// pose's head, body or feet, turns design points (y up) into user space (y down) with view.px, and
// paints back to front, so the order of the calls decides what covers what. An item number picks
// the look, through a switch for the neck items and through ten-row tables plus switches for
// dresses and shoes. The one shared state is the cairo context: its path survives save and
// restore, so shapes begin with cairo_new_path, and clips and pen settings are kept inside
// save/restore pairs.
constexpr double pi = std::numbers::pi;

// --- necklaces ---

// Where the chain runs: half an ellipse below the chin whose ends tuck under the head's outline.
struct Chain {
    // The centre of the whole ellipse, which is level with the chain's two ends and not its lowest
    // point; rx and ry are lengths in the same units.
    Vec2 centre; // user units
    double rx = 0;
    double ry = 0;
    Vec2 at(double t) const // t = 0 left end, 1 right end, along the lower half
    {
        // The angle runs from pi down to 0, where the sine is never negative, and y grows
        // downwards here, so each point lies at or below the centre. t = 0 gives x = centre - rx,
        // t = 0.5 the lowest point at centre + ry, and t = 1 gives x = centre + rx.
        const double a = pi - t * pi;
        return { centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry };
    }
    Vec2 bottom() const { return at(0.5); }
};

// Sizes the chain from the head alone. With a head radius of 100, rx is 46.5 and ry 33.75; the
// head's outline at that x is about 88.5 below its centre, so the ends sit 86.5 below it and the
// lowest point about 120 below. The radii go in without conversion, which holds as long as a user
// unit is as long as a design unit.
Chain chainOf(const View& view, const zorbu::Pose& pose)
{
    const double w = pose.headRadius * 0.75;
    const double rx = w * 0.62;
    const double r = pose.headRadius;
    // Height of the head's lower outline at x = rx from its centre (design units, y up).
    const double tuck = pose.headCentre.y - std::sqrt(std::max(0.0, r * r - rx * rx));
    // The 2 is added in design units, where y points up, so it lifts the chain's ends just inside
    // the head's outline; without it they would end exactly on the edge.
    const Vec2 c = view.px({ pose.headCentre.x, tuck + 2 });
    return { c, rx, w * 0.45 };
}

// Strokes one path twice: a wide plum line first, then the coloured line on top, which leaves a
// rim of ol on each side. With width 3 and ol 2 the plum line is 7 wide.
void strokeChain(cairo_t* cr, const Chain& chain, double width, Rgb colour, double ol)
{
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, chain.centre.x, chain.centre.y);
    // The scale turns a unit circle into the chain's ellipse, so both radii must be non-zero. It
    // is undone before stroking because cairo applies the current matrix to the pen too, and the
    // line would otherwise vary in thickness; the path already built keeps its shape after the
    // restore.
    cairo_scale(cr, chain.rx, chain.ry);
    // With y pointing down, angles from 0 to pi sweep the lower half, the same curve that
    // Chain::at follows, so pendants placed with at() or bottom() land on the line.
    cairo_arc(cr, 0, 0, 1, 0, pi);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, width + ol * 2);
    cairo_stroke_preserve(cr);
    setColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Strings beads along the chain from left to right, each painted over the one before, with the
// colours repeating in order; nColours must be at least 1.
void beads(cairo_t* cr, const Chain& chain, int count, double r, double ol, const Rgb* colours, int nColours)
{
    for (int i = 0; i < count; ++i) {
        // The half step centres the row: 15 beads run from t = 0.033 to t = 0.967, so none sits on
        // an end. The steps are equal in angle and not in length, so on this wide ellipse the
        // beads stand closer together near the ends than at the bottom.
        const Vec2 p = chain.at((i + 0.5) / count);
        cairo_new_path(cr);
        circle(cr, p.x, p.y, r);
        fillSoft(cr, colours[i % nColours]);
        strokeOutline(cr, ol * 0.7);
        cairo_new_path(cr);
        circle(cr, p.x - r * 0.35, p.y - r * 0.35, r * 0.25);
        fillFlat(cr, palette::white, 0.85);
    }
}

void bowTie(cairo_t* cr, Vec2 c, double s, Rgb colour, double ol, bool dots)
{
    for (double side : { -1.0, 1.0 }) {
        cairo_new_path(cr);
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, c.x + side * s, c.y - s * 0.55);
        cairo_curve_to(cr, c.x + side * s * 1.1, c.y - s * 0.2, c.x + side * s * 1.1, c.y + s * 0.2,
            c.x + side * s, c.y + s * 0.55);
        cairo_close_path(cr);
        fillSoft(cr, colour);
        strokeOutline(cr, ol);
        if (dots)
            for (const auto& [dx, dy] :
                { std::pair { 0.55, -0.15 }, std::pair { 0.8, 0.2 }, std::pair { 0.45, 0.25 } }) {
                cairo_new_path(cr);
                // Multiplying dx by side mirrors the dots along with the wing.
                circle(cr, c.x + side * s * dx, c.y + s * dy, s * 0.08);
                fillFlat(cr, palette::white);
            }
    }
    cairo_new_path(cr);
    roundedRect(cr, c.x - s * 0.22, c.y - s * 0.3, s * 0.44, s * 0.6, s * 0.12);
    fillSoft(cr, darker(colour, 0.1));
    strokeOutline(cr, ol);
}

// Draws the chain before whatever hangs from it, so the pendant or bow covers the line. Any item
// outside 1 to 9 falls to the default look, so no number leaves the picture empty.
void drawNecklace(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    const Chain chain = chainOf(view, pose);
    const double ol = view.ol(0.8);
    // Everything on the chain scales with this: a head radius of 100 gives s = 16.5, so pearls
    // have a radius of about 4.6 and the bow tie of item 2 reaches about 27 to each side.
    const double s = pose.headRadius * 0.75 * 0.22; // pendant size
    const Rgb gold = rgb(0xF5C542);
    switch (item) {
    case 1: {
        const Rgb pearl[] = { rgb(0xFFF8F0) };
        beads(cr, chain, 15, s * 0.28, ol, pearl, 1);
        break;
    }
    case 2: // a bow tie on a ribbon collar
        strokeChain(cr, chain, s * 0.2, darker(palette::coral, 0.1), ol * 0.6);
        bowTie(cr, chain.bottom(), s * 1.55, palette::coral, ol, false);
        break;
    case 3:
        strokeChain(cr, chain, s * 0.12, gold, ol * 0.6);
        cairo_new_path(cr);
        // y grows downwards, so adding 0.55 s hangs the heart below the chain's lowest point.
        heart(cr, chain.bottom().x, chain.bottom().y + s * 0.55, s * 1.2);
        fillSoft(cr, rgb(0xFF5C8A));
        strokeOutline(cr, ol);
        break;
    case 4: {
        const Rgb rainbow[]
            = { palette::coral, palette::sun, palette::mint, palette::sky, palette::deepLilac };
        // Eleven beads over five colours put the first colour at indices 0, 5 and 10, which makes
        // both ends and the middle match. Changing either number loses that.
        beads(cr, chain, 11, s * 0.38, ol, rainbow, 5);
        break;
    }
    case 5:
        strokeChain(cr, chain, s * 0.2, palette::blush, ol * 0.6);
        bow(cr, chain.bottom().x, chain.bottom().y - s * 0.1, s * 2.8, palette::blush, ol);
        break;
    case 6:
        strokeChain(cr, chain, s * 0.12, rgb(0xDDE3EE), ol * 0.6);
        cairo_new_path(cr);
        star(cr, chain.bottom().x, chain.bottom().y + s * 0.55, s * 0.7, s * 0.32);
        fillSoft(cr, palette::sun);
        strokeOutline(cr, ol);
        break;
    case 7:
        for (int i = 0; i < 9; ++i) {
            const Vec2 p = chain.at((i + 0.5) / 9);
            const Rgb petals[] = { palette::blush, palette::sun, palette::white };
            flower(cr, p.x, p.y, s * 0.5, petals[i % 3], ol * 0.8);
        }
        break;
    case 8:
        strokeChain(cr, chain, s * 0.2, darker(palette::sky, 0.1), ol * 0.6);
        bowTie(cr, chain.bottom(), s * 1.55, palette::sky, ol, true);
        break;
    case 9:
        strokeChain(cr, chain, s * 0.12, gold, ol * 0.6);
        gem(cr, chain.bottom().x, chain.bottom().y + s * 0.45, s * 0.6, palette::sky, ol);
        break;
    default: {
        const Rgb candy[] = { palette::blush, palette::mint, palette::sun, palette::white };
        beads(cr, chain, 13, s * 0.3, ol, candy, 4);
        cairo_new_path(cr);
        circle(cr, chain.bottom().x, chain.bottom().y + s * 0.55, s * 0.5);
        fillSoft(cr, palette::coral);
        strokeOutline(cr, ol);
        cairo_new_path(cr);
        // Three quarters of a circle, left open, makes the white curl on the sweet.
        cairo_arc(cr, chain.bottom().x, chain.bottom().y + s * 0.55, s * 0.28, 0, pi * 1.5);
        strokeOutline(cr, ol * 0.8, palette::white);
        break;
    }
    }
}

// --- dresses ---

struct DressLook {
    Rgb base;
    Rgb trim;
    int pattern; // 0 plain, 1 dots, 2 flowers, 3 stripes, 4 hearts, 5 stars, 6 buttons, 7 layers, 8 collar
    double flare; // hem half width in body radii
};
// Indexed by item - 1, so the order of the rows is the item numbering. The sash in drawDress is
// chosen by item number and not by a field here, so moving a row means changing that test as well.
const DressLook kDresses[10]
    = { { palette::blush, palette::white, 5, 1.45 }, { palette::sky, palette::white, 1, 1.25 },
          { palette::sun, palette::white, 2, 1.3 }, { palette::mint, palette::white, 3, 1.2 },
          { palette::coral, palette::white, 4, 1.3 }, { palette::deepLilac, palette::sun, 5, 1.5 },
          { rgb(0xFF9F43), palette::cream, 6, 1.15 }, { rgb(0xFF8FC2), palette::sun, 7, 1.45 },
          { palette::white, palette::sky, 8, 1.2 }, { palette::cream, rgb(0xF5C542), 5, 1.35 } };

// Adds the dress outline to the current path and neither clears the path nor paints, so the caller
// starts with cairo_new_path. Points are given in body radii from the body centre, y up, and
// become y down through p(); the offsets added afterwards therefore move down when positive. The
// outline runs from the left of the neck to the right, down the right side, back along the hem and
// up the left side.
void dressPath(cairo_t* cr, const View& view, const zorbu::Pose& pose, double flare)
{
    const double rx = pose.bodyRadiusX, ry = pose.bodyRadiusY;
    const Vec2 b = pose.bodyCentre;
    auto p = [&](double x, double y) { return view.px({ b.x + x * rx, b.y + y * ry }); };
    const Vec2 neckL = p(-0.3, 0.92), neckR = p(0.3, 0.92), neckMid = p(0, 0.8);
    const Vec2 shoulderL = p(-0.72, 0.72), shoulderR = p(0.72, 0.72);
    const Vec2 waistL = p(-0.78, 0.2), waistR = p(0.78, 0.2);
    const Vec2 hemL = p(-flare, -0.86), hemR = p(flare, -0.86);
    cairo_move_to(cr, neckL.x, neckL.y);
    // Both control points lie at the height of neckMid, so the neckline approaches that height
    // without touching it: it dips from 0.92 to 0.83 body radii, not to 0.8.
    cairo_curve_to(cr, neckL.x + (neckMid.x - neckL.x) * 0.4, neckMid.y,
        neckR.x - (neckR.x - neckMid.x) * 0.4, neckMid.y, neckR.x, neckR.y);
    cairo_curve_to(
        cr, neckR.x + rx * 0.2, neckR.y, shoulderR.x, shoulderR.y - ry * 0.05, shoulderR.x, shoulderR.y);
    cairo_curve_to(cr, shoulderR.x + rx * 0.06, shoulderR.y + ry * 0.2, waistR.x + rx * 0.04,
        waistR.y - ry * 0.15, waistR.x, waistR.y);
    cairo_curve_to(cr, waistR.x + rx * 0.2, waistR.y + ry * 0.3, hemR.x, hemR.y - ry * 0.4, hemR.x, hemR.y);
    // A scalloped hem.
    const int scallops = 7;
    // The scallops run from right to left, beginning where the right side ended and finishing at
    // hemL, so the outline has no gap. With a flare of 1.45 the hem is 2.9 rx wide and each
    // scallop about 0.41 rx. The multiplication by a double comes before the division, so i /
    // scallops is never an integer division.
    for (int i = 1; i <= scallops; ++i) {
        const double x0 = hemR.x + (hemL.x - hemR.x) * (i - 1) / scallops;
        const double x1 = hemR.x + (hemL.x - hemR.x) * i / scallops;
        cairo_curve_to(cr, x0, hemR.y + ry * 0.1, x1, hemR.y + ry * 0.1, x1, hemR.y);
    }
    cairo_curve_to(
        cr, hemL.x, hemL.y - ry * 0.4, waistL.x - rx * 0.2, waistL.y + ry * 0.3, waistL.x, waistL.y);
    cairo_curve_to(cr, waistL.x - rx * 0.04, waistL.y - ry * 0.15, shoulderL.x - rx * 0.06,
        shoulderL.y + ry * 0.2, shoulderL.x, shoulderL.y);
    cairo_curve_to(cr, shoulderL.x, shoulderL.y - ry * 0.05, neckL.x - rx * 0.2, neckL.y, neckL.x, neckL.y);
    cairo_close_path(cr);
}

// Paints sleeves, dress, pattern, outline and sash in that order. item must be 1 to 10, as it
// indexes the table unchecked.
void drawDress(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    const DressLook look = kDresses[item - 1];
    const double ol = view.ol();
    const double rx = pose.bodyRadiusX, ry = pose.bodyRadiusY;
    const Vec2 b = pose.bodyCentre;
    auto p = [&](double x, double y) { return view.px({ b.x + x * rx, b.y + y * ry }); };
    // Puffed sleeves under the dress's shoulders.
    for (double side : { -1.0, 1.0 }) {
        // The sleeve is centred just outside the shoulder point at 0.72, so the dress painted next
        // hides its inner part and the puff seems to come out from underneath.
        const Vec2 s = p(side * 0.8, 0.62);
        cairo_new_path(cr);
        blob(cr, s.x, s.y, rx * 0.26, ry * 0.2, 5, 0.15, side);
        // Pattern 8 has a white base, so its sleeves take the collar's colour instead of a lighter
        // tint of the base.
        fillSoft(cr, look.pattern == 8 ? palette::sky : lighter(look.base, 0.15));
        strokeOutline(cr, ol);
    }
    cairo_new_path(cr);
    dressPath(cr, view, pose, look.flare);
    fillSoft(cr, look.base);
    cairo_save(cr);
    // The dress outline becomes the clip, which lets the patterns below run past the edges and be
    // trimmed to the dress. The path is still there after this call and must be cleared before the
    // first pattern shape.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    const double unit = rx * 0.1;
    switch (look.pattern) {
    case 1:
        for (int j = 0; j < 9; ++j)
            for (int i = 0; i < 9; ++i) {
                // Odd rows shift by 0.19, half the column step of 0.38, which staggers the dots.
                // Rows run from 0.9 down to -0.86, the height of the hem, and columns from -1.5 to
                // 1.54, which covers the widest flare in the table.
                const Vec2 c = p(-1.5 + i * 0.38 + (j % 2) * 0.19, 0.9 - j * 0.22);
                cairo_new_path(cr);
                circle(cr, c.x, c.y, unit * 0.7);
                fillFlat(cr, look.trim);
            }
        break;
    case 2:
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 5; ++i) {
                const Vec2 c = p(-1.2 + i * 0.6 + (j % 2) * 0.3, 0.6 - j * 0.42);
                flower(cr, c.x, c.y, unit * 1.3, j % 2 ? palette::white : palette::coral, ol * 0.6);
            }
        break;
    case 3:
        for (int j = 0; j < 12; ++j) {
            // This is the top left corner of a stripe: starting at -2 with a width of 4 rx it
            // spans -2 to 2, beyond both sides of the dress. Stripes are 0.07 ry high and 0.17 ry
            // apart.
            const Vec2 c = p(-2, 1.0 - j * 0.17);
            cairo_new_path(cr);
            cairo_rectangle(cr, c.x, c.y, rx * 4, ry * 0.07);
            fillFlat(cr, look.trim);
        }
        break;
    case 4:
    // Hearts and stars share one staggered grid; only the shape and its fill differ.
    case 5:
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) {
                const Vec2 c = p(-1.2 + i * 0.6 + (j % 2) * 0.3, 0.75 - j * 0.36);
                cairo_new_path(cr);
                if (look.pattern == 4)
                    heart(cr, c.x, c.y, unit * 2.2);
                else
                    star(cr, c.x, c.y, unit * 1.3, unit * 0.6, 5, i * 0.4);
                fillSoft(cr, look.pattern == 4 ? palette::white : look.trim);
                strokeOutline(cr, ol * 0.5);
            }
        break;
    case 6: { // pinafore: a bib with a pocket and two buttons
        const Vec2 pk = p(0, -0.25);
        cairo_new_path(cr);
        roundedRect(cr, pk.x - rx * 0.3, pk.y - ry * 0.12, rx * 0.6, ry * 0.3, unit);
        fillSoft(cr, look.trim);
        strokeOutline(cr, ol * 0.7);
        cairo_new_path(cr);
        heart(cr, pk.x, pk.y + ry * 0.03, unit * 1.8);
        fillSoft(cr, palette::coral);
        for (double side : { -1.0, 1.0 }) {
            const Vec2 btn = p(side * 0.35, 0.62);
            cairo_new_path(cr);
            circle(cr, btn.x, btn.y, unit * 0.9);
            fillSoft(cr, palette::sun);
            strokeOutline(cr, ol * 0.6);
        }
        break;
    }
    case 7: { // tutu layers
        const Rgb layers[] = { palette::sun, palette::mint, palette::sky, palette::deepLilac };
        for (int j = 0; j < 4; ++j) {
            // Layers go from the top down, so each one laps over the layer above. The half width
            // grows from 1.1 to 1.49 rx to follow the widening skirt, and the clip trims what
            // sticks out.
            const Vec2 c = p(0, -0.05 - j * 0.22);
            cairo_new_path(cr);
            blob(cr, c.x, c.y, rx * (1.1 + j * 0.13), ry * 0.12, 14, 0.25, j * 0.3);
            fillSoft(cr, layers[j], 0.85);
            strokeOutline(cr, ol * 0.5);
        }
        break;
    }
    case 8: { // sailor collar and a red tie
        const Vec2 n = p(0, 0.84);
        cairo_new_path(cr);
        // n is already in user space, so the offsets point down: the collar starts slightly above
        // n and its tip lies 0.4 ry below, at 0.44 body radii. The clip cuts its upper edge to the
        // neckline.
        cairo_move_to(cr, n.x - rx * 0.55, n.y - ry * 0.04);
        cairo_line_to(cr, n.x + rx * 0.55, n.y - ry * 0.04);
        cairo_line_to(cr, n.x + rx * 0.45, n.y + ry * 0.3);
        cairo_line_to(cr, n.x, n.y + ry * 0.4);
        cairo_line_to(cr, n.x - rx * 0.45, n.y + ry * 0.3);
        cairo_close_path(cr);
        fillSoft(cr, palette::sky);
        strokeOutline(cr, ol * 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, n.x - rx * 0.4, n.y + ry * 0.22);
        cairo_line_to(cr, n.x, n.y + ry * 0.32);
        cairo_line_to(cr, n.x + rx * 0.4, n.y + ry * 0.22);
        strokeOutline(cr, ol * 0.8, palette::white);
        bow(cr, n.x, n.y + ry * 0.42, rx * 0.35, palette::coral, ol * 0.8);
        for (int j = 0; j < 2; ++j) {
            const Vec2 c = p(-2, -0.62 - j * 0.12);
            cairo_new_path(cr);
            cairo_rectangle(cr, c.x, c.y, rx * 4, ry * 0.05);
            fillFlat(cr, palette::sky);
        }
        break;
    }
    default:
        break;
    }
    cairo_new_path(cr);
    glossyHighlight(cr, p(-0.35, 0.55).x, p(-0.35, 0.55).y, rx * 0.18, ry * 0.08, 0.5);
    // Drops the clip before the outline is drawn; with the clip still active, the outer half of
    // that line would be cut away.
    cairo_restore(cr);
    cairo_new_path(cr);
    // The path has to be built again because the pattern shapes replaced it. Drawing the outline
    // last also covers the cut edges of the pattern.
    dressPath(cr, view, pose, look.flare);
    strokeOutline(cr, ol);
    // A sash at the waist with a bow for the party dresses.
    if (item == 1 || item == 10 || item == 6) {
        const Vec2 w0 = p(-0.8, 0.2), w1 = p(0.8, 0.2);
        cairo_new_path(cr);
        cairo_move_to(cr, w0.x, w0.y);
        cairo_curve_to(cr, w0.x + rx * 0.4, w0.y + ry * 0.05, w1.x - rx * 0.4, w1.y + ry * 0.05, w1.x, w1.y);
        cairo_save(cr);
        setColor(cr, palette::plum);
        cairo_set_line_width(cr, ry * 0.1 + ol * 2);
        cairo_stroke_preserve(cr);
        setColor(cr, look.trim);
        cairo_set_line_width(cr, ry * 0.1);
        cairo_stroke(cr);
        cairo_restore(cr);
        bow(cr, p(0.35, 0.18).x, p(0.35, 0.18).y, rx * 0.4, look.trim, ol * 0.8);
    }
}

// --- shoes ---

struct ShoeLook {
    Rgb base;
    Rgb trim;
};
// Indexed by item - 1 like the dresses; shoe() also tests item numbers directly for shafts,
// wheels, sole colour and decoration, so a moved row needs those tests changed too.
const ShoeLook kShoes[10] = { { palette::coral, palette::white }, { palette::blush, palette::white },
    { palette::sky, palette::white }, { palette::sun, rgb(0xFF9F43) }, { palette::deepLilac, palette::white },
    { rgb(0xF5C542), palette::white }, { palette::mint, palette::sun }, { palette::white, palette::coral },
    { rgb(0xFF8FC2), palette::coral }, { palette::white, palette::blush } };

// Draws one shoe around the foot centre f, from the parts at the back to the decoration on top.
// side is -1 or 1 and mirrors off-centre details, so the two shoes of a pair are mirror images
// there. item must be 1 to 10.
void shoe(cairo_t* cr, Vec2 f, double r, int item, double ol, double side)
{
    const ShoeLook look = kShoes[item - 1];
    const double rx = r * 1.25, ry = r * 0.82;
    // Tall shafts first (rain boots, boots), then the foot part over them.
    if (item == 4 || item == 5) {
        cairo_new_path(cr);
        // The shaft ends at 0.1 ry above the foot centre while the toe cap rises to 0.95 ry, so
        // the cap painted later hides the shaft's lower edge.
        roundedRect(cr, f.x - rx * 0.7, f.y - ry * 2.0, rx * 1.4, ry * 1.9, r * 0.25);
        fillSoft(cr, look.base);
        strokeOutline(cr, ol);
        if (item == 5) {
            cairo_new_path(cr);
            blob(cr, f.x, f.y - ry * 2.0, rx * 0.8, ry * 0.3, 8, 0.3, side);
            fillSoft(cr, palette::white);
            strokeOutline(cr, ol * 0.8);
        } else {
            cairo_new_path(cr);
            roundedRect(cr, f.x - rx * 0.72, f.y - ry * 2.05, rx * 1.44, ry * 0.3, r * 0.12);
            fillSoft(cr, look.trim);
            strokeOutline(cr, ol * 0.8);
        }
    }
    // Wheels come before the sole so that it covers their tops: with r = 100 a wheel begins 58
    // below the foot centre and the sole ends 74 below.
    if (item == 8) {
        // Roller skate wheels under the sole.
        for (double dx : { -0.55, 0.55 }) {
            cairo_new_path(cr);
            circle(cr, f.x + dx * rx, f.y + ry * 1.05, r * 0.28);
            fillSoft(cr, palette::coral);
            strokeOutline(cr, ol * 0.8);
            cairo_new_path(cr);
            circle(cr, f.x + dx * rx, f.y + ry * 1.05, r * 0.1);
            fillFlat(cr, palette::white);
        }
    }
    // Sole.
    cairo_new_path(cr);
    // The corner radius is nearly half the height, which gives the sole round ends.
    roundedRect(cr, f.x - rx * 1.02, f.y + ry * 0.35, rx * 2.04, ry * 0.55, ry * 0.27);
    fillSoft(cr, item == 3 || item == 7 || item == 8 ? palette::white : darker(look.base, 0.25));
    strokeOutline(cr, ol);
    if (item == 6) {
        // Sandals: straps over the foot, the toes peeking through.
        for (double dy : { -0.3, 0.1 }) {
            cairo_new_path(cr);
            roundedRect(cr, f.x - rx * 0.9, f.y + dy * ry, rx * 1.8, ry * 0.24, ry * 0.12);
            fillSoft(cr, look.base);
            strokeOutline(cr, ol * 0.8);
        }
        // Sits in the middle of the upper strap, which spans 0.3 to 0.06 ry above the foot centre.
        gem(cr, f.x, f.y - ry * 0.18, r * 0.16, palette::sky, ol * 0.6);
        // Leaving here keeps the toe cap from covering the foot, and it is why the switch below
        // has no case for item 6.
        return;
    }
    // Upper: a rounded toe cap over the foot.
    cairo_new_path(cr);
    // The cap's base at 0.5 ry lies below the sole's top edge at 0.35 ry, so the overlap leaves no
    // gap between them.
    cairo_move_to(cr, f.x - rx, f.y + ry * 0.5);
    cairo_curve_to(
        cr, f.x - rx * 1.05, f.y - ry * 0.5, f.x - rx * 0.5, f.y - ry * 0.95, f.x, f.y - ry * 0.95);
    cairo_curve_to(
        cr, f.x + rx * 0.5, f.y - ry * 0.95, f.x + rx * 1.05, f.y - ry * 0.5, f.x + rx, f.y + ry * 0.5);
    cairo_close_path(cr);
    fillSoft(cr, look.base);
    strokeOutline(cr, ol);
    cairo_new_path(cr);
    glossyHighlight(cr, f.x - rx * 0.35, f.y - ry * 0.5, rx * 0.25, ry * 0.12, 0.75);
    switch (item) {
    case 1: // strap with a button
        cairo_new_path(cr);
        roundedRect(cr, f.x - rx * 0.75, f.y - ry * 0.55, rx * 1.5, ry * 0.22, ry * 0.1);
        fillSoft(cr, darker(look.base, 0.2));
        strokeOutline(cr, ol * 0.7);
        cairo_new_path(cr);
        // side puts the button on opposite sides of the two shoes; its height is the middle of the
        // strap.
        circle(cr, f.x + side * rx * 0.45, f.y - ry * 0.44, r * 0.1);
        fillSoft(cr, look.trim);
        strokeOutline(cr, ol * 0.5);
        break;
    case 2:
        bow(cr, f.x, f.y - ry * 0.55, r * 0.6, palette::coral, ol * 0.7);
        break;
    case 3:
    case 7: // laces
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // The laces sit 0.7, 0.45 and 0.2 ry above the foot centre, from the top down.
            cairo_move_to(cr, f.x - rx * 0.3, f.y - ry * (0.7 - i * 0.25));
            cairo_line_to(cr, f.x + rx * 0.3, f.y - ry * (0.7 - i * 0.25));
            strokeOutline(cr, ol * 0.8, look.trim);
        }
        if (item == 7) {
            cairo_new_path(cr);
            star(cr, f.x + side * rx * 0.65, f.y, r * 0.22, r * 0.1);
            fillSoft(cr, palette::sun);
            strokeOutline(cr, ol * 0.5);
        }
        break;
    case 9:
        cairo_new_path(cr);
        heart(cr, f.x, f.y - ry * 0.3, r * 0.6);
        fillSoft(cr, palette::coral);
        strokeOutline(cr, ol * 0.6);
        break;
    case 10: // bunny slippers: ears and a face
        for (double dx : { -0.3, 0.3 }) {
            cairo_new_path(cr);
            // The ears are painted over the toe cap: they start within it and rise past its top,
            // from about 0.5 r to 1.3 r above the foot centre.
            ellipse(cr, f.x + dx * rx, f.y - ry * 1.1, r * 0.16, r * 0.4);
            fillSoft(cr, palette::white);
            strokeOutline(cr, ol * 0.7);
            cairo_new_path(cr);
            ellipse(cr, f.x + dx * rx, f.y - ry * 1.1, r * 0.07, r * 0.26);
            fillFlat(cr, palette::blush);
        }
        for (double dx : { -0.25, 0.25 }) {
            cairo_new_path(cr);
            circle(cr, f.x + dx * rx, f.y - ry * 0.45, r * 0.07);
            fillFlat(cr, palette::plum);
        }
        cairo_new_path(cr);
        circle(cr, f.x, f.y - ry * 0.25, r * 0.08);
        fillFlat(cr, palette::coral);
        break;
    // Items 4, 5 and 8 end here, as their shaft or wheels were drawn earlier.
    default:
        break;
    }
}

void drawShoes(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    shoe(cr, view.px(pose.leftFoot), pose.footRadius, item, view.ol(), -1);
    // The right shoe is drawn second, so it lies on top wherever the two overlap.
    shoe(cr, view.px(pose.rightFoot), pose.footRadius, item, view.ol(), 1);
}

} // namespace

// The drawing functions above have internal linkage; this wrapper and the two after it make them
// callable from other source files, and they pass item on unchecked.
void drawNecklaceItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawNecklace(cr, view, pose, item);
}

void drawDressItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawDress(cr, view, pose, item);
}

void drawShoesItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)
{
    drawShoes(cr, view, pose, item);
}

void addBodyItemPictures(Registry& registry)
{
    using zorbu::dressUp;
    using zorbu::makeUp;
    // Neck items are registered for two poses, makeUp and dressUp, while dresses and shoes use
    // dressUp alone. The worn picture and the thumbnail get the same draw function, so a change to
    // an item's look reaches both; the positions and sizes here are set per call, so an item that
    // grows may need them adjusted.
    addWorn(registry, "NAKLESS_%d.png", makeUp, { 359, 362 }, 320, 200, kOutline, drawNecklace);
    addWorn(registry, "dressUp_neck-boject_%d.png", dressUp, { 369, 677 }, 190, 110, 4.0, drawNecklace);
    addThumbnails(registry, "thumb_nackless_%d.png", dressUp, { { 372, 676 }, { 180, 100 } }, 187, 105, false,
        drawNecklace);

    addWorn(registry, "Drees_%d.png", dressUp, { 385, 537 }, 450, 340, 4.5, drawDress);
    addThumbnails(registry, "thumb_dress-thumb_%d.png", dressUp, { { 382, 530 }, { 420, 360 } }, 111, 110,
        false, drawDress);

    addWorn(registry, "Shose_%d.png", dressUp, { 385, 332 }, 250, 170, 4.0, drawShoes);
    addThumbnails(registry, "thumb_shoes-thumb_%d.png", dressUp, { { 385, 345 }, { 260, 150 } }, 245, 160,
        false, drawShoes);
}

} // namespace assetgen::wearables
