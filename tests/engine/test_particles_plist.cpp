// Reading particle files: the property-list reader, the emitter description built from it, and
// the embedded texture. Untrusted input everywhere: each case checks the sane default and the
// note that names the bad value.

#include "ServiceTestHelpers.h"

#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleFileCache.h"
#include "engine/particles/PlistReader.h"
#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

namespace {

using kite::EmbeddedImage;
using kite::ParticleConfig;
using kite::PlistReader;

std::string fixture(std::string_view name)
{
    return kite::test::readBytes(std::filesystem::path(QUILLIMO_TEST_DATA_DIR) / "particles" / std::string(name));
}

// A property list of the given <key>/value XML lines.
std::string plistWith(std::string_view body)
{
    // The body goes in as it is, without escaping, so that a case can hold entries that are wrong
    // on purpose.
    return std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>") + std::string(body) + "</dict></plist>";
}

// A document that does not parse is reported with EXPECT, because ASSERT cannot be used in a
// function that returns a value. The caller then goes on with a default description.
ParticleConfig configOf(std::string_view xml, std::vector<std::string>* problems = nullptr)
{
    std::string error;
    const auto plist = PlistReader::parse(xml, &error);
    EXPECT_TRUE(plist) << error;
    return plist ? ParticleConfig::fromPlist(*plist, problems) : ParticleConfig{};
}

std::vector<std::uint8_t> compressed(const std::vector<std::uint8_t>& data, bool gzip)
{
    z_stream stream{};
    // 15 is zlib's largest window with a zlib header around the data; adding 16, which makes 31,
    // asks for a gzip header and trailer instead.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size for this stream's settings, so it has to come after
    // the init. With that much room one call with Z_FINISH must reach the end of the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    // zlib declares its input pointer without const unless told otherwise, but deflate only reads
    // through it.
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer, sized for the worst case, to the bytes really written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string base64(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Takes three bytes as one 24-bit number and writes it as four 6-bit digits. Bytes past the
    // end count as 0 and their digits become '='. A single byte 0xFF gives n = 0xFF0000, digits 63
    // and 48, and so "/w==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// A picture whose pixels all differ, so that a decoding mix-up shows.
kite::Image gradient(int width, int height)
{
    kite::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(image.byteSize());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            // The factor of 16 keeps neighbours well apart, but it fits a byte only up to 16
            // columns or rows: 15 x 16 = 240, while 16 x 16 would wrap to 0 and repeat the first
            // one.
            p[0] = static_cast<std::uint8_t>(x * 16);
            p[1] = static_cast<std::uint8_t>(y * 16);
            p[2] = 200;
            p[3] = 255;
        }
    return image;
}

std::vector<std::uint8_t> pngOf(const kite::Image& image)
{
    std::string error;
    std::vector<std::uint8_t> png = kite::encodePng(image, true, &error);
    EXPECT_FALSE(png.empty()) << error;
    return png;
}

TEST(PlistReader, NumbersAreReadStrictly)
{
    struct Case {
        const char* text;
        // Empty when the text must be refused.
        std::optional<double> value;
    };
    // Blanks around the number and one leading sign are accepted, but the whole text must be used
    // up. A decimal comma, hex digits, infinities, NaN and values too large for a double are
    // refused rather than half read.
    const Case cases[] = {
        {"1.5", 1.5},   {" -20 ", -20.0}, {"\n\t3e2\n", 300.0}, {"+4", 4.0},        {"0", 0.0},
        {"", {}},       {"abc", {}},      {"1.5x", {}},         {"1,5", {}},        {"inf", {}},
        {"nan", {}},    {"1e999", {}},    {"+-1", {}},          {"--1", {}},        {"0x10", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(PlistReader::parseNumber(c.text), c.value);
    }
}

TEST(PlistReader, DocumentsThatAreNoPropertyListAreRefusedWithAReason)
{
    // These fail for different reasons: no XML at all, elements left open, a plist whose content
    // is an array instead of a dictionary, and a root element that is not plist.
    const char* documents[] = {
        "", "not xml at all", "<plist><dict>", "<plist version=\"1.0\"><array/></plist>", "<html><dict/></html>",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        std::string error;
        EXPECT_FALSE(PlistReader::parse(document, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // One byte over the limit. Blanks alone would be refused anyway, so the message is checked as
    // well, to show that the size was the reason.
    EXPECT_FALSE(PlistReader::parse(std::string(PlistReader::kMaxDocumentBytes + 1, ' '), &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(PlistReader, KeepsTheFlatTopLevelAndNamesWhatItCouldNotRead)
{
    std::string error;
    // "orphan" is followed by another key and "last" by nothing, so neither has a value. The "a"
    // after "orphan" must still pair with its 3: a key without a value may not shift the entries
    // behind it.
    const auto plist = PlistReader::parse(plistWith("<key>a</key><real>2.5</real>"
                                                    "<key>b</key><integer>7</integer>"
                                                    "<key>c</key><true/>"
                                                    "<key>d</key><string>star.png</string>"
                                                    "<key>nested</key><dict><key>x</key><real>1</real></dict>"
                                                    "<key>list</key><array><real>1</real></array>"
                                                    "<key>broken</key><real>1..2</real>"
                                                    "<key>orphan</key>"
                                                    "<key>a</key><real>3</real>"
                                                    "<key>last</key>"),
                                          &error);
    ASSERT_TRUE(plist) << error;
    EXPECT_EQ(plist->number("a"), 3.0) << "a repeated key keeps its last value";
    EXPECT_EQ(plist->number("b"), 7.0);
    // A true element reads as the number 1.
    EXPECT_EQ(plist->number("c"), 1.0);
    ASSERT_NE(plist->text("d"), nullptr);
    EXPECT_EQ(*plist->text("d"), "star.png");
    // Text that is no number has no number reading, though the entry itself is kept and stays
    // available through text().
    EXPECT_FALSE(plist->number("d"));
    EXPECT_FALSE(plist->find("x")) << "nested keys stay out of the top level";
    // The two are "nested" and "list". Containers are passed over whole and counted here, while
    // entries that should have been readable are named in malformedKeys.
    EXPECT_EQ(plist->skippedEntries, 2);
    EXPECT_EQ(plist->malformedKeys, (std::vector<std::string>{"broken", "orphan", "last"}));
}

TEST(ParticleConfig, ReadsEveryEditorKeyOfARealFile)
{
    std::vector<std::string> problems;
    const ParticleConfig c = configOf(fixture("spray.plist"), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(c.totalParticles, 120);
    EXPECT_EQ(c.duration, ParticleConfig::kDurationInfinity);
    EXPECT_EQ(c.mode, kite::EmitterMode::Gravity);
    // The fixture's fractions, such as 1.5 and 0.25, are exact in binary, so they can be compared
    // without a tolerance.
    EXPECT_EQ(c.life, 1.5f);
    EXPECT_EQ(c.lifeVar, 0.25f);
    EXPECT_EQ(c.angle, 270.f);
    EXPECT_EQ(c.angleVar, 12.f);
    EXPECT_EQ(c.speed, 160.f);
    EXPECT_EQ(c.speedVar, 30.f);
    EXPECT_EQ(c.gravity, (kite::Vec2{0.f, -220.f}));
    EXPECT_EQ(c.sourcePosition, (kite::Vec2{160.f, 400.f}));
    EXPECT_EQ(c.posVar, (kite::Vec2{6.f, 0.f}));
    EXPECT_EQ(c.startSize, 14.f);
    EXPECT_EQ(c.startSizeVar, 4.f);
    EXPECT_EQ(c.endSize, 6.f);
    EXPECT_EQ(c.endColor, (kite::Color4F{1.f, 1.f, 1.f, 0.25f}));
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_EQ(c.blendMode(), kite::BlendMode::Additive);
    EXPECT_EQ(c.textureFileName, "spray_dot.png");
    EXPECT_FALSE(c.textureImageData.empty());
    // 120 particles / 1.5 s = 80 per second.
    EXPECT_FLOAT_EQ(c.effectiveEmissionRate(), 120.f / 1.5f) << "the editors' rule: count over life";

    const ParticleConfig radius = configOf(fixture("swirl.plist"), &problems);
    EXPECT_EQ(radius.mode, kite::EmitterMode::Radius);
    EXPECT_EQ(radius.duration, 0.5f);
    EXPECT_EQ(radius.startRadius, 60.f);
    EXPECT_EQ(radius.endRadius, 10.f);
    EXPECT_EQ(radius.rotatePerSecond, 180.f);
    EXPECT_EQ(radius.endSize, ParticleConfig::kSameAsStart);
    EXPECT_EQ(radius.endSpin, 360.f);
    EXPECT_EQ(radius.blendMode(), kite::BlendMode::Alpha);
}

TEST(ParticleConfig, BadValuesFallBackToDefaultsAndAreNamed)
{
    // Checks for a kept default compare with this object, so they still hold when a default
    // changes.
    const ParticleConfig defaults;
    struct Case {
        const char* body;
        // Searched for inside the message, so the rest of its wording is free to change.
        const char* note; // part of the one problem expected
        std::function<bool(const ParticleConfig&)> check;
    };
    // Readable numbers out of range move to the nearest limit: 1e9 to 10000, 1e30 to 1e6, -2 to 0,
    // 7 to 1. Text in a real element is "unreadable", since the reader already gave up on it; text
    // in a string element is read well and only then found to be "not a number". An unknown
    // emitter type is taken as Radius, and a life of 0 gives a rate of 0 instead of a division by
    // zero.
    const Case cases[] = {
        {"<key>maxParticles</key><real>1e9</real>", "capped at 10000",
         [](const ParticleConfig& c) { return c.totalParticles == ParticleConfig::kMaxParticles; }},
        {"<key>maxParticles</key><integer>-5</integer>", "raised to 0",
         [](const ParticleConfig& c) { return c.totalParticles == 0; }},
        {"<key>maxParticles</key><string>many</string>", "maxParticles: not a number",
         [](const ParticleConfig& c) { return c.totalParticles == 0; }},
        {"<key>speed</key><real>fast</real>", "speed: unreadable",
         [&](const ParticleConfig& c) { return c.speed == defaults.speed; }},
        {"<key>angle</key><real>nan</real>", "angle: unreadable",
         [&](const ParticleConfig& c) { return c.angle == defaults.angle; }},
        {"<key>gravityy</key><real>1e30</real>", "gravityy",
         [](const ParticleConfig& c) { return c.gravity.y == 1e6f; }},
        {"<key>particleLifespan</key><real>-2</real>", "particleLifespan",
         [](const ParticleConfig& c) { return c.life == 0.f && c.effectiveEmissionRate() == 0.f; }},
        {"<key>startColorRed</key><real>7</real>", "startColorRed",
         [](const ParticleConfig& c) { return c.startColor.r == 1.f; }},
        {"<key>emitterType</key><integer>7</integer>", "emitterType",
         [](const ParticleConfig& c) { return c.mode == kite::EmitterMode::Radius; }},
        {"<key>blendFuncDestination</key><string>ONE</string>", "blendFuncDestination",
         [&](const ParticleConfig& c) { return c.blendDestination == defaults.blendDestination; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::vector<std::string> problems;
        const ParticleConfig config = configOf(plistWith(c.body), &problems);
        // Exactly one: a bad value must not set off further complaints about other keys. It has to
        // be an ASSERT because the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.note), std::string::npos) << problems[0];
        EXPECT_TRUE(c.check(config));
    }

    // Missing keys are no problem: an empty dictionary is the default description.
    std::vector<std::string> problems;
    const ParticleConfig empty = configOf(plistWith(""), &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(empty.totalParticles, 0);
    EXPECT_EQ(empty.duration, ParticleConfig::kDurationInfinity);
}

TEST(ParticleFileCache, ParseLogsOneLineNamingTheFileAndEveryBadValue)
{
    kite::test::LogCapture logs;
    std::string error;
    // Two bad values of different kinds, one unreadable and one over the cap, which have to share
    // a single log line. The description is still returned, since neither makes the file useless.
    const auto config = kite::ParticleFileCache::parse(
        plistWith("<key>speed</key><real>x</real><key>maxParticles</key><real>50000</real>"), "hair.plist", &error);
    ASSERT_TRUE(config);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("hair.plist"), std::string::npos);
    EXPECT_NE(logs.lines[0].find("speed"), std::string::npos);
    EXPECT_NE(logs.lines[0].find("maxParticles"), std::string::npos);

    EXPECT_FALSE(kite::ParticleFileCache::parse("<plist>", "broken.plist", &error));
    // Still the one line from the first call: a document that does not parse gives no description
    // and adds nothing to the log.
    EXPECT_EQ(logs.lines.size(), 1u) << "the caller reports a file that does not parse";
}

TEST(EmbeddedImage, GzipZlibAndPlainPngAllDecodeToThePicture)
{
    const kite::Image picture = gradient(16, 8);
    const std::vector<std::uint8_t> png = pngOf(picture);
    // Gets a line break after each 60 digits, which the decoder has to skip. The break is two
    // characters long, so the step is 62: breaks go in at 60 and 122, with the digits 62 to 121
    // between them.
    std::string wrappedGzip = base64(compressed(png, true));
    // Editors wrap long text into indented lines.
    for (std::size_t i = 60; i < wrappedGzip.size(); i += 62)
        wrappedGzip.insert(i, "\n\t");
    // The caller does not say how the bytes are packed; the decoder has to tell gzip, zlib and
    // bare PNG apart by itself.
    for (const std::string& text : {wrappedGzip, base64(compressed(png, false)), base64(png)}) {
        std::string error;
        const kite::Image image = EmbeddedImage::decode(text, &error);
        ASSERT_FALSE(image.empty()) << error;
        EXPECT_EQ(image.width, 16);
        EXPECT_EQ(image.height, 8);
        // PNG and deflate both lose nothing, so the pixels must come back byte for byte.
        EXPECT_EQ(image.rgba, picture.rgba);
    }
    // The fixture's own texture: a solid red square.
    const ParticleConfig spray = configOf(fixture("spray.plist"));
    std::string error;
    const kite::Image red = EmbeddedImage::decode(spray.textureImageData, &error);
    ASSERT_EQ(red.width, 8) << error;
    EXPECT_EQ(red.pixel(3, 5)[0], 255);
    EXPECT_EQ(red.pixel(3, 5)[1], 0);
}

TEST(EmbeddedImage, BrokenOrOversizedDataIsRefusedWithAReason)
{
    const std::vector<std::uint8_t> png = pngOf(gradient(4, 4));
    std::vector<std::uint8_t> gz = compressed(png, true);
    // The first half keeps the gzip header, so the data is recognised and fails only when it ends
    // too early.
    const std::vector<std::uint8_t> truncated(gz.begin(), gz.begin() + static_cast<std::ptrdiff_t>(gz.size() / 2));
    // Inflates to far more than any particle picture: refused while inflating.
    const std::vector<std::uint8_t> bomb = compressed(std::vector<std::uint8_t>(16u << 20, 0), true);
    // A valid PNG header claiming a picture larger than particles use.
    std::vector<std::uint8_t> wide = pngOf(gradient(4, 4));
    // A PNG starts with 8 signature bytes, then 4 for the chunk length and 4 for its type, so the
    // width sits at bytes 16 to 19, highest byte first: 0x00002000 = 8192. The chunk's checksum no
    // longer fits, so the reason expected below shows that the dimensions are judged without
    // waiting for it.
    wide[16] = 0;
    wide[17] = 0;
    wide[18] = 0x20; // width 8192
    wide[19] = 0;

    struct Case {
        std::string name;
        std::string text;
        std::string reason;
    };
    // The reasons follow the stages of decoding: base64, inflating, the PNG signature, the
    // dimensions, the pixels. Empty text is valid base64 and fails one stage later. Bytes without
    // a PNG signature are taken for compressed data, so the nine loose bytes fail there, while the
    // gzipped "GIF89a" inflates well and fails at the signature. The 40 bytes of the last row hold
    // the signature and the whole 25-byte header chunk, so only the pixel data is missing.
    const Case cases[] = {
        {"not base64", "@@@@", "not base64"},
        {"digits after padding", base64(png) + "=AAAA", "not base64"},
        {"empty", "", "broken compressed data"},
        {"not compressed, not PNG", base64({1, 2, 3, 4, 5, 6, 7, 8, 9}), "broken compressed data"},
        {"truncated gzip", base64(truncated), "broken compressed data"},
        {"bomb", base64(bomb), "inflates to more than"},
        {"gzip of something else", base64(compressed({'G', 'I', 'F', '8', '9', 'a'}, true)), "not a PNG"},
        {"huge dimensions", base64(wide), "larger than 1024 x 1024"},
        {"broken PNG body", base64(std::vector<std::uint8_t>(png.begin(), png.begin() + 40)), "embedded image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // An empty picture is the only sign of failure in the result; the cause is in `error`.
        EXPECT_TRUE(EmbeddedImage::decode(c.text, &error).empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
