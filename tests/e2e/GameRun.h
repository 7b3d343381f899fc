#pragma once

// Runs the real quillimo binary headless on a script and reads back what it wrote: the exit
// status, its error output, the event log and any scene dumps or screenshots.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct GameRun {
    int exitStatus = -1;
    std::string errorOutput;
    std::filesystem::path folder; // the run's own folder: script, events, writable dir, outputs
    std::vector<nlohmann::json> events;

    // Events of one type, in order.
    std::vector<nlohmann::json> eventsOfType(const std::string& type) const;
    // The `log` texts, in order.
    std::vector<std::string> logLines() const;
    bool logged(const std::string& text) const;
    // The layer classes of the `scene` events, in order.
    std::vector<std::string> scenes() const;
    // A scene dump the script wrote with `dump NAME`.
    nlohmann::json dump(const std::string& name) const;
    std::vector<unsigned char> fileBytes(const std::string& name) const;
};

struct RunOptions {
    // Besides --headless, --script, --events, --writable; without an --analytics-endpoint of its
    // own a run sends no analytics hits.
    std::vector<std::string> arguments;
    std::string name;                   // folder name under the test's temporary root
};

GameRun runGame(const std::string& script, const RunOptions& options = {});

// Depth-first search of a dump node for the first node with this key/value ("file", "class").
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& key, const std::string& value);

} // namespace e2e
