#pragma once

// The small white pictures particles are drawn with (the particle colours tint them), and their
// embedding: PNG, gzip, base64, as particle files carry them.

#include "ParticleLook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::particles {

// The file name written next to the embedded picture. No asset has this name, so readers use the
// embedded picture.
std::string textureFileName(ParticleTexture texture);

// Side of the square picture in pixels.
int textureSize(ParticleTexture texture);

std::vector<std::uint8_t> texturePng(ParticleTexture texture);

// texturePng, gzip-compressed (no time stamp, so the bytes never change) and base64-encoded.
std::string embeddedTexture(ParticleTexture texture);

std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& bytes);
std::string base64(const std::vector<std::uint8_t>& bytes);

} // namespace assetgen::particles
