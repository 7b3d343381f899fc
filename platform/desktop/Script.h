#pragma once

// The headless driver's script: one command per line, '#' starts a comment. Coordinates are
// window points (320 x 480, origin bottom-left), durations game seconds.

#include "engine/base/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillimo::driver {

struct WaitSeconds { float seconds; };
struct RunFrames { int frames; };
struct FingerDown { kite::Vec2 at; };
struct FingerMove { kite::Vec2 at; };
struct FingerUp { kite::Vec2 at; };
struct Tap { kite::Vec2 at; };
struct Drag { kite::Vec2 from; kite::Vec2 to; float seconds; };
struct BackKey {};
struct EnterBackground {};
struct EnterForeground {};
// The Java side calling one of the game's natives; `argument` is the rest of the line.
struct JavaCall { std::string method; std::string argument; };
struct Shot { std::filesystem::path file; };
struct Dump { std::filesystem::path file; };

using Command = std::variant<WaitSeconds, RunFrames, FingerDown, FingerMove, FingerUp, Tap, Drag, BackKey,
                             EnterBackground, EnterForeground, JavaCall, Shot, Dump>;

struct ScriptLine {
    int number; // 1-based line in the file
    Command command;
};

struct ScriptError {
    int line;
    std::string message;
};

// Parses the whole text first, so that a wrong line is reported before anything runs.
// Relative shot and dump paths are resolved against `baseDirectory`.
std::variant<std::vector<ScriptLine>, ScriptError> parseScript(const std::string& text,
                                                              const std::filesystem::path& baseDirectory);

} // namespace quillimo::driver
