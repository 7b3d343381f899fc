// Spa and hair-salon pictures: the tools on the panels, the dirt and care overlays that land on the
// zorbu of each scene, and the salon's hair strands with their animation frames.

#include "Modules.h"

namespace assetgen {

void addSpaAndSalonPictures(Registry& registry)
{
    spa_salon::addSalonToolPictures(registry);
    spa_salon::addHairStrandPictures(registry);
    spa_salon::addSpaWashPictures(registry);
    spa_salon::addSpaCarePictures(registry);
}

} // namespace assetgen
