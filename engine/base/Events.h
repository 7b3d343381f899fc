#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace kite {

// Structured events for the headless driver's event log (sound, http, setting, messagebox,
// file, asset_missing, ...). Without a sink, emitting costs nothing but building the fields.
class Events {
public:
    using Sink = std::function<void(std::string_view type, const nlohmann::json& fields)>;

    static void setSink(Sink sink);
    static bool hasSink();
    // `fields` is an object; the sink adds the time and the type.
    static void emit(std::string_view type, const nlohmann::json& fields = nlohmann::json::object());
};

} // namespace kite
