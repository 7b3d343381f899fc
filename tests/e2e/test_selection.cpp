// The activity selection through the real binary: the walk splash -> title -> selection ->
// title, the slide-in, choosing an activity, a second choice, the back button and the Back key.

#include "FrontScreens.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

using namespace front;

// plays() compares file names exactly, so the spelling here has to stay as the game reports it.
const std::string kClick = "slection button.ogg";

// The activities that are part of this build open; the others leave the selection running.
#if __has_include("../../Classes/Snippora.h")
constexpr bool kHasHairSalon = true;
#else
constexpr bool kHasHairSalon = false;
#endif
#if __has_include("../../Classes/Spa.h")
// Decided when the test is compiled, with the path taken from this file's folder. The tests expect
// the activity's scene where the header exists and the selection still in front where it does not.
constexpr bool kHasSpa = true;
#else
constexpr bool kHasSpa = false;
#endif

// One button's slide: where it starts, where it comes to rest, and how many seconds it waits
// before moving.
struct Card {
    const char* file;
    Point start, target; // design space
    double delay;
};
// Tests pick cards by index (0 spa, 2 dress-up, 3 hair salon, 4 back button) and the slide test
// relies on the rows being in order of arrival, so keep both when editing. Each slide lasts one
// second after its delay, so the last button rests at 2.0 + 1.0 = 3.0 seconds; that is why tests
// wait 3.2 before tapping.
const Card kCards[] = {
    { "LEVEL_SCREENspa.png", { -500, 675 }, { 210, 675 }, 0.0 },
    { "LEVEL_SCREENmake-up.png", { 1000, 680 }, { 570, 675 }, 0.5 },
    { "LEVEL_SCREENdress-up.png", { -500, 280 }, { 210, 280 }, 1.0 },
    { "LEVEL_SCREENhair-salon.png", { 1000, 280 }, { 570, 280 }, 1.5 },
    { "LEVEL_SCREENback-button.png", { 1000, 940 }, { 690, 940 }, 2.0 },
};

std::string toSelection() { return toTitle() + "wait 0.3\n" + titleToSelection(); }
// Aims at the resting place, so it hits the button once its slide has ended. Card 3 rests at (570,
// 280) in the design, which gives 'tap 237.50 131.25'.
std::string tapCard(int index) { return tapAt(design(kCards[index].target.x, kCards[index].target.y)); }

// Dumps the selection right after it opens and again when all the slides are over, then leaves by
// the back button. The title therefore appears twice in the scene list, and its second entry marks
// the end of the selection's stay.
TEST(Selection, WalksFromTheSplashThroughTheTitleToTheSelectionAndBack)
{
    const std::string script
        = toSelection() + "dump start.json\nwait 3.2\ndump settled.json\n" + tapCard(4) + "frames 2\n";
    const GameRun run = runGame(script, options("walk"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    expectNoMissingAssets(run);
    EXPECT_EQ(run.scenes(),
        (std::vector<std::string> { "SplashActivity", "HelloWorld", "CharSelectionScreen", "HelloWorld" }));

    // The calls made while the screen is being built come before its own scene event, so they are
    // looked for in this range and not after it.
    const auto [setUp, opened] = setUpOf(run, "CharSelectionScreen");
    const std::size_t left = sceneIndex(run, "HelloWorld", 1);
    EXPECT_EQ(javaMethods(run, setUp, opened),
        (std::vector<std::string> { "mainScreenFalse", "showMore", "showInterstitialAd", "showMore" }));
    const auto java = eventsBetween(run, "java", setUp, opened);
    // Stops here if the count is off, since the next lines index into the list.
    ASSERT_EQ(java.size(), 4u);
    EXPECT_EQ(java[2]["class"], "org/kite/lib/KiteActivity");
    EXPECT_EQ(java[2]["signature"], "()V");
    const auto http = eventsBetween(run, "http", setUp, opened);
    ASSERT_EQ(http.size(), 1u);
    const std::string url = http[0]["url"];
    // Just the end of the address is compared; whatever stands before it is left open.
    const std::string tail = "&_v=ma1b3&cd=CharSelectionScreen&qt=2500&z=185";
    EXPECT_EQ(url.substr(url.size() - tail.size()), tail) << url;
    // Arriving is silent; the back button clicks once (then the title's set-up starts its music).
    const auto heard = eventsBetween(run, "sound", opened, left);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0]["op"], "play");
    EXPECT_EQ(heard[0]["file"], kClick);
    EXPECT_EQ(plays(run, kClick, opened, left), 1);

    const auto start = layerOf(run.dump("start.json"), "CharSelectionScreen");
    const auto settled = layerOf(run.dump("settled.json"), "CharSelectionScreen");
    ASSERT_FALSE(start.is_null());
    ASSERT_FALSE(settled.is_null());
    const auto background = childWithFile(settled, "LEVEL_SCREENbackground.png");
    expectAt(background, design(384, 512), "background");
    EXPECT_NEAR(background["scaleX"].get<double>(), kFx, 1e-6);
    EXPECT_NEAR(background["scaleY"].get<double>(), kFy, 1e-6);
    for (const Card& card : kCards) {
        // Only the spa, which waits for nothing, may have begun moving.
        const auto first = buttonOf(start, card.file);
        // Cards with a delay must still sit exactly at their start. The spa's may have moved by up
        // to one window point from x = -500 * 320 / 768 = -208.33.
        if (card.delay > 0)
            expectAt(first, design(card.start.x, card.start.y), std::string(card.file) + " start");
        else
            EXPECT_NEAR(first["x"].get<double>(), design(card.start.x, card.start.y).x, 1.0) << card.file;
        // buttonOf returns the menu, which carries the position; scale and enabled state of the
        // picture are on its single item, so both nodes are checked.
        const auto menu = buttonOf(settled, card.file);
        expectAt(menu, design(card.target.x, card.target.y), std::string(card.file) + " target");
        EXPECT_EQ(menu["enabled"], true);
        const auto item = menu["children"][0];
        EXPECT_EQ(item["enabled"], true);
        // The back button keeps its proportions by using the average of the two factors: 0.4427 *
        // 0.6 = 0.2656 both ways. The activity cards are scaled per axis, to 0.4167 * 0.8 = 0.3333
        // wide and 0.46875 * 0.6 = 0.28125 high.
        const bool back = std::string(card.file) == "LEVEL_SCREENback-button.png";
        EXPECT_NEAR(item["scaleX"].get<double>(), back ? kAvg * 0.6 : kFx * 0.8, 1e-6) << card.file;
        EXPECT_NEAR(item["scaleY"].get<double>(), back ? kAvg * 0.6 : kFy * 0.6, 1e-6) << card.file;
    }
}

TEST(Selection, TheButtonsArriveOneByOneEveryHalfSecond)
{
    // The dumps fall at 0.9 and 1.0 seconds for the first button, then 1.4 and 1.5, 1.9 and 2.0,
    // and so on: each wait of 0.4 plus 0.1 moves on by the half second between two arrivals.
    std::string script = toSelection();
    // Just before and just after each button's slide ends.
    for (int i = 0; i < 5; ++i)
        script += fmt::format(
            "wait {:.4f}\ndump before{}.json\nwait 0.1\ndump after{}.json\n", i == 0 ? 0.9 : 0.4, i, i);
    const GameRun run = runGame(script, options("slides"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    for (int i = 0; i < 5; ++i) {
        const Card& card = kCards[i];
        const Point target = design(card.target.x, card.target.y);
        const auto before
            = buttonOf(layerOf(run.dump(fmt::format("before{}.json", i)), "CharSelectionScreen"), card.file);
        const auto after
            = buttonOf(layerOf(run.dump(fmt::format("after{}.json", i)), "CharSelectionScreen"), card.file);
        // Half a window point is far above the 0.01 allowed on arrival, so a button cannot count
        // as both moving and arrived.
        EXPECT_GT(std::abs(before["x"].get<double>() - target.x), 0.5) << card.file << " still moving";
        expectAt(after, target, card.file);
        // The last button has no successor to look at. For the others, the next one is still well
        // short of its place: at 0.9 seconds the make-up card has been moving for 0.4 of its one
        // second.
        if (i + 1 < 5) {
            const Card& next = kCards[i + 1];
            const auto waiting = buttonOf(
                layerOf(run.dump(fmt::format("before{}.json", i)), "CharSelectionScreen"), next.file);
            EXPECT_GT(std::abs(waiting["x"].get<double>() - design(next.target.x, 0).x), 10.0)
                << next.file << " has not arrived yet";
        }
    }
}

TEST(Selection, ChoosingTheHairSalonClicksTiltsBurstsStarsAndOpensItLater)
{
    // Counted from the tap, the dumps fall at 0.2 seconds, with the card tilted, and at 0.75, with
    // the card upright again and the selection still in front. The run ends 0.1 seconds and a
    // frame later, by which time the opening must have happened.
    const std::string script = toSelection() + "wait 3.2\n" + tapCard(3) + "wait 0.2\ndump tilt.json\n"
        + "wait 0.55\ndump waiting.json\nwait 0.1\nframes 1\n";
    const GameRun run = runGame(script, options("choose"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    expectNoMissingAssets(run);
    const std::size_t opened = sceneIndex(run, "CharSelectionScreen");
    EXPECT_EQ(plays(run, kClick, opened), 1);

    const auto tilt = layerOf(run.dump("tilt.json"), "CharSelectionScreen");
    const auto salon = buttonOf(tilt, "LEVEL_SCREENhair-salon.png");
    EXPECT_NEAR(salon["children"][0]["rotation"].get<double>(), 10.0, 0.2);
    EXPECT_EQ(salon["children"][0]["enabled"], false);
    // The chosen card is index 3 and was checked above; these are the other three activities,
    // which must also stop taking taps.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(buttonOf(tilt, kCards[i].file)["children"][0]["enabled"], false) << kCards[i].file;
    EXPECT_EQ(buttonOf(tilt, kCards[4].file)["children"][0]["enabled"], true)
        << "the back button stays active";

    // The pointer leads into tilt, which therefore has to stay alive through the checks below.
    const nlohmann::json* stars = findNode(tilt, "file", "starsExplosion.plist");
    ASSERT_NE(stars, nullptr) << tilt.dump(1);
    // The burst has its own place for each activity, not the card's resting point: (520, 330)
    // here, against (570, 280) for the card.
    expectAt(*stars, design(520, 330), "stars");
    EXPECT_EQ((*stars)["z"], 45);
    EXPECT_NEAR((*stars)["scaleX"].get<double>(), kFx, 1e-6);
    EXPECT_NEAR((*stars)["scaleY"].get<double>(), kFy, 1e-6);

    const auto waiting = layerOf(run.dump("waiting.json"), "CharSelectionScreen");
    EXPECT_NEAR(
        buttonOf(waiting, "LEVEL_SCREENhair-salon.png")["children"][0]["rotation"].get<double>(), 0.0, 1e-3);
    // The log line is written whether or not the activity is part of this build, so it shows that
    // the opening step ran even when no new scene follows.
    EXPECT_EQ(logCount(run, "HAIR_SALON"), 1);
    EXPECT_EQ(javaMethods(run, opened).back(), "hideMore");
    if (kHasHairSalon)
        EXPECT_EQ(run.scenes().back(), "Snippora");
    else
        EXPECT_EQ(run.scenes().back(), "CharSelectionScreen");
}

TEST(Selection, ASecondChoiceWithinTheOpeningDelayIsIgnoredAndTheBurstsGoAway)
{
    // The second tap comes 10 frames after the first, while the choice is still pending. The later
    // dump is taken only in builds without the hair salon, because elsewhere the selection has
    // been replaced by then.
    const std::string script = toSelection() + "wait 3.2\n" + tapCard(3) + "frames 10\n" + tapCard(0)
        + "frames 1\ndump both.json\nwait 0.5\n" + (kHasHairSalon ? "" : "wait 2\ndump later.json\n");
    const GameRun run = runGame(script, options("twice"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const std::size_t opened = sceneIndex(run, "CharSelectionScreen");
    EXPECT_EQ(plays(run, kClick, opened), 1);
    EXPECT_EQ(logCount(run, "HAIR_SALON"), 1);
    EXPECT_EQ(logCount(run, "SPA"), 0);
    const auto both = layerOf(run.dump("both.json"), "CharSelectionScreen");
    // Counted by hand because findNode stops at the first match and could not tell one burst from
    // two.
    int bursts = 0;
    for (const auto& child : both["children"])
        bursts += child.value("file", "") == "starsExplosion.plist";
    EXPECT_EQ(bursts, 1);
    // The spa card must not have begun to tilt, which shows that the second tap had no effect on
    // it.
    EXPECT_NEAR(buttonOf(both, "LEVEL_SCREENspa.png")["children"][0]["rotation"].get<double>(), 0.0, 1e-6);
    if (!kHasHairSalon) {
        EXPECT_EQ(findNode(run.dump("later.json"), "file", "starsExplosion.plist"), nullptr)
            << "the finished burst has left the layer";
    }
}

// Leaving must cancel the pending opening. The back tap comes 0.3 seconds after the choice, and
// the final second runs past the moment the activity would have opened.
TEST(Selection, TheBackButtonBeforeTheOpeningReturnsToTheTitleAndNothingOpens)
{
    const std::string script
        = toSelection() + "wait 3.2\n" + tapCard(2) + "wait 0.3\n" + tapCard(4) + "wait 1\n";
    const GameRun run = runGame(script, options("cancel"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.scenes().back(), "HelloWorld");
    EXPECT_EQ(logCount(run, "DRESSUP"), 0);
    const std::size_t opened = sceneIndex(run, "CharSelectionScreen");
    // One click for the dress-up card and one for the back button. The range ends at the second
    // title scene, so later sounds are not counted.
    EXPECT_EQ(plays(run, kClick, opened, sceneIndex(run, "HelloWorld", 1)), 2);
}

TEST(Selection, TheBackKeyDuringTheSlideInReturnsWithoutAClick)
{
    // Half a second in, the first card is still sliding and the back button, which waits 2
    // seconds, has not moved. The key has to work without it.
    const GameRun run = runGame(toSelection() + "wait 0.5\nkey back\nframes 2\n", options("key"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.scenes(),
        (std::vector<std::string> { "SplashActivity", "HelloWorld", "CharSelectionScreen", "HelloWorld" }));
    // What is heard between is the title's set-up starting the music again: no effect plays.
    const std::size_t opened = sceneIndex(run, "CharSelectionScreen");
    for (const auto& s : eventsBetween(run, "sound", opened, sceneIndex(run, "HelloWorld", 1)))
        EXPECT_NE(s["op"], "play") << s.dump();
}

TEST(Selection, WithSoundOffChoosingIsSilentButTheSame)
{
    // The half second after the settings tap gives the panel time to fold out, since the sound
    // switch is tapped where the open panel shows it. Sound is turned off on the title, so this
    // also checks that the setting carries over to the selection.
    const std::string script = toTitle() + "wait 0.4\n" + tapTitleSettings() + "wait 0.5\n" + tapTitleSound()
        + "frames 2\n" + titleToSelection() + "wait 3.2\n" + tapCard(0)
        + "wait 0.2\ndump tilt.json\nwait 0.7\n";
    const GameRun run = runGame(script, options("silent"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const std::size_t opened = sceneIndex(run, "CharSelectionScreen");
    // If the selection had not opened, the index would equal the event count and the empty range
    // below would pass without proving anything.
    ASSERT_LT(opened, run.events.size());
    EXPECT_TRUE(eventsBetween(run, "sound", opened).empty());
    const auto tilt = layerOf(run.dump("tilt.json"), "CharSelectionScreen");
    EXPECT_NEAR(buttonOf(tilt, "LEVEL_SCREENspa.png")["children"][0]["rotation"].get<double>(), 10.0, 0.2);
    ASSERT_NE(findNode(tilt, "file", "starsExplosion.plist"), nullptr);
    // The spa's burst belongs at (207, 630), unlike the hair salon's, so the place follows the
    // choice even with sound off.
    expectAt(*findNode(tilt, "file", "starsExplosion.plist"), design(207, 630), "stars");
    EXPECT_EQ(logCount(run, "SPA"), 1);
    // The tap is followed by 0.2 + 0.7 = 0.9 seconds, enough for the opening to take place; where
    // the spa is not built, the selection remains the last scene.
    EXPECT_EQ(run.scenes().back(), kHasSpa ? "Spa" : "CharSelectionScreen");
}

} // namespace
} // namespace e2e
