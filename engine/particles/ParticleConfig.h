#pragma once

// The plain description of an emitter: what a particle file says, checked once and filled with
// defaults, before any particle exists. Reading it from a property list never fails; values
// that are missing keep their defaults, values that are malformed or absurd are replaced or
// clamped and named in `problems`.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace kite {

struct PlistDictionary;

enum class EmitterMode {
    Gravity, // particles fly off with a speed and accelerate (gravity, radial, tangential)
    Radius,  // particles circle the emitter while their radius changes
};

enum class PositionType {
    Free,     // particles stay where they were born in the window; moving the emitter leaves a trail
    Relative, // particles stay where they were born in the parent; moving the parent moves them
    Grouped,  // particles move with the emitter
};

struct ParticleConfig {
    // No system holds more particles than this, whatever the file asks.
    static constexpr int kMaxParticles = 10000;
    // A finish size or minimum radius of -1 means "the same as at the start".
    static constexpr float kSameAsStart = -1.f;
    // A duration of -1 emits for ever.
    static constexpr float kDurationInfinity = -1.f;

    int totalParticles = 0;
    float duration = kDurationInfinity;
    // Particles per second; 0 means totalParticles / life, the editors' rule.
    float emissionRate = 0.f;
    EmitterMode mode = EmitterMode::Gravity;
    PositionType positionType = PositionType::Free;

    float life = 1.f, lifeVar = 0.f;       // seconds
    float angle = 90.f, angleVar = 0.f;    // degrees, counter-clockwise from +x
    Vec2 sourcePosition;                   // the editor's emitter position (the node's start)
    Vec2 posVar;                           // birth spread around the emitter, in points
    Color4F startColor{1.f, 1.f, 1.f, 1.f}, startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor{1.f, 1.f, 1.f, 0.f}, endColorVar{0.f, 0.f, 0.f, 0.f};
    float startSize = 16.f, startSizeVar = 0.f;
    float endSize = kSameAsStart, endSizeVar = 0.f;
    float startSpin = 0.f, startSpinVar = 0.f; // degrees, clockwise
    float endSpin = 0.f, endSpinVar = 0.f;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.f, speedVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;
    bool rotationIsDir = false;

    // Radius mode.
    float startRadius = 0.f, startRadiusVar = 0.f;
    float endRadius = kSameAsStart, endRadiusVar = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f; // degrees per second

    // GL blend factors as the file gives them; additive drawing when the destination is ONE.
    int blendSource = 1;         // GL_ONE
    int blendDestination = 771;  // GL_ONE_MINUS_SRC_ALPHA
    BlendMode blendMode() const;

    std::string textureFileName;
    std::string textureImageData; // base64 of a (usually gzipped) PNG file

    // Particles per second after the editors' rule.
    float effectiveEmissionRate() const;

    // Reads the editor keys of `plist`; `problems` receives one short note per value replaced.
    static ParticleConfig fromPlist(const PlistDictionary& plist, std::vector<std::string>* problems);
};

} // namespace kite
