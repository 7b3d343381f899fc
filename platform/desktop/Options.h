#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quillimo::driver {

// Everything the command line can set. Empty optionals leave the game's own default.
struct Options {
    bool headless = false;
    bool verbose = false;
    std::filesystem::path script;
    std::filesystem::path events;
    std::filesystem::path assets;
    std::filesystem::path writable;
    std::string language;
    kite::Size surface{320.f, 480.f};
    bool surfaceGiven = false;
    std::uint64_t seed = 1;
    std::optional<std::string> analyticsEndpoint;
};

// Parses "WxH" with both sides whole numbers from 1 to 8192.
std::optional<kite::Size> parseSurfaceSize(const std::string& text);

} // namespace quillimo::driver
