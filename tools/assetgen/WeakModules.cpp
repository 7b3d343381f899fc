// Empty stand-ins for the modules that are still being written, so that the generator links
// before they land; each module's own definition replaces its stand-in at link time.
// Remove this file once every module is in.

#include "Registry.h"

namespace assetgen {

__attribute__((weak)) void addCharacterPictures(Registry&) {}
__attribute__((weak)) void addScreenPictures(Registry&) {}
__attribute__((weak)) void addSpaAndSalonPictures(Registry&) {}
__attribute__((weak)) void addWearablePictures(Registry&) {}
__attribute__((weak)) void addSounds(Registry&) {}
__attribute__((weak)) void addParticleFiles(Registry&) {}

} // namespace assetgen
