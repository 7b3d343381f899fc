/*
 * Fills a ParticleConfig from the named values of a property list. fromPlist starts from the
 * defaults, and its Reader overwrites a field only when the key holds a number, pulling values
 * outside the allowed range to the nearest bound. What was replaced is added as text to
 * `problems`, so a bad value does not stop the reading. blendMode and effectiveEmissionRate derive
 * their answers from the stored fields at each call, so they follow later changes to them.
 */
#include "engine/particles/ParticleConfig.h"

#include "engine/particles/PlistReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kite {
namespace {

constexpr int kGlOne = 1;

// Every float the simulation takes stays within this: larger values are typos or attacks, and
// would overflow positions within a frame.
constexpr double kMaxMagnitude = 1e6;

// Keeps a reference to the plist and a pointer to the caller's list, so it must not outlive
// either; fromPlist uses it as a local.
class Reader {
public:
    Reader(const PlistDictionary& plist, std::vector<std::string>* problems) : m_plist(plist), m_problems(problems)
    {
        // Keys the parser could not read are noted first, ahead of the range problems found later.
        for (const std::string& key : plist.malformedKeys)
            note(fmt::format("{}: unreadable value", key));
    }

    // A missing key leaves the target alone without a note; a key with something other than a
    // number leaves it alone with one. Both bounds are allowed values: with 0 to 1, 1.0 passes and
    // 1.5 becomes 1 with a note.
    void read(std::string_view key, float& target, double low = -kMaxMagnitude, double high = kMaxMagnitude)
    {
        const std::optional<double> value = m_plist.number(key);
        if (!value) {
            if (m_plist.find(key))
                note(fmt::format("{}: not a number", key));
            return;
        }
        if (*value < low || *value > high) {
            target = static_cast<float>(std::clamp(*value, low, high));
            note(fmt::format("{}: {} clamped to {}", key, *value, target));
            return;
        }
        target = static_cast<float>(*value);
    }

    // The two keys are independent, so a file that gives only one of them keeps the default for
    // the other.
    void read(std::string_view key, Vec2& target, std::string_view yKey)
    {
        read(key, target.x);
        read(yKey, target.y);
    }

    // Joins the prefix and the channel name, "startColor" and "Red" making "startColorRed". The 0
    // to 1 range holds for variances as well.
    void readColor(std::string_view prefix, Color4F& target)
    {
        read(std::string(prefix) + "Red", target.r, 0.0, 1.0);
        read(std::string(prefix) + "Green", target.g, 0.0, 1.0);
        read(std::string(prefix) + "Blue", target.b, 0.0, 1.0);
        read(std::string(prefix) + "Alpha", target.a, 0.0, 1.0);
    }

    // Checks for a number first, so that a missing key gives nullopt and not 0. The value is
    // clamped before it is rounded down: with a range of 0 to 1, 1.7 first becomes 1 with a note,
    // and 0.9 gives 0.
    std::optional<int> integer(std::string_view key, int low, int high)
    {
        float value = 0.f;
        if (!m_plist.number(key)) {
            if (m_plist.find(key))
                note(fmt::format("{}: not a number", key));
            return std::nullopt;
        }
        read(key, value, low, high);
        return static_cast<int>(std::floor(value));
    }

    void note(std::string text)
    {
        if (m_problems)
            m_problems->push_back(std::move(text));
    }

private:
    const PlistDictionary& m_plist;
    std::vector<std::string>* m_problems;
};

} // namespace

// The destination factor alone decides. The default 771 gives Alpha, and blendSource plays no
// part.
BlendMode ParticleConfig::blendMode() const
{
    return blendDestination == kGlOne ? BlendMode::Additive : BlendMode::Alpha;
}

// A file with 100 particles and a life of 2 s emits 50 per second. A life of 0 gives a rate of 0,
// which also avoids the division.
float ParticleConfig::effectiveEmissionRate() const
{
    if (emissionRate > 0.f)
        return emissionRate;
    return life > 0.f ? static_cast<float>(totalParticles) / life : 0.f;
}

ParticleConfig ParticleConfig::fromPlist(const PlistDictionary& plist, std::vector<std::string>* problems)
{
    ParticleConfig c;
    Reader r(plist, problems);

    // maxParticles is read apart from the clamping reader: an absurd count is capped, not refused.
    if (const std::optional<double> count = plist.number("maxParticles")) {
        // Compared as a double before the cast, because converting a value too large for int is
        // undefined.
        if (*count > kMaxParticles) {
            r.note(fmt::format("maxParticles: {} capped at {}", *count, kMaxParticles));
            c.totalParticles = kMaxParticles;
        } else if (*count < 0) {
            // Only the note is needed, as totalParticles already starts at 0.
            r.note(fmt::format("maxParticles: {} raised to 0", *count));
        } else {
            c.totalParticles = static_cast<int>(*count);
        }
    } else if (plist.find("maxParticles")) {
        r.note("maxParticles: not a number");
    }

    r.read("duration", c.duration);
    // Any negative duration means "for ever" in the editors.
    if (c.duration < 0.f)
        c.duration = kDurationInfinity;
    // A negative rate is clamped to 0 and so falls back to totalParticles divided by life.
    r.read("emissionRate", c.emissionRate, 0.0, kMaxMagnitude);
    if (const std::optional<int> type = r.integer("emitterType", 0, 1))
        c.mode = *type == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    if (const std::optional<int> type = r.integer("positionType", 0, 2))
        c.positionType = static_cast<PositionType>(*type);

    r.read("particleLifespan", c.life, 0.0, kMaxMagnitude);
    r.read("particleLifespanVariance", c.lifeVar, 0.0, kMaxMagnitude);
    r.read("angle", c.angle);
    r.read("angleVariance", c.angleVar);
    r.read("sourcePositionx", c.sourcePosition, "sourcePositiony");
    r.read("sourcePositionVariancex", c.posVar, "sourcePositionVariancey");

    r.readColor("startColor", c.startColor);
    r.readColor("startColorVariance", c.startColorVar);
    r.readColor("finishColor", c.endColor);
    r.readColor("finishColorVariance", c.endColorVar);

    r.read("startParticleSize", c.startSize, 0.0, kMaxMagnitude);
    r.read("startParticleSizeVariance", c.startSizeVar);
    // The lower bound is -1, not 0, so that kSameAsStart survives. A value of -5 is clamped to -1
    // and then means the same thing.
    r.read("finishParticleSize", c.endSize, -1.0, kMaxMagnitude);
    r.read("finishParticleSizeVariance", c.endSizeVar);
    r.read("rotationStart", c.startSpin);
    r.read("rotationStartVariance", c.startSpinVar);
    r.read("rotationEnd", c.endSpin);
    r.read("rotationEndVariance", c.endSpinVar);

    r.read("gravityx", c.gravity, "gravityy");
    r.read("speed", c.speed);
    r.read("speedVariance", c.speedVar);
    r.read("radialAcceleration", c.radialAccel);
    r.read("radialAccelVariance", c.radialAccelVar);
    r.read("tangentialAcceleration", c.tangentialAccel);
    r.read("tangentialAccelVariance", c.tangentialAccelVar);
    float rotationIsDir = 0.f;
    r.read("rotationIsDir", rotationIsDir);
    // The file stores this flag as a number; every value other than 0 turns it on.
    c.rotationIsDir = rotationIsDir != 0.f;

    // The larger radius is the start and the smaller one the end, so particles usually spiral
    // inwards. Neither is forced to be larger.
    r.read("maxRadius", c.startRadius);
    r.read("maxRadiusVariance", c.startRadiusVar);
    r.read("minRadius", c.endRadius);
    r.read("minRadiusVariance", c.endRadiusVar);
    r.read("rotatePerSecond", c.rotatePerSecond);
    r.read("rotatePerSecondVariance", c.rotatePerSecondVar);

    if (const std::optional<int> source = r.integer("blendFuncSource", 0, 0xffff))
        c.blendSource = *source;
    if (const std::optional<int> destination = r.integer("blendFuncDestination", 0, 0xffff))
        c.blendDestination = *destination;

    // Both texts are copied, so the config does not depend on the plist afterwards. The image data
    // stays as text here, and both fields may be set.
    if (const std::string* name = plist.text("textureFileName"))
        c.textureFileName = *name;
    if (const std::string* data = plist.text("textureImageData"))
        c.textureImageData = *data;
    return c;
}

} // namespace kite
