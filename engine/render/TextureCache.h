#pragma once

// Pictures by bare file name, loaded once from the asset root (FileUtils) and shared. The cache
// holds one reference to each texture it hands out; removeAllTextures drops those references, so
// a texture nobody else shows is deleted at once while one still shown by a sprite stays with that
// sprite. Asking again for such a name hands the same live texture back rather than reading the
// file a second time. A picture that is missing or broken logs one line, emits `asset_missing` and
// yields an invalid placeholder texture: never null. Game thread only.

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kite {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture for the picture `file` (a bare name under the asset root). Never null.
    Texture2D* addImage(std::string_view file);
    // The cached texture, or null: never loads.
    Texture2D* textureForKey(std::string_view file) const;
    // Forgets every cached texture (see the header comment for what stays alive).
    void removeAllTextures();

    // After the GL context was lost: every live texture, cached or not, uploads itself again
    // from its file into the current context.
    void reloadAllAfterContextLoss();
    // Counts the context losses handled, so that holders of other GL objects (render targets)
    // can tell that their names died.
    unsigned contextGeneration() const { return m_contextGeneration; }

    std::size_t cachedCount() const { return m_cached.size(); }
    std::size_t liveTextureCount() const { return m_live.size(); }

private:
    TextureCache() = default;

    friend class Texture2D;
    void track(Texture2D* texture);
    void untrack(Texture2D* texture);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view> {}(s); }
    };
    using NameMap = std::unordered_map<std::string, RefPtr<Texture2D>, NameHash, std::equal_to<>>;
    using WeakNameMap = std::unordered_map<std::string, Texture2D*, NameHash, std::equal_to<>>;

    NameMap m_cached;
    // Forgotten by removeAllTextures but still held by someone; entries leave when the texture dies.
    WeakNameMap m_forgotten;
    std::unordered_set<Texture2D*> m_live;
    unsigned m_contextGeneration = 0;
};

} // namespace kite
