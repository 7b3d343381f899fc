#pragma once

// The parts of addScreenPictures, one per kind of picture.

#include "Registry.h"

namespace assetgen::screens {

void addButtons(Registry& registry); // round buttons of every screen, hit boxes
void addActivityCards(Registry& registry); // the four big cards of the activity selection
void addBackgrounds(Registry& registry); // full-screen pictures, splash included
void addTitles(Registry& registry); // "Quillimo" in four languages
void addPanels(Registry& registry); // shelves and strips that hold the tools and items

} // namespace assetgen::screens
