#include "engine/render/TextureCache.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/storage/FileUtils.h"

#include <new>
#include <vector>

namespace kite {

TextureCache& TextureCache::shared()
{
    // Never destroyed: textures held by other long-lived objects call back into the cache when
    // they die, possibly after the end of main, and must find it intact.
    alignas(TextureCache) static unsigned char storage[sizeof(TextureCache)];
    static TextureCache* const instance = ::new (storage) TextureCache();
    return *instance;
}

Texture2D* TextureCache::addImage(std::string_view file)
{
    if (auto it = m_cached.find(file); it != m_cached.end()) return it->second.get();
    if (auto it = m_forgotten.find(file); it != m_forgotten.end()) {
        Texture2D* texture = it->second;
        m_forgotten.erase(it);
        m_cached.emplace(std::string(file), texture);
        return texture;
    }

    Texture2D* texture = nullptr;
    const std::filesystem::path path = FileUtils::shared().fullPathForAsset(file);
    if (!path.empty()) {
        std::string error;
        const Image image = loadPngFile(path, &error);
        if (!image.empty()) {
            texture = Texture2D::createFromFile(image, path, std::string(file));
            if (!texture->valid()) log("textures: {}: the GL upload failed", path.string());
        } else {
            log("textures: {}", error);
        }
    }
    // FileUtils has already logged a name that is not bare.
    if (!texture || !texture->valid()) {
        Events::emit("asset_missing", { { "file", std::string(file) } });
        if (!texture) texture = Texture2D::createEmpty(std::string(file));
    }
    // The placeholder is cached too: asking again before the next purge costs nothing and logs nothing.
    m_cached.emplace(std::string(file), texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(std::string_view file) const
{
    const auto it = m_cached.find(file);
    return it == m_cached.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures()
{
    // Move the map out first: releasing a texture calls back into untrack.
    NameMap cached = std::move(m_cached);
    m_cached.clear();
    for (auto& [name, texture] : cached) {
        // Placeholders are not kept: after a purge a missing picture is looked for again.
        if (texture->valid() && texture->referenceCount() > 1)
            m_forgotten.insert_or_assign(name, texture.get());
    }
    cached.clear();
}

void TextureCache::reloadAllAfterContextLoss()
{
    ++m_contextGeneration;
    // A reload may log (a file gone since) but creates and destroys no texture, so the set is stable.
    const std::vector<Texture2D*> live(m_live.begin(), m_live.end());
    for (Texture2D* texture : live)
        texture->reloadAfterContextLoss();
}

void TextureCache::track(Texture2D* texture) { m_live.insert(texture); }

void TextureCache::untrack(Texture2D* texture)
{
    m_live.erase(texture);
    if (auto it = m_forgotten.find(texture->name()); it != m_forgotten.end() && it->second == texture)
        m_forgotten.erase(it);
}

} // namespace kite
