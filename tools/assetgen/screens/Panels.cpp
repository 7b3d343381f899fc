// The trays along the bottom of the activities: they hold the tools and items like a shelf.

#include "ScreenModules.h"
#include "Style.h"

namespace assetgen::screens {

namespace {

// A wide rounded tray seen from slightly above: a lighter top surface, a front lip and a rim.
void drawTray(cairo_t* cr, int width, int height, Rgb colour, bool dotted)
{
    const double w = width, h = height;
    const double lip = h * 0.3;
    // Back edge and top surface.
    cairo_new_path(cr);
    roundedRect(cr, 6, 6, w - 12, h - 12, h * 0.22);
    fillVertical(cr, 6, lighter(colour, 0.55), h - lip, lighter(colour, 0.2));
    strokeOutline(cr, kOutline);
    // The front lip, a little darker, with a light line along its top.
    cairo_new_path(cr);
    roundedRect(cr, 6, h - lip - 6, w - 12, lip, lip * 0.45);
    fillVertical(cr, h - lip - 6, colour, h - 6, darker(colour, 0.25));
    strokeOutline(cr, kOutline);
    cairo_new_path(cr);
    roundedRect(cr, 30, h - lip - 1, w - 60, lip * 0.16, lip * 0.08);
    fillFlat(cr, palette::white, 0.45);
    cairo_new_path(cr);
    if (dotted) {
        for (double x = 40; x < w - 30; x += 46) {
            cairo_new_path(cr);
            circle(cr, x, h - lip / 2 - 4, lip * 0.12);
            fillFlat(cr, lighter(colour, 0.5));
        }
        cairo_new_path(cr);
    }
}

} // namespace

void addPanels(Registry& registry)
{
    // The tool and item trays fill the lower 206 design units; the tools stand on them.
    registry.addPicture("HAIR_SALON_panel.png", 768, 200,
        [](cairo_t* cr, int w, int h) { drawTray(cr, w, h, palette::blush, true); });
    registry.addPicture("Spa_panel.png", 768, 200,
        [](cairo_t* cr, int w, int h) { drawTray(cr, w, h, palette::mint, true); });
    // Two of these strips lie 100 units apart: one holds the kind buttons, one the thumbnails.
    registry.addPicture(
        "PENAL.png", 768, 104, [](cairo_t* cr, int w, int h) { drawTray(cr, w, h, palette::sun, false); });
}

} // namespace assetgen::screens
