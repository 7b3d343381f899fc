// The title screen through the real binary: the walk from the splash, the layout in every
// language, the spoken title and its lock, the settings panel, the sound switch, and what a
// second visit keeps.

#include "FrontScreens.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

using namespace front;

// Compared with the file name in the sound events, so the spelling has to stay exactly as the game
// plays it.
const std::string kClick = "slection button.ogg";

TEST(Title, OpensFromTheSplashWithMusicVoiceAnalyticsAndTheLayout)
{
    // The 1.2 s wait leaves room for the voice at 0.5 s and for the title's pop-in to settle
    // before the dump.
    const GameRun run = runGame(toTitle() + "wait 1.2\ndump title.json\n", options("walk"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.scenes(), (std::vector<std::string> { "SplashActivity", "HelloWorld" }));
    expectNoMissingAssets(run);

    // Two positions in the event log: events from setUp to opened belong to building the screen,
    // those after opened to running it.
    const auto [setUp, opened] = setUpOf(run, "HelloWorld");
    // The whole list is compared, so an additional Java call during set-up fails, as does a change
    // of order.
    EXPECT_EQ(javaMethods(run, setUp, opened), (std::vector<std::string> { "mainScreenTrue", "showMore" }));
    const auto http = eventsBetween(run, "http", setUp, opened);
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0]["method"], "GET");
    const std::string url = http[0]["url"];
    EXPECT_NE(url.find("/collect?v=1&ul=en-us&t=appview&sr=320x480&"), std::string::npos) << url;
    // Compared with the end of the URL, so a parameter added after z fails the test too.
    const std::string tail = "&cd=HelloWorld&qt=2500&z=185";
    EXPECT_EQ(url.substr(url.size() - tail.size()), tail) << url;

    // Set-up stops the (not yet played) voice and starts the music.
    std::vector<std::string> setUpSounds;
    // These strings serve only the failure message of the count check below.
    for (const auto& s : eventsBetween(run, "sound", setUp, opened))
        setUpSounds.push_back(s.dump());
    // Drops the time and the event type, so that the rest can be compared as a whole object; an
    // unexpected extra field then shows up as a difference.
    const auto without = [](nlohmann::json e) {
        e.erase("t");
        e.erase("type");
        return e;
    };
    const auto sounds = eventsBetween(run, "sound", setUp, opened);
    ASSERT_EQ(sounds.size(), 3u) << ::testing::PrintToString(setUpSounds);
    EXPECT_EQ(without(sounds[0]), (nlohmann::json { { "op", "stop" }, { "id", 0 } }));
    EXPECT_EQ(
        without(sounds[1]), (nlohmann::json { { "op", "music" }, { "file", "BG.ogg" }, { "loop", true } }));
    EXPECT_EQ(without(sounds[2]), (nlohmann::json { { "op", "musicVolume" }, { "v", 1.0 } }));
    // The title is spoken half a second after the screen starts running.
    const auto later = eventsBetween(run, "sound", opened);
    // Exactly a stop and a play within the wait: the title must not be spoken twice on opening.
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(without(later[0]), (nlohmann::json { { "op", "stop" }, { "id", 0 } }))
        << "nothing spoken yet to cut off";
    EXPECT_EQ(later[1]["op"], "play");
    EXPECT_EQ(later[1]["file"], "quillimo.ogg");
    // The voice can only start on a frame, so it may be off by one frame at 60 per second, plus a
    // little for rounding.
    EXPECT_NEAR(later[1]["t"].get<double>() - run.events[opened]["t"].get<double>(), 0.5, 1.0 / 60 + 1e-6);

    const auto dump = run.dump("title.json");
    const auto layer = layerOf(dump, "HelloWorld");
    ASSERT_FALSE(layer.is_null()) << dump.dump(1);
    EXPECT_NEAR(layer["scaleX"].get<double>(), 0.95, 1e-6);
    EXPECT_NEAR(layer["scaleY"].get<double>(), 1.0, 1e-6);

    const auto background = childWithFile(layer, "mainScreenbackground.png");
    expectAt(background, design(384, 512), "background");
    EXPECT_NEAR(background["scaleX"].get<double>(), 1.1, 1e-6);
    EXPECT_NEAR(background["scaleY"].get<double>(), kFy, 1e-6);
    const auto title = childWithFile(layer, "mainScreenquillimo.png");
    EXPECT_NEAR(title["scaleX"].get<double>(), kAvg, 1e-4) << "popped in and settled";
    EXPECT_NEAR(title["x"].get<double>(), design(384, 604).x, 0.01);
    const auto zorbu = childWithFile(layer, "mainScreenzorbu_character.png");
    expectAt(zorbu, design(622, 335), "character");
    EXPECT_EQ(zorbu["z"], 80);
    // The last child is compared as a whole node with the character, which ties its z of 80 to its
    // place at the end of the drawing order.
    EXPECT_EQ(layer["children"].back(), zorbu) << "the character is drawn above everything";

    struct Button {
        const char* file;
        Point at;
        bool enabled;
    };
    // More, sound and settings share one point because the panel starts folded. The two hidden
    // buttons must be disabled, or they could take the tap meant for the settings button.
    const Button buttons[] = {
        { "mainScreenplay_button.png", design(401, 447), true },
        { "mainScreenmore_button.png", design(149, 417), false },
        { "mainScreensound_on.png", design(149, 417), false },
        { "mainScreensetting_button.png", design(149, 417), true },
    };
    for (const Button& b : buttons) {
        // Position and enabled flag belong to the menu, while the picture's scale belongs to its
        // first child, the item read further down.
        const auto menu = buttonOf(layer, b.file);
        expectAt(menu, b.at, b.file);
        EXPECT_EQ(menu["enabled"], b.enabled) << b.file;
    }
    const auto settingItem = buttonOf(layer, "mainScreensetting_button.png")["children"][0];
    EXPECT_NEAR(settingItem["scaleX"].get<double>(), kFx, 1e-6);
    EXPECT_NEAR(settingItem["scaleY"].get<double>(), kFy, 1e-6);
    // The play button uses half the average scale, unlike the settings button, which is stretched
    // separately on each axis.
    EXPECT_NEAR(buttonOf(layer, "mainScreenplay_button.png")["children"][0]["scaleX"].get<double>(),
        kAvg * 0.5, 1e-6);
}

TEST(Title, TheTitlePictureFollowsTheLanguage)
{
    struct Case {
        const char* lang;
        const char* file;
        double designX;
    };
    // French has no picture of its own here: it gets the same file as English but sits 13 design
    // units further right (397 against 384). The x value therefore tells the two cases apart where
    // the file name can't.
    const Case cases[] = {
        { "en", "mainScreenquillimo.png", 384 },
        { "es", "mainScreen_titleSpanish.png", 384 },
        { "ru", "mainScreen_titleRussian.png", 384 },
        { "ja", "mainScreen_titleJapanese.png", 384 },
        { "fr", "mainScreenquillimo.png", 397 },
    };
    for (const Case& c : cases) {
        // The language is given on the command line, so each case needs its own run. The 0.6 s
        // wait lets the pop-in end, since the scale is checked against its final value.
        const GameRun run
            = runGame(toTitle() + "wait 0.6\ndump title.json\n", options(c.lang, { "--lang", c.lang }));
        ASSERT_EQ(run.exitStatus, 0) << c.lang << ": " << run.errorOutput;
        expectNoMissingAssets(run);
        const auto title = childWithFile(layerOf(run.dump("title.json"), "HelloWorld"), c.file);
        // Leaves the whole test at the first language without its picture, as the reads below need
        // a real node.
        ASSERT_FALSE(title.is_null()) << c.lang;
        EXPECT_NEAR(title["x"].get<double>(), design(c.designX, 604).x, 0.01) << c.lang;
        EXPECT_NEAR(title["scaleY"].get<double>(), kAvg, 1e-4) << c.lang;
    }
}

TEST(Title, TappingTheTitleTwiceWithinTheLockSpeaksOnceAndAgainAfterIt)
{
    // Measured from the first title tap, the second comes after about 1 s and the third after
    // about 2.5 s, on either side of the 2.25 s lock. The third is only about 1.5 s after the
    // second, so it also shows that a locked-out tap doesn't restart the lock. The first tap
    // follows the opening voice by about half a second and still speaks, so the opening doesn't
    // set the lock.
    const std::string script = toTitle() + "wait 1\n" + tapTitlePicture() + "wait 1\n" + tapTitlePicture()
        + "wait 1.5\n" + tapTitlePicture() + "frames 2\n";
    const GameRun run = runGame(script, options("voice"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    std::vector<unsigned> voices;
    std::vector<unsigned> stops;
    for (const auto& s : run.eventsOfType("sound")) {
        // Ids pair each stop with the voice it ends; a count of stops alone could not show which
        // voice was cut.
        if (s["op"] == "play" && s["file"] == "quillimo.ogg") voices.push_back(s["id"]);
        if (s["op"] == "stop") stops.push_back(s["id"]);
    }
    // Opening, the first tap, and the tap after 2.25 s; the second tap was locked out.
    ASSERT_EQ(voices.size(), 3u);
    // Each new voice cuts the one before it off.
    for (unsigned previous : { voices[0], voices[1] })
        EXPECT_NE(std::find(stops.begin(), stops.end(), previous), stops.end()) << previous;
    // Nothing is spoken after the last voice, so no stop may carry its id.
    EXPECT_EQ(std::find(stops.begin(), stops.end(), voices[2]), stops.end());
    EXPECT_EQ(run.scenes().back(), "HelloWorld");
}

TEST(Title, ThePanelFoldsOutAndInAndTheSoundSwitchOnlyChangesVolumes)
{
    // The first dump comes two frames after the tap, while the panel is still moving; the next
    // follows 0.4 s later, when it is fully out. Off and on are then tapped in turn before the
    // panel is folded in again.
    const std::string script = toTitle() + "wait 0.4\n" + tapTitleSettings() + "frames 2\ndump folding.json\n"
        + "wait 0.4\ndump out.json\n" + tapTitleSound() + "frames 2\ndump off.json\n" + tapTitleSound()
        + "frames 2\ndump on.json\n" + tapTitleSettings() + "wait 0.4\ndump in.json\n";
    const GameRun run = runGame(script, options("panel"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    expectNoMissingAssets(run);

    // The sound button is looked up by its picture, which changes with the switch, so the off
    // picture is tried when the on picture isn't there. If neither exists the first value is null.
    // The pair holds its own copies, as the layer is gone when the lambda returns.
    const auto menus = [&](const std::string& dumpName) {
        const auto layer = layerOf(run.dump(dumpName), "HelloWorld");
        return std::pair { buttonOf(layer, "mainScreensound_on.png").is_null()
                ? buttonOf(layer, "mainScreensound_off.png")
                : buttonOf(layer, "mainScreensound_on.png"),
            buttonOf(layer, "mainScreenmore_button.png") };
    };
    {
        const auto [sound, more] = menus("folding.json");
        // Both buttons stay disabled during the slide and are enabled only once it has ended.
        EXPECT_EQ(sound["enabled"], false);
        EXPECT_EQ(more["enabled"], false);
    }
    {
        const auto [sound, more] = menus("out.json");
        expectAt(sound, design(149, 292), "sound out");
        // This x lies millions of units to the right of the window, so the button is out of sight
        // although it is enabled.
        expectAt(more, design(12700000, 184), "more out", 1.0);
        EXPECT_EQ(sound["enabled"], true);
        EXPECT_EQ(more["enabled"], true);
    }
    {
        const auto [sound, more] = menus("off.json");
        EXPECT_EQ(sound["children"][0]["file"], "mainScreensound_off.png");
    }
    {
        const auto [sound, more] = menus("on.json");
        EXPECT_EQ(sound["children"][0]["file"], "mainScreensound_on.png");
    }
    {
        const auto [sound, more] = menus("in.json");
        // Folding in must restore the opening state: both buttons back at the settings button's
        // point and disabled.
        expectAt(sound, design(149, 417), "sound in");
        expectAt(more, design(149, 417), "more in", 0.5);
        EXPECT_EQ(sound["enabled"], false);
        EXPECT_EQ(more["enabled"], false);
    }

    // Sound events after the panel was first tapped: click, (off) music volume 0, (on) music and
    // effects volume 1 and the click, (fold in) the click. Never a stop of the music.
    std::vector<std::string> heard;
    // Starts at the screen's set-up and runs to the end of the log, so the music start and its
    // first volume are the first two entries of the expected list.
    for (const auto& s : eventsBetween(run, "sound", setUpOf(run, "HelloWorld").first)) {
        const std::string op = s["op"];
        // The spoken title falls among the taps and is tested elsewhere; leaving it in would mix
        // its timing into this order.
        if (op == "play" && s["file"] == "quillimo.ogg") continue;
        if (op == "stop") continue; // the voice's own stops
        // Builds one short line per event, with the file name for a play and the volume where
        // there is one, so 1.0 becomes "musicVolume 1".
        heard.push_back(op == "play"
                ? "play " + std::string(s["file"])
                : op + (s.contains("v") ? " " + fmt::format("{}", s["v"].get<double>()) : ""));
    }
    // Switching off gives a single entry, the music volume going to 0, with no click. Switching on
    // gives three, and the click comes last, after the effects volume is back at 1.
    EXPECT_EQ(heard,
        (std::vector<std::string> { "music", "musicVolume 1", "play " + kClick, "musicVolume 0",
            "musicVolume 1", "effectsVolume 1", "play " + kClick, "play " + kClick }));
}

TEST(Title, ComingBackWithThePanelOutSlidesTheSoundSwitchOutAgain)
{
    // The panel is left out on purpose before going to the selection screen. After the return, the
    // dumps at about 0.25 s and 0.40 s lie on either side of the slide, which starts at 0.3 s and
    // takes 0.05 s.
    const std::string script = toTitle() + "wait 0.4\n" + tapTitleSettings() + "wait 0.5\n"
        + titleToSelection()
        + "wait 0.2\nkey back\nframes 1\nwait 0.25\ndump before.json\nwait 0.15\ndump after.json\n";
    const GameRun run = runGame(script, options("return"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.scenes(),
        (std::vector<std::string> { "SplashActivity", "HelloWorld", "CharSelectionScreen", "HelloWorld" }));
    const auto before = layerOf(run.dump("before.json"), "HelloWorld");
    const auto after = layerOf(run.dump("after.json"), "HelloWorld");
    expectAt(buttonOf(before, "mainScreensound_on.png"), design(149, 417), "before 0.3 s");
    // Unlike on a first visit, the switch is already enabled while it still sits at the folded
    // position.
    EXPECT_EQ(buttonOf(before, "mainScreensound_on.png")["enabled"], true);
    expectAt(buttonOf(after, "mainScreensound_on.png"), design(149, 292), "after 0.3 + 0.05 s");
    expectAt(buttonOf(after, "mainScreenmore_button.png"), design(12700000, 184), "more", 1.0);
    EXPECT_EQ(buttonOf(after, "mainScreensound_on.png")["enabled"], true);
}

TEST(Title, ReopeningWithSoundOffKeepsTheMusicSilentAndSwitchingOnMakesItAudible)
{
    // Sound is switched off on the first visit and on again only on the second, after the dump, so
    // the dump shows what the new screen kept.
    const std::string script = toTitle() + "wait 0.4\n" + tapTitleSettings() + "wait 0.5\n" + tapTitleSound()
        + "frames 2\n" + titleToSelection() + "wait 0.2\nkey back\nframes 1\nwait 1\n" + "dump silent.json\n"
        + tapTitleSound() + "frames 2\n";
    const GameRun run = runGame(script, options("silent"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Visits count from 0, so 1 picks the second opening of the screen.
    const auto [secondSetUp, second] = setUpOf(run, "HelloWorld", 1);
    // The position is used below as the start of a range, so it has to lie inside the log.
    ASSERT_LT(second, run.events.size());
    const auto layer = layerOf(run.dump("silent.json"), "HelloWorld");
    EXPECT_FALSE(buttonOf(layer, "mainScreensound_off.png").is_null()) << "the off picture shows";

    int musicStarts = 0;
    for (const auto& s : run.eventsOfType("sound")) {
        EXPECT_NE(s["op"], "musicStop");
        // Adds 1 for each event that starts music, as the comparison gives a bool.
        musicStarts += s["op"] == "music";
    }
    EXPECT_EQ(musicStarts, 1) << "the music started once, on the first visit";
    // Counts from the second set-up only, because the first visit did speak the title while sound
    // was still on.
    EXPECT_EQ(plays(run, "quillimo.ogg", secondSetUp), 0) << "no title is spoken while sound is off";

    std::vector<std::string> afterSwitch;
    // Stops are left out. What remains has to come from the switch alone, in the same order as in
    // the panel test: music volume, effects volume, click.
    for (const auto& s : eventsBetween(run, "sound", second))
        if (s["op"] != "stop") afterSwitch.push_back(s["op"]);
    EXPECT_EQ(afterSwitch, (std::vector<std::string> { "musicVolume", "effectsVolume", "play" }));
}

TEST(Title, TheBackKeyOnlyCallsTheJavaSide)
{
    const GameRun run = runGame(toTitle() + "wait 0.2\nkey back\nframes 3\n", options("back"));
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto java = eventsBetween(run, "java", setUpOf(run, "HelloWorld").first);
    // Two calls come from the set-up (mainScreenTrue and showMore), so the key adds exactly one,
    // at index 2.
    ASSERT_EQ(java.size(), 3u);
    EXPECT_EQ(java[2]["method"], "getInstance");
    EXPECT_EQ(java[2]["class"], "com/orvanta/quillimo/Quillimo");
    EXPECT_EQ(java[2]["signature"], "()Lcom/orvanta/quillimo/Quillimo;");
    EXPECT_EQ(run.scenes(), (std::vector<std::string> { "SplashActivity", "HelloWorld" }));
}

} // namespace
} // namespace e2e
