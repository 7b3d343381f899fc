#pragma once

// The settings file format: one JSON object of key -> bool, integer, float or string. Kept apart
// from the store so that the reader can be fuzzed without touching the disk.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kite {

using SettingValue = std::variant<bool, int, float, std::string>;
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

class SettingsCodec {
public:
    struct Parsed {
        SettingsMap values;
        int ignoredEntries = 0; // valid JSON, but of a type the store does not keep
    };

    // Nothing when the text is not a JSON object (a corrupt file).
    static std::optional<Parsed> parse(std::string_view text);
    static std::string serialize(const SettingsMap& values);

    // Larger files are treated as corrupt: the store never writes anything near this.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
};

} // namespace kite
