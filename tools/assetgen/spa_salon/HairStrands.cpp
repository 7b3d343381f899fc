// The salon's hair: one strand picture and its straight, blow and curly frames, all the same size
// with the root at the same pixel, drawn in light greys so that the game's tint gives the colour;
// the stub and probe dot, the dryer's probe and head marker; the falling cut pieces in the six
// colours of the colour bottles.
//
// Sizes follow from the cut rule: a strand shown with y scale s reaches 0.95 x 300 x s window units
// from its root, so the cut table's 30 units per 0.1 of scale leave the cut end under the finger.

#include "Manifest.h"
#include "Modules.h"
#include "Style.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen::spa_salon {

namespace {

constexpr double pi = std::numbers::pi;

constexpr int kStrandWidth = 56;
constexpr int kStrandHeight = 300;
constexpr double kRootY = kStrandHeight * 0.95; // anchor (0.5, 0.05): 5 % above the bottom edge
constexpr double kTipY = 9;

const Rgb kHairLight = rgb(0xF4F4F4);
const Rgb kHairMid = rgb(0xD2D2D2);
const Rgb kHairLine = rgb(0x9E9E9E);

// The six tints of the colour bottles (the falling pieces are drawn already coloured).
const Rgb kHairColours[6]
    = { rgb(0xE2B52B), rgb(0x302900), rgb(0x515187), rgb(0x541625), rgb(0x2B2B2B), rgb(0xFED100) };

// A lock of hair along a spine: t = 0 at the root, 1 at the tip. `offset(t)` is the spine's x offset
// from the centre line, `halfWidth(t)` the lock's half width.
struct Lock {
    std::function<double(double)> offset;
    std::function<double(double)> halfWidth;
};

double straightHalfWidth(double t)
{
    // Narrow at the root, fullest a third of the way down, then tapering to a soft point.
    const double swell = std::sin(pi * std::min(1.0, t * 1.45) * 0.5);
    const double taper = t < 0.45 ? 1.0 : std::cos((t - 0.45) / 0.55 * pi * 0.5);
    return 3.0 + 9.5 * swell * (0.25 + 0.75 * taper);
}

struct Sample {
    double x, y, nx, ny, hw;
};

std::vector<Sample> sampleLock(const Lock& lock, double cx)
{
    std::vector<Sample> s;
    const int n = 80;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double y = kRootY + (kTipY - kRootY) * t;
        const double x = cx + lock.offset(t);
        const double dt = 1e-3;
        const double dx = lock.offset(std::min(1.0, t + dt)) - lock.offset(std::max(0.0, t - dt));
        const double dy = (kTipY - kRootY) * (std::min(1.0, t + dt) - std::max(0.0, t - dt));
        const double len = std::hypot(dx, dy);
        s.push_back({ x, y, -dy / len, dx / len, lock.halfWidth(t) });
    }
    return s;
}

void lockPath(cairo_t* cr, const std::vector<Sample>& s, double scale = 1.0)
{
    cairo_new_sub_path(cr);
    for (const auto& p : s)
        cairo_line_to(cr, p.x + p.nx * p.hw * scale, p.y + p.ny * p.hw * scale);
    const auto& tip = s.back();
    cairo_line_to(cr, tip.x, tip.y - 2);
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        cairo_line_to(cr, it->x - it->nx * it->hw * scale, it->y - it->ny * it->hw * scale);
    cairo_close_path(cr);
}

void spinePath(cairo_t* cr, const std::vector<Sample>& s, double across, double from, double to)
{
    cairo_new_path(cr);
    const int n = static_cast<int>(s.size()) - 1;
    for (int i = static_cast<int>(from * n); i <= static_cast<int>(to * n); ++i) {
        const auto& p = s[static_cast<std::size_t>(i)];
        cairo_line_to(cr, p.x + p.nx * p.hw * across, p.y + p.ny * p.hw * across);
    }
}

// Draws a lock: outlined fill, two darker hair lines, a light shine band between `shineFrom` and
// `shineTo` (fractions of the length).
void drawLock(cairo_t* cr, const Lock& lock, double shineFrom, double shineTo)
{
    const auto s = sampleLock(lock, kStrandWidth / 2.0);
    cairo_new_path(cr);
    lockPath(cr, s);
    cairo_pattern_t* p = cairo_pattern_create_linear(kStrandWidth / 2.0 - 12, 0, kStrandWidth / 2.0 + 12, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, kHairLight.r, kHairLight.g, kHairLight.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kHairMid.r, kHairMid.g, kHairMid.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, 4.0);

    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kHairLine);
    cairo_set_line_width(cr, 1.8);
    spinePath(cr, s, 0.38, 0.08, 0.82);
    cairo_stroke(cr);
    spinePath(cr, s, -0.3, 0.15, 0.9);
    cairo_stroke(cr);
    setColor(cr, palette::white, 0.95);
    cairo_set_line_width(cr, 4.0);
    spinePath(cr, s, -0.05, shineFrom, shineTo);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawStraight(cairo_t* cr, int frame)
{
    // The shine runs down the strand from frame to frame: the straightener's glide.
    const double from[] = { 0.12, 0.38, 0.62 };
    const Lock lock { [](double t) { return 1.5 * std::sin(pi * t); }, straightHalfWidth };
    drawLock(cr, lock, from[frame], from[frame] + 0.22);
    if (frame > 0) {
        const double y = kRootY + (kTipY - kRootY) * (from[frame] + 0.1);
        sparkle(cr, kStrandWidth / 2.0 + 9, y, 7, palette::white);
    }
}

void drawBlown(cairo_t* cr, int frame)
{
    // A wave travelling to the tip; amplitude grows with the distance from the root.
    const double phase = frame * pi / 2;
    const Lock lock { [phase](
                          double t) { return 13.0 * std::pow(t, 1.3) * std::sin(2 * pi * 0.9 * t - phase); },
        [](double t) { return straightHalfWidth(t) * 0.92; } };
    drawLock(cr, lock, 0.2, 0.45);
}

void drawCurly(cairo_t* cr, int frame)
{
    // A ringlet: a thick ribbon coiling round the strand's line like a spring, so that it makes
    // small loops at its sides; the front half of every turn is lighter.
    const double phase = frame * 2 * pi / 3;
    const double turns = 6.5;
    const double cx = kStrandWidth / 2.0;
    const double loop = 9.0;
    auto point = [&](double t) {
        const double amp = 6.0 + 8.0 * std::sin(pi * std::min(1.0, t * 1.6) * 0.5);
        const double a = 2 * pi * turns * t + phase;
        return std::pair { cx + amp * std::sin(a),
            kRootY - 6 - loop + (kTipY + 10 - kRootY) * t + loop * std::cos(a) };
    };
    const int n = 400;
    auto trace = [&](double from, double to) {
        cairo_new_path(cr);
        for (int i = static_cast<int>(from * n); i <= static_cast<int>(to * n); ++i) {
            const auto [x, y] = point(static_cast<double>(i) / n);
            cairo_line_to(cr, x, y);
        }
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace(0, 1);
    setColor(cr, palette::plum);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    trace(0, 1);
    setColor(cr, kHairMid);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke(cr);
    // Front halves: where the coil comes towards the viewer (moving down the picture).
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        if (std::sin(2 * pi * turns * t + phase) < 0.15) continue;
        const auto [x0, y0] = point(t);
        const auto [x1, y1] = point(t + 1.0 / n);
        setColor(cr, kHairLight);
        cairo_set_line_width(cr, 7);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
        setColor(cr, palette::white);
        cairo_set_line_width(cr, 2.2);
        cairo_move_to(cr, x0 - 1, y0 - 1.5);
        cairo_line_to(cr, x1 - 1, y1 - 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The root of the ringlet, so that it meets the head like the straight strand does.
    cairo_new_path(cr);
    ellipse(cr, cx, kRootY - 2, 7, 6);
    fillSoft(cr, kHairMid);
    strokeOutline(cr, 3);
}

// A short cut-off lock falling from the scissors, drawn diagonally in a square (particles are
// square).
void drawPiece(cairo_t* cr, int size, Rgb colour, bool curly)
{
    cairo_save(cr);
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_rotate(cr, -pi / 4);
    const double len = size * 0.78;
    if (curly) {
        const int n = 90;
        auto trace = [&] {
            cairo_new_path(cr);
            for (int i = 0; i <= n; ++i) {
                const double t = static_cast<double>(i) / n;
                cairo_line_to(cr, -len / 2 + len * t, size * 0.13 * std::sin(2 * pi * 2.2 * t));
            }
        };
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        trace();
        setColor(cr, palette::plum);
        cairo_set_line_width(cr, size * 0.2);
        cairo_stroke(cr);
        trace();
        setColor(cr, colour);
        cairo_set_line_width(cr, size * 0.12);
        cairo_stroke(cr);
        trace();
        setColor(cr, lighter(colour, 0.45));
        cairo_set_line_width(cr, size * 0.035);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, -len / 2, 0);
        cairo_curve_to(cr, -len * 0.2, -size * 0.14, len * 0.2, -size * 0.12, len / 2, 0);
        cairo_curve_to(cr, len * 0.2, size * 0.08, -len * 0.2, size * 0.12, -len / 2, 0);
        cairo_close_path(cr);
        fillSoft(cr, colour);
        strokeOutline(cr, size * 0.06);
        cairo_save(cr);
        setColor(cr, lighter(colour, 0.5));
        cairo_set_line_width(cr, size * 0.035);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, -len * 0.3, -size * 0.03);
        cairo_curve_to(cr, -len * 0.1, -size * 0.07, len * 0.1, -size * 0.07, len * 0.3, -size * 0.03);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

} // namespace

void addHairStrandPictures(Registry& registry)
{
    for (int f = 0; f < 3; ++f)
        registry.addPicture(numbered("hair_stright_Gray_%d.png", f + 1), kStrandWidth, kStrandHeight,
            [f](cairo_t* cr, int, int) { drawStraight(cr, f); });
    for (int f = 0; f < 4; ++f)
        registry.addPicture(numbered("hair_blow_animation_Gray_%d.png", f + 1), kStrandWidth, kStrandHeight,
            [f](cairo_t* cr, int, int) { drawBlown(cr, f); });
    for (int f = 0; f < 3; ++f)
        registry.addPicture(numbered("hair_curly_Gray_%d.png", f + 1), kStrandWidth, kStrandHeight,
            [f](cairo_t* cr, int, int) { drawCurly(cr, f); });

    for (int c = 0; c < 6; ++c) {
        registry.addPicture(numbered("Hair_Color_Stright%d.png", c + 1), 64, 64,
            [c](cairo_t* cr, int w, int) { drawPiece(cr, w, kHairColours[c], false); });
        registry.addPicture(numbered("Hair_Color_Curly%d.png", c + 1), 64, 64,
            [c](cairo_t* cr, int w, int) { drawPiece(cr, w, kHairColours[c], true); });
    }

    // The stub left by the trimmer (tinted like the strand) and, the same picture, the small probe
    // under the finger: 28 px, about 13 window units, so that a stroke catches a few strands.
    registry.addPicture("hair-dot.png", 28, 28, [](cairo_t* cr, int w, int h) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.18, h * 0.8);
        cairo_curve_to(cr, w * 0.1, h * 0.35, w * 0.3, h * 0.12, w * 0.5, h * 0.1);
        cairo_curve_to(cr, w * 0.7, h * 0.12, w * 0.9, h * 0.35, w * 0.82, h * 0.8);
        cairo_curve_to(cr, w * 0.6, h * 0.92, w * 0.4, h * 0.92, w * 0.18, h * 0.8);
        cairo_close_path(cr);
        fillSoft(cr, kHairMid);
        strokeOutline(cr, 3);
        cairo_save(cr);
        setColor(cr, palette::white);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, w * 0.38, h * 0.7);
        cairo_line_to(cr, w * 0.42, h * 0.3);
        cairo_stroke(cr);
        cairo_restore(cr);
    });

    // Never seen: the dryer's wide probe and the marker of the middle of the head. Their boxes
    // decide when the dryer counts as over the head: within about 100 design units of (373, 696),
    // so that the wind regions just below and beside the face still blow the hair one way.
    registry.addPicture("hide_dot_large.png", 80, 80, [](cairo_t* cr, int w, int h) {
        cairo_new_path(cr);
        circle(cr, w / 2.0, h / 2.0, w * 0.42);
        fillFlat(cr, palette::sky, 0.35);
        strokeOutline(cr, kThinOutline);
    });
    registry.addPicture("HAIR_SALON_hair_point_demo.png", 120, 120, [](cairo_t* cr, int w, int h) {
        cairo_new_path(cr);
        circle(cr, w / 2.0, h / 2.0, w * 0.44);
        fillFlat(cr, palette::coral, 0.3);
        strokeOutline(cr, kThinOutline);
        cairo_new_path(cr);
        circle(cr, w / 2.0, h / 2.0, w * 0.12);
        fillFlat(cr, palette::coral);
        strokeOutline(cr, kThinOutline);
    });
}

} // namespace assetgen::spa_salon
