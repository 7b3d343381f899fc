/*
 * Turns a particle file into a stored description and, as a separate step, into a texture. load()
 * reads and parses the file and adds an entry to m_entries; textureFor() then fills in that
 * entry's texture at the first request, from the asset, the embedded image, the texture cache's
 * placeholder or the dot. The two steps are apart because parsing needs no GL context and textures
 * do. Entry pointers handed out stay valid until clear(), since a map does not move its nodes on
 * insertion.
 */
#include "engine/particles/ParticleFileCache.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/PlistReader.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace kite {
namespace {

// Particle files are small; anything this large is not one.
constexpr std::size_t kMaxParticleFileBytes = PlistReader::kMaxDocumentBytes;

// White everywhere, with the shape held in alpha alone, so a particle's colour tints it directly.
// Coordinates are taken at pixel centres and scaled to -1..1; alpha is the square of one minus the
// distance from the middle. At x = y = 15 the distance is about 0.044, the fade 0.956 and the
// alpha 233; in the corners the distance exceeds 1, and the clamp gives 0 instead of a negative
// fade that squaring would make visible.
Image makeDot()
{
    constexpr int kSize = 32;
    Image image;
    image.width = kSize;
    image.height = kSize;
    image.rgba.resize(image.byteSize());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2.f - 1.f;
            const float dy = (y + 0.5f) / kSize * 2.f - 1.f;
            const float fade = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            std::uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(fade * fade * 255.f));
        }
    }
    return image;
}

} // namespace

ParticleFileCache& ParticleFileCache::shared()
{
    static ParticleFileCache instance;
    return instance;
}

std::optional<ParticleConfig> ParticleFileCache::parse(std::string_view text, std::string_view file, std::string* error)
{
    const std::optional<PlistDictionary> plist = PlistReader::parse(text, error);
    if (!plist)
        return std::nullopt;
    // Bad single values do not reject the file: fromPlist still gives a config, and the problems
    // are joined into one log line.
    std::vector<std::string> problems;
    ParticleConfig config = ParticleConfig::fromPlist(*plist, &problems);
    if (!problems.empty())
        log("particles: {}: {}", file, fmt::join(problems, "; "));
    return config;
}

ParticleFileCache::Entry* ParticleFileCache::load(std::string_view file)
{
    if (const auto it = m_entries.find(file); it != m_entries.end())
        return &it->second;
    FileUtils& files = FileUtils::shared();
    if (!files.assetExists(file)) {
        log("particles: cannot find particle file \"{}\"", file);
        Events::emit("asset_missing", {{"file", file}});
        return nullptr;
    }
    const std::optional<std::string> text = files.readAsset(file, kMaxParticleFileBytes);
    if (!text) {
        log("particles: cannot read particle file \"{}\"", file);
        return nullptr;
    }
    std::string error;
    std::optional<ParticleConfig> config = parse(*text, file, &error);
    if (!config) {
        log("particles: cannot parse particle file \"{}\": {}", file, error);
        return nullptr;
    }
    // Reached on success alone, so a failed file leaves no entry and the next load() tries it
    // again.
    return &m_entries.emplace(std::string(file), Entry{std::move(*config), {}}).first->second;
}

Texture2D* ParticleFileCache::textureFor(std::string_view file, Entry& entry)
{
    if (entry.texture)
        return entry.texture.get();
    const std::string& name = entry.config.textureFileName;
    // The asset lookup is made for bare names only, and a named asset that exists wins over an
    // embedded image.
    if (!name.empty() && FileUtils::isBareName(name) && FileUtils::shared().assetExists(name)) {
        entry.texture = TextureCache::shared().addImage(name);
    } else if (!entry.config.textureImageData.empty()) {
        std::string error;
        const Image image = EmbeddedImage::decode(entry.config.textureImageData, &error);
        if (!image.empty())
            entry.texture = Texture2D::createWithImage(image, name.empty() ? std::string(file) : name);
        else
            log("particles: {}: {}", file, error);
        // The text is not needed once decoded (or found broken).
        entry.config.textureImageData.clear();
    }
    // Also reached when the embedded image failed to decode.
    if (!entry.texture) {
        // A named picture that exists nowhere: the texture cache reports it and hands out its
        // placeholder; no name at all: the plain dot.
        entry.texture = !name.empty() ? TextureCache::shared().addImage(name) : dotTexture();
    }
    return entry.texture.get();
}

Texture2D* ParticleFileCache::dotTexture()
{
    if (!m_dot)
        m_dot = Texture2D::createWithImage(makeDot(), "");
    return m_dot.get();
}

void ParticleFileCache::clear()
{
    // Drops the cache's own references; a system that retained a texture keeps it.
    m_entries.clear();
    m_dot.reset();
}

} // namespace kite
