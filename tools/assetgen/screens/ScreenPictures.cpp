/*
 * Registers the screen pictures by handing one registry to each picture module in turn.
 */
#include "Registry.h"
#include "ScreenModules.h"

namespace assetgen {

void addScreenPictures(Registry& registry)
{
    screens::addBackgrounds(registry);
    screens::addTitles(registry);
    screens::addButtons(registry);
    screens::addActivityCards(registry);
    screens::addPanels(registry);
}

} // namespace assetgen
