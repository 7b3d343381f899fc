#pragma once

// Particle files read once per run: the game creates the same sparkle file many times, so the
// parsed description (and the texture embedded in it) is kept by bare file name. Also holds the
// soft white dot that systems without a texture draw. Game thread only; textures need the GL
// context, so they are made on first use.

#include "engine/base/Ref.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kite {

class ParticleFileCache {
public:
    static ParticleFileCache& shared();

    struct Entry {
        ParticleConfig config;
        // The picture the system draws: the named asset when it exists, else the embedded
        // image, else (a missing picture) the texture cache's placeholder. Null before first use.
        RefPtr<Texture2D> texture;
    };

    // The description of `file`, parsed on first use. Nothing (after one log line, and an
    // `asset_missing` event when the file is missing) when it cannot be read or parsed.
    Entry* load(std::string_view file);
    // The texture of a loaded entry, resolved on first use.
    Texture2D* textureFor(std::string_view file, Entry& entry);

    // Parses particle-file text; problems with single values are logged in one line naming `file`.
    static std::optional<ParticleConfig> parse(std::string_view text, std::string_view file, std::string* error);

    Texture2D* dotTexture();
    void clear();

private:
    ParticleFileCache() = default;

    std::map<std::string, Entry, std::less<>> m_entries;
    RefPtr<Texture2D> m_dot;
};

} // namespace kite
