#pragma once

// The built-in falling-snow preset: flakes drift down from the emitter, turning slowly and
// fading at the end of their lives. Gravity, duration, total count and texture are meant to be
// set by the caller (the salon drops single hair pieces with it); the birth spread is narrow so
// that a single flake starts where the emitter is placed.

#include "engine/particles/ParticleSystem.h"

namespace kite {

class ParticleSnow : public ParticleSystem {
public:
    static ParticleSnow* create();
    bool init() override;

    static ParticleConfig presetConfig();

    const char* typeName() const override { return "ParticleSnow"; }

protected:
    ~ParticleSnow() override = default;
};

} // namespace kite
