/*
 * Turns base64 text into an Image, one checked stage after another. decode turns the text into
 * bytes, inflates them unless they already start with the PNG signature, looks for the signature
 * again, compares the size in the header with the limit and then calls decodePng. decodeBase64 and
 * inflate report failure as nullopt, which decode turns into an empty image with a reason. The
 * input is passed by view or reference and no state outlives a call.
 */
#include "engine/particles/EmbeddedImage.h"

#include "engine/render/PngCodec.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace kite {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Gives 0 to 63, or -1 for a character outside the standard alphabet: 'a' gives 26 and '9' gives
// 61, while '-' and '_' are refused.
int base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isPng(const std::vector<std::uint8_t>& bytes)
{
    // The length is tested first so that memcmp does not read past a short buffer.
    return bytes.size() >= kPngSignature.size() && std::memcmp(bytes.data(), kPngSignature.data(), 8) == 0;
}

// Needs four readable bytes. Each is widened before shifting, since a byte of 0x80 or more shifted
// by 24 would not fit a signed int. The bytes 00 00 04 00 give 1024.
std::uint32_t bigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

} // namespace

// Gathers 6 bits per character and writes a byte whenever 8 are there. For "TWFu", 'T' and 'W'
// make 12 bits: the top 8 give 'M' and 4 stay; 'F' makes 10 and gives 'a', and 'u' makes 8 and
// gives 'n'.
std::optional<std::vector<std::uint8_t>> EmbeddedImage::decodeBase64(std::string_view text)
{
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    bool padding = false;
    for (const char c : text) {
        // Editors wrap the text in lines and indent it.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int digit = base64Digit(c);
        // Once a '=' was seen, only whitespace and more '=' may follow. Their number is not
        // checked, so text without padding is accepted too.
        if (digit < 0 || padding)
            return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> bitCount) & 0xffu));
        }
    }
    // A single leftover digit cannot encode a byte.
    if (bitCount >= 6)
        return std::nullopt;
    // Two or four leftover bits are filler and are dropped. Empty text yields an empty vector, not
    // nullopt.
    return out;
}

// Unpacks through a 16 KiB buffer and tests the total before each append, so `out` never holds
// more than maxBytes. `error` may be null.
std::optional<std::vector<std::uint8_t>> EmbeddedImage::inflate(const std::vector<std::uint8_t>& compressed,
                                                                std::size_t maxBytes, std::string* error)
{
    z_stream stream{};
    // 15 + 32: a zlib or a gzip header, told apart by zlib itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        if (error)
            *error = "cannot start inflating";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 16384> chunk{};
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (out.size() + produced > maxBytes) {
            // Serves as the marker for output over the limit and selects the matching message
            // below.
            status = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            status = Z_BUF_ERROR; // truncated stream
            break;
        }
    }
    // The loop leaves by break, not return, so that zlib's state is released here on every path.
    inflateEnd(&stream);
    // Only a stream that reached its end counts; bytes already unpacked from a cut or damaged one
    // are thrown away.
    if (status != Z_STREAM_END) {
        if (error)
            *error = status == Z_MEM_ERROR ? "inflates to more than " + std::to_string(maxBytes) + " bytes"
                                           : "broken compressed data";
        return std::nullopt;
    }
    return out;
}

Image EmbeddedImage::decode(std::string_view base64Text, std::string* error)
{
    auto fail = [&](std::string reason) {
        if (error)
            *error = std::move(reason);
        return Image{};
    };
    // Base64 takes 4 characters for 3 bytes; refuse text that could not fit the limit anyway.
    if (base64Text.size() > kMaxPngBytes * 2)
        return fail("embedded image text is too long");
    // Text that gets here has at most 8,388,608 characters. A 4 MiB file needs about 5.6 million,
    // which leaves room for line breaks and indentation.
    std::optional<std::vector<std::uint8_t>> bytes = decodeBase64(base64Text);
    if (!bytes)
        return fail("embedded image is not base64");
    if (!isPng(*bytes)) {
        std::string reason;
        bytes = inflate(*bytes, kMaxPngBytes, &reason);
        if (!bytes)
            return fail("embedded image: " + reason);
    }
    if (!isPng(*bytes))
        return fail("embedded image is not a PNG file");
    // The header chunk follows the signature: length, "IHDR", width, height.
    if (bytes->size() >= 24 && std::memcmp(bytes->data() + 12, "IHDR", 4) == 0) {
        // The signature takes 8 bytes, the chunk length 4 and "IHDR" 4, so the width starts at 16,
        // the height at 20, and 24 bytes must be present.
        const std::uint32_t width = bigEndian32(bytes->data() + 16);
        const std::uint32_t height = bigEndian32(bytes->data() + 20);
        if (width > kMaxDimension || height > kMaxDimension)
            return fail("embedded image of " + std::to_string(width) + " x " + std::to_string(height) +
                        " is larger than " + std::to_string(kMaxDimension) + " x " + std::to_string(kMaxDimension));
    }
    std::string reason;
    Image image = decodePng(*bytes, &reason, "embedded image");
    // An empty image is the sign of failure; the general message covers a decoder that gave no
    // reason.
    if (image.empty())
        return fail(reason.empty() ? "embedded image does not decode" : reason);
    return image;
}

} // namespace kite
