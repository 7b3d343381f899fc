// Registers every particle file of the game with the generator.

#include "../Registry.h"
#include "ParticleLooks.h"
#include "PlistWriter.h"

namespace assetgen {

void addParticleFiles(Registry& registry)
{
    for (const particles::NamedLook& named : particles::particleLooks()) {
        registry.addBytes(named.file, [look = named.look] {
            const std::string xml = particles::particlePlist(look);
            return std::vector<std::uint8_t>(xml.begin(), xml.end());
        });
    }
}

} // namespace assetgen
