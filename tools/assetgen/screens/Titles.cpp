// "Quillimo" as the title picture for each language the title screen knows: bouncy letters, each in
// its own colour, with a thick outline and a drop shadow.

#include "ScreenModules.h"
#include "Style.h"

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen::screens {

namespace {

constexpr int kWidth = 580;
constexpr int kHeight = 220;

// Holds only pointers to string literals, so a copy kept by a drawing callback stays valid.
struct TitleSpec {
    const char* name;
    const char* text;
    const char* family;
    bool thinFont; // the font's only weight is light: thicken it with a stroke of its own colour
};

// Splits valid UTF-8 into code points, taking the length from the lead byte: "Q" is one byte, "К"
// two and "ク" three.
std::vector<std::string> characters(const std::string& utf8)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        // Plain char may be signed, and a negative byte would then pass for ASCII in the
        // comparison below.
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(utf8.substr(i, length));
        i += length;
    }
    return out;
}

void drawTitle(cairo_t* cr, const TitleSpec& title)
{
    const Rgb colours[]
        = { palette::coral, palette::sun, palette::mint, palette::sky, palette::blush, palette::lilac };
    const auto letters = characters(title.text);
    cairo_select_font_face(cr, title.family, CAIRO_FONT_SLANT_NORMAL,
        title.thinFont ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);

    // The largest size at which the whole word fits with room for the outline and the bounce.
    double size = 170;
    std::vector<cairo_text_extents_t> extents(letters.size());
    double total = 0, top = 0, bottom = 0;
    // The first pass measures at 170 and rescales by the tighter of width and height: a word 1020
    // wide gets 510 / 1020 = 0.5, so size 85. The second pass measures again at that size, so that
    // the extents used for placing the letters belong to it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        cairo_set_font_size(cr, size);
        total = 0;
        top = 0;
        bottom = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            cairo_text_extents(cr, letters[i].c_str(), &extents[i]);
            total += extents[i].x_advance;
            top = std::min(top, extents[i].y_bearing);
            bottom = std::max(bottom, extents[i].y_bearing + extents[i].height);
        }
        size *= std::min((kWidth - 70) / total, (kHeight - 70) / (bottom - top));
    }
    const double outline = size * 0.075;
    // High in the picture: the title bobs down by 20 design units, and the play button rests below it.
    const double baseline = kHeight / 2.0 - (top + bottom) / 2 - 26;
    const double start = (kWidth - total) / 2;

    // Adds one letter to the current path, turned around the middle of its ink. Even letters sit
    // lower and lean left, odd ones sit higher and lean right. Restoring the transform does not
    // move the path already added, so calls can be chained into one path.
    auto letterPath = [&](std::size_t i, double dx, double dy) {
        double x = start;
        for (std::size_t j = 0; j < i; ++j)
            x += extents[j].x_advance;
        const double bounce = (i % 2 ? -1 : 1) * size * 0.035;
        const double cx = x + extents[i].x_bearing + extents[i].width / 2;
        const double cy = baseline + extents[i].y_bearing + extents[i].height / 2;
        cairo_save(cr);
        cairo_translate(cr, cx + dx, cy + bounce + dy);
        cairo_rotate(cr, (i % 2 ? 1 : -1) * 0.05);
        cairo_translate(cr, -cx, -cy);
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, letters[i].c_str());
        cairo_restore(cr);
    };
    // The letters share one path, so where neighbouring strokes overlap the translucent shadow is
    // not painted twice.
    auto strokeAll = [&](double dx, double dy, Rgb colour, double alpha, double width) {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < letters.size(); ++i)
            letterPath(i, dx, dy);
        setColor(cr, colour, alpha);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    };

    // Shadow, outline and coloured letters are layered in this order. Half of a stroke falls
    // outside the letter, so a width of outline * 2 shows a border of one outline.
    strokeAll(size * 0.03, size * 0.07, palette::plum, 0.35, outline * 2.6);
    strokeAll(0, 0, palette::plum, 1, outline * 2);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Rgb c = colours[i % std::size(colours)];
        cairo_new_path(cr);
        letterPath(i, 0, 0);
        // Adds 0.025 of the size on each side, less than the plum border of 0.075, so the border
        // stays visible.
        if (title.thinFont) {
            setColor(cr, c);
            cairo_set_line_width(cr, size * 0.05);
            cairo_stroke_preserve(cr);
        }
        fillVertical(cr, baseline + top, lighter(c, 0.55), baseline + bottom, c);
        cairo_new_path(cr);
    }
    // A shine along the top of the word.
    cairo_save(cr);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < letters.size(); ++i)
        letterPath(i, 0, 0);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kWidth, baseline + top + (bottom - top) * 0.3);
    setColor(cr, palette::white, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);

    sparkle(cr, start - 8, baseline + top + 4, size * 0.16);
    sparkle(cr, start + total + 10, baseline + bottom - 8, size * 0.13, palette::blush);
    sparkle(cr, start + total - 30, baseline + top - 6, size * 0.09);
}

} // namespace

void addTitles(Registry& registry)
{
    // Each callback keeps its own copy of the entry, as the list ends with the loop.
    for (const TitleSpec& title : { TitleSpec { "mainScreenquillimo.png", "Quillimo", "Comfortaa", false },
             TitleSpec { "mainScreen_titleSpanish.png", "¡Quillimo!", "Comfortaa", false },
             TitleSpec { "mainScreen_titleRussian.png", "Квиллимо", "Comfortaa", false },
             TitleSpec { "mainScreen_titleJapanese.png", "クイリモ", "MotoyaLMaru", true } })
        registry.addPicture(
            title.name, kWidth, kHeight, [title](cairo_t* cr, int, int) { drawTitle(cr, title); });
}

} // namespace assetgen::screens
