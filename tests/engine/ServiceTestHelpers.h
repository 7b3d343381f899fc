/*
 * Gives service tests helpers that change something outside the test in their constructor and undo
 * it in their destructor, plus whole-file binary reads and writes. The two captures install a sink
 * that holds `this` and appends to a public vector, which tests read directly or through a filter.
 * Their destructors install an empty sink, so two captures of the same kind must not overlap in
 * time.
 */
#pragma once

// Small fixtures shared by the engine service tests: a scratch directory, and captures of the
// log and the driver events (both are process-wide sinks, restored on destruction).

#include "engine/base/Events.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kite::test {

class TempDir {
public:
    TempDir()
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string; the
        // finished name is read back from it.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillimo-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / std::string(name); }

private:
    std::filesystem::path m_path;
};

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the function returns.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects log lines instead of printing them.
class LogCapture {
public:
    LogCapture()
    {
        m_wasEnabled = Log::enabled();
        Log::setEnabled(false);
        Log::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture()
    {
        Log::setSink({});
        Log::setEnabled(m_wasEnabled);
    }
    // Counts lines, not occurrences: a line holding the text twice adds 1.
    int countContaining(std::string_view text) const
    {
        int n = 0;
        for (const std::string& line : lines)
            n += line.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;

private:
    bool m_wasEnabled = true;
};

struct CapturedEvent {
    std::string type;
    nlohmann::json fields;
};

class EventCapture {
public:
    EventCapture()
    {
        Events::setSink([this](std::string_view type, const nlohmann::json& fields) {
            events.push_back({std::string(type), fields});
        });
    }
    ~EventCapture() { Events::setSink({}); }

    std::vector<CapturedEvent> ofType(std::string_view type) const
    {
        std::vector<CapturedEvent> out;
        for (const CapturedEvent& e : events)
            if (e.type == type)
                out.push_back(e);
        return out;
    }

    std::vector<CapturedEvent> events;
};

// Sets an environment variable for the lifetime of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // Copied into a string because setenv may invalidate the pointer. An unset variable leaves
        // m_old empty, so the destructor unsets it again.
        if (const char* old = std::getenv(name))
            m_old = old;
        // A null value means the variable is to be absent during the test.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace kite::test
