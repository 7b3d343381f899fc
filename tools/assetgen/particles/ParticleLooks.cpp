#include "ParticleLooks.h"

namespace assetgen::particles {
namespace {

// Most systems are scaled by the design-to-window factors, so their sizes and speeds are in
// 768 x 1024 design units; the reward sparkle, the shower spray and the steam are added in their
// natural size and so are given in 320 x 480 window units.

// Activity selection: a burst of colourful stars from the chosen card.
ParticleLook starBurst()
{
    ParticleLook p;
    p.texture = ParticleTexture::Star;
    p.maxParticles = 40;
    p.duration = 0.15;
    p.emissionRate = 300;
    p.lifespan = 0.9, p.lifespanVariance = 0.3;
    p.angle = 90, p.angleVariance = 180;
    p.speed = 650, p.speedVariance = 180;
    p.gravityY = -700;
    p.startSize = 90, p.startSizeVariance = 24;
    p.finishSize = 30, p.finishSizeVariance = 10;
    p.startColor = { 1.0, 0.78, 0.55, 1.0 };
    p.startColorVariance = { 0.0, 0.22, 0.45, 0.0 };
    p.finishColor = { 1.0, 0.85, 0.6, 0.0 };
    p.finishColorVariance = { 0.0, 0.15, 0.4, 0.0 };
    p.rotationStart = 0, p.rotationStartVariance = 180;
    p.rotationEnd = 360, p.rotationEndVariance = 180;
    return p;
}

// Spa step reward, at the centre of the window: golden twinkles drifting over the zorbu.
ParticleLook rewardSparkles()
{
    ParticleLook p;
    p.texture = ParticleTexture::Twinkle;
    p.maxParticles = 90;
    p.duration = 0.8;
    p.emissionRate = 110;
    p.lifespan = 1.2, p.lifespanVariance = 0.4;
    p.angle = 90, p.angleVariance = 30;
    p.speed = 40, p.speedVariance = 25;
    p.gravityY = -60;
    p.sourcePositionVarianceX = 110, p.sourcePositionVarianceY = 150;
    p.startSize = 28, p.startSizeVariance = 10;
    p.finishSize = 6, p.finishSizeVariance = 3;
    p.startColor = { 1.0, 0.86, 0.4, 1.0 };
    p.startColorVariance = { 0.0, 0.1, 0.35, 0.0 };
    p.finishColor = { 1.0, 0.7, 0.85, 0.0 };
    p.rotationStart = 0, p.rotationStartVariance = 45;
    p.rotationEnd = 90, p.rotationEndVariance = 90;
    return p;
}

// Items put on, drops of a pressed bottle, a cream done: a puff of white-gold twinkles.
ParticleLook twinklePuff()
{
    ParticleLook p;
    p.texture = ParticleTexture::Twinkle;
    p.maxParticles = 30;
    p.duration = 0.35;
    p.emissionRate = 90;
    p.lifespan = 0.8, p.lifespanVariance = 0.25;
    p.angle = 90, p.angleVariance = 180;
    p.speed = 260, p.speedVariance = 90;
    p.radialAcceleration = -150;
    p.sourcePositionVarianceX = 80, p.sourcePositionVarianceY = 60;
    p.startSize = 80, p.startSizeVariance = 24;
    p.finishSize = 14, p.finishSizeVariance = 6;
    p.startColor = { 1.0, 0.95, 0.6, 1.0 };
    p.startColorVariance = { 0.0, 0.05, 0.4, 0.0 };
    p.finishColor = { 1.0, 0.6, 0.9, 0.0 };
    p.rotationStart = 0, p.rotationStartVariance = 45;
    p.rotationEnd = 180, p.rotationEndVariance = 90;
    return p;
}

// Eyebrows chosen, teeth brushed: little pink hearts floating up.
ParticleLook floatingHearts()
{
    ParticleLook p;
    p.texture = ParticleTexture::Heart;
    p.maxParticles = 16;
    p.duration = 0.4;
    p.emissionRate = 40;
    p.lifespan = 1.0, p.lifespanVariance = 0.3;
    p.angle = 90, p.angleVariance = 40;
    p.speed = 170, p.speedVariance = 50;
    p.gravityY = 120;
    p.sourcePositionVarianceX = 50, p.sourcePositionVarianceY = 25;
    p.startSize = 70, p.startSizeVariance = 16;
    p.finishSize = 44, p.finishSizeVariance = 10;
    p.startColor = { 1.0, 0.45, 0.65, 1.0 };
    p.startColorVariance = { 0.0, 0.15, 0.15, 0.0 };
    p.finishColor = { 1.0, 0.62, 0.8, 0.0 };
    p.rotationStart = -15, p.rotationStartVariance = 15;
    p.rotationEnd = 15, p.rotationEndVariance = 15;
    return p;
}

// Eye colour chosen: a ring of sky and mint twinkles opening round each eye.
ParticleLook sparkleRing()
{
    ParticleLook p;
    p.texture = ParticleTexture::Twinkle;
    p.emitterType = 1;
    p.maxParticles = 24;
    p.duration = 0.5;
    p.emissionRate = 48;
    p.lifespan = 0.9, p.lifespanVariance = 0.2;
    p.angle = 0, p.angleVariance = 180;
    p.maxRadius = 30, p.maxRadiusVariance = 8;
    p.minRadius = 140, p.minRadiusVariance = 15;
    p.rotatePerSecond = 180, p.rotatePerSecondVariance = 30;
    p.startSize = 54, p.startSizeVariance = 12;
    p.finishSize = 18, p.finishSizeVariance = 6;
    p.startColor = { 0.45, 0.8, 1.0, 1.0 };
    p.startColorVariance = { 0.3, 0.1, 0.0, 0.0 };
    p.finishColor = { 0.7, 1.0, 0.9, 0.0 };
    return p;
}

// Blush chosen, foam worked up all over: a lilac shimmer.
ParticleLook shimmerCloud()
{
    ParticleLook p;
    p.texture = ParticleTexture::Twinkle;
    p.maxParticles = 40;
    p.duration = 0.5;
    p.emissionRate = 80;
    p.lifespan = 1.1, p.lifespanVariance = 0.3;
    p.angle = 90, p.angleVariance = 180;
    p.speed = 140, p.speedVariance = 60;
    p.gravityY = 40;
    p.sourcePositionVarianceX = 120, p.sourcePositionVarianceY = 90;
    p.startSize = 64, p.startSizeVariance = 20;
    p.finishSize = 8, p.finishSizeVariance = 4;
    p.startColor = { 0.75, 0.5, 1.0, 1.0 };
    p.startColorVariance = { 0.15, 0.2, 0.0, 0.0 };
    p.finishColor = { 1.0, 0.75, 0.95, 0.0 };
    p.rotationStart = 0, p.rotationStartVariance = 90;
    p.rotationEnd = 90, p.rotationEndVariance = 90;
    return p;
}

// The dryer's warm air. It blows up the node's y axis: the game turns the node to the wind angle
// (0 with the strands standing up, clockwise as the strands turn), so the air streams the way the
// strands are blown. Particles stay where they were born, so moving the dryer leaves a trail.
ParticleLook dryerAir()
{
    ParticleLook p;
    p.texture = ParticleTexture::SoftDot;
    p.maxParticles = 60;
    p.duration = -1;
    p.lifespan = 0.6, p.lifespanVariance = 0.15;
    p.angle = 90, p.angleVariance = 14;
    p.speed = 420, p.speedVariance = 80;
    p.sourcePositionVarianceX = 10, p.sourcePositionVarianceY = 10;
    p.startSize = 30, p.startSizeVariance = 10;
    p.finishSize = 140, p.finishSizeVariance = 30;
    p.startColor = { 1.0, 1.0, 1.0, 0.5 };
    p.startColorVariance = { 0.0, 0.0, 0.0, 0.1 };
    p.finishColor = { 0.9, 0.95, 1.0, 0.0 };
    return p;
}

// Hair oil dripping from the finger: golden drops falling.
ParticleLook oilDrops()
{
    ParticleLook p;
    p.texture = ParticleTexture::Drop;
    p.maxParticles = 40;
    p.duration = -1;
    p.lifespan = 0.7, p.lifespanVariance = 0.2;
    p.angle = 270, p.angleVariance = 25;
    p.speed = 120, p.speedVariance = 40;
    p.gravityY = -500;
    p.sourcePositionVarianceX = 18, p.sourcePositionVarianceY = 8;
    p.startSize = 26, p.startSizeVariance = 8;
    p.finishSize = 12, p.finishSizeVariance = 4;
    p.startColor = { 1.0, 0.82, 0.3, 0.95 };
    p.startColorVariance = { 0.0, 0.08, 0.1, 0.05 };
    p.finishColor = { 1.0, 0.7, 0.2, 0.0 };
    return p;
}

// The shower: a fan of water drops falling from the head, which the game keeps just above the
// finger.
ParticleLook showerSpray()
{
    ParticleLook p;
    p.texture = ParticleTexture::Drop;
    p.maxParticles = 150;
    p.duration = -1;
    p.lifespan = 0.6, p.lifespanVariance = 0.15;
    p.angle = 255, p.angleVariance = 22;
    p.speed = 200, p.speedVariance = 50;
    p.gravityY = -250;
    p.sourcePositionVarianceX = 10, p.sourcePositionVarianceY = 4;
    p.startSize = 12, p.startSizeVariance = 4;
    p.finishSize = 8, p.finishSizeVariance = 3;
    p.startColor = { 0.4, 0.72, 1.0, 0.95 };
    p.startColorVariance = { 0.1, 0.05, 0.0, 0.1 };
    p.finishColor = { 0.6, 0.85, 1.0, 0.2 };
    return p;
}

// The steamer: soft white clouds rising and spreading.
ParticleLook steamClouds()
{
    ParticleLook p;
    p.texture = ParticleTexture::SoftDot;
    p.maxParticles = 50;
    p.duration = -1;
    p.lifespan = 1.6, p.lifespanVariance = 0.4;
    p.angle = 90, p.angleVariance = 20;
    p.speed = 35, p.speedVariance = 12;
    p.gravityY = 15;
    p.sourcePositionVarianceX = 12, p.sourcePositionVarianceY = 6;
    p.startSize = 22, p.startSizeVariance = 6;
    p.finishSize = 60, p.finishSizeVariance = 12;
    p.startColor = { 1.0, 1.0, 1.0, 0.45 };
    p.startColorVariance = { 0.0, 0.0, 0.0, 0.1 };
    p.finishColor = { 1.0, 1.0, 1.0, 0.0 };
    p.rotationStart = 0, p.rotationStartVariance = 180;
    p.rotationEnd = 0, p.rotationEndVariance = 180;
    return p;
}

} // namespace

std::vector<NamedLook> particleLooks()
{
    return {
        { "starsExplosion.plist", starBurst() },
        { "PressView_Finish1Par.plist", rewardSparkles() },
        { "hair.plist", twinklePuff() },
        { "lips.plist", floatingHearts() },
        { "ring.plist", sparkleRing() },
        { "eyeShadow.plist", shimmerCloud() },
        { "dryer_smoke.plist", dryerAir() },
        { "hair_oil_part.plist", oilDrops() },
        { "i5.plist", showerSpray() },
        { "steam.plist", steamClouds() },
    };
}

} // namespace assetgen::particles
