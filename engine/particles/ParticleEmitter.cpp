/*
 * Simulates the particles of one emitter and turns them into quads. update first adds newborns at
 * the configured rate, then ages, moves and recolours all particles; forEachQuad reads the result
 * without changing it. addParticle fixes the random choices at birth and stores changes per
 * second, so each step only has to multiply them by dt. m_emitCounter carries unused emission time
 * from step to step. stop ends births while living particles run on, and reset empties the system
 * and starts it again.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kite {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

Color4F clampColor(Color4F c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

// The clamp comes before the cast because a tint may push a channel past 1, which would not fit a
// byte. A value of 0.5 gives 127.5 and rounds to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); }

} // namespace

// Clamps the count here as well, since a config can be filled by hand without fromPlist.
ParticleEmitter::ParticleEmitter(ParticleConfig config, std::uint64_t seed) : m_config(std::move(config)), m_random(seed)
{
    m_config.totalParticles = std::clamp(m_config.totalParticles, 0, ParticleConfig::kMaxParticles);
}

// Living particles keep the speeds, colours and lifetimes drawn at birth, but mode and gravity are
// read from the config at each update and so affect them at once.
void ParticleEmitter::setConfig(ParticleConfig config)
{
    m_config = std::move(config);
    setTotalParticles(m_config.totalParticles);
}

// Lowering the count removes particles from the end of the vector at once. These need not be the
// youngest, because update moves the last one into freed slots.
void ParticleEmitter::setTotalParticles(int total)
{
    m_config.totalParticles = std::clamp(total, 0, ParticleConfig::kMaxParticles);
    if (m_particles.size() > static_cast<std::size_t>(m_config.totalParticles))
        m_particles.resize(static_cast<std::size_t>(m_config.totalParticles));
}

// Every negative value becomes exactly kDurationInfinity, since update tests for it by equality.
// The elapsed time is kept, so a duration shorter than it ends emission at the next update.
void ParticleEmitter::setDuration(float seconds)
{
    m_config.duration = seconds < 0.f ? ParticleConfig::kDurationInfinity : seconds;
}

void ParticleEmitter::stop()
{
    m_active = false;
    m_emitCounter = 0.f;
}

void ParticleEmitter::reset()
{
    m_particles.clear();
    m_active = true;
    // Makes the next emitting update release a particle at once, as on the first run.
    m_started = false;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
}

void ParticleEmitter::addParticle(const AffineTransform& birthFrame)
{
    const ParticleConfig& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.f, vary(c.life, c.lifeVar));
    p.birthFrame = birthFrame;
    const Vec2 spread{c.posVar.x * m_random.nextSigned(), c.posVar.y * m_random.nextSigned()};

    // Both ends are clamped before the difference is taken, so the fade is spread over the whole
    // life. Alpha going from 1 to 0 in 2 s changes by -0.5 per second.
    const Color4F start = clampColor({vary(c.startColor.r, c.startColorVar.r), vary(c.startColor.g, c.startColorVar.g),
                                      vary(c.startColor.b, c.startColorVar.b), vary(c.startColor.a, c.startColorVar.a)});
    const Color4F end = clampColor({vary(c.endColor.r, c.endColorVar.r), vary(c.endColor.g, c.endColorVar.g),
                                    vary(c.endColor.b, c.endColorVar.b), vary(c.endColor.a, c.endColorVar.a)});
    // A particle that lives no time at all is drawn once at its start values.
    const float perSecond = p.timeToLive > 0.f ? 1.f / p.timeToLive : 0.f;
    p.color = start;
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};

    p.size = std::max(0.f, vary(c.startSize, c.startSizeVar));
    // The marker is compared with the configured size before any variance is added. Otherwise a
    // size going from 16 to 0 in 2 s changes by -8 per second.
    if (c.endSize != ParticleConfig::kSameAsStart)
        p.deltaSize = (std::max(0.f, vary(c.endSize, c.endSizeVar)) - p.size) * perSecond;

    p.rotation = vary(c.startSpin, c.startSpinVar);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVar) - p.rotation) * perSecond;

    const float angle = vary(c.angle, c.angleVar) * kRadiansPerDegree;
    if (c.mode == EmitterMode::Gravity) {
        p.pos = spread;
        const float speed = vary(c.speed, c.speedVar);
        // Angles run counter-clockwise from +x: 90 degrees with speed 50 gives about (0, 50).
        p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
        // Drawing rotates clockwise while atan2 measures counter-clockwise, hence the minus: a
        // direction of (0, 1) gives -90. It is set at birth only and is not aimed again when the
        // path bends.
        if (c.rotationIsDir)
            p.rotation = -std::atan2(p.dir.y, p.dir.x) / kRadiansPerDegree;
    } else {
        // The birth spread moves the centre of the circle, and update computes the position from
        // that centre anew each step.
        p.origin = spread;
        p.radius = vary(c.startRadius, c.startRadiusVar);
        if (c.endRadius != ParticleConfig::kSameAsStart)
            p.deltaRadius = (vary(c.endRadius, c.endRadiusVar) - p.radius) * perSecond;
        p.angle = angle;
        // Converted here, so the field holds radians per second, the unit in which update advances
        // p.angle.
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVar) * kRadiansPerDegree;
        p.pos = p.origin + Vec2{std::cos(angle) * p.radius, std::sin(angle) * p.radius};
    }
    m_particles.push_back(p);
}

void ParticleEmitter::update(float dt, const AffineTransform& birthFrame)
{
    // Written as a negation so that NaN is turned away along with negative steps. A step of 0
    // passes.
    if (!(dt >= 0.f))
        return;
    const std::size_t total = static_cast<std::size_t>(m_config.totalParticles);
    if (m_active) {
        const float rate = m_config.effectiveEmissionRate();
        if (rate > 0.f && m_particles.size() < total) {
            // At 10 particles per second the interval is 0.1 s. A first step of 0.25 s makes the
            // counter 0.35, which releases three particles and leaves about 0.05 for the next
            // step.
            const float interval = 1.f / rate;
            // The first particle comes out at the first step, not one interval later.
            if (!m_started)
                m_emitCounter = interval;
            m_started = true;
            m_emitCounter += dt;
            while (m_particles.size() < total && m_emitCounter > interval) {
                addParticle(birthFrame);
                m_emitCounter -= interval;
            }
            // A long frame with a full system must not bank particles for later frames.
            m_emitCounter = std::min(m_emitCounter, interval);
        }
        // Time is counted after emission, and also when the rate is 0 or the system is full. The
        // step that reaches the duration still emits, so a duration of 0 gives one step of births.
        m_elapsed += dt;
        if (m_config.duration != ParticleConfig::kDurationInfinity && m_elapsed >= m_config.duration)
            stop();
    }

    const Vec2 gravity = m_config.gravity;
    const bool gravityMode = m_config.mode == EmitterMode::Gravity;
    // Particles born above go through this loop too, with the full dt.
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // Order among particles does not matter: swap the last one in.
            p = m_particles.back();
            // `i` stays where it is, because the particle just moved into this slot has not been
            // updated yet.
            m_particles.pop_back();
            continue;
        }
        if (gravityMode) {
            Vec2 radial;
            // At the very centre there is no outward direction; dividing by a length of 0 would
            // turn the position into NaN for good. Radial and tangential pulls are then zero and
            // gravity still acts.
            if (p.pos.x != 0.f || p.pos.y != 0.f) {
                const float length = p.pos.length();
                radial = {p.pos.x / length, p.pos.y / length};
            }
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
            // Velocity changes before position, so the move uses the new speed. With dir.y at 50,
            // gravity of -100 and dt of 0.1, the speed becomes 40 and the particle rises 4.
            p.dir += (radial * p.radialAccel + tangential + gravity) * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = p.origin + Vec2{std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
        }
        // Clamping each step absorbs rounding errors, which could otherwise carry a channel
        // slightly past 0 or 1.
        p.color = clampColor({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                              p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

// One quad is reused for all calls, so `emit` must copy what it wants to keep. Particles without
// size are skipped.
void ParticleEmitter::forEachQuad(const AffineTransform& currentFrame, Color4F tint,
                                  const std::function<void(const Renderer::Quad&)>& emit) const
{
    Renderer::Quad quad;
    // v = 0 is the top row of the picture, so the top corners take v = 0.
    quad.uv = {Vec2{0.f, 1.f}, Vec2{1.f, 1.f}, Vec2{0.f, 0.f}, Vec2{1.f, 0.f}};
    for (const Particle& p : m_particles) {
        if (p.size <= 0.f)
            continue;
        // birthFrame was fixed when the particle was born and currentFrame is given at drawing
        // time. Motion put into the first therefore affects newborns only, while motion in the
        // second carries all living particles along.
        const AffineTransform toWorld = p.birthFrame.then(currentFrame);
        const float half = p.size * 0.5f;
        // Clockwise rotation by p.rotation degrees.
        const float radians = p.rotation * kRadiansPerDegree;
        const float cs = std::cos(radians) * half;
        const float sn = std::sin(radians) * half;
        // At 90 degrees and a half size of 8, right becomes (0, -8) and up becomes (8, 0): the
        // picture's right side points down, a clockwise turn.
        const Vec2 right{cs, -sn}; // the rotated (half, 0)
        const Vec2 up{sn, cs};     // the rotated (0, half)
        // Corners go bottom left, bottom right, top left, top right, the same order as quad.uv;
        // changing one without the other would twist the picture.
        quad.corners = {toWorld.apply(p.pos - right - up), toWorld.apply(p.pos + right - up),
                        toWorld.apply(p.pos - right + up), toWorld.apply(p.pos + right + up)};
        quad.color = {toByte(p.color.r * tint.r), toByte(p.color.g * tint.g), toByte(p.color.b * tint.b),
                      toByte(p.color.a * tint.a)};
        emit(quad);
    }
}

} // namespace kite
