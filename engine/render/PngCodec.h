#pragma once

// PNG reading and writing over libspng. Every colour type and bit depth (palette, grey, grey +
// alpha, 16-bit, interlaced) decodes to 8-bit straight-alpha RGBA. Input is untrusted: files come
// from the asset folder and the fuzzer, so oversized or broken pictures are refused with a message
// that names the source, never with a crash.

#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

// Pictures wider or higher than this are refused before any pixel memory is taken.
inline constexpr std::uint32_t kMaxPngDimension = 8192;
// Largest decoded RGBA8 image accepted (4096 x 4096).
inline constexpr std::size_t kMaxPngDecodedBytes = std::size_t { 64 } << 20;

// Decodes `data`; on failure returns an empty image and, if `error` is set, a one-line reason
// that starts with `sourceName`.
Image decodePng(
    std::span<const std::uint8_t> data, std::string* error, std::string_view sourceName = "<memory>");
// Reads and decodes a file; the error names the file.
Image loadPngFile(const std::filesystem::path& file, std::string* error);

// Encodes 8-bit RGB (alpha dropped) or RGBA. Returns no bytes on failure.
std::vector<std::uint8_t> encodePng(const Image& image, bool withAlpha, std::string* error);

// Writes the PNG to a temporary file in the same directory, flushes it to disk and renames it over
// `file`, so a reader never sees half a picture.
bool savePngAtomically(
    const std::filesystem::path& file, const Image& image, bool withAlpha, std::string* error);

} // namespace kite
