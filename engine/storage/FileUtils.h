#pragma once

// Where the engine finds and keeps files. Assets are read by bare file name from one asset root
// (no search paths, no sub-folders): pictures, particle files and sounds all resolve here, so the
// texture cache, the audio engine and the particle reader agree on one root. The writable
// directory holds what the app keeps between runs (settings, saved pictures).
// Game thread only.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kite {

class FileUtils {
public:
    static FileUtils& shared();

    FileUtils();

    const std::filesystem::path& assetRoot() const { return m_assetRoot; }
    void setAssetRoot(std::filesystem::path root);

    // A bare name is a plain file name: not empty, not "." or "..", no '/', '\\' or NUL.
    static bool isBareName(std::string_view name);
    // The asset's path under the root; empty (and one log line) when `name` is not bare.
    std::filesystem::path fullPathForAsset(std::string_view name) const;
    bool assetExists(std::string_view name) const;
    std::optional<std::string> readAsset(std::string_view name, std::size_t maxBytes = kDefaultReadLimit) const;

    // The writable directory, ending in '/', so that callers append a file name directly.
    // Default: $XDG_DATA_HOME/quillimo/, else ~/.local/share/quillimo/. Created when missing.
    std::string writablePath();
    // Overrides the default (the headless driver's --writable); created when missing.
    void setWritablePath(std::filesystem::path directory);

    // Replaces `path` atomically with `bytes` and reports it as a `file` event: for files the game
    // writes. Engine-internal stores call writeFileAtomically directly.
    bool writeFile(const std::filesystem::path& path, std::string_view bytes);

    // Whole file, or nothing when it cannot be read or is larger than `maxBytes`.
    static std::optional<std::string> readFile(const std::filesystem::path& path,
                                               std::size_t maxBytes = kDefaultReadLimit);

    static constexpr std::size_t kDefaultReadLimit = 256u << 20;

private:
    static std::filesystem::path defaultWritableDirectory();

    std::filesystem::path m_assetRoot;
    std::filesystem::path m_writableOverride;
    std::filesystem::path m_writableCreated; // the directory last made sure to exist
};

} // namespace kite
