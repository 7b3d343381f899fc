#pragma once

// The simulation of one particle system, apart from the scene graph so that it can be stepped
// and checked without a window. It emits particles at the rate of its description, moves them
// (gravity or radius mode), ages them and turns each into a quad. Each particle keeps the frame
// it was born in: the caller passes the emitter's frame at each step (the window frame for free
// particles, the parent frame for relative ones, identity for grouped ones) and the current
// frame at drawing time. Random draws come from the emitter's own source.

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kite {

class ParticleEmitter {
public:
    struct Particle {
        Vec2 pos;    // offset from the emitter's origin in the birth frame
        Vec2 origin; // radius mode: the birth spread, kept apart from the circling
        Vec2 dir;    // gravity mode: velocity, points per second
        float radialAccel = 0.f, tangentialAccel = 0.f;
        float angle = 0.f, degreesPerSecond = 0.f, radius = 0.f, deltaRadius = 0.f; // radius mode (radians)
        Color4F color, deltaColor;
        float size = 0.f, deltaSize = 0.f;
        float rotation = 0.f, deltaRotation = 0.f; // degrees, clockwise
        float timeToLive = 0.f;
        AffineTransform birthFrame;
    };

    explicit ParticleEmitter(ParticleConfig config, std::uint64_t seed);

    const ParticleConfig& config() const { return m_config; }
    // Changes take effect for particles born afterwards; a lower total drops the youngest extras.
    void setConfig(ParticleConfig config);
    // For changing single values; the total goes through setTotalParticles.
    ParticleConfig& editConfig() { return m_config; }
    void setTotalParticles(int total);
    void setDuration(float seconds);

    // Emits (while active) and moves every particle by `dt`. New particles take `birthFrame`.
    void update(float dt, const AffineTransform& birthFrame);

    // Stops emitting; living particles finish their lives.
    void stop();
    // Drops every particle and starts emitting again from time 0.
    void reset();

    bool isActive() const { return m_active; }
    // Not emitting any more and no particle left: nothing will ever be drawn again.
    bool isFinished() const { return !m_active && m_particles.empty(); }
    std::size_t particleCount() const { return m_particles.size(); }
    float elapsed() const { return m_elapsed; }
    const std::vector<Particle>& particles() const { return m_particles; }

    // The quad of each particle in `currentFrame` (see the header comment), with the texture's
    // whole area and the particle's colour multiplied by `tint`.
    void forEachQuad(const AffineTransform& currentFrame, Color4F tint,
                     const std::function<void(const Renderer::Quad&)>& emit) const;

private:
    void addParticle(const AffineTransform& birthFrame);
    float vary(float base, float variance) { return base + variance * m_random.nextSigned(); }

    ParticleConfig m_config;
    Random m_random;
    std::vector<Particle> m_particles;
    bool m_active = true;
    bool m_started = false;
    float m_elapsed = 0.f;
    float m_emitCounter = 0.f;
};

} // namespace kite
