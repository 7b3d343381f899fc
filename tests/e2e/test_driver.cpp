// The driver's contract: script errors name their line, runs are repeatable.

#include "GameRun.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

struct BadLine {
    std::string script;
    int line;
    std::string reason;
};

TEST(Driver, AWrongScriptLineStopsBeforeRunningAndNamesTheLine)
{
    const BadLine cases[] = {
        {"wait 1\njump 3\n", 2, "unknown command 'jump'"},
        {"# comment\n\ntap 10\n", 3, "'tap' takes 2 numbers, got 1"},
        {"drag 0 0 10 10 x\n", 1, "'x' is not a number"},
        {"wait -1\n", 1, "wait must be between"},
        {"frames 1.5\n", 1, "frames takes a whole number"},
        {"key home\n", 1, "the only key is 'key back'"},
        {"java Launch\n", 1, "unknown Java method 'Launch'"},
        {"shot\n", 1, "'shot' takes one file name"},
    };
    for (const auto& c : cases) {
        // The case's position in the array, 0 to 8, names its folder, so each failing case leaves
        // its own files behind for a look.
        const GameRun run = runGame(c.script, {.arguments = {}, .name = std::to_string(&c - cases)});
        EXPECT_EQ(run.exitStatus, 1) << c.script;
        EXPECT_NE(run.errorOutput.find("run.script:" + std::to_string(c.line) + ":"), std::string::npos)
            << run.errorOutput;
        EXPECT_NE(run.errorOutput.find(c.reason), std::string::npos) << run.errorOutput;
        EXPECT_TRUE(run.eventsOfType("scene").empty()) << "nothing may run before the whole script is read";
    }
}

// Both runs get the same seed but separate folders; a shared name would delete the first run's
// picture and dump before they are compared.
TEST(Driver, SameScriptAndSeedGiveTheSameEventsAndPicture)
{
    const std::string script = "wait 0.5\ntap 100 100\njava ScaleMyView 89\nwait 0.7\nshot frame.png\ndump scene.json\n";
    const GameRun first = runGame(script, {.arguments = {"--seed", "7"}, .name = "first"});
    const GameRun second = runGame(script, {.arguments = {"--seed", "7"}, .name = "second"});
    ASSERT_EQ(first.exitStatus, 0) << first.errorOutput;
    ASSERT_EQ(second.exitStatus, 0) << second.errorOutput;
    // Two empty logs would be equal, so the comparison below means something only once there are
    // events.
    ASSERT_FALSE(first.events.empty());
    EXPECT_EQ(first.events, second.events);
    const auto picture = first.fileBytes("frame.png");
    // A PNG signature alone is 8 bytes. This also stops two absent pictures from passing as equal,
    // since both would read as empty.
    ASSERT_GT(picture.size(), 8u);
    EXPECT_EQ(picture, second.fileBytes("frame.png"));
    EXPECT_EQ(first.dump("scene.json"), second.dump("scene.json"));
}

TEST(Driver, EveryEventCarriesGameTimeAndType)
{
    const GameRun run = runGame("wait 1\ndump one.json\nwait 1\ndump two.json\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Starting at zero also rules out a negative time on the first event. Equal times are
    // accepted, because several events can fall in one frame.
    double previous = 0.0;
    for (const auto& event : run.events) {
        ASSERT_TRUE(event.contains("t") && event.contains("type")) << event.dump();
        EXPECT_GE(event["t"].get<double>(), previous) << "time never runs backwards";
        previous = event["t"].get<double>();
    }
    // The dumps carry game time, so the waits add up to exactly 1 and 2 seconds, and writing the
    // first dump must not advance the clock.
    EXPECT_NEAR(run.dump("one.json")["t"].get<double>(), 1.0, 1e-6);
    EXPECT_NEAR(run.dump("two.json")["t"].get<double>(), 2.0, 1e-6);
}

TEST(Driver, ShotHonoursTheSurfaceSize)
{
    const GameRun run = runGame("frames 2\nshot big.png\n", {.arguments = {"--size", "640x960"}, .name = {}});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto png = run.fileBytes("big.png");
    // Guards the reads below, the last of which touches byte 23.
    ASSERT_GT(png.size(), 24u);
    // The IHDR chunk holds width and height big-endian at bytes 16..23.
    const auto be32 = [&](std::size_t at) {
        // The bytes widen to int before the shift. For a width of 640 they are 0, 0, 2, 128,
        // giving 2 * 256 + 128; for a height of 960 the last two are 3 and 192.
        return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    };
    EXPECT_EQ(be32(16), 640);
    EXPECT_EQ(be32(20), 960);
}

} // namespace
} // namespace e2e
