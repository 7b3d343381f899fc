#include "engine/particles/ParticleSnow.h"

namespace kite {

ParticleConfig ParticleSnow::presetConfig()
{
    ParticleConfig c;
    c.mode = EmitterMode::Gravity;
    c.positionType = PositionType::Free;
    c.totalParticles = 250;
    c.duration = ParticleConfig::kDurationInfinity;
    // A fixed rate, so that lowering the total (to a single piece) keeps the first one prompt.
    c.emissionRate = 10.f;
    c.life = 3.f;
    c.lifeVar = 0.5f;
    c.angle = -90.f;
    c.angleVar = 5.f;
    c.speed = 10.f;
    c.speedVar = 3.f;
    c.gravity = {0.f, -30.f};
    c.radialAccel = 0.f;
    c.radialAccelVar = 1.f;
    c.tangentialAccel = 0.f;
    c.tangentialAccelVar = 1.f;
    c.posVar = {2.f, 2.f};
    c.startSize = 10.f;
    c.startSizeVar = 2.f;
    c.endSize = ParticleConfig::kSameAsStart;
    c.startSpin = 0.f;
    c.startSpinVar = 30.f;
    c.endSpin = 0.f;
    c.endSpinVar = 120.f;
    c.startColor = {1.f, 1.f, 1.f, 1.f};
    c.startColorVar = {0.f, 0.f, 0.f, 0.f};
    c.endColor = {1.f, 1.f, 1.f, 0.f};
    c.endColorVar = {0.f, 0.f, 0.f, 0.f};
    c.blendSource = 1;        // GL_ONE
    c.blendDestination = 771; // GL_ONE_MINUS_SRC_ALPHA: pieces cover what is behind them
    return c;
}

ParticleSnow* ParticleSnow::create()
{
    auto* snow = makeAutoreleased<ParticleSnow>();
    return snow->init() ? snow : nullptr;
}

bool ParticleSnow::init() { return initWithConfig(presetConfig(), nullptr); }

} // namespace kite
