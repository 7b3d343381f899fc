#pragma once

// What the title and selection runs share: where their buttons show in the 320 x 480 window
// (from the 768 x 1024 design layout), the script lines that walk there, and readers for the
// event log and the scene dumps.

#include "../engine/HttpTestServer.h"
#include "GameRun.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace e2e::front {

inline constexpr double kFx = 320.0 / 768.0;
inline constexpr double kFy = 480.0 / 1024.0;
inline constexpr double kAvg = (kFx + kFy) / 2.0;

struct Point {
    double x, y;
};

// A design point in window points.
inline Point design(double x, double y) { return { x * kFx, y * kFy }; }

// The title layer is squeezed to 0.95 of its width about the window's centre line.
inline Point onTitle(Point layer) { return { 160.0 + (layer.x - 160.0) * 0.95, layer.y }; }

inline std::string tapAt(Point p) { return fmt::format("tap {:.2f} {:.2f}\n", p.x, p.y); }

// Splash to title: a tap on the splash's play button; the title runs from the next frame.
inline std::string toTitle() { return "frames 2\n" + tapAt(design(398, 236)) + "frames 1\n"; }
// Title to selection through the play button.
inline std::string titleToSelection() { return tapAt(onTitle(design(401, 447))) + "frames 1\n"; }
inline std::string tapTitleSettings() { return tapAt(onTitle(design(149, 417))); }
// The sound switch where the folded-out panel shows it.
inline std::string tapTitleSound() { return tapAt(onTitle(design(149, 292))); }
// A window point on the title picture in every phase of its bob, clear of the play button even
// while the recurring animation stretches it. The title's hit test compares the window point
// with the picture's box in the layer, as the screen does.
inline std::string tapTitlePicture() { return tapAt({ 60, 300 }); }

// Analytics hits go to a port on 127.0.0.1 that nobody listens on: the `http` events still show
// every address the game asks for, and nothing leaves the machine.
inline RunOptions options(const std::string& name, std::vector<std::string> extra = {})
{
    RunOptions o;
    o.name = name;
    o.arguments = { "--analytics-endpoint",
        fmt::format("http://127.0.0.1:{}/collect", kite::test::HttpTestServer::closedPort()) };
    o.arguments.insert(o.arguments.end(), extra.begin(), extra.end());
    return o;
}

// Index in run.events of the n-th (0-based) `scene` event for `layer`, or events.size().
inline std::size_t sceneIndex(const GameRun& run, const std::string& layer, int n = 0)
{
    for (std::size_t i = 0; i < run.events.size(); ++i) {
        const auto& e = run.events[i];
        if (e.value("type", "") == "scene" && e.value("layer", "") == layer && n-- == 0) return i;
    }
    return run.events.size();
}

// A screen is built before it runs: its set-up events lie between the `scene` event before it
// and its own. Returns that index range for the n-th `scene` event of `layer`.
inline std::pair<std::size_t, std::size_t> setUpOf(const GameRun& run, const std::string& layer, int n = 0)
{
    const std::size_t own = sceneIndex(run, layer, n);
    std::size_t before = 0;
    for (std::size_t i = 0; i < own && i < run.events.size(); ++i)
        if (run.events[i].value("type", "") == "scene") before = i + 1;
    return { before, own };
}

// Events of `type` with index in [from, to).
inline std::vector<nlohmann::json> eventsBetween(
    const GameRun& run, const std::string& type, std::size_t from, std::size_t to = SIZE_MAX)
{
    std::vector<nlohmann::json> out;
    for (std::size_t i = from; i < run.events.size() && i < to; ++i)
        if (run.events[i].value("type", "") == type) out.push_back(run.events[i]);
    return out;
}

// `play` sounds of `file` with index in [from, to).
inline int plays(const GameRun& run, const std::string& file, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    int n = 0;
    for (const auto& e : eventsBetween(run, "sound", from, to))
        n += e.value("op", "") == "play" && e.value("file", "") == file;
    return n;
}

inline std::vector<std::string> javaMethods(
    const GameRun& run, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    std::vector<std::string> out;
    for (const auto& e : eventsBetween(run, "java", from, to))
        out.push_back(e.value("method", ""));
    return out;
}

inline int logCount(const GameRun& run, const std::string& line)
{
    const auto lines = run.logLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The dump node of the layer of game class `layerClass`, or null json.
inline nlohmann::json layerOf(const nlohmann::json& dump, const std::string& layerClass)
{
    const auto* layer = findNode(dump["scene"], "class", layerClass);
    return layer ? *layer : nlohmann::json();
}

// The menu (a one-item button) whose item shows `file`, found among the layer's children.
inline nlohmann::json buttonOf(const nlohmann::json& layer, const std::string& file)
{
    for (const auto& child : layer["children"])
        if (child["type"] == "Menu" && !child["children"].empty()
            && child["children"][0].value("file", "") == file)
            return child;
    return nlohmann::json();
}

inline nlohmann::json childWithFile(const nlohmann::json& layer, const std::string& file)
{
    for (const auto& child : layer["children"])
        if (child.value("file", "") == file) return child;
    return nlohmann::json();
}

inline void expectAt(const nlohmann::json& node, Point p, const std::string& what, double tolerance = 0.01)
{
    ASSERT_FALSE(node.is_null()) << what;
    EXPECT_NEAR(node["x"].get<double>(), p.x, tolerance) << what;
    EXPECT_NEAR(node["y"].get<double>(), p.y, tolerance) << what;
}

inline void expectNoMissingAssets(const GameRun& run)
{
    const auto missing = run.eventsOfType("asset_missing");
    EXPECT_TRUE(missing.empty()) << missing.front().dump();
}

} // namespace e2e::front
