#pragma once

// The particle systems of the game, by file name. Sparkles end by themselves (the game leaves
// them in the layer); the smoke, oil, shower spray and steam emit for as long as the game keeps
// them, moved under the finger.

#include "ParticleLook.h"

#include <string>
#include <vector>

namespace assetgen::particles {

struct NamedLook {
    std::string file;
    ParticleLook look;
};

std::vector<NamedLook> particleLooks();

} // namespace assetgen::particles
