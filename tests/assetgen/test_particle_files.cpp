// The generated particle files, read back with pugixml as a particle reader would: the editors'
// property-list layout, every key a reader needs with the right type, an embedded texture that
// decodes, and the behaviour each system needs in the game (sparkles end, emitters keep going,
// water and oil fall, steam rises, the dryer air blows along the node's own up axis).

#include "AssetTestHelpers.h"
#include "Registry.h"
#include "particles/ParticleLooks.h"
#include "particles/ParticleTextures.h"
#include "particles/PlistWriter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <variant>
#include <zlib.h>

namespace assetgen::testing {
namespace {

using Value = std::variant<double, std::string>;

// The layout check and the values come back together. Reals and integers both land in values as
// double, so types keeps the element name for tests that must tell them apart. When error is set,
// the maps hold only what was read before the stop, so check error first.
struct ParsedPlist {
    std::string error; // empty when the layout is right
    std::map<std::string, Value> values;
    std::map<std::string, std::string> types; // "real", "integer", "string"

    // A missing key or a string value gives NaN instead of throwing. NaN makes ==, <, <=, > and >=
    // false, so such checks fail by themselves on a missing key; != is true for NaN and needs the
    // key's presence checked separately.
    double number(const std::string& key) const
    {
        const auto found = values.find(key);
        return found != values.end() && std::holds_alternative<double>(found->second)
            ? std::get<double>(found->second)
            : NAN;
    }
    // Missing and non-string values both read as empty, which the callers turn into ordinary test
    // failures: an empty name does not end in .png, and empty image data is too short for gunzip.
    std::string text(const std::string& key) const
    {
        const auto found = values.find(key);
        return found != values.end() && std::holds_alternative<std::string>(found->second)
            ? std::get<std::string>(found->second)
            : "";
    }
};

// Strict on purpose: it stops at the first departure from a flat dict of key and value pairs and
// describes it in error. A nested dict or array is refused like any other unexpected value type.
ParsedPlist parsePlist(const std::vector<std::uint8_t>& bytes)
{
    ParsedPlist out;
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size());
    if (!result) {
        out.error = result.description();
        return out;
    }
    const pugi::xml_node plist = doc.child("plist");
    // A missing version attribute reads as an empty string in pugixml, so it fails this comparison
    // without a check of its own.
    if (!plist || std::string(plist.attribute("version").value()) != "1.0") {
        out.error = "no <plist version=\"1.0\">";
        return out;
    }
    const pugi::xml_node dict = plist.child("dict");
    if (!dict) {
        out.error = "no <dict>";
        return out;
    }
    // Each round uses up two siblings: the body steps from the key to its value, and the loop
    // header steps on to the next key. This relies on pugixml's default parsing, which leaves out
    // comments and whitespace between elements.
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (std::string(node.name()) != "key") {
            out.error = std::string("a <") + node.name() + "> where a <key> belongs";
            return out;
        }
        const std::string key = node.text().get();
        node = node.next_sibling();
        if (!node) {
            out.error = key + " has no value";
            return out;
        }
        const std::string type = node.name();
        // A map would quietly let a second value replace or hide the first, so repeats are caught
        // here. types serves for the check because each key is entered there whatever its value
        // type.
        if (out.types.count(key)) {
            out.error = key + " twice";
            return out;
        }
        out.types[key] = type;
        if (type == "real" || type == "integer") {
            char* end = nullptr;
            const std::string text = node.text().get();
            // strtod stops at the first character it cannot use, so the whole text was a number
            // only if end reached the terminator: "12px" leaves end at the p. Empty text also
            // leaves end at a terminator, hence the separate test. end points into text, which
            // must outlive it.
            const double v = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0') {
                out.error = key + " is not a number: " + text;
                return out;
            }
            out.values[key] = v;
        } else if (type == "string") {
            out.values[key] = std::string(node.text().get());
        } else {
            out.error = key + " has a <" + type + ">";
            return out;
        }
    }
    return out;
}

// Each character adds six bits and a byte leaves as soon as eight are waiting. For "TWFu" the
// count goes 6, 12 (M out, 4 left), 10 (a out, 2 left), 8 (n out, 0 left).
std::vector<std::uint8_t> unbase64(const std::string& text)
{
    std::vector<std::uint8_t> out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            continue; // padding and line breaks
        // Bits already given out stay in the upper part until they are shifted off the top, which
        // is well defined for an unsigned type. At most 12 bits are pending here, and the 0xFF
        // mask below hides the stale ones.
        buffer = (buffer << 6) | std::uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // Bits left over are dropped: "TQ==" carries 12, which makes one byte and leaves four of
    // filling.
    return out;
}

// Gives nothing for every failure, so a caller cannot mistake a cut or damaged stream for short
// data.
std::optional<std::vector<std::uint8_t>> gunzip(const std::vector<std::uint8_t>& bytes)
{
    // A gzip file has at least a 10-byte header and an 8-byte trailer. The size test comes first
    // because it also guards the two reads after it.
    if (bytes.size() < 18 || bytes[0] != 0x1f || bytes[1] != 0x8b) return std::nullopt; // not gzip
    z_stream stream {};
    // Adding 16 makes zlib accept only the gzip wrapper, and so also check the CRC and length in
    // its trailer.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    // The output room is fixed at 1 MiB and inflate is called once. Data that unpacks to more does
    // not reach Z_STREAM_END and counts as a failure, so a larger texture would need more room
    // here.
    std::vector<std::uint8_t> out(1 << 20);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Freed before the status is judged, so that the failing path releases zlib's state too.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

// What each made file holds, parsed once.
const std::map<std::string, ParsedPlist>& madeFiles()
{
    // Built on the first call, by whichever test runs first, so the tests do not depend on their
    // order. A badly laid out file does not stop the building; its fault waits in its own error
    // field.
    static const std::map<std::string, ParsedPlist> made = [] {
        Registry registry;
        addParticleFiles(registry);
        std::map<std::string, ParsedPlist> out;
        for (const auto& [name, make] : registry.bytes())
            out.emplace(name, parsePlist(make()));
        return out;
    }();
    return made;
}

// Particles per second, as readers work it out when the file gives no rate.
double rateOf(const ParsedPlist& p)
{
    // A rate that is absent, zero or not a number falls back to the quotient: 60 particles living
    // 1.5 s come out at 40 per second, which just keeps the system full.
    const double given = p.values.count("emissionRate") ? p.number("emissionRate") : 0.0;
    return given > 0 ? given : p.number("maxParticles") / p.number("particleLifespan");
}

// Exact comparison is fine because -1 has an exact double. A file without a duration reads as NaN,
// is taken for a sparkle and fails the duration checks there.
bool isEmitter(const ParsedPlist& p) { return p.number("duration") == -1.0; }

} // namespace

TEST(ParticleFiles, AreEditorPropertyListsWithEveryKeyAReaderNeeds)
{
    const std::vector<std::string> reals = { "duration", "particleLifespan", "particleLifespanVariance",
        "angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy", "radialAcceleration",
        "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance", "sourcePositionx",
        "sourcePositiony", "sourcePositionVariancex", "sourcePositionVariancey", "startParticleSize",
        "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance", "rotationStart",
        "rotationStartVariance", "rotationEnd", "rotationEndVariance", "maxRadius", "maxRadiusVariance",
        "minRadius", "minRadiusVariance", "rotatePerSecond", "rotatePerSecondVariance" };
    const std::vector<std::string> integers = { "maxParticles", "emitterType", "blendFuncSource",
        "blendFuncDestination", "yCoordFlipped", "positionType" };
    // Files are keyed by name, so two looks sharing a name, or one that was never registered, show
    // up as a smaller count.
    ASSERT_EQ(madeFiles().size(), particles::particleLooks().size());
    for (const auto& [file, p] : madeFiles()) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(file.ends_with(".plist"));
        // The checks below mean little on a half-read file, so this one ends the whole test, files
        // still to come included.
        ASSERT_EQ(p.error, "");
        for (const std::string& key : reals)
            EXPECT_EQ(p.types.count(key) ? p.types.at(key) : "missing", "real") << key;
        for (const std::string& key : integers)
            EXPECT_EQ(p.types.count(key) ? p.types.at(key) : "missing", "integer") << key;
        for (const char* colour :
            { "startColor", "startColorVariance", "finishColor", "finishColorVariance" })
            for (const char* channel : { "Red", "Green", "Blue", "Alpha" }) {
                // The sixteen colour keys are joined from their parts, such as startColorRed. A
                // missing one is NaN, which fails both bounds.
                const std::string key = std::string(colour) + channel;
                const double v = p.number(key);
                EXPECT_TRUE(v >= 0.0 && v <= 1.0) << key << " = " << v;
            }
        EXPECT_GE(p.number("maxParticles"), 1.0);
        EXPECT_LE(p.number("maxParticles"), 500.0) << "a phone draws several of these at once";
        EXPECT_GT(p.number("particleLifespan"), 0.0);
        EXPECT_TRUE(p.number("emitterType") == 0.0 || p.number("emitterType") == 1.0);
        // GL_ONE or GL_SRC_ALPHA, over GL_ONE (additive) or GL_ONE_MINUS_SRC_ALPHA.
        EXPECT_TRUE(p.number("blendFuncSource") == 1.0 || p.number("blendFuncSource") == 770.0);
        EXPECT_TRUE(p.number("blendFuncDestination") == 1.0 || p.number("blendFuncDestination") == 771.0);
    }
}

TEST(ParticleFiles, EmbedASoftWhiteTextureUnderANameNoAssetHas)
{
    const Registry& all = fullRegistry();
    for (const auto& [file, p] : madeFiles()) {
        SCOPED_TRACE(file);
        const std::string name = p.text("textureFileName");
        EXPECT_TRUE(name.ends_with(".png")) << name;
        // A reader that finds an asset of this name would draw it instead of the embedded one.
        EXPECT_FALSE(all.has(name)) << name;
        // The layers come off in turn, base64, then gzip, then PNG, and the asserts after each
        // stage tell which one broke.
        const std::optional<std::vector<std::uint8_t>> png = gunzip(unbase64(p.text("textureImageData")));
        ASSERT_TRUE(png.has_value()) << "not gzip";
        const Surface texture = decodePng(*png);
        ASSERT_TRUE(texture) << "not a PNG";
        const int w = cairo_image_surface_get_width(texture.get()),
                  h = cairo_image_surface_get_height(texture.get());
        EXPECT_EQ(w, h);
        EXPECT_GE(w, 16);
        EXPECT_LE(w, 128);
        // White (so the particle colours tint it), solid in the middle, clear at the corners.
        const Pixel centre = pixelAt(texture.get(), w / 2, h / 2);
        EXPECT_GT(centre.a, 0.6);
        EXPECT_GT(std::min({ centre.r, centre.g, centre.b }), 0.95);
        for (auto [x, y] : { std::pair { 0, 0 }, std::pair { w - 1, 0 }, std::pair { 0, h - 1 },
                 std::pair { w - 1, h - 1 } })
            EXPECT_LT(pixelAt(texture.get(), x, y).a, 0.05) << x << "," << y;
    }
}

TEST(ParticleFiles, SparklesEndByThemselvesAfterAVisibleBurstAndFadeOut)
{
    int sparkles = 0;
    for (const auto& [file, p] : madeFiles()) {
        if (isEmitter(p)) continue;
        ++sparkles;
        SCOPED_TRACE(file);
        const double duration = p.number("duration");
        EXPECT_GT(duration, 0.0);
        EXPECT_LE(duration, 2.0);
        // Enough particles come out before the emitter stops, and the last are gone soon after.
        EXPECT_GE(std::min(p.number("maxParticles"), rateOf(p) * duration), 10.0);
        // The worst case is a particle born at the very end with the longest life: 0.5 + 0.8 + 0.2
        // gives 1.5 s.
        EXPECT_LE(duration + p.number("particleLifespan") + p.number("particleLifespanVariance"), 3.0);
        EXPECT_EQ(p.number("finishColorAlpha"), 0.0) << "particles fade out rather than vanish";
        // The variance must be zero too, or some particles would still be partly visible at the
        // end of their life.
        EXPECT_EQ(p.number("finishColorVarianceAlpha"), 0.0);
    }
    // Without a minimum the loop would pass even if it had skipped every file.
    EXPECT_GE(sparkles, 5);
}

TEST(ParticleFiles, EmittersKeepACloudGoingWhereverTheyAreMoved)
{
    int emitters = 0;
    for (const auto& [file, p] : madeFiles()) {
        if (!isEmitter(p)) continue;
        ++emitters;
        SCOPED_TRACE(file);
        // The emission keeps the system close to full, and particles stay where they were born,
        // so moving the emitter under the finger leaves a trail instead of dragging the cloud.
        EXPECT_GE(rateOf(p) * p.number("particleLifespan"), 0.8 * p.number("maxParticles"));
        EXPECT_EQ(p.number("positionType"), 0.0);
        EXPECT_EQ(p.number("emitterType"), 0.0);
    }
    EXPECT_GE(emitters, 4);
}

TEST(ParticleFiles, WaterAndOilFallSteamRisesAndTheDryerBlowsAlongItsNodeUpAxis)
{
    struct Motion {
        const char* file;
        int vertical; // -1 falls, +1 rises
    };
    // The sine is the upward part of the direction: 1 at 90 degrees, -1 at 270. Multiplied by
    // vertical, one bound serves both ways, and 0.7 keeps the jet within about 45 degrees of the
    // vertical.
    const auto upness = [](const ParsedPlist& p) { return std::sin(p.number("angle") * M_PI / 180.0); };
    for (const Motion& m :
        { Motion { "i5.plist", -1 }, Motion { "hair_oil_part.plist", -1 }, Motion { "steam.plist", +1 } }) {
        const ParsedPlist& p = madeFiles().at(m.file);
        EXPECT_GT(m.vertical * upness(p), 0.7) << m.file;
        // No gravity at all is allowed; only a pull against the intended direction fails.
        EXPECT_GE(m.vertical * p.number("gravityy"), 0.0) << m.file;
        EXPECT_LT(p.number("angleVariance"), 45.0) << m.file << " should be a jet, not a burst";
    }
    // The game turns the smoke node to the strands' angle (0 = standing up, clockwise like the
    // strands), so the air must leave straight up the node's y axis, as a narrow jet, without
    // gravity bending it off the wind.
    const ParsedPlist& smoke = madeFiles().at("dryer_smoke.plist");
    EXPECT_EQ(smoke.number("angle"), 90.0);
    EXPECT_LT(smoke.number("angleVariance"), 25.0);
    EXPECT_EQ(smoke.number("gravityx"), 0.0);
    EXPECT_EQ(smoke.number("gravityy"), 0.0);
    EXPECT_GT(smoke.number("finishParticleSize"), smoke.number("startParticleSize")) << "air puffs spread";
}

TEST(ParticleFiles, TheRingOpensRoundItsCentre)
{
    const ParsedPlist& ring = madeFiles().at("ring.plist");
    EXPECT_EQ(ring.number("emitterType"), 1.0);
    EXPECT_GT(ring.number("maxRadius"), 0.0);
    // In this mode maxRadius is the distance at birth and minRadius the one at death, so despite
    // the names the ring opens only when minRadius is the larger.
    EXPECT_GT(ring.number("minRadius"), ring.number("maxRadius"))
        << "particles end further out than they start";
    EXPECT_NE(ring.number("rotatePerSecond"), 0.0);
    // The variance goes both ways from the angle, so 180 covers the full 360 degrees.
    EXPECT_EQ(ring.number("angleVariance"), 180.0) << "all the way round";
}

TEST(ParticleFiles, AreTheSameBytesWhenMadeAgain)
{
    // Two registries, with each maker run afresh, so a time stamp in the gzip header or an
    // unseeded random number would show as a difference.
    Registry first, second;
    addParticleFiles(first);
    addParticleFiles(second);
    for (const auto& [name, make] : first.bytes())
        EXPECT_EQ(make(), second.bytes().at(name)()) << name;
}

TEST(PlistWriter, WritesNumbersThatReadBackExactlyAndEscapesText)
{
    particles::ParticleLook look;
    // The sum is 0.30000000000000004 as a double and needs 17 significant digits; a writer that
    // rounded to fewer would read back as 0.3 and fail the exact comparison.
    look.angle = 0.1 + 0.2; // not a short decimal
    look.speed = -1234.5678e-3;
    look.maxParticles = 7;
    const std::string xml = particles::particlePlist(look);
    const ParsedPlist p = parsePlist(std::vector<std::uint8_t>(xml.begin(), xml.end()));
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.number("angle"), 0.1 + 0.2);
    EXPECT_EQ(p.number("speed"), -1234.5678e-3);
    EXPECT_EQ(p.types.at("maxParticles"), "integer");
    EXPECT_EQ(p.number("maxParticles"), 7.0);
    // The key has to be left out altogether, not written as zero.
    EXPECT_EQ(p.types.count("emissionRate"), 0u) << "no rate given: readers use maxParticles / lifespan";
    look.emissionRate = 25;
    const std::string withRate = particles::particlePlist(look);
    EXPECT_EQ(
        parsePlist(std::vector<std::uint8_t>(withRate.begin(), withRate.end())).number("emissionRate"), 25.0);
}

TEST(ParticleTextures, GzipAndBase64RoundTrip)
{
    const std::vector<std::uint8_t> data = { 0, 1, 2, 250, 251, 252, 253, 254, 255, 'a', 'b' };
    // Lengths 0 to 11 cover the empty input and all three base64 endings, with no, one or two
    // padding signs.
    for (std::size_t n = 0; n <= data.size(); ++n) {
        const std::vector<std::uint8_t> part(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(unbase64(particles::base64(part)), part) << n;
        EXPECT_EQ(particles::base64(part).size() % 4, 0u);
        // An empty optional never equals a vector, so a failed unpacking fails here. Even for no
        // data gzip writes a header and trailer, which takes it past the 18-byte minimum.
        EXPECT_EQ(gunzip(particles::gzip(part)), part) << n;
    }
    // Fixed answers pin the alphabet and the padding, which the round trip alone cannot do because
    // unbase64 skips padding.
    EXPECT_EQ(particles::base64({ 'M', 'a', 'n' }), "TWFu");
    EXPECT_EQ(particles::base64({ 'M', 'a' }), "TWE=");
    EXPECT_EQ(particles::base64({ 'M' }), "TQ==");
}

} // namespace assetgen::testing
