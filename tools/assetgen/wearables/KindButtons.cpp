// The kind buttons of the make-up and dress-up strips: a raised round button per kind with one of
// its items on it (hair, hair band, eyebrows, eye colour, blush, necklace, sunglasses, dress, shoes).

#include "Manifest.h"
#include "Parts.h"

#include <algorithm>
#include <numbers>

namespace assetgen::wearables {

namespace {

struct KindIcon {
    void (*draw)(cairo_t*, const View&, const zorbu::Pose&, int);
    int item;
    DesignBox box;
    bool withHead;
    Rgb face;
};

const KindIcon kKinds[9] = {
    { drawHairStyleItem, 2, { { 374, 845 }, { 440, 440 } }, true, palette::blush },
    { drawHairBandItem, 1, { { 374, 925 }, { 300, 270 } }, true, palette::sun },
    { drawEyebrowsItem, 1, { { 374, 880 }, { 150, 110 } }, true, palette::mint },
    { drawEyeColourItem, 1, { { 334, 866 }, { 66, 66 } }, true, palette::sky },
    { drawBlushItem, 3, { { 374, 820 }, { 300, 280 } }, true, rgb(0xFFC0D8) },
    { drawNecklaceItem, 1, { { 372, 680 }, { 170, 120 } }, false, palette::deepLilac },
    { drawSunglassesItem, 1, { { 374, 866 }, { 200, 110 } }, false, palette::coral },
    { drawDressItem, 1, { { 382, 525 }, { 400, 360 } }, false, palette::sky },
    { drawShoesItem, 3, { { 385, 345 }, { 250, 150 } }, false, palette::sun },
};

} // namespace

void addKindButtonPictures(Registry& registry)
{
    // 125 x 110: nine of them fit the dress-up strip's three pages, seven the make-up strip's.
    for (int k = 0; k < 9; ++k)
        registry.addPicture(numbered("button_%d.png", k + 1), 125, 110, [k](cairo_t* cr, int w, int h) {
            const KindIcon& kind = kKinds[k];
            const double cx = w / 2.0, cy = h / 2.0 - 2, r = std::min(w, h) / 2.0 - 6;
            roundButton(cr, cx, cy, r, kind.face);
            cairo_save(cr);
            cairo_new_path(cr);
            circle(cr, cx, cy, r * 0.8);
            cairo_clip(cr);
            const double side = r * 1.5;
            const double scale = std::min(side / kind.box.size.x, side / kind.box.size.y);
            cairo_translate(cr, cx - w / 2.0, cy - h / 2.0);
            drawInView(cr, w, h, kind.box.centre, scale, 2.5, zorbu::dressUp, kind.item,
                [&kind](cairo_t* c, const View& view, const zorbu::Pose& pose, int item) {
                    if (kind.withHead) miniHead(c, view, pose);
                    kind.draw(c, view, pose, item);
                });
            cairo_restore(cr);
        });
}

} // namespace assetgen::wearables
