#pragma once

// The shared drawing kit: one palette, one outline, one kind of shading, so that every module's
// pictures read as one game. Path helpers only build a path; paint helpers fill and stroke it.
// Everything draws in the cairo context it is given and is safe to call from several threads at
// once on different contexts.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "Vec2.h"

namespace assetgen {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Rgb rgb(std::uint32_t hex)
{
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

namespace palette {
inline constexpr Rgb plum = rgb(0x3D2459);       // every outline
inline constexpr Rgb lilac = rgb(0xB79CFF);      // zorbu fur
inline constexpr Rgb deepLilac = rgb(0x8A6FE0);  // fur shade
inline constexpr Rgb blush = rgb(0xF7A8C8);
inline constexpr Rgb cream = rgb(0xFFF4DC);
inline constexpr Rgb mint = rgb(0x8EE3C8);
inline constexpr Rgb sky = rgb(0x7FD1FF);
inline constexpr Rgb sun = rgb(0xFFD45C);
inline constexpr Rgb coral = rgb(0xFF7F6E);
inline constexpr Rgb white = rgb(0xFFFFFF);
} // namespace palette

// Outline widths at design size: big shapes, small items, thumbnails.
inline constexpr double kOutline = 6.0;
inline constexpr double kThinOutline = 3.5;

Rgb mix(Rgb a, Rgb b, double t);         // t = 0 gives a, 1 gives b
Rgb lighter(Rgb c, double amount);       // towards white
Rgb darker(Rgb c, double amount);        // towards the outline plum
Rgb calm(Rgb c, double amount);          // paler and less saturated, for backgrounds

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// --- paths (replace nothing; they add a closed sub-path to the current path) ---
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// A soft, bumpy outline (clouds, fluff, foam): `bumps` round lobes around an ellipse.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bumpDepth,
          double phase = 0);
// A star with rounded tips; rotation in radians, 0 = one point straight up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
          double rotation = 0);
// A four-pointed twinkle with curved sides.
void sparklePath(cairo_t* cr, double cx, double cy, double r);
void heart(cairo_t* cr, double cx, double cy, double size);
// A drop with its tip up, `size` tall, centred on (cx, cy).
void drop(cairo_t* cr, double cx, double cy, double size);

// --- paint ---
// Fills the current path (kept) with `base`, lit softly from the top left: a lighter tint near the
// light, the base colour in the middle and a deeper shade at the far edge.
void fillSoft(cairo_t* cr, Rgb base, double alpha = 1.0);
void fillFlat(cairo_t* cr, Rgb c, double alpha = 1.0);
// Strokes the current path with the plum outline, round caps and joins, and clears it.
void strokeOutline(cairo_t* cr, double width = kOutline, Rgb c = palette::plum);
// fillSoft + strokeOutline of the path `build` makes.
void shape(cairo_t* cr, const std::function<void()>& build, Rgb base, double outline = kOutline);
// A white glossy spot (a soft ellipse fading out), for shiny things.
void glossyHighlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.75);
// A sparkle filled white-to-yellow with a thin outline.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c = palette::sun);
// A soft dark ellipse under an object that stands on something.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.18);

// A linear gradient fill of the current path (kept) from `top` at y0 to `bottom` at y1.
void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);

// --- raised buttons ---
// A round, raised button: a darker bottom rim, the face, a light top edge and a gloss.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb face);
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb face);

// --- text ---
enum class Font { Rounded, RoundedJapanese };
struct TextStyle {
    Font font = Font::Rounded;
    double size = 48;          // em size in pixels
    Rgb fill = palette::white;
    double outline = 0;        // plum outline width; 0 for none
    bool shadow = false;       // a soft plum drop shadow below right
    bool shaded = false;       // vertical gradient from a lighter tint to the fill
};
// The size of the ink of `utf8` in this style.
Vec2 measureText(cairo_t* cr, std::string_view utf8, const TextStyle& style);
// Draws `utf8` with its ink centred on (cx, cy).
void text(cairo_t* cr, std::string_view utf8, double cx, double cy, const TextStyle& style);

} // namespace assetgen
