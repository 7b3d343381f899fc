// The activity selection on the real director at 1/60 s: its set-up, the slide-in of the five
// buttons, choosing an activity (click, tilt, stars, opening 0.8 s later, one choice only), the
// back button and the Back key.

#include "CharSelectionScreen.h"
#include "GameTestSupport.h"
#include "GoogleAnalytics.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelImage.h"
#include "engine/net/HttpClient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/engine/HttpTestServer.h"

#include <algorithm>
#include <chrono>

namespace {

using game::test::PictureTest;

// Drives the activity selection screen through the shared director, where time passes only when a
// test steps frames, so delays can be checked to within a frame. Positions are written in a 768 by
// 1024 design space and converted to the 320 by 480 window before they are compared or tapped.
// Results are read from the screen's nodes and from the captured log lines and sound, java and
// scene events. The kActivities table holds the expected values for the four activities. Tests
// that begin after the slide-in use openAndSettle, which also empties the captures, so that they
// see only what they caused.
constexpr float kFx = 320.f / 768.f;
constexpr float kFy = 480.f / 1024.f;
// The mean of both factors, (0.41667 + 0.46875) / 2 = 0.44271, serves the back button, which is
// scaled alike on both axes and so keeps its proportions.
constexpr float kAvg = (kFx + kFy) / 2.f;

// Each axis has its own factor: design (210, 675) becomes window (87.5, 316.40625).
kite::Vec2 design(float x, float y) { return { x * kFx, y * kFy }; }

// The activities that are part of this build open; the others leave the selection running.
#if __has_include("Spa.h")
constexpr bool kHasSpa = true;
#else
constexpr bool kHasSpa = false;
#endif
#if __has_include("MakeUp.h")
constexpr bool kHasMakeup = true;
#else
constexpr bool kHasMakeup = false;
#endif
#if __has_include("DressUp.h")
constexpr bool kHasDressup = true;
#else
constexpr bool kHasDressup = false;
#endif
#if __has_include("Snippora.h")
constexpr bool kHasHairSalon = true;
#else
constexpr bool kHasHairSalon = false;
#endif

// One row per activity. The index is zero-based, while the screen reports its choice as index + 1.
struct ActivityCase {
    int index;
    const char* file;
    kite::Vec2 start, target; // design space
    // Seconds from the opening of the screen until this button starts to move.
    float delay;
    // Compared with whole log lines, not searched for inside them.
    const char* logLine;
    kite::Vec2 stars; // design space
    // Matched against the `layer` field of the scene event when the activity opens.
    const char* sceneClass;
    bool available;
};

// The start x values, -500 and 1000, lie outside the 768-wide design space, so two buttons enter
// from the left and two from the right, half a second apart. Make-up also drops from y 680 to 675
// on its way.
const ActivityCase kActivities[4] = {
    { 0, "LEVEL_SCREENspa.png", { -500, 675 }, { 210, 675 }, 0.0f, "SPA", { 207, 630 }, "Spa", kHasSpa },
    { 1, "LEVEL_SCREENmake-up.png", { 1000, 680 }, { 570, 675 }, 0.5f, "MAKEUP", { 520, 630 }, "MakeUp",
        kHasMakeup },
    { 2, "LEVEL_SCREENdress-up.png", { -500, 280 }, { 210, 280 }, 1.0f, "DRESSUP", { 207, 330 }, "DressUp",
        kHasDressup },
    { 3, "LEVEL_SCREENhair-salon.png", { 1000, 280 }, { 570, 280 }, 1.5f, "HAIR_SALON", { 520, 330 },
        "Snippora", kHasHairSalon },
};

void expectNear(kite::Vec2 actual, kite::Vec2 expected, const std::string& what, float tolerance = 0.01f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

class CharSelectionScreenTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        GoogleAnalytics::setCollectEndpoint("");
        // The background has exactly the design size, which is why its expected scale is plain kFx
        // by kFy.
        picture("LEVEL_SCREENbackground.png", 768, 1024);
        // At the item scale the set-up test expects, 400 by 460 pixels cover about 133 by 129
        // window points.
        for (const ActivityCase& a : kActivities)
            picture(a.file, 400, 460, { 40, 120, 220, 255 });
        picture("LEVEL_SCREENback-button.png", 160, 160);
        // A real particle file with a short emission, under the name the screen loads.
        std::filesystem::copy_file(
            std::filesystem::path(QUILLIMO_SOURCE_DIR) / "tests" / "data" / "particles" / "burst.plist",
            assets / "starsExplosion.plist");
        // Title pictures, for the way back.
        for (const char* file : { "mainScreenbackground.png", "mainScreenquillimo.png",
                 "mainScreenplay_button.png", "mainScreenmore_button.png", "mainScreensound_on.png",
                 "mainScreensetting_button.png", "mainScreenzorbu_character.png" })
            picture(file, 100, 100);
    }
    // The endpoint is static state that outlives the fixture, so it is put back for the tests that
    // follow.
    void TearDown() override { GoogleAnalytics::setCollectEndpoint(GoogleAnalytics::kDefaultEndpoint); }

    // Events are cleared before the scene starts, so what the set-up itself emits stays available
    // to the caller. The result is null when the running scene does not consist of this one layer.
    CharSelectionScreen* open()
    {
        events.events.clear();
        kite::Director::shared().runWithScene(CharSelectionScreen::scene());
        return running();
    }
    static CharSelectionScreen* running() { return runningScreen<CharSelectionScreen>(); }
    // Opened and every button arrived.
    CharSelectionScreen* openAndSettle()
    {
        CharSelectionScreen* screen = open();
        // The last button starts at 2.0 s and has arrived by 3.0 s; 3.1 s is 186 frames, six more
        // than needed.
        seconds(3.1f);
        events.events.clear();
        log.lines.clear();
        return screen;
    }

    int played(const std::string& file) const
    {
        int n = 0;
        // The comparison yields a bool, which adds 1 for a matching play event and 0 for others
        // such as a stop.
        for (const nlohmann::json& e : eventsOf("sound"))
            n += e["op"] == "play" && e["file"] == file;
        return n;
    }
    std::vector<std::string> javaMethods() const
    {
        std::vector<std::string> out;
        for (const nlohmann::json& e : eventsOf("java"))
            out.push_back(e["method"]);
        return out;
    }
    // Layers named by the scene events since the last clear, in order. After openAndSettle the
    // selection's own opening is no longer among them.
    std::vector<std::string> scenes() const
    {
        std::vector<std::string> out;
        for (const nlohmann::json& e : eventsOf("scene"))
            out.push_back(e["layer"]);
        return out;
    }
    // Log lines equal to `line`.
    int logged(const std::string& line) const
    {
        return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line));
    }
    // Looks at direct children only, which is where the screen attaches its bursts.
    static int starBursts(const kite::Node* layer)
    {
        int n = 0;
        for (const kite::Node* child : layer->getChildren())
            n += dynamic_cast<const kite::ParticleSystem*>(child) != nullptr;
        return n;
    }
    // A tap is a press, one frame and a release, with no frame after it. Checks that follow
    // directly see the state at the moment of release.
    void tapDesign(kite::Vec2 at)
    {
        const kite::Vec2 window = design(at.x, at.y);
        tap(window.x, window.y);
    }
};

TEST_F(CharSelectionScreenTest, SetUpCallsTheJavaSideInOrderAndSquashesAtOnce)
{
    // Must be set before the screen opens, because the squash is worked out during set-up: 90
    // gives a vertical scale of 0.9. The fixture resets it to 100 afterwards.
    ScalePixels = 90;
    CharSelectionScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(javaMethods(),
        (std::vector<std::string> { "mainScreenFalse", "showMore", "showInterstitialAd", "showMore" }));
    const std::vector<nlohmann::json> java = eventsOf("java");
    // Only the interstitial call at index 2 is expected on the library's activity class; the call
    // at index 0 goes to the game's own.
    EXPECT_EQ(java[2]["class"], "org/kite/lib/KiteActivity");
    EXPECT_EQ(java[2]["signature"], "()V");
    EXPECT_EQ(java[0]["class"], "com/orvanta/quillimo/Quillimo");

    EXPECT_FLOAT_EQ(screen->getScaleY(), 0.9f) << "the banner squash applies during set-up";
    // Scaling about the edge at y = 1 keeps that edge in place, so the squash frees room at the
    // opposite one.
    EXPECT_EQ(screen->getAnchorPoint(), (kite::Vec2 { 0.5f, 1.f }));
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->isKeypadEnabled());
    EXPECT_EQ(I5_Height, 0);
    EXPECT_TRUE(eventsOf("sound").empty()) << "opening is silent";

    QelImage* background = screen->background();
    EXPECT_EQ(background->file(), "LEVEL_SCREENbackground.png");
    expectNear(background->getPosition(), { 160, 240 }, "background");
    EXPECT_FLOAT_EQ(background->getScaleX(), kFx);
    EXPECT_FLOAT_EQ(background->getScaleY(), kFy);

    for (const ActivityCase& a : kActivities) {
        QelButtonImage* item = screen->activityItem(a.index);
        EXPECT_EQ(item->getNormalImage()->file(), a.file);
        ASSERT_NE(item->getSelectedImage(), nullptr);
        EXPECT_EQ(item->getSelectedImage()->file(), a.file);
        EXPECT_TRUE(item->isEnabled());
        // The factors give 0.41667 * 0.8 = 0.33333 across and 0.46875 * 0.6 = 0.28125 down.
        EXPECT_FLOAT_EQ(item->getScaleX(), static_cast<float>(double(kFx) * 0.8)) << a.file;
        EXPECT_FLOAT_EQ(item->getScaleY(), static_cast<float>(double(kFy) * 0.6)) << a.file;
        // The item sits at its menu's origin, so the menu's position alone places the button, and
        // it is the menu that slides.
        EXPECT_EQ(item->getPosition(), (kite::Vec2 { 0, 0 }));
        expectNear(screen->activityMenu(a.index)->getPosition(), design(a.start.x, a.start.y), a.file);
    }
    EXPECT_EQ(screen->backItem()->getNormalImage()->file(), "LEVEL_SCREENback-button.png");
    EXPECT_FLOAT_EQ(screen->backItem()->getScaleX(), static_cast<float>(double(kAvg) * 0.6));
    EXPECT_FLOAT_EQ(screen->backItem()->getScaleY(), static_cast<float>(double(kAvg) * 0.6));
    expectNear(screen->backMenu()->getPosition(), design(1000, 940), "back");

    // Drawing order: background, spa, make-up, dress-up, hair salon, back.
    std::vector<kite::Node*> drawn;
    // The analytics node is also a child of the screen but is not part of the picture, so it is
    // left out of the order.
    for (kite::Node* child : screen->getChildren())
        if (!dynamic_cast<GoogleAnalytics*>(child)) drawn.push_back(child);
    EXPECT_EQ(drawn,
        (std::vector<kite::Node*> { screen->background(), screen->activityMenu(0), screen->activityMenu(1),
            screen->activityMenu(2), screen->activityMenu(3), screen->backMenu() }));
}

// The server, the proxy settings and the endpoint must all be in place before the screen opens,
// since opening it sends the hit. Waiting for the answer makes sure the request has reached the
// server before its lines are counted.
TEST_F(CharSelectionScreenTest, SendsOneAnalyticsHitForTheSelection)
{
    kite::test::HttpTestServer server;
    game::test::DirectLocalHttp directLocalHttp;
    GoogleAnalytics::setCollectEndpoint(server.url("/ok/collect"));
    ASSERT_NE(open(), nullptr);
    framesUntilAnswered();
    const std::vector<std::string> lines = server.requestLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("&cd=CharSelectionScreen&qt=2500&z=185 HTTP/1.1"), std::string::npos) << lines[0];
}

TEST_F(CharSelectionScreenTest, TheButtonsSlideInOneAfterAnotherOvershootingBeforeTheySettle)
{
    CharSelectionScreen* screen = open();
    struct Slide {
        std::string what;
        QelButton* menu;
        kite::Vec2 start, target;
        float delay;
    };
    // Everything is converted to window points here, so the loop can compare node positions
    // directly.
    std::vector<Slide> slides;
    for (const ActivityCase& a : kActivities)
        slides.push_back({ a.file, screen->activityMenu(a.index), design(a.start.x, a.start.y),
            design(a.target.x, a.target.y), a.delay });
    slides.push_back({ "back", screen->backMenu(), design(1000, 940), design(690, 940), 2.0f });

    std::vector<bool> overshot(slides.size(), false);
    // 200 frames are about 3.33 s, enough for the back button, which arrives last at 3.0 s.
    for (int frame = 1; frame <= 200; ++frame) {
        frames(1);
        const float t = frame * game::test::kFrame;
        for (std::size_t i = 0; i < slides.size(); ++i) {
            const Slide& s = slides[i];
            const float x = s.menu->getPositionX();
            // The 0.01 s margin is shorter than a frame and skips those that fall on a boundary.
            // For make-up, with a delay of 0.5 s, frame 29 must still be at the start and frame 91
            // at the target, while frames 30 and 90 are left unchecked.
            if (t < s.delay - 0.01f) expectNear(s.menu->getPosition(), s.start, s.what + " waits");
            if (t > s.delay + 1.0f + 0.01f) expectNear(s.menu->getPosition(), s.target, s.what + " arrived");
            const bool fromLeft = s.start.x < s.target.x;
            // Once set, the flag stays set. It needs more than half a point past the target in the
            // direction of travel: spa, with its target at 87.5, must go beyond 88, and make-up,
            // coming from the right to 237.5, below 237.
            overshot[i] = overshot[i] || (fromLeft ? x > s.target.x + 0.5f : x < s.target.x - 0.5f);
        }
    }
    for (std::size_t i = 0; i < slides.size(); ++i)
        EXPECT_TRUE(overshot[i]) << slides[i].what;
}

// Each activity gets a freshly opened screen, because a choice disables all four items. The checks
// then follow the clock from the release of the tap in steps of 0.2 s.
TEST_F(CharSelectionScreenTest, ChoosingAnActivityClicksTiltsBurstsStarsAndOpensItLater)
{
    for (const ActivityCase& a : kActivities) {
        CharSelectionScreen* screen = openAndSettle();
        ASSERT_NE(screen, nullptr);
        QelButtonImage* item = screen->activityItem(a.index);
        tapDesign(a.target);
        EXPECT_EQ(played("slection button.ogg"), 1) << a.file;
        EXPECT_EQ(screen->chosenActivity(), a.index + 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(screen->activityItem(i)->isEnabled()) << a.file << " item " << i;
        EXPECT_TRUE(screen->backItem()->isEnabled());

        kite::ParticleSystem* stars = screen->latestStarBurst();
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->file(), "starsExplosion.plist");
        EXPECT_EQ(stars->getParent(), screen);
        EXPECT_EQ(stars->getZOrder(), 45);
        expectNear(stars->getPosition(), design(a.stars.x, a.stars.y), a.file);
        EXPECT_FLOAT_EQ(stars->getScaleX(), kFx);
        EXPECT_FLOAT_EQ(stars->getScaleY(), kFy);

        // Tilt 10 degrees clockwise, back upright, then hold.
        seconds(0.2f);
        // 0.2 s is 12 frames, the end of the first half of the tilt.
        EXPECT_NEAR(item->getRotation(), 10.f, 1e-3f) << a.file;
        seconds(0.2f);
        EXPECT_NEAR(item->getRotation(), 0.f, 1e-3f) << a.file;
        seconds(0.2f);
        EXPECT_NEAR(item->getRotation(), 0.f, 1e-3f) << a.file;
        // At 0.6 s the opening must not have happened yet; this fails if the delay becomes too
        // short.
        EXPECT_EQ(logged(a.logLine), 0) << a.file;

        seconds(0.2f);
        // Four steps of 0.2 s make 0.8 s, the moment the activity opens and writes its line.
        EXPECT_EQ(logged(a.logLine), 1) << a.file;
        EXPECT_EQ(javaMethods().back(), "hideMore") << a.file;
        // The new scene's event is expected only after one more frame, not in the frame that asked
        // for the change.
        frames(1);
        if (a.available) {
            EXPECT_EQ(scenes(), std::vector<std::string> { a.sceneClass }) << a.file;
        } else {
            EXPECT_TRUE(scenes().empty()) << a.file;
            EXPECT_EQ(running(), screen) << "the screen stays while the activity is not built";
            // The activity items come back at 1.2 s.
            seconds(0.4f);
            // The tap is now 0.8 s, one frame and 0.4 s old, just past the 1.2 s at which the
            // items are enabled again.
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(screen->activityItem(i)->isEnabled()) << a.file << " item " << i;
        }
        // Drops the running scene so that the next activity starts from an idle director.
        kite::Director::shared().reset();
    }
}

TEST_F(CharSelectionScreenTest, TwoChoicesWithinTheOpeningDelayOpenOnlyTheFirst)
{
    CharSelectionScreen* screen = openAndSettle();
    tapDesign(kActivities[3].target);
    // Six frames are 0.1 s, so the second tap falls well inside the 0.8 s before the first choice
    // opens.
    frames(6);
    tapDesign(kActivities[0].target);
    EXPECT_EQ(played("slection button.ogg"), 1);
    EXPECT_EQ(screen->chosenActivity(), 4);
    EXPECT_EQ(starBursts(screen), 1);
    EXPECT_NEAR(screen->activityItem(0)->getRotation(), 0.f, 1e-6f) << "a disabled item does not tilt";
    // One second after the second tap is also long enough for a second opening to show, had the
    // tap been accepted.
    seconds(1.f);
    EXPECT_EQ(logged("HAIR_SALON"), 1);
    EXPECT_EQ(logged("SPA"), 0);
}

TEST_F(CharSelectionScreenTest, WithSoundOffChoosingIsSilentButOtherwiseTheSame)
{
    // Set after the fixture has reset the globals to sound on; its destructor turns the sound on
    // again.
    music = 0;
    CharSelectionScreen* screen = openAndSettle();
    tapDesign(kActivities[1].target);
    EXPECT_TRUE(eventsOf("sound").empty());
    EXPECT_EQ(screen->chosenActivity(), 2);
    EXPECT_EQ(starBursts(screen), 1);
    EXPECT_FALSE(screen->activityItem(1)->isEnabled());
    seconds(0.2f);
    EXPECT_NEAR(screen->activityItem(1)->getRotation(), 10.f, 1e-3f);
    // With the 0.2 s above this makes 0.9 s, past the opening at 0.8 s.
    seconds(0.7f);
    EXPECT_EQ(logged("MAKEUP"), 1);
}

TEST_F(CharSelectionScreenTest, StarBurstsLeaveTheLayerWhenTheyHaveFinished)
{
    CharSelectionScreen* screen = openAndSettle();
    // Calling the handlers directly bypasses the disabled items, which is the way to get two
    // bursts at once; a second tap would be ignored.
    screen->Char1Action(screen->activityItem(0));
    screen->Char4Action(screen->activityItem(3));
    EXPECT_EQ(starBursts(screen), 2);
    // Keep the screen: the openings are not what this is about.
    screen->stopAllActions();
    frames(3);
    EXPECT_EQ(starBursts(screen), 2) << "still bursting";
    // The copied particle file emits only briefly, so three seconds cover its emission and the
    // last particles.
    seconds(3.f);
    EXPECT_EQ(starBursts(screen), 0);
    EXPECT_EQ(running(), screen);
}

TEST_F(CharSelectionScreenTest, TheBackKeyDuringTheSlideInReturnsSilentlyAndTheBackButtonWithTheClick)
{
    ASSERT_NE(open(), nullptr);
    // Half a second in, the back button has not begun its slide at 2.0 s, so the key must work
    // without it.
    seconds(0.5f);
    // Removes the events of the opening, so that the scene list holds only the return to the
    // title.
    events.events.clear();
    keyBack();
    frames(1);
    EXPECT_EQ(scenes(), std::vector<std::string> { "HelloWorld" });
    EXPECT_EQ(played("slection button.ogg"), 0);
    kite::Director::shared().reset();

    ASSERT_NE(openAndSettle(), nullptr);
    tapDesign({ 690, 940 });
    EXPECT_EQ(played("slection button.ogg"), 1);
    frames(1);
    EXPECT_EQ(scenes(), std::vector<std::string> { "HelloWorld" });
}

TEST_F(CharSelectionScreenTest, TheBackButtonBeforeTheOpeningCancelsIt)
{
    CharSelectionScreen* screen = openAndSettle();
    tapDesign(kActivities[2].target);
    // 0.3 s is well before the opening at 0.8 s, so the choice is still pending when the back
    // button is tapped.
    seconds(0.3f);
    EXPECT_TRUE(screen->backItem()->isEnabled());
    tapDesign({ 690, 940 });
    // This runs past the moment the dress-up activity would have opened, so the missing log line
    // shows that it was cancelled and not merely late.
    seconds(1.f);
    EXPECT_EQ(scenes(), std::vector<std::string> { "HelloWorld" });
    EXPECT_EQ(logged("DRESSUP"), 0);
    // One click for the choice and one for the back button.
    EXPECT_EQ(played("slection button.ogg"), 2);
}

TEST_F(CharSelectionScreenTest, AnyOtherActivityNumberOpensNothing)
{
    CharSelectionScreen* screen = openAndSettle();
    // Called without any choice made, so no activity number from 1 to 4 is set. The captures were
    // emptied by openAndSettle, so log, java calls and scenes must all stay empty.
    screen->Open_Level();
    frames(1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(eventsOf("java").empty());
    EXPECT_TRUE(scenes().empty());
}

} // namespace
