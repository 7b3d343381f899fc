// Make-up and dress-up pictures: every worn item in the size and place that fits the character of
// its scene, the item thumbnails of the strips and the kind buttons.

#include "Parts.h"

namespace assetgen {

void addWearablePictures(Registry& registry)
{
    wearables::addHeadItemPictures(registry);
    wearables::addFaceItemPictures(registry);
    wearables::addBodyItemPictures(registry);
    wearables::addKindButtonPictures(registry);
}

} // namespace assetgen
