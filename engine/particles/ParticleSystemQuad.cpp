/*
 * Builds a particle system from a file through the shared cache, with a stopped, empty system
 * standing in when loading fails.
 */
#include "engine/particles/ParticleSystemQuad.h"

#include "engine/particles/ParticleFileCache.h"

namespace kite {

ParticleSystemQuad* ParticleSystemQuad::create(std::string_view plistFile)
{
    auto* system = makeAutoreleased<ParticleSystemQuad>();
    return system->initWithFile(plistFile) ? system : nullptr;
}

bool ParticleSystemQuad::initWithFile(std::string_view plistFile)
{
    setFile(std::string(plistFile));
    ParticleFileCache& cache = ParticleFileCache::shared();
    ParticleFileCache::Entry* entry = cache.load(plistFile);
    if (!entry) {
        ParticleConfig empty;
        empty.totalParticles = 0;
        if (!initWithConfig(empty, nullptr))
            return false;
        // Must follow initWithConfig, whose reset sets the emitter going again; without the stop,
        // isFinished() would stay false.
        stopSystem();
        return true;
    }
    return initWithConfig(entry->config, cache.textureFor(plistFile, *entry));
}

} // namespace kite
