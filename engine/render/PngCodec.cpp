/*
 * Converts between PNG bytes and RGBA8 images through libspng, in memory and on disk. Decoding
 * goes from cheap checks to costly work: limits are set, the header is read and its size judged,
 * and only then is pixel memory taken. Loading a file checks its length, reads it whole and hands
 * the bytes to the decoder. Saving encodes in memory first and gives the finished bytes to the
 * atomic writer, so an encoding failure leaves an existing file as it was.
 */
#include "engine/render/PngCodec.h"

#include "engine/storage/AtomicWrite.h"

#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <optional>
#include <spng.h>
#include <utility>

namespace kite {

namespace {

// Ancillary chunks (text, colour profiles) are never used; cap what a file may make us keep of
// them, so that a small compressed text chunk cannot inflate into a large allocation.
constexpr std::size_t kMaxAncillaryChunkBytes = std::size_t { 1 } << 20;
// Bounds the sum over the stored chunks, where the limit above bounds a single one: 4 MiB against
// 1 MiB.
constexpr std::size_t kMaxAncillaryCacheBytes = std::size_t { 4 } << 20;
// A compressed file larger than the largest picture we accept decoded is not worth reading.
constexpr std::uintmax_t kMaxPngFileBytes = kMaxPngDecodedBytes + (std::size_t { 1 } << 20);

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngFree>;

// Lets a decoding step report and leave in one statement; the empty image it returns is what
// callers test for.
Image fail(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
    return {};
}

// Width and height as the header states them, for messages about pictures the decoder refuses
// before handing out its parsed header.
std::optional<std::pair<std::uint32_t, std::uint32_t>> headerSize(std::span<const std::uint8_t> data)
{
    constexpr std::size_t kWidthAt = 16; // signature (8), chunk length (4), chunk type (4)
    // The width fills bytes 16 to 19 and the height bytes 20 to 23, so fewer than 24 bytes cannot
    // hold both.
    if (data.size() < kWidthAt + 8) return std::nullopt;
    // PNG integers are big-endian: the bytes 00 00 01 00 give 256. Each byte is widened to 32
    // unsigned bits before its shift, so a first byte of 0x80 or more does not run into a sign
    // bit.
    const auto be32 = [&](std::size_t at) {
        return std::uint32_t { data[at] } << 24 | std::uint32_t { data[at + 1] } << 16
            | std::uint32_t { data[at + 2] } << 8 | std::uint32_t { data[at + 3] };
    };
    return std::pair { be32(kWidthAt), be32(kWidthAt + 4) };
}

} // namespace

Image decodePng(std::span<const std::uint8_t> data, std::string* error, std::string_view sourceName)
{
    if (data.empty()) return fail(error, fmt::format("{}: empty file, not a PNG", sourceName));

    SpngContext ctx(spng_ctx_new(0));
    if (!ctx) return fail(error, fmt::format("{}: out of memory", sourceName));
    // Set before the header is read, so that libspng itself turns down an oversized picture in
    // spng_get_ihdr().
    spng_set_image_limits(ctx.get(), kMaxPngDimension, kMaxPngDimension);
    spng_set_chunk_limits(ctx.get(), kMaxAncillaryChunkBytes, kMaxAncillaryCacheBytes);
    // A damaged ancillary chunk loses nothing we show; a damaged critical chunk fails the file.
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_set_png_buffer(ctx.get(), data.data(), data.size());

    spng_ihdr header {};
    if (int rc = spng_get_ihdr(ctx.get(), &header); rc != 0) {
        // The codes from SPNG_EWIDTH to SPNG_EUSER_HEIGHT concern the dimensions. The message then
        // takes the size from the raw bytes, because `header` holds nothing usable after a
        // failure.
        if (const auto size = headerSize(data); size && rc >= SPNG_EWIDTH && rc <= SPNG_EUSER_HEIGHT)
            return fail(error,
                fmt::format("{}: refused PNG of {} x {} pixels ({})", sourceName, size->first, size->second,
                    spng_strerror(rc)));
        return fail(error, fmt::format("{}: not a readable PNG ({})", sourceName, spng_strerror(rc)));
    }
    if (header.width == 0 || header.height == 0 || header.width > kMaxPngDimension
        || header.height > kMaxPngDimension)
        return fail(error,
            fmt::format("{}: refused PNG of {} x {} pixels (at most {} per side)", sourceName, header.width,
                header.height, kMaxPngDimension));

    // The side limit alone is not enough: 8192 x 8192 passes it but needs 256 MiB. 4096 x 4096
    // comes to exactly 64 MiB and is accepted. The product is computed in size_t, starting from
    // the widened width.
    const std::size_t expected = std::size_t { header.width } * header.height * 4;
    if (expected > kMaxPngDecodedBytes)
        return fail(error,
            fmt::format("{}: refused PNG of {} x {} pixels ({} MiB decoded, at most {} MiB)", sourceName,
                header.width, header.height, expected >> 20, kMaxPngDecodedBytes >> 20));

    std::size_t size = 0;
    // Requiring libspng's figure to equal width * height * 4 keeps the buffer allocated below in
    // step with Image::byteSize() and the pixel() arithmetic.
    if (int rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size); rc != 0 || size != expected)
        return fail(error, fmt::format("{}: unsupported PNG format ({})", sourceName, spng_strerror(rc)));

    Image image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.rgba.resize(size);
    // SPNG_DECODE_TRNS applies the tRNS chunk, so transparency stored beside a palette or as a key
    // colour reaches the alpha channel.
    if (int rc = spng_decode_image(ctx.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
        rc != 0)
        return fail(error, fmt::format("{}: broken PNG data ({})", sourceName, spng_strerror(rc)));
    // The pixels may be complete while the file is not (cut before its end marker, or a checksum
    // of the last data chunk wrong): such a file is damaged, and showing it would hide that.
    if (int rc = spng_decode_chunks(ctx.get()); rc != 0)
        return fail(
            error, fmt::format("{}: damaged PNG after the pixel data ({})", sourceName, spng_strerror(rc)));
    return image;
}

Image loadPngFile(const std::filesystem::path& file, std::string* error)
{
    const std::string name = file.string();
    std::error_code ec;
    // The error_code overload reports a missing file as a message instead of throwing.
    const auto length = std::filesystem::file_size(file, ec);
    if (ec) return fail(error, fmt::format("{}: cannot open ({})", name, ec.message()));
    if (length > kMaxPngFileBytes)
        return fail(error, fmt::format("{}: refused PNG file of {} bytes", name, length));

    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(error, fmt::format("{}: cannot open", name));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its length was taken gives fewer bytes and is refused. A file of
    // length zero passes here, and decodePng() reports it as empty.
    if (static_cast<std::uintmax_t>(in.gcount()) != length)
        return fail(error, fmt::format("{}: read failed", name));
    return decodePng(bytes, error, name);
}

std::vector<std::uint8_t> encodePng(const Image& image, bool withAlpha, std::string* error)
{
    // empty() also turns away negative sides, so the casts to unsigned below keep their value. The
    // exact size check matters because the encoder is given the buffer's length, not one derived
    // from the header.
    if (image.empty() || image.rgba.size() != image.byteSize()) {
        if (error)
            *error = fmt::format(
                "cannot encode an empty or malformed image ({} x {})", image.width, image.height);
        return {};
    }
    if (static_cast<std::uint32_t>(image.width) > kMaxPngDimension
        || static_cast<std::uint32_t>(image.height) > kMaxPngDimension) {
        if (error) *error = fmt::format("cannot encode a {} x {} image", image.width, image.height);
        return {};
    }

    SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) {
        if (error) *error = "out of memory";
        return {};
    }
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);

    // Zero-initialising leaves the compression, filter and interlace methods at 0, which means a
    // plain picture without interlacing.
    spng_ihdr header {};
    header.width = static_cast<std::uint32_t>(image.width);
    header.height = static_cast<std::uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx.get(), &header);

    std::vector<std::uint8_t> rgb;
    const std::uint8_t* pixels = image.rgba.data();
    std::size_t pixelBytes = image.rgba.size();
    // Alpha is dropped without scaling the colours: (200, 100, 50, 0) is stored as (200, 100, 50).
    // A caller that wants the picture as seen over black must pass premultiplied pixels, as
    // RenderTexture::saveToFile() does.
    if (!withAlpha) {
        const std::size_t count = image.rgba.size() / 4;
        rgb.resize(count * 3);
        for (std::size_t i = 0; i < count; ++i) {
            rgb[i * 3 + 0] = image.rgba[i * 4 + 0];
            rgb[i * 3 + 1] = image.rgba[i * 4 + 1];
            rgb[i * 3 + 2] = image.rgba[i * 4 + 2];
        }
        pixels = rgb.data();
        pixelBytes = rgb.size();
    }

    // SPNG_FMT_PNG says the pixels already have the header's layout, so `pixels` must be RGB or
    // RGBA to match color_type. SPNG_ENCODE_FINALIZE also writes the end marker.
    if (int rc = spng_encode_image(ctx.get(), pixels, pixelBytes, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
        rc != 0) {
        if (error) *error = fmt::format("PNG encoding failed ({})", spng_strerror(rc));
        return {};
    }
    std::size_t length = 0;
    int rc = 0;
    void* buffer = spng_get_png_buffer(ctx.get(), &length, &rc);
    if (!buffer) {
        if (error) *error = fmt::format("PNG encoding failed ({})", spng_strerror(rc));
        return {};
    }
    // The buffer is ours to free (libspng hands it over with the default allocator).
    std::unique_ptr<void, decltype(&std::free)> owned(buffer, &std::free);
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    // The bytes are copied into the result before `owned` frees the buffer.
    return { bytes, bytes + length };
}

bool savePngAtomically(
    const std::filesystem::path& file, const Image& image, bool withAlpha, std::string* error)
{
    // encodePng() knows no file name, so its reason is caught here and the name put in front.
    std::string reason;
    const std::vector<std::uint8_t> png = encodePng(image, withAlpha, &reason);
    if (png.empty()) {
        if (error) *error = fmt::format("{}: {}", file.string(), reason);
        return false;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // The atomic writer's reason already names the file.
    if (!writeFileAtomically(file, bytes, error)) return false;
    return true;
}

} // namespace kite
