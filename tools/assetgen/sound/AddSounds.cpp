// Registers every sound of the game with the generator.

#include "../Registry.h"
#include "SoundCatalog.h"

namespace assetgen {

void addSounds(Registry& registry)
{
    for (sound::SoundSpec& entry : sound::soundCatalog())
        registry.addBytes(entry.file, [entry] { return sound::encodeSound(entry); });
}

} // namespace assetgen
