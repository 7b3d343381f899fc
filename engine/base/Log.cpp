/*
 * Writes each line to stderr and to an optional sink, independently, from one shared state.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace kite {
namespace {

struct LogState {
    bool enabled = true;
    Log::Sink sink;
};

LogState& state()
{
    static LogState s;
    return s;
}

} // namespace

void Log::setEnabled(bool enabled) { state().enabled = enabled; }
bool Log::enabled() { return state().enabled; }
void Log::setSink(Sink sink) { state().sink = std::move(sink); }

void Log::write(std::string_view line)
{
    LogState& s = state();
    // A string_view need not end in a null, so the length is passed as the print precision.
    if (s.enabled)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (s.sink)
        s.sink(line);
}

} // namespace kite
