#pragma once

// The texture a particle file may carry inside itself: base64 text of a PNG file, usually
// gzipped (zlib streams and plain PNG bytes are accepted too). Depends on zlib and the PNG codec.
// The data is untrusted: sizes are checked at every stage, before memory is taken.

#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

class EmbeddedImage {
public:
    // Largest PNG file accepted after inflating.
    static constexpr std::size_t kMaxPngBytes = 4u << 20;
    // Particle textures are small; larger pictures are refused before decoding.
    static constexpr std::uint32_t kMaxDimension = 1024;

    // An empty image and a one-line reason in `error` on failure.
    static Image decode(std::string_view base64Text, std::string* error);

    // The steps, for tests and the fuzzer.
    static std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);
    static std::optional<std::vector<std::uint8_t>> inflate(const std::vector<std::uint8_t>& compressed,
                                                            std::size_t maxBytes, std::string* error);
};

} // namespace kite
