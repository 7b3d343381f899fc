#pragma once

// The driver's event log: one JSON object per line, each with the game time `t` and its `type`.
// It is the engine's event sink and also receives every log line as a `log` event. Without a
// file it keeps nothing.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

namespace quillimo::driver {

class EventLog {
public:
    using Clock = std::function<double()>;

    EventLog(const std::filesystem::path& file, Clock clock);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    bool isOpen() const { return m_out.is_open(); }
    void write(std::string_view type, const nlohmann::json& fields);

private:
    std::ofstream m_out;
    Clock m_clock;
};

} // namespace quillimo::driver
