#include "Modules.h"

namespace assetgen::spa_salon {

void addSpaWashPictures(Registry&) {}

} // namespace assetgen::spa_salon
