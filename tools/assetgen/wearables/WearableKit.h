#pragma once

// What the wearable pictures share: a view that maps the design space of a scene onto a picture,
// so that one drawing of an item serves the worn picture (one pixel per design unit, centred on the
// scene position the game gives it) and its thumbnail (the same drawing fitted into a small canvas).
//
// Drawing functions work in "design pixels": Frame::px() of the view's frame gives the point to
// draw at, lengths are design units, and outlines are asked from the view so that they come out at
// the intended width in real pixels whatever the scale.

#include "Registry.h"
#include "Style.h"
#include "Zorbu.h"
#include "characters/ZorbuDrawing.h"

#include <cairo.h>
#include <functional>
#include <string>

namespace assetgen::wearables {

struct View {
    zorbu::Frame frame; // design -> user space (y down), origin at the picture's design centre
    double scale = 1; // real pixels per design unit
    double outlinePx = kOutline;

    Vec2 px(Vec2 design) const { return frame.px(design); }
    // An outline `factor` times the view's outline, in user units.
    double ol(double factor = 1) const { return outlinePx * factor / scale; }
};

// An item drawn for a scene's zorbu (its pose gives the features), item number 1..10.
using ItemDraw = std::function<void(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item)>;

// Sets up `cr` so that design point `centre` lands in the middle of a w x h picture at `scale`
// pixels per design unit, then draws.
void drawInView(cairo_t* cr, int w, int h, Vec2 centre, double scale, double outlinePx,
    const zorbu::Pose& pose, int item, const ItemDraw& draw);

// Registers "pattern" for items 1..10: the item worn by `pose`'s zorbu, centred on `position`.
void addWorn(Registry& registry, const char* pattern, const zorbu::Pose& pose, Vec2 position, int w, int h,
    double outlinePx, ItemDraw draw);

// Registers a thumbnail family: the design box `box` (centre and size, in `pose`'s scene) fitted
// into w x h; with `withHead`, a plain zorbu head is drawn behind the item so that it reads as
// "worn on the head".
struct DesignBox {
    Vec2 centre;
    Vec2 size;
};
void addThumbnails(Registry& registry, const char* pattern, const zorbu::Pose& pose, DesignBox box, int w,
    int h, bool withHead, ItemDraw draw);

// A plain head of `pose`'s zorbu (ears, fluffy head, closed smile, eyes) for thumbnails.
void miniHead(cairo_t* cr, const View& view, const zorbu::Pose& pose);

// The colour of item n (1..10) in the kit's ten-colour wheel, shared by all kinds so that a row of
// thumbnails is a rainbow.
Rgb itemColour(int n);

// Helpers for common shapes, in user units.
void bow(cairo_t* cr, double cx, double cy, double size, Rgb colour, double outline);
void flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, double outline);
void gem(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outline);

} // namespace assetgen::wearables
