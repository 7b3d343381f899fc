#pragma once

// Encodes mono samples as an Ogg Vorbis file in memory. The same samples, quality and serial give
// the same bytes: the stream serial is fixed by the caller and nothing is taken from the clock.

#include "Audio.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::sound {

struct OggSettings {
    float quality = 0.3f; // libvorbis VBR quality, -0.1 .. 1.0
    std::uint32_t serial = 1; // Ogg logical stream serial
    std::string title; // written as the TITLE comment when not empty
};

// Samples beyond ±1 are clipped. Throws std::runtime_error if libvorbis refuses the settings.
std::vector<std::uint8_t> encodeOggVorbis(const Samples& samples, const OggSettings& settings);

// A stable stream serial for a file name (FNV-1a), so that every file has its own.
std::uint32_t serialFor(const std::string& name);

} // namespace assetgen::sound
