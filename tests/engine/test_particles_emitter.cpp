// The particle simulation on its own: emission, motion in both modes, ageing, the end of finite
// emitters, the count cap, birth frames and the quads handed to the batch.

#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kite::AffineTransform;
using kite::ParticleConfig;
using kite::ParticleEmitter;
using kite::Vec2;

// A fixed step, so that frame counts stand for times: 60 steps are one simulated second.
constexpr float kFrame = 1.f / 60.f;
const AffineTransform kIdentity = AffineTransform::identity();

// One long-lived particle with no spread at all, born at the first step.
ParticleConfig single()
{
    ParticleConfig c;
    c.totalParticles = 1;
    // 1000 per second asks for about 16 particles in one step of 1/60 s, so one is due in the very
    // first step; the total of 1 holds back the rest.
    c.emissionRate = 1000.f;
    // Long enough that the particle outlives the runs that leave this value alone; the tests about
    // ageing set a shorter life.
    c.life = 100.f;
    c.angle = 0.f;
    c.speed = 0.f;
    c.startSize = 10.f;
    c.endColor = c.startColor;
    return c;
}

// `frame` is the emitter's frame during these steps. Many short steps are taken rather than a
// single long one, because motion is summed up step by step and ageing ends on a step.
void run(ParticleEmitter& emitter, int frames, const AffineTransform& frame = kIdentity)
{
    for (int i = 0; i < frames; ++i)
        emitter.update(kFrame, frame);
}

std::vector<kite::Renderer::Quad> quadsOf(const ParticleEmitter& emitter, const AffineTransform& frame = kIdentity)
{
    std::vector<kite::Renderer::Quad> quads;
    emitter.forEachQuad(frame, {1.f, 1.f, 1.f, 1.f}, [&](const kite::Renderer::Quad& q) { quads.push_back(q); });
    return quads;
}

// Corners 0 and 3 lie diagonally opposite each other, so their midpoint is the centre however the
// quad is turned.
Vec2 centre(const kite::Renderer::Quad& q) { return (q.corners[0] + q.corners[3]) * 0.5f; }

TEST(ParticleEmitter, EmitsAtItsRateUpToTheTotal)
{
    struct Case {
        const char* name;
        int total;
        float rate; // 0: the editors' rule
        float life;
        int frames;
        int expected; // rate x time + the particle of the first step, capped by the total
    };
    // In the last two rows the rate of 0 makes it 50 particles / 2 s = 25 per second. After 119
    // steps that is 49.6 + 1, capped at 50; after 60 steps it is 25 + 1 = 26.
    const Case cases[] = {
        {"10 per second for 1 s", 100, 10.f, 100.f, 60, 11},
        {"capped by the total", 5, 100.f, 100.f, 60, 5},
        {"count over life: 25 per second for 2 s", 50, 0.f, 2.f, 119, 50},
        {"count over life: 25 per second for 1 s", 50, 0.f, 2.f, 60, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleConfig config = single();
        config.totalParticles = c.total;
        config.emissionRate = c.rate;
        config.life = c.life;
        ParticleEmitter emitter(config, 1);
        emitter.update(kFrame, kIdentity);
        EXPECT_GE(emitter.particleCount(), 1u) << "the first particle comes at the first step";
        // One step is already done above, so the total comes to exactly `frames` steps.
        run(emitter, c.frames - 1);
        // The tolerance of one particle allows for rounding when fractions of a particle are added
        // up over the steps. The cap below has no tolerance.
        EXPECT_NEAR(static_cast<double>(emitter.particleCount()), c.expected, 1.0);
        EXPECT_LE(emitter.particleCount(), static_cast<std::size_t>(c.total));
    }
}

TEST(ParticleEmitter, NoSystemHoldsMoreThanTenThousandParticles)
{
    ParticleConfig config = single();
    config.totalParticles = 50000;
    // 1e6 per second is about 16667 particles per step, more than the cap, so three steps are
    // plenty to fill the system.
    config.emissionRate = 1e6f;
    ParticleEmitter emitter(config, 1);
    EXPECT_EQ(emitter.config().totalParticles, ParticleConfig::kMaxParticles);
    run(emitter, 3);
    EXPECT_EQ(emitter.particleCount(), static_cast<std::size_t>(ParticleConfig::kMaxParticles));
    // The setter must clamp like the constructor does, or a running emitter could be raised past
    // the cap.
    emitter.setTotalParticles(1 << 30);
    EXPECT_EQ(emitter.config().totalParticles, ParticleConfig::kMaxParticles);
    emitter.setTotalParticles(10);
    EXPECT_EQ(emitter.particleCount(), 10u) << "a lower total drops the extras at once";
    // A negative total counts as 0 and empties the system.
    emitter.setTotalParticles(-3);
    EXPECT_EQ(emitter.particleCount(), 0u);
}

TEST(ParticleEmitter, GravityModeFollowsSpeedAndAccelerations)
{
    // Constant speed along the emission angle.
    ParticleConfig straight = single();
    straight.angle = 90.f;
    straight.speed = 60.f;
    ParticleEmitter a(straight, 1);
    run(a, 60);
    EXPECT_NEAR(a.particles()[0].pos.x, 0.f, 1e-3f);
    EXPECT_NEAR(a.particles()[0].pos.y, 60.f, 0.01f);

    // Falling from rest: within the step error of 0.5 g t^2.
    ParticleConfig falling = single();
    falling.gravity = {0.f, -100.f};
    ParticleEmitter b(falling, 1);
    run(b, 120);
    const float t = 2.f;
    // The exact fall is 0.5 x 100 x 2 x 2 = 200. Adding up velocity step by step is off by about
    // half of g x step x t, 1.67 here; the tolerance is twice that, 3.33.
    EXPECT_NEAR(b.particles()[0].pos.y, -0.5f * 100.f * t * t, 100.f * kFrame * t);
    // The velocity grows by the same amount in each step, so unlike the position it has no step
    // error to allow for.
    EXPECT_NEAR(b.particles()[0].dir.y, -100.f * t, 0.01f);

    // Radial acceleration pushes away from the emitter, tangential turns counter-clockwise.
    ParticleConfig outward = single();
    // The speed moves the particle off the emitter first, since at the emitter itself there is no
    // outward direction for the acceleration to follow.
    outward.speed = 10.f;
    outward.radialAccel = 50.f;
    ParticleEmitter c(outward, 1);
    run(c, 60);
    // Speed alone gives 10 after one second and the acceleration about 0.5 x 50 = 25 more. The
    // bound of 20 lies between 10 and 35, so only a working acceleration passes it.
    EXPECT_GT(c.particles()[0].pos.x, 10.f + 0.4f * 50.f * 0.5f);
    EXPECT_NEAR(c.particles()[0].pos.y, 0.f, 1e-3f);

    ParticleConfig turning = single();
    turning.speed = 10.f;
    turning.tangentialAccel = 50.f;
    ParticleEmitter d(turning, 1);
    run(d, 60);
    // The particle leaves along +x, so a positive y can only come from the tangential
    // acceleration.
    EXPECT_GT(d.particles()[0].pos.y, 5.f);
}

TEST(ParticleEmitter, RadiusModeCirclesWhileTheRadiusMovesToItsEnd)
{
    ParticleConfig c = single();
    c.mode = kite::EmitterMode::Radius;
    c.life = 1.f;
    c.startRadius = 50.f;
    c.endRadius = 10.f;
    c.rotatePerSecond = 90.f;
    ParticleEmitter emitter(c, 1);
    emitter.update(kFrame, kIdentity);
    const Vec2 first = emitter.particles()[0].pos;
    run(emitter, 29); // half the life after the first step
    const Vec2 half = emitter.particles()[0].pos;
    // With the first step this is step 30 of 60, half the life: the radius is midway between 50
    // and 10.
    EXPECT_NEAR(half.length(), 30.f, 0.01f);
    const float turned = std::atan2(half.y, half.x) - std::atan2(first.y, first.x);
    // 90 degrees per second turn 45 in half a second, but `first` was read after one step, with
    // 1.5 degrees already done. That leaves 43.5.
    EXPECT_NEAR(turned * 180.f / std::numbers::pi_v<float>, 45.f - 90.f * kFrame, 0.01f);

    c.endRadius = ParticleConfig::kSameAsStart;
    ParticleEmitter constant(c, 1);
    // 50 steps stay below the life of 60 steps, so the particle is still there to be read.
    run(constant, 50);
    EXPECT_NEAR(constant.particles()[0].pos.length(), 50.f, 0.01f);
}

TEST(ParticleEmitter, ColourSizeAndSpinMoveFromStartToFinishOverTheLife)
{
    ParticleConfig c = single();
    c.life = 1.f;
    c.startSize = 10.f;
    c.endSize = 30.f;
    c.startColor = {1.f, 0.f, 0.f, 1.f};
    c.endColor = {0.f, 0.f, 1.f, 0.f};
    c.startSpin = 0.f;
    c.endSpin = 180.f;
    ParticleEmitter emitter(c, 1);
    emitter.update(kFrame, kIdentity); // born: the first step already ages it by one frame
    run(emitter, 29);
    const ParticleEmitter::Particle& p = emitter.particles()[0];
    // Half the life has passed, so each value is the mean of its two ends: size (10 + 30) / 2 =
    // 20, rotation 180 / 2 = 90.
    EXPECT_NEAR(p.size, 20.f, 0.01f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.rotation, 90.f, 0.01f);
    run(emitter, 31);
    EXPECT_EQ(emitter.particleCount(), 0u) << "it dies at the end of its life";
}

TEST(ParticleEmitter, FiniteEmittersStopAndFinishContinuousOnesGoOn)
{
    ParticleConfig finite = single();
    finite.totalParticles = 100;
    finite.emissionRate = 20.f;
    finite.life = 0.5f;
    finite.duration = 0.5f;
    ParticleEmitter emitter(finite, 1);
    // 29 steps are 0.483 s, just short of the duration of 0.5 s; the next step reaches it.
    run(emitter, 29);
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 1);
    EXPECT_FALSE(emitter.isActive()) << "stops after its duration";
    EXPECT_FALSE(emitter.isFinished()) << "its particles live on";
    const std::size_t left = emitter.particleCount();
    // 20 per second for 0.5 s make about 10 particles, and the oldest are only now reaching their
    // life of 0.5 s.
    EXPECT_GT(left, 5u);
    // A particle born in the last emitting step lives 30 steps; one more leaves room for rounding.
    // Finished needs both: no more emission and no particle left.
    run(emitter, 31);
    EXPECT_TRUE(emitter.isFinished());

    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 1);
    EXPECT_EQ(emitter.particleCount(), 1u) << "a reset emitter starts again";

    ParticleConfig continuous = finite;
    continuous.duration = ParticleConfig::kDurationInfinity;
    ParticleEmitter forever(continuous, 1);
    // 100 simulated seconds. The count settles near rate x life = 10, well below the total of 100,
    // so the cap plays no part.
    run(forever, 60 * 100);
    EXPECT_TRUE(forever.isActive());
    EXPECT_GT(forever.particleCount(), 5u);
    forever.stop();
    run(forever, 31);
    EXPECT_TRUE(forever.isFinished());
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles)
{
    ParticleConfig c = single();
    c.totalParticles = 50;
    c.emissionRate = 100.f;
    c.speed = 40.f;
    c.speedVar = 20.f;
    c.angleVar = 180.f;
    c.posVar = {5.f, 5.f};
    // Lives of about 90 to 110 s outlast the half second run here. No particle dies, so the three
    // emitters hold equally many and an index means the same birth in each.
    c.lifeVar = 10.f;
    ParticleEmitter a(c, 42);
    ParticleEmitter b(c, 42);
    ParticleEmitter other(c, 43);
    run(a, 30);
    run(b, 30);
    run(other, 30);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    bool differs = false;
    for (std::size_t i = 0; i < a.particleCount(); ++i) {
        // Compared exactly, without a tolerance: equal seeds draw equal numbers and go through the
        // same arithmetic.
        EXPECT_EQ(a.particles()[i].pos, b.particles()[i].pos);
        EXPECT_EQ(a.particles()[i].timeToLive, b.particles()[i].timeToLive);
        differs |= a.particles()[i].pos != other.particles()[i].pos;
    }
    EXPECT_TRUE(differs);
}

TEST(ParticleEmitter, QuadsAreSizedTurnedAndPlacedThroughBirthAndCurrentFrames)
{
    ParticleConfig c = single();
    c.startSize = 20.f;
    // Equal start and end values keep the rotation at 90 degrees while the particle ages.
    c.startSpin = 90.f;
    c.endSpin = 90.f;
    ParticleEmitter emitter(c, 1);
    // Born in a frame that moves by (100, 50) and doubles sizes.
    const AffineTransform birth{2.f, 0.f, 0.f, 2.f, 100.f, 50.f};
    emitter.update(kFrame, birth);
    auto quads = quadsOf(emitter);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(centre(quads[0]), (Vec2{100.f, 50.f}));
    // Turned 90 degrees clockwise: the bottom-left corner moves to the top-left.
    EXPECT_NEAR(quads[0].corners[0].x, 80.f, 1e-3f);
    // Size 20 doubled is 40, so the corner starts at (-20, -20) from the centre. A clockwise
    // quarter turn makes that (-20, 20), and the centre (100, 50) moves it to (80, 70).
    EXPECT_NEAR(quads[0].corners[0].y, 70.f, 1e-3f);
    EXPECT_NEAR(quads[0].corners[3].x, 120.f, 1e-3f);
    EXPECT_NEAR(quads[0].corners[3].y, 30.f, 1e-3f);
    // A later emitter frame changes nothing for this particle; the current frame applies on top.
    emitter.update(kFrame, AffineTransform::translation(500.f, 500.f));
    EXPECT_EQ(centre(quadsOf(emitter)[0]), (Vec2{100.f, 50.f}));
    EXPECT_EQ(centre(quadsOf(emitter, AffineTransform::translation(0.f, 10.f))[0]), (Vec2{100.f, 60.f}));
    // The tint multiplies the particle's colour; the whole texture is mapped, v = 0 at the top.
    std::vector<kite::Renderer::Quad> tinted;
    emitter.forEachQuad(kIdentity, {1.f, 0.5f, 0.f, 0.5f}, [&](const kite::Renderer::Quad& q) { tinted.push_back(q); });
    // 0.5 x 255 = 127.5 is expected as 128, so the conversion to bytes rounds instead of cutting
    // off.
    EXPECT_EQ(tinted[0].color, (kite::Color4B{255, 128, 0, 128}));
    EXPECT_EQ(tinted[0].uv[0], (Vec2{0.f, 1.f}));
    EXPECT_EQ(tinted[0].uv[3], (Vec2{1.f, 0.f}));

    // Particles of size 0 are not drawn at all.
    ParticleConfig dot = single();
    dot.startSize = 0.f;
    ParticleEmitter invisible(dot, 1);
    run(invisible, 1);
    // The particle still lives and counts towards the total; only forEachQuad passes over it.
    EXPECT_EQ(invisible.particleCount(), 1u);
    EXPECT_TRUE(quadsOf(invisible).empty());
}

} // namespace
