// PNG codec: every colour type decodes to straight RGBA8, the encoder round-trips, and broken or
// oversized files are refused with a message naming them. The fixtures and the fuzz seeds come
// from tests/data/png/make_pngs.py, whose formulas the expectations below repeat.

#include "engine/render/PngCodec.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kite::Image;

namespace {

const fs::path kPngDir = fs::path(QUILLIMO_TEST_DATA_DIR) / "png";
const fs::path kCorpusDir = fs::path(QUILLIMO_SOURCE_DIR) / "fuzz" / "corpus" / "png";

using Rgba = std::array<int, 4>;

// Widening the bytes to int lets the results compare directly with the formulas below, and makes a
// failed check print numbers instead of characters. x and y must lie inside the image, so the
// tests check the size before they call this.
Rgba at(const Image& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return { p[0], p[1], p[2], p[3] };
}

// A file that cannot be opened gives an empty vector rather than an error, because the iterator of
// an unopened stream is at its end from the start. Binary mode keeps line-ending translation away
// from the data.
std::vector<std::uint8_t> readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// One picture and the formula for its colours. The formula takes the place of stored reference
// pixels: it is evaluated for each coordinate and must agree with the script that wrote the file.
struct Fixture {
    const char* file;
    int width;
    int height;
    std::function<Rgba(int x, int y)> expected;
};

// The last entry is translucent, so a decoder that ignores palette transparency is caught. In
// palette4.png the pixel (3, 2) takes entry (3 + 4) % 4 = 3, the half-transparent white.
const Rgba kPalette[4]
    = { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 }, { 255, 255, 255, 128 } };

const Fixture kFixtures[] = {
    { "palette4.png", 5, 3, [](int x, int y) { return kPalette[(x + 2 * y) % 4]; } },
    { "grey8.png", 3, 2,
        [](int x, int y) {
            // The values climb by 40 in reading order, so swapped or shifted pixels show up. The
            // last one, at (2, 1), is 40 * 5 + 10 = 210 and still fits a byte.
            const int v = 40 * (x + 3 * y) + 10;
            return Rgba { v, v, v, 255 };
        } },
    { "grey2.png", 7, 1,
        [](int x, int) {
            // Two-bit samples have four levels, and 85 spreads them over the full byte: 0, 85,
            // 170, 255. The last pixel, x = 6, is level 2 and so 170.
            const int v = (x % 4) * 85;
            return Rgba { v, v, v, 255 };
        } },
    { "grey_alpha8.png", 3, 2,
        [](int x, int y) {
            // Grey depends on the column alone and alpha on the row alone (255, then 155), so
            // mixing up the two channels cannot go unnoticed.
            const int v = 50 * x + 20;
            return Rgba { v, v, v, 255 - 100 * y };
        } },
    { "rgba16.png", 2, 2,
        [](int x, int y) {
            // Expectations are 8-bit although the file is 16-bit. The pixel (1, 1) must come out
            // as 130, 160, 200, 145.
            return Rgba { 30 + 100 * x, 60 + 100 * y, 200, 255 - 55 * (x + y) };
        } },
    { "interlaced_rgb.png", 9, 9,
        [](int x, int y) {
            // The exclusive or changes with both coordinates, so a pixel put in the wrong place by
            // an interlace pass stands out. It peaks at 7 ^ 8 = 15, which keeps blue at 240 and
            // inside a byte.
            return Rgba { 28 * x, 28 * y, 16 * (x ^ y), 255 };
        } },
};

} // namespace

TEST(PngCodec, EveryColourTypeDecodesToStraightRgba8)
{
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.file);
        std::string error;
        const Image image = kite::loadPngFile(kPngDir / fixture.file, &error);
        // The fatal checks on emptiness, size and buffer length come first because the pixel loop
        // reads the buffer without bounds checks of its own. A failure here also ends the test for
        // the fixtures that follow.
        ASSERT_FALSE(image.empty()) << error;
        ASSERT_EQ(image.width, fixture.width);
        ASSERT_EQ(image.height, fixture.height);
        ASSERT_EQ(image.rgba.size(), image.byteSize());
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                EXPECT_EQ(at(image, x, y), fixture.expected(x, y)) << "pixel " << x << "," << y;
    }
}

TEST(PngCodec, EncodeThenDecodeKeepsEveryPixel)
{
    Image image;
    image.width = 17; // odd sizes catch row-stride mistakes
    image.height = 5;
    // byteSize() depends on width and height, so both must be set before the buffer is sized.
    image.rgba.resize(image.byteSize());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 15);
            p[1] = static_cast<std::uint8_t>(y * 50);
            p[2] = static_cast<std::uint8_t>((x * 7 + y * 13) & 0xFF);
            // Alpha runs from 255 at the origin down to 255 - 48 - 4 = 203, so only the first
            // pixel is opaque and the RGB pass really has alpha to drop.
            p[3] = static_cast<std::uint8_t>(255 - x * 3 - y);
        }

    for (bool withAlpha : { true, false }) {
        SCOPED_TRACE(withAlpha ? "RGBA" : "RGB");
        std::string error;
        const std::vector<std::uint8_t> png = kite::encodePng(image, withAlpha, &error);
        ASSERT_FALSE(png.empty()) << error;
        // Colour type byte of IHDR: 6 = truecolour with alpha, 2 = truecolour.
        ASSERT_GT(png.size(), 26u);
        // The offset is the 8-byte signature, 4 bytes of chunk length, 4 of chunk type, 4 each of
        // width and height, and 1 of bit depth: 25 bytes before the colour type.
        EXPECT_EQ(png[25], withAlpha ? 6 : 2);

        const Image decoded = kite::decodePng(png, &error);
        ASSERT_EQ(decoded.width, image.width) << error;
        ASSERT_EQ(decoded.height, image.height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                Rgba want = at(image, x, y);
                // Without an alpha channel the file must decode as opaque. The colours are still
                // expected unchanged, so the encoder has to drop alpha and not blend the pixels
                // with it.
                if (!withAlpha) want[3] = 255;
                EXPECT_EQ(at(decoded, x, y), want) << "pixel " << x << "," << y;
            }
    }
}

TEST(PngCodec, EncodingAnEmptyOrMalformedImageFails)
{
    Image empty;
    Image shortBuffer;
    shortBuffer.width = 4;
    shortBuffer.height = 4;
    // A 4 x 4 picture needs 64 bytes and this buffer has 10, so the encoder must compare the
    // buffer with the declared size before it reads.
    shortBuffer.rgba.resize(10);
    for (const Image* image : { &empty, &shortBuffer }) {
        std::string error;
        EXPECT_TRUE(kite::encodePng(*image, true, &error).empty());
        EXPECT_FALSE(error.empty());
    }
}

// Every seed of the fuzz corpus: the valid ones ("ok-") decode to their fixture's picture, the
// "tolerated-" ones (too much pixel data, of which only the needed part is inflated) to the 1 x 1
// picture they declare, and all others are refused with one line that names the file.
TEST(PngCodec, BrokenAndOversizedFilesAreRefusedWithTheirName)
{
    int refused = 0;
    int accepted = 0;
    for (const auto& entry : fs::directory_iterator(kCorpusDir)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::string error;
        const Image image = kite::loadPngFile(entry.path(), &error);
        if (name.starts_with("ok-")) {
            // Removing the three characters of "ok-" gives the fixture name: "ok-grey8.png" is
            // compared with "grey8.png".
            const Image reference = kite::loadPngFile(kPngDir / name.substr(3), &error);
            ASSERT_FALSE(reference.empty()) << error;
            EXPECT_EQ(image.width, reference.width);
            EXPECT_EQ(image.rgba, reference.rgba);
            ++accepted;
            continue;
        }
        if (name.starts_with("tolerated-")) {
            EXPECT_EQ(image.width, 1) << error;
            EXPECT_EQ(image.height, 1);
            EXPECT_EQ(image.rgba.size(), 4u);
            continue;
        }
        EXPECT_TRUE(image.empty());
        EXPECT_NE(error.find(entry.path().string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        ++refused;
    }
    // These floors keep the test from passing on an empty or half-filled corpus, where the loop
    // would check little or nothing. They are minimums, so new seeds can be added freely.
    EXPECT_GE(accepted, 6);
    EXPECT_GE(refused, 14);
}

TEST(PngCodec, RefusalReasonsSaySizeOrDamage)
{
    struct Case {
        const char* seed;
        const char* reasonPart;
    };
    // The dimensions are looked for in the message itself. At four bytes a pixel, 4096 x 4097
    // comes to 67125248 bytes, one row of 16384 bytes above 64 MiB.
    const Case cases[] = {
        { "huge-width.png", "8193 x 1" },
        { "huge-both.png", "100000 x 100000" },
        { "over-decoded-limit.png", "4096 x 4097" },
        { "zero-width.png", "0 x 16" },
        { "missing-file.png", "cannot open" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::string error;
        EXPECT_TRUE(kite::loadPngFile(kCorpusDir / c.seed, &error).empty());
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
    }
}

TEST(PngCodec, MemoryInputNamesItsSource)
{
    const std::vector<std::uint8_t> truncated = readBytes(kPngDir / "grey8.png");
    std::string error;
    // The vector holds the whole file and only this view is cut. The span does not own the bytes,
    // so the vector has to outlive both decode calls.
    const std::span<const std::uint8_t> half(truncated.data(), truncated.size() / 2);
    // Data in memory has no path, so the caller passes the label that must lead the message.
    EXPECT_TRUE(kite::decodePng(half, &error, "picture.png").empty());
    EXPECT_TRUE(error.starts_with("picture.png: ")) << error;
    // Decoding without an error string must not crash either.
    EXPECT_TRUE(kite::decodePng(half, nullptr).empty());
}

TEST(PngCodec, SaveReplacesTheFileAtomically)
{
    // The process id keeps test programs that run at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("png-save-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "shot.png";
    {
        // The old file is not a PNG, so loading the target later proves it was replaced. The inner
        // scope closes the stream before the save starts.
        std::ofstream old(target);
        old << "old contents";
    }

    Image image;
    image.width = 3;
    image.height = 2;
    image.rgba.assign(image.byteSize(), 0);
    // Only the last pixel is coloured; the others stay fully transparent, which shows that zero
    // alpha survives the save too.
    image.pixel(2, 1)[0] = 200;
    image.pixel(2, 1)[3] = 255;

    std::string error;
    ASSERT_TRUE(kite::savePngAtomically(target, image, true, &error)) << error;
    const Image back = kite::loadPngFile(target, &error);
    ASSERT_EQ(back.width, 3) << error;
    EXPECT_EQ(at(back, 2, 1), (Rgba { 200, 0, 0, 255 }));
    EXPECT_EQ(at(back, 0, 0), (Rgba { 0, 0, 0, 0 }));
    // Only the target is left: no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A directory that does not exist: refused, the message names the file.
    error.clear();
    EXPECT_FALSE(kite::savePngAtomically(dir / "no-such-dir" / "x.png", image, false, &error));
    EXPECT_NE(error.find("x.png"), std::string::npos) << error;
    fs::remove_all(dir);
}
