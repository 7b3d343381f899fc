#pragma once

// Shapes that several spa and salon pictures share (bottles, sponges, foam, water drops), drawn
// with the style kit so that the tools read as one set. Each function draws completely (fill and
// outline) into the given context around the given centre, in pixels of the picture.

#include "Style.h"

#include <cairo.h>
#include <cstdint>
#include <vector>

namespace assetgen::items {

// One soap bubble: a clear disc with a tinted rim, a window highlight and a thin outline.
void soapBubble(cairo_t* cr, double cx, double cy, double r, double outline = kThinOutline);

// One round puff of foam.
struct Puff {
    double x = 0;
    double y = 0;
    double r = 0;
};

// Foam made of the given puffs: one outline around all of them, white puffs with a soft blue-grey
// shade (or puffs of `tint`), and a few clear bubbles on top scattered by `seed`.
void foamPuffs(cairo_t* cr, std::vector<Puff> puffs, std::uint64_t seed, double outline = kThinOutline,
    Rgb tint = palette::white);

// A heap of foam inside the ellipse (cx, cy, rx, ry): white puffs with a soft blue-grey shade and a
// few clear bubbles on top. `seed` varies the scatter; `density` scales the number of puffs.
void foamPatch(cairo_t* cr, double cx, double cy, double rx, double ry, std::uint64_t seed,
    double density = 1.0, double outline = kThinOutline, Rgb tint = palette::white);

// A water drop with its tip up (sky blue, white gleam).
void waterDrop(
    cairo_t* cr, double cx, double cy, double height, double alpha = 1.0, double outline = kThinOutline);

// A squeeze bottle standing upright, its flip-top nozzle up: `w` x `h` centred on (cx, cy).
// `labelMark` picks the little picture on the label: 0 bubbles, 1 flower, 2 heart.
void squeezeBottle(cairo_t* cr, double cx, double cy, double w, double h, Rgb body, Rgb cap, int labelMark);
// The same bottle's outline only, as a translucent "put it here" silhouette with a dashed rim.
void bottleSilhouette(cairo_t* cr, double cx, double cy, double w, double h);

// A soft bath sponge (rounded block with pores and a little foam on top).
void sponge(cairo_t* cr, double cx, double cy, double w, double h, Rgb colour);

// A spray bottle: trigger head on a round-shouldered bottle, `w` x `h` centred on (cx, cy). With
// `greyForTint` the body is drawn in light greys only, so that a tint gives it its colour.
void sprayBottle(cairo_t* cr, double cx, double cy, double w, double h, Rgb body, bool greyForTint);

} // namespace assetgen::items
