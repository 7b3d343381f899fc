/*
 * Converts between settings text and a typed map. parse refuses text that is too long or not a
 * JSON object, then sorts the entries by JSON type, counting those it cannot hold instead of
 * failing the whole file. serialize goes the other way and keeps ints and floats distinguishable,
 * so that a value comes back with the type it had.
 */
#include "engine/storage/SettingsCodec.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace kite {

std::optional<SettingsCodec::Parsed> SettingsCodec::parse(std::string_view text)
{
    if (text.size() > kMaxFileBytes)
        return std::nullopt;
    // The false argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;

    Parsed parsed;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            parsed.values.emplace(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            // Unsigned values above INT64_MAX land in number_unsigned; both are range-checked.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                  : (value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                     value.get<std::int64_t>() <= std::numeric_limits<int>::max());
            // 3000000000 is above 2147483647 and is counted as ignored; -5 takes the signed branch
            // and is kept.
            if (fits)
                parsed.values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
            else
                ++parsed.ignoredEntries;
        } else if (value.is_number_float()) {
            // The range is tested as a double because converting one beyond float's range is
            // undefined: 1e39 exceeds the float maximum of about 3.4e38 and is ignored.
            const double number = value.get<double>();
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
                parsed.values.emplace(key, static_cast<float>(number));
            else
                ++parsed.ignoredEntries;
        } else if (value.is_string()) {
            parsed.values.emplace(key, value.get<std::string>());
        } else {
            // Null, arrays and nested objects end here. They are not in values, so serializing the
            // result leaves them out.
            ++parsed.ignoredEntries;
        }
    }
    return parsed;
}

std::string SettingsCodec::serialize(const SettingsMap& values)
{
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A whole float such as 2 is written as 2.0 and therefore parses back as a float,
                // not an int.
                if constexpr (std::is_same_v<T, float>)
                    document[key] = static_cast<double>(v); // float -> double -> float is exact
                else
                    document[key] = v;
            },
            entry.second);
    }
    // Strings from the game are not guaranteed UTF-8; replace bad bytes rather than throw.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace kite
