/*
 * Takes over the engine's event and log sinks for the lifetime of the object and sends both
 * through write(), which drops everything when no file is open.
 */
#include "platform/desktop/EventLog.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"

#include <cmath>

namespace quillimo::driver {

EventLog::EventLog(const std::filesystem::path& file, Clock clock) : m_clock(std::move(clock))
{
    if (!file.empty())
        m_out.open(file, std::ios::out | std::ios::trunc);
    kite::Events::setSink([this](std::string_view type, const nlohmann::json& fields) { write(type, fields); });
    kite::Log::setSink([this](std::string_view line) { write("log", {{"text", std::string(line)}}); });
}

EventLog::~EventLog()
{
    // Both sinks captured this object, so they must be cleared before it goes.
    kite::Events::setSink(nullptr);
    kite::Log::setSink(nullptr);
}

void EventLog::write(std::string_view type, const nlohmann::json& fields)
{
    if (!m_out.is_open())
        return;
    // Whole microseconds keep the log byte-identical between runs of the same script.
    const double t = std::round(m_clock() * 1e6) / 1e6;
    // The ordered type keeps insertion order, so t and type lead each line.
    nlohmann::ordered_json line;
    line["t"] = t;
    line["type"] = type;
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    m_out << line.dump() << '\n';
    // Flushed per line, so a run that dies keeps its log so far.
    m_out.flush();
}

} // namespace quillimo::driver
