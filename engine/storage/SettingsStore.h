#pragma once

// The engine's key/value store (bool, int, float, string) kept in one file of the writable
// directory. Sets change memory at once and report a `setting` event; `flush` makes them durable
// with an atomic replacement of the file, so a crash leaves the old or the new contents.
// A missing file starts empty; a corrupt one starts empty and is kept aside for inspection.
// Game thread only.

#include "engine/storage/SettingsCodec.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kite {

class SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // "settings.json" in the writable directory. When that directory changes, the store flushes
    // and loads the file of the new directory.
    static SettingsStore& shared();

    // Loads `file` now (see the rules above).
    explicit SettingsStore(std::filesystem::path file);
    // Flushes what is still pending.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A missing key, or one of another type, gives the default. Ints and floats convert.
    bool getBool(std::string_view key, bool defaultValue = false) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string getString(std::string_view key, std::string defaultValue = {}) const;
    bool contains(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);

    // Writes the file if anything changed since the last flush; true when it is on disk.
    bool flush();

    // Flushes pending changes to the current file, then loads `file` as the constructor does.
    void reopen(std::filesystem::path file);

    const std::filesystem::path& file() const { return m_file; }
    const SettingsMap& values() const { return m_values; }

private:
    void load();
    void keepCorruptFileAside();
    void set(std::string_view key, SettingValue value);

    std::filesystem::path m_file;
    SettingsMap m_values;
    bool m_dirty = false;
};

} // namespace kite
