// Feeds arbitrary bytes to the settings-file reader. Whatever parses must serialize and parse back
// to the same values, since the store writes what it read.

#include "engine/storage/SettingsCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = kite::SettingsCodec::parse(text);
    if (!parsed)
        return 0;
    const auto again = kite::SettingsCodec::parse(kite::SettingsCodec::serialize(parsed->values));
    // The reader accepts only valid UTF-8, so nothing it returns needs rewriting on the way out.
    if (!again || again->values != parsed->values || again->ignoredEntries != 0)
        std::abort();
    return 0;
}
