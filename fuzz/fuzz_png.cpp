// Feeds arbitrary bytes to the PNG decoder. Whatever it accepts must be a well-formed RGBA8
// image within the size limits, and must survive encoding and decoding again unchanged; whatever
// it refuses must come with a reason.

#include "engine/render/PngCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const kite::Image image = kite::decodePng(std::span(data, size), &error, "fuzz");
    if (image.empty()) {
        if (error.empty() || !image.rgba.empty()) std::abort();
        return 0;
    }
    if (image.width <= 0 || image.height <= 0
        || static_cast<std::uint32_t>(image.width) > kite::kMaxPngDimension
        || static_cast<std::uint32_t>(image.height) > kite::kMaxPngDimension
        || image.rgba.size() != image.byteSize() || image.byteSize() > kite::kMaxPngDecodedBytes)
        std::abort();

    // Round trips only for small pictures: the point is the decoder, not zlib's speed.
    if (image.byteSize() <= (std::size_t { 1 } << 20)) {
        const std::vector<std::uint8_t> png = kite::encodePng(image, true, &error);
        if (png.empty()) std::abort();
        const kite::Image again = kite::decodePng(png, &error, "fuzz round trip");
        if (again.width != image.width || again.height != image.height || again.rgba != image.rgba)
            std::abort();
    }
    return 0;
}
