#pragma once

// What one particle file says, as a plain value with the particle editors' meaning for every
// field: angles in degrees counter-clockwise from +x (90 is up), sizes and speeds in the units of
// the node the system is added to, colours 0..1, times in seconds.

#include <string>

namespace assetgen::particles {

enum class ParticleTexture { SoftDot, Drop, Star, Twinkle, Heart };

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

inline constexpr int kBlendOne = 1;
inline constexpr int kBlendSourceAlpha = 770;
inline constexpr int kBlendOneMinusSourceAlpha = 771;

struct ParticleLook {
    int maxParticles = 50;
    double duration = -1; // -1 emits for ever
    double emissionRate = 0; // particles per second; 0 leaves it to maxParticles / lifespan
    int emitterType = 0; // 0 gravity, 1 radius
    int positionType = 0; // 0 free: moving the emitter leaves a trail

    double lifespan = 1, lifespanVariance = 0;
    double angle = 90, angleVariance = 0;
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    double sourcePositionVarianceX = 0, sourcePositionVarianceY = 0;

    double startSize = 16, startSizeVariance = 0;
    double finishSize = 0, finishSizeVariance = 0;
    Rgba startColor {}, startColorVariance { 0, 0, 0, 0 };
    Rgba finishColor { 1, 1, 1, 0 }, finishColorVariance { 0, 0, 0, 0 };
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;

    // Radius emitters: particles start at maxRadius and end at minRadius, turning as they go.
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;

    int blendSource = kBlendSourceAlpha;
    int blendDestination = kBlendOneMinusSourceAlpha;
    ParticleTexture texture = ParticleTexture::SoftDot;
};

} // namespace assetgen::particles
