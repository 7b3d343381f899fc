#include "Modules.h"

namespace assetgen::spa_salon {

void addSpaCarePictures(Registry&) {}

} // namespace assetgen::spa_salon
