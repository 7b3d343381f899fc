// Registers every sound of the game with the generator.

#include "../Registry.h"
#include "SoundCatalog.h"

namespace assetgen {

void addSounds(Registry& registry)
{
    for (sound::SoundSpec& spec : sound::soundCatalog())
        registry.addBytes(spec.file, [spec] { return sound::encodeSound(spec); });
}

} // namespace assetgen
