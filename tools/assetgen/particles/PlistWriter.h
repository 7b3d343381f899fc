#pragma once

// Writes a particle look as the XML property list that particle editors save: one <dict> of keys
// in alphabetical order, numbers as <real> or <integer>, the texture embedded.

#include "ParticleLook.h"

#include <string>

namespace assetgen::particles {

std::string particlePlist(const ParticleLook& look);

} // namespace assetgen::particles
