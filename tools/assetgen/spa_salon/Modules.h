#pragma once

// The parts of the spa and salon module; addSpaAndSalonPictures registers all of them.

#include "Registry.h"

namespace assetgen::spa_salon {

void addSalonToolPictures(Registry& registry); // comb, dryer, curler, straightener, scissors ...
void addHairStrandPictures(Registry& registry); // strands and their frames, stubs, probes, pieces
void addSpaWashPictures(Registry& registry); // bottles, sponges, shower, foam, dirt, drops
void addSpaCarePictures(Registry& registry); // creams, cucumbers, teeth, glass, steam, towel, sweat

} // namespace assetgen::spa_salon
