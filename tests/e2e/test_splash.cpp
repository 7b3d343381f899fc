// The splash screen through the real binary: what it shows, its tap rule, the Back key and the
// banner squash.

#include "GameRun.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace e2e {
namespace {

// The play button's centre: design point (398, 236) in the 320 x 480 window.
constexpr double kPlayX = 320.0 / 768.0 * 398.0;
// With kPlayX this gives about (165.83, 110.63), counted from the bottom left corner, the same
// spot the layout test expects for the button.
constexpr double kPlayY = 480.0 / 1024.0 * 236.0;

// Returns a reference into the caller's dump, or to a shared null value when the scene has no such
// layer. Keep the dump in a named variable for as long as the layer is used: a temporary would
// leave the reference dangling.
const nlohmann::json& splashLayer(const nlohmann::json& dump)
{
    static const nlohmann::json none;
    const auto* layer = findNode(dump["scene"], "class", "SplashActivity");
    return layer ? *layer : none;
}

TEST(Splash, ShowsTheBackgroundAndThePlayButtonScaledToTheWindow)
{
    const GameRun run = runGame("frames 2\ndump splash.json\nshot splash.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.scenes(), std::vector<std::string>{"SplashActivity"});
    // The message after << is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(run.eventsOfType("asset_missing").empty()) << run.eventsOfType("asset_missing").front().dump();

    const auto dump = run.dump("splash.json");
    const auto& layer = splashLayer(dump);
    ASSERT_FALSE(layer.is_null()) << dump.dump(1);
    const auto& children = layer["children"];
    // Stops the test here on a wrong count, because the lines below index both children.
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]["file"], "splash_orvanta_portarit.png");
    EXPECT_EQ(children[1]["file"], "play_portrait.png") << "the button is added after the background";
    EXPECT_NEAR(children[0]["x"].get<double>(), 160.0, 1e-3);
    EXPECT_NEAR(children[0]["y"].get<double>(), 240.0, 1e-3);
    EXPECT_NEAR(children[1]["x"].get<double>(), 165.83, 0.01);
    EXPECT_NEAR(children[1]["y"].get<double>(), 110.63, 0.01);
    for (const auto& sprite : children) {
        // The two axes scale separately, about 0.4167 across and 0.46875 up, so the pictures are
        // stretched to the window rather than fitted with one factor.
        EXPECT_NEAR(sprite["scaleX"].get<double>(), 320.0 / 768.0, 1e-4);
        EXPECT_NEAR(sprite["scaleY"].get<double>(), 480.0 / 1024.0, 1e-4);
    }
    // The background picture covers the window exactly.
    const auto& box = children[0]["bbox"];
    // A bbox holds x, y, width and height, in that order.
    EXPECT_NEAR(box[0].get<double>(), 0.0, 0.01);
    EXPECT_NEAR(box[1].get<double>(), 0.0, 0.01);
    EXPECT_NEAR(box[2].get<double>(), 320.0, 0.01);
    EXPECT_NEAR(box[3].get<double>(), 480.0, 0.01);

    // Only the first Java call is pinned down here; later ones would not fail the test.
    const auto java = run.eventsOfType("java");
    ASSERT_FALSE(java.empty());
    EXPECT_EQ(java[0]["class"], "com/orvanta/quillimo/Quillimo");
    EXPECT_EQ(java[0]["method"], "hideMore");
    EXPECT_EQ(java[0]["signature"], "()Lcom/orvanta/quillimo/Quillimo;");
    EXPECT_TRUE(run.eventsOfType("sound").empty()) << "the splash is silent";
    EXPECT_TRUE(run.eventsOfType("http").empty()) << "the splash sends no analytics hit";
}

struct TapCase {
    std::string name;
    std::string gesture;
    bool advances;
};

TEST(Splash, OnlyTheEndPointOfATapCounts)
{
    const std::string onButton = fmt::format("{:.2f} {:.2f}", kPlayX, kPlayY);
    // The two drags share the same kind of path in opposite directions, so a rule that looked at
    // where the touch began would get both of them wrong.
    const TapCase cases[] = {
        {"on", "tap " + onButton, true},
        {"outside_then_on", "down 20 400\nmove 100 300\nup " + onButton, true},
        {"on_then_outside", "down " + onButton + "\nmove 200 300\nup 20 400", false},
        {"elsewhere", "tap 40 440", false},
        {"back_key", "key back", false},
    };
    for (const auto& c : cases) {
        // Each case starts the game afresh, so a scene change or touch from one case can't affect
        // the next.
        const GameRun run = runGame("frames 2\n" + c.gesture + "\nframes 3\n", {.arguments = {}, .name = c.name});
        ASSERT_EQ(run.exitStatus, 0) << c.name << ": " << run.errorOutput;
        // Checked in both directions: the log line must appear when the tap counts and must be
        // absent when it doesn't.
        EXPECT_EQ(run.logged("method called"), c.advances) << c.name;
        if (c.advances) {
            EXPECT_EQ(run.scenes(), (std::vector<std::string>{"SplashActivity", "HelloWorld"})) << c.name;
        } else {
            EXPECT_EQ(run.scenes(), std::vector<std::string>{"SplashActivity"}) << c.name;
        }
    }
}

TEST(Splash, LogsTheLastTouchOnEveryLift)
{
    // The point misses the play button, so the line is logged even for a tap that does nothing
    // else.
    const GameRun run = runGame("frames 1\ntap 40 440\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_TRUE(run.logged("ccp(POSX*40,POSY*440)")) << ::testing::PrintToString(run.logLines());
}

TEST(Splash, BackKeyOnlyAsksTheJavaSideForItsInstance)
{
    const GameRun run = runGame("frames 1\nkey back\nframes 2\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto java = run.eventsOfType("java");
    // The first call is the one made while the splash opens (hideMore), so the key's own call is
    // at index 1.
    ASSERT_EQ(java.size(), 2u);
    EXPECT_EQ(java[1]["method"], "getInstance");
    EXPECT_EQ(java[1]["signature"], "()Lcom/orvanta/quillimo/Quillimo;");
    EXPECT_EQ(run.scenes(), std::vector<std::string>{"SplashActivity"});
}

TEST(Splash, SquashesToTheBannerHeightInHalfASecondKeepingTheTopEdge)
{
    // The dumps are taken about 0.25 s and 0.55 s after the call, one halfway through the squash
    // and one just past its end.
    const GameRun run = runGame("frames 1\njava ScaleMyView 89\nwait 0.25\ndump mid.json\nwait 0.3\ndump end.json\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_TRUE(run.logged("89 View Scale"));
    const auto midDump = run.dump("mid.json");
    const auto endDump = run.dump("end.json");
    const auto& mid = splashLayer(midDump);
    const auto& end = splashLayer(endDump);
    ASSERT_FALSE(mid.is_null());
    ASSERT_FALSE(end.is_null());
    // Strictly between the two end values, so a layer that jumps at once or hasn't started moving
    // fails.
    EXPECT_GT(mid["scaleY"].get<double>(), 0.9);
    EXPECT_LT(mid["scaleY"].get<double>(), 1.0);
    EXPECT_NEAR(end["scaleY"].get<double>(), 0.9, 1e-4);
    EXPECT_NEAR(end["scaleX"].get<double>(), 1.0, 1e-6);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(end["anchor"], (nlohmann::json{0.5, 1.0}));
    // Scaled about the top edge: the layer's box still reaches the top of the window.
    const auto& box = end["bbox"];
    // At scale 0.9 the box is 480 * 0.9 = 432 high, so its bottom edge sits at 48 and 48 + 432 =
    // 480.
    EXPECT_NEAR(box[1].get<double>() + box[3].get<double>(), 480.0, 0.01);
    EXPECT_NEAR(box[3].get<double>(), 432.0, 0.01);
}

} // namespace
} // namespace e2e
