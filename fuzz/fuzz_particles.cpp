// Feeds arbitrary bytes to the particle-file reader: the property list, the emitter description
// built from it, the embedded texture (base64, inflating, PNG decoding), and a short simulation
// of the result, which must stay within the particle cap and produce finite quads.

#include "engine/base/Log.h"
#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/PlistReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool finite(kite::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kite::Log::setEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto plist = kite::PlistReader::parse(text, &error);
    if (!plist)
        return 0;
    std::vector<std::string> problems;
    kite::ParticleConfig config = kite::ParticleConfig::fromPlist(*plist, &problems);
    if (config.totalParticles < 0 || config.totalParticles > kite::ParticleConfig::kMaxParticles)
        std::abort();

    if (!config.textureImageData.empty()) {
        const kite::Image image = kite::EmbeddedImage::decode(config.textureImageData, &error);
        if (!image.empty() && (image.width > static_cast<int>(kite::EmbeddedImage::kMaxDimension) ||
                               image.rgba.size() != image.byteSize()))
            std::abort();
        config.textureImageData.clear();
    }

    // A few frames, with the count kept small so that each input runs quickly.
    config.totalParticles = std::min(config.totalParticles, 200);
    kite::ParticleEmitter emitter(config, 1);
    for (int frame = 0; frame < 30; ++frame)
        emitter.update(1.f / 60.f, kite::AffineTransform::translation(160.f, 240.f));
    if (emitter.particleCount() > static_cast<std::size_t>(config.totalParticles))
        std::abort();
    emitter.forEachQuad(kite::AffineTransform::identity(), {1.f, 1.f, 1.f, 1.f}, [](const kite::Renderer::Quad& q) {
        for (const kite::Vec2& corner : q.corners)
            if (!finite(corner))
                std::abort();
    });
    return 0;
}
