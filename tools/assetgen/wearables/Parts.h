#pragma once

// The parts of the wearables module; addWearablePictures registers all of them.

#include "Registry.h"
#include "WearableKit.h"

namespace assetgen::wearables {

void addHeadItemPictures(Registry& registry); // hair styles and hair bands
void addFaceItemPictures(Registry& registry); // eyebrows, eye colours, blush, sunglasses
void addBodyItemPictures(Registry& registry); // necklaces, dresses, shoes
void addKindButtonPictures(Registry& registry); // the nine kind buttons

// The item drawings, for the kind buttons that show one item each.
void drawHairStyleItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawHairBandItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawEyebrowsItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawEyeColourItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawBlushItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawSunglassesItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawNecklaceItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawDressItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);
void drawShoesItem(cairo_t* cr, const View& view, const zorbu::Pose& pose, int item);

} // namespace assetgen::wearables
