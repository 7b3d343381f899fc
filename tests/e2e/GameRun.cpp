/*
 * Turns a script into a finished game process and its output into values a test can check. runGame
 * empties a folder for the run, writes the script there, builds one shell command, waits for it to
 * end and then loads the exit status, the error text and the event log. The event readers work on
 * that loaded list, while dumps and other output files are read from the folder when asked for. So
 * a run's files must still be there when a test calls those readers, and a second run under the
 * same test and name wipes them.
 */
#include "GameRun.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace e2e {
namespace {

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// A file that cannot be opened gives an empty string, not an error, so callers treat absent and
// empty alike.
std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path freshFolder(const std::string& name)
{
    // There is no current test outside a running test body or fixture, hence the fallback name.
    // Parameterised tests carry a slash in their names, which would otherwise add folder levels.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string base = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "run";
    for (char& c : base)
        if (c == '/')
            c = '_';
    auto folder = std::filesystem::temp_directory_path() / "quillimo-e2e" / base / (name.empty() ? "run" : name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "writable");
    return folder;
}

} // namespace

GameRun runGame(const std::string& script, const RunOptions& options)
{
    GameRun run;
    run.folder = freshFolder(options.name);
    const auto scriptFile = run.folder / "run.script";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the command starts.
    std::ofstream(scriptFile) << script;

    // The command changes into the run's folder first, so the relative names here and in the
    // script's own dump and shot lines land there. A relative binary path would be looked up from
    // that folder too.
    std::string command = fmt::format("cd {} && {} --headless --script run.script --events events.jsonl --writable writable",
                                      shellQuote(run.folder.string()), shellQuote(QUILLIMO_GAME_BINARY));
    for (const auto& argument : options.arguments)
        command += " " + shellQuote(argument);
    // Test runs never reach the real analytics service: without an endpoint of the test's own,
    // the hits are switched off.
    if (std::find(options.arguments.begin(), options.arguments.end(), "--analytics-endpoint") == options.arguments.end())
        command += " --analytics-endpoint ''";
    command += " 2> stderr.txt";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which no real exit code can equal, since those
    // run from 0 to 255.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errorOutput = readText(run.folder / "stderr.txt");

    // With no event log the list stays empty; a line that is not valid JSON makes parse throw.
    std::istringstream lines(readText(run.folder / "events.jsonl"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            run.events.push_back(nlohmann::json::parse(line));
    return run;
}

std::vector<nlohmann::json> GameRun::eventsOfType(const std::string& type) const
{
    std::vector<nlohmann::json> found;
    for (const auto& event : events)
        if (event.value("type", "") == type)
            found.push_back(event);
    return found;
}

std::vector<std::string> GameRun::logLines() const
{
    std::vector<std::string> lines;
    for (const auto& event : eventsOfType("log"))
        lines.push_back(event.value("text", ""));
    return lines;
}

// Matches a whole log line, not a part of one.
bool GameRun::logged(const std::string& text) const
{
    const auto lines = logLines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

std::vector<std::string> GameRun::scenes() const
{
    std::vector<std::string> layers;
    for (const auto& event : eventsOfType("scene"))
        layers.push_back(event.value("layer", ""));
    return layers;
}

// Null json stands for a dump that is absent or empty.
nlohmann::json GameRun::dump(const std::string& name) const
{
    const auto text = readText(folder / name);
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
}

// An absent file gives no bytes, so check the size before comparing two results: two absent files
// are equal.
std::vector<unsigned char> GameRun::fileBytes(const std::string& name) const
{
    const auto text = readText(folder / name);
    return {text.begin(), text.end()};
}

// The result points into the tree passed in, so that tree must outlive it. A node is tested before
// its children.
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& key, const std::string& value)
{
    if (node.is_object() && node.contains(key) && node[key].is_string() && node[key] == value)
        return &node;
    if (node.is_object() && node.contains("children"))
        for (const auto& child : node["children"])
            if (const auto* found = findNode(child, key, value))
                return found;
    return nullptr;
}

} // namespace e2e
