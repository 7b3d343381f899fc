/*
 * Turns a particle look into property list text in two steps: particlePlist first gathers the
 * settings in a sorted map, then walks the map once and writes a tag pair for each entry. The type
 * held in the variant picks the tag, so the C++ type of a field decides how its number appears in
 * the file. The texture is rendered and packed during the first step, which makes that the costly
 * part of a call.
 */
#include "PlistWriter.h"

#include "ParticleTextures.h"

#include <charconv>
#include <map>
#include <variant>

namespace assetgen::particles {
namespace {

using Value = std::variant<double, int, std::string>;

// Shortest text that reads back to the same double, whatever the C locale says about commas.
std::string realText(double value)
{
    // The longest shortest-form double takes 24 characters, as in -2.2250738585072014e-308, so 32
    // are enough. Values must be finite: an infinity would come out as the word "inf".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string escaped(const std::string& text)
{
    // Works character by character on the input, so the '&' of an entity just written is not
    // escaped again: "a<b&c" becomes "a&lt;b&amp;c".
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void addColor(std::map<std::string, Value>& keys, const std::string& prefix, const Rgba& c)
{
    keys[prefix + "Red"] = c.r;
    keys[prefix + "Green"] = c.g;
    keys[prefix + "Blue"] = c.b;
    keys[prefix + "Alpha"] = c.a;
}

} // namespace

std::string particlePlist(const ParticleLook& look)
{
    // The map sorts by key, so the order of the assignments below has no effect on the file. A key
    // assigned twice would keep only the later value.
    std::map<std::string, Value> keys;
    keys["maxParticles"] = look.maxParticles;
    keys["duration"] = look.duration;
    // Left out unless positive, so the file carries either a usable rate or no such key.
    if (look.emissionRate > 0) keys["emissionRate"] = look.emissionRate;
    keys["emitterType"] = look.emitterType;
    keys["positionType"] = look.positionType;
    keys["particleLifespan"] = look.lifespan;
    keys["particleLifespanVariance"] = look.lifespanVariance;
    keys["angle"] = look.angle;
    keys["angleVariance"] = look.angleVariance;
    keys["speed"] = look.speed;
    keys["speedVariance"] = look.speedVariance;
    keys["gravityx"] = look.gravityX;
    keys["gravityy"] = look.gravityY;
    keys["radialAcceleration"] = look.radialAcceleration;
    keys["radialAccelVariance"] = look.radialAccelVariance;
    keys["tangentialAcceleration"] = look.tangentialAcceleration;
    keys["tangentialAccelVariance"] = look.tangentialAccelVariance;
    // The game places every system itself; the emitter starts at the node's origin.
    keys["sourcePositionx"] = 0.0;
    // The decimal point matters: 0.0 is stored as a double and written as <real>0</real>, while a
    // plain 0 would be stored as an int and become an <integer>.
    keys["sourcePositiony"] = 0.0;
    keys["sourcePositionVariancex"] = look.sourcePositionVarianceX;
    keys["sourcePositionVariancey"] = look.sourcePositionVarianceY;
    keys["startParticleSize"] = look.startSize;
    keys["startParticleSizeVariance"] = look.startSizeVariance;
    keys["finishParticleSize"] = look.finishSize;
    keys["finishParticleSizeVariance"] = look.finishSizeVariance;
    addColor(keys, "startColor", look.startColor);
    addColor(keys, "startColorVariance", look.startColorVariance);
    addColor(keys, "finishColor", look.finishColor);
    addColor(keys, "finishColorVariance", look.finishColorVariance);
    keys["rotationStart"] = look.rotationStart;
    keys["rotationStartVariance"] = look.rotationStartVariance;
    keys["rotationEnd"] = look.rotationEnd;
    keys["rotationEndVariance"] = look.rotationEndVariance;
    keys["maxRadius"] = look.maxRadius;
    keys["maxRadiusVariance"] = look.maxRadiusVariance;
    keys["minRadius"] = look.minRadius;
    keys["minRadiusVariance"] = look.minRadiusVariance;
    keys["rotatePerSecond"] = look.rotatePerSecond;
    keys["rotatePerSecondVariance"] = look.rotatePerSecondVariance;
    keys["blendFuncSource"] = look.blendSource;
    keys["blendFuncDestination"] = look.blendDestination;
    keys["yCoordFlipped"] = 1; // y grows upwards, as in the game's window
    keys["textureFileName"] = textureFileName(look.texture);
    // Name and picture come from the same texture value and so belong together. The base64 letters
    // include none of the characters that escaped replaces, so the text reaches the file
    // unchanged.
    keys["textureImageData"] = embeddedTexture(look.texture);

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : keys) {
        // Keys are written without escaping, which holds as long as they are the plain literals
        // above.
        xml += "\t<key>" + key + "</key>\n";
        if (const double* real = std::get_if<double>(&value))
            xml += "\t<real>" + realText(*real) + "</real>\n";
        else if (const int* integer = std::get_if<int>(&value))
            xml += "\t<integer>" + std::to_string(*integer) + "</integer>\n";
        else
            xml += "\t<string>" + escaped(std::get<std::string>(value)) + "</string>\n";
    }
    xml += "</dict>\n</plist>\n";
    return xml;
}

} // namespace assetgen::particles
