/*
 * Draws generated assets onto one sheet, with PNG files as a grid of thumbnails and the rest as a
 * list below, and writes the same listing as text beside it. Names are first split into pictures
 * and others, because their numbers fix the sheet's height before the canvas is made. Picture
 * sizes become known as each image is loaded for drawing, so the text file comes last. Files that
 * don't exist are left out, while those that can't be decoded stay in and are marked.
 */
#include "ContactSheet.h"

#include "Canvas.h"
#include "Style.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vorbis/vorbisfile.h>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 14;
constexpr int kCell = 150; // picture area of a cell
constexpr int kLabel = 34; // two lines of name and size below it
constexpr int kMargin = 16;
constexpr int kListColumns = 3;
constexpr int kListLine = 18;

bool endsWith(const std::string& s, std::string_view tail)
{
    // The length is compared first; for a name shorter than the tail the subtraction would wrap
    // around.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string kiloBytes(std::uintmax_t bytes)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f kB", bytes / 1024.0);
    return buffer;
}

// Light and dark squares, so that transparent and white parts of a picture can be told apart.
void checkerboard(cairo_t* cr, double x, double y, double size)
{
    constexpr double square = 10;
    for (int row = 0; row * square < size; ++row)
        for (int col = 0; col * square < size; ++col) {
            const double shade = (row + col) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, shade, shade, shade);
            // Squares in the last row and column are cut to the space left: a size of 155 would
            // end in squares 5 wide.
            cairo_rectangle(cr, x + col * square, y + row * square, std::min(square, size - col * square),
                std::min(square, size - row * square));
            cairo_fill(cr);
        }
}

// x and y give the left end of the text's baseline, and the colour is whatever source the caller
// set last.
void label(cairo_t* cr, const std::string& s, double x, double y, double size, double maxWidth)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    auto width = [cr](const std::string& t) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, t.c_str(), &e);
        // The advance counts spaces at the ends of the text, which the width of the inked area
        // leaves out.
        return e.x_advance;
    };
    std::string shown = s;
    if (width(shown) > maxWidth) {
        // Long names lose their middle, so that the number and the extension stay readable.
        std::string head = s.substr(0, s.size() / 2), tail = s.substr(s.size() / 2);
        // One character goes from each side of the gap per turn: abcd..efgh becomes abc..fgh. It
        // stops once either half is down to one character, so the text can still be wider than a
        // very small maxWidth.
        while (width(head + ".." + tail) > maxWidth && head.size() > 1 && tail.size() > 1) {
            head.pop_back();
            tail.erase(0, 1);
        }
        shown = head + ".." + tail;
    }
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, shown.c_str());
}

} // namespace

double oggDuration(const fs::path& file)
{
    OggVorbis_File vf;
    // -1 marks a file that can't be opened as Vorbis. vf needs clearing only after a successful
    // open.
    if (ov_fopen(file.c_str(), &vf) != 0) return -1;
    // The argument -1 asks for the length of the whole file. An error code from this call is
    // negative too, so the caller treats it like a failed open.
    const double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return seconds;
}

std::vector<SheetEntry> writeContactSheet(
    const fs::path& assetDir, const std::vector<std::string>& names, const fs::path& sheetFile)
{
    std::vector<SheetEntry> pictures, others;
    for (const auto& name : names) {
        const fs::path file = assetDir / name;
        if (!fs::exists(file)) continue;
        if (endsWith(name, ".png")) {
            // The detail stays empty until the drawing loop has loaded the picture and knows its
            // size.
            pictures.push_back({ name, "" });
        } else if (endsWith(name, ".ogg")) {
            const double seconds = oggDuration(file);
            char buffer[32];
            // The first format has no placeholder; C allows the spare argument and ignores it.
            std::snprintf(buffer, sizeof buffer, seconds < 0 ? "undecodable" : "%.2f s", seconds);
            others.push_back({ name, buffer });
        } else {
            others.push_back({ name, kiloBytes(fs::file_size(file)) });
        }
    }

    // Rounds up: 15 pictures need (15 + 13) / 14 = 2 rows, and none need 0.
    const int pictureRows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
    const int listRows = static_cast<int>((others.size() + kListColumns - 1) / kListColumns);
    // The width is 32 + 14 * 166 = 2356. For 15 pictures and 10 other files the height is 48 + 2 *
    // 200 + 4 * 18 + 40 = 560, where the last 40 make room for the list's heading.
    const int width = kMargin * 2 + kColumns * (kCell + kMargin);
    const int height = kMargin * 3 + pictureRows * (kCell + kLabel + kMargin) + listRows * kListLine + 40;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const double x = kMargin + static_cast<double>(i % kColumns) * (kCell + kMargin);
        const double y = kMargin + static_cast<double>(i / kColumns) * (kCell + kLabel + kMargin);
        checkerboard(cr, x, y, kCell);
        cairo_surface_t* image = cairo_image_surface_create_from_png((assetDir / pictures[i].name).c_str());
        std::string size = "unreadable";
        // For an unreadable file cairo returns a surface in an error state, not null, so the
        // status decides and the surface is destroyed either way.
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            const int w = cairo_image_surface_get_width(image);
            const int h = cairo_image_surface_get_height(image);
            size = std::to_string(w) + "x" + std::to_string(h);
            // The limit of 1 keeps small pictures at their own size. A 768 x 1024 picture gets 150
            // / 1024, becomes 112.5 x 150 and is centred with 18.75 free on each side.
            const double scale = std::min(1.0, std::min(double(kCell) / w, double(kCell) / h));
            cairo_save(cr);
            cairo_translate(cr, x + (kCell - w * scale) / 2, y + (kCell - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            // Set after the translation and scaling, because cairo ties a source to the
            // coordinates in force at that moment. The restore below puts the sheet's own
            // coordinates back for the labels.
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(image);
        pictures[i].detail = size;
        cairo_set_source_rgb(cr, 0.15, 0.1, 0.2);
        // The name may run into the margin, up to 150 + 16 - 2 = 164, which stops 2 short of the
        // next cell.
        label(cr, pictures[i].name, x, y + kCell + 13, 10.5, kCell + kMargin - 2);
        cairo_set_source_rgb(cr, 0.45, 0.4, 0.5);
        label(cr, size, x, y + kCell + 27, 10, kCell);
    }

    double listTop = kMargin * 2 + pictureRows * (kCell + kLabel + kMargin);
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.2);
    label(cr, "sounds and particle files", kMargin, listTop + 14, 16, width);
    listTop += 34;
    const double columnWidth = (width - 2.0 * kMargin) / kListColumns;
    for (std::size_t i = 0; i < others.size(); ++i) {
        // Fills one column after the other: with 10 entries in 4 rows, entry 5 goes to column 1,
        // row 1. listRows is 0 just when there are no entries, and then the loop doesn't run, so
        // nothing is divided by 0.
        const double x = kMargin + static_cast<double>(i / listRows) * columnWidth;
        const double y = listTop + static_cast<double>(i % listRows) * kListLine;
        cairo_set_source_rgb(cr, 0.15, 0.1, 0.2);
        // The name ends at least 10 before the detail, which starts 100 from the column's right
        // end.
        label(cr, others[i].name, x, y, 12, columnWidth - 110);
        cairo_set_source_rgb(cr, 0.45, 0.4, 0.5);
        label(cr, others[i].detail, x + columnWidth - 100, y, 12, 95);
    }

    // Encoded before the file is opened, so a cairo error throws while an earlier sheet is still
    // intact.
    const auto png = sheet.png();
    std::ofstream out(sheetFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + sheetFile.string());

    // Copied after the drawing loop, which filled in the picture sizes; pictures come first, and
    // both groups keep the order of names.
    std::vector<SheetEntry> listing = pictures;
    listing.insert(listing.end(), others.begin(), others.end());
    fs::path textFile = sheetFile;
    textFile.replace_extension(".txt");
    std::ofstream text(textFile, std::ios::trunc);
    for (const auto& entry : listing)
        text << entry.name << '\t' << entry.detail << '\n';
    return listing;
}

} // namespace assetgen
