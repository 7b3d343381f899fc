#pragma once

// A particle system read from a particle file (the XML property list of 2D particle editors) by
// bare name from the asset root. A file that is missing or does not parse gives an empty system
// that draws nothing and is finished at once (one log line; `asset_missing` when missing).

#include "engine/particles/ParticleSystem.h"

#include <string_view>

namespace kite {

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(std::string_view plistFile);
    bool initWithFile(std::string_view plistFile);

    const char* typeName() const override { return "ParticleSystemQuad"; }

protected:
    ~ParticleSystemQuad() override = default;
};

} // namespace kite
