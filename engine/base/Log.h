#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace kite {

// The engine's and the game's one log. Lines go to stderr while enabled, and always to the
// sink when one is set (the headless driver turns them into `log` events).
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void setEnabled(bool enabled);
    static bool enabled();
    static void setSink(Sink sink);
    static void write(std::string_view line);
};

template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args)
{
    Log::write(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace kite
