// The title screen on the real director at 1/60 s: its set-up, the language-dependent title,
// the spoken title and its lock, the music and the sound switch, the settings panel, the
// recurring button animation and the buttons' routes.

#include "GameTestSupport.h"
#include "GoogleAnalytics.h"
#include "HelloWorld.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelImage.h"
#include "engine/base/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Language.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/HttpTestServer.h"

#include <chrono>

namespace {

using game::test::PictureTest;

// The window is 320 x 480 and the design space 768 x 1024.
constexpr float kFx = 320.f / 768.f;
// The two axes shrink differently: kFx is about 0.4167 and kFy 0.46875. Their mean kAvg, about
// 0.4427, is the scale at which title and buttons come to rest without distortion.
constexpr float kFy = 480.f / 1024.f;
constexpr float kAvg = (kFx + kFy) / 2.f;

// Design point to layer point: (149, 417) becomes about (62.08, 195.47). The layer's own squeeze
// is not included; onScreen() adds that.
kite::Vec2 design(float x, float y) { return { x * kFx, y * kFy }; }

// A window point on the title picture in every phase of its bob, clear of the play button even
// while the recurring animation stretches it. (The title's hit test compares the window point
// with the picture's box in the layer, as the screen does.)
constexpr kite::Vec2 kOnTitle { 60, 300 };

// Where a point of the title layer shows in the window: the layer is squeezed to 0.95 of its
// width about the window's centre line.
kite::Vec2 onScreen(kite::Vec2 layerPoint)
{
    // Only x changes. The settings button at layer x 62.08 shows at 160 - 97.92 * 0.95, about
    // 66.98.
    return { 160.f + (layerPoint.x - 160.f) * 0.95f, layerPoint.y };
}

// The default tolerance suits positions inside the window. Callers widen it for the more button,
// whose far position is too large for a float to hold hundredths.
void expectNear(kite::Vec2 actual, kite::Vec2 expected, const char* what, float tolerance = 0.01f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Opens the title screen on the shared director and reads the recorded events back by kind. Random
// seed, panel state and pictures are set before open(), because the screen uses them during its
// set-up.
class HelloWorldTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // The recurring animation's timing is random: fixed here so every test sees the same.
        kite::Random::shared().seed(1);
        GoogleAnalytics::setCollectEndpoint("");
        // 1 means the panel starts folded in. The value is a global that survives a scene change,
        // so a test that leaves it at 0 would otherwise affect the next one.
        HelloWorld_setting = 1;
        picture("mainScreenbackground.png", 768, 1024);
        picture("mainScreenquillimo.png", 500, 200, { 250, 120, 200, 255 });
        picture("mainScreen_titleSpanish.png", 520, 210);
        picture("mainScreen_titleRussian.png", 540, 220);
        picture("mainScreen_titleJapanese.png", 480, 190);
        picture("mainScreenplay_button.png", 300, 300);
        picture("mainScreenmore_button.png", 200, 200);
        picture("mainScreensound_on.png", 200, 200);
        picture("mainScreensound_off.png", 200, 200);
        picture("mainScreensetting_button.png", 130, 130);
        picture("mainScreenzorbu_character.png", 300, 500);
    }
    void TearDown() override
    {
        kite::Language::setOverride("");
        GoogleAnalytics::setCollectEndpoint(GoogleAnalytics::kDefaultEndpoint);
    }

    // Clears the events first, so what a test counts starts with the screen's own set-up. A test
    // that cares only about a later step has to clear them again after this call.
    HelloWorld* open()
    {
        events.events.clear();
        kite::Director::shared().runWithScene(HelloWorld::scene());
        return running();
    }
    static HelloWorld* running() { return runningScreen<HelloWorld>(); }

    // Filters the sound events by operation and keeps their order, so front() is the earliest one
    // since the last clearing.
    std::vector<nlohmann::json> sounds(const std::string& op) const
    {
        std::vector<nlohmann::json> out;
        for (const nlohmann::json& e : eventsOf("sound"))
            if (e["op"] == op) out.push_back(e);
        return out;
    }
    int played(const std::string& file) const
    {
        // Counts starts since the events were last cleared, not voices still sounding.
        int n = 0;
        for (const nlohmann::json& e : sounds("play"))
            n += e["file"] == file;
        return n;
    }
    std::vector<std::string> javaMethods() const
    {
        std::vector<std::string> out;
        for (const nlohmann::json& e : eventsOf("java"))
            out.push_back(e["method"]);
        return out;
    }

    // A tap on the centre of a button as the window shows it.
    void tapDesign(float x, float y)
    {
        // Buttons are hit where the squeezed layer shows them, so the design point goes through
        // both conversions.
        const kite::Vec2 at = onScreen(design(x, y));
        tap(at.x, at.y);
    }
    // While the panel is folded in, the more and sound buttons lie at this same point. They are
    // disabled then, so the tap reaches the settings button.
    void tapSettings() { tapDesign(149, 417); }
};

TEST_F(HelloWorldTest, SetUpPlacesEveryPictureOfTheLayoutInTheWindow)
{
    HelloWorld* title = open();
    ASSERT_NE(title, nullptr);

    EXPECT_EQ(javaMethods(), (std::vector<std::string> { "mainScreenTrue", "showMore" }));
    EXPECT_TRUE(title->isTouchEnabled());
    EXPECT_TRUE(title->isKeypadEnabled());
    EXPECT_FLOAT_EQ(title->getScaleX(), 0.95f);
    EXPECT_FLOAT_EQ(title->getScaleY(), 1.f);

    struct Placed {
        const char* what;
        kite::Node* node;
        const char* file;
        kite::Vec2 at;
        float scaleX, scaleY;
    };
    // Menus carry the position and keep scale 1; their items sit at (0, 0) inside them and carry
    // the scale. Play, more and sound start at half the averaged factor, about 0.221, while the
    // settings item starts at the two unequal axis factors. A null file marks a node that must not
    // be cast to a sprite below.
    const Placed placed[] = {
        { "background", title->background(), "mainScreenbackground.png", design(384, 512), 1.1f, kFy },
        { "character", title->character(), "mainScreenzorbu_character.png", design(622, 335), kFx, kFy },
        { "play", title->playMenu(), nullptr, design(401, 447), 1.f, 1.f },
        { "more", title->moreMenu(), nullptr, design(149, 417), 1.f, 1.f },
        { "sound", title->soundMenu(), nullptr, design(149, 417), 1.f, 1.f },
        { "settings", title->settingMenu(), nullptr, design(149, 417), 1.f, 1.f },
        { "play item", title->playItem(), nullptr, { 0, 0 }, kAvg * 0.5f, kAvg * 0.5f },
        { "more item", title->moreItem(), nullptr, { 0, 0 }, kAvg * 0.5f, kAvg * 0.5f },
        { "sound item", title->soundItem(), nullptr, { 0, 0 }, kAvg * 0.5f, kAvg * 0.5f },
        { "settings item", title->settingItem(), nullptr, { 0, 0 }, kFx, kFy },
    };
    for (const Placed& p : placed) {
        ASSERT_NE(p.node, nullptr) << p.what;
        expectNear(p.node->getPosition(), p.at, p.what);
        EXPECT_NEAR(p.node->getScaleX(), p.scaleX, 1e-5f) << p.what;
        EXPECT_NEAR(p.node->getScaleY(), p.scaleY, 1e-5f) << p.what;
        if (p.file) {
            EXPECT_EQ(static_cast<kite::Sprite*>(p.node)->file(), p.file) << p.what;
        }
    }
    EXPECT_EQ(title->playItem()->getNormalImage()->file(), "mainScreenplay_button.png");
    EXPECT_EQ(title->moreItem()->getNormalImage()->file(), "mainScreenmore_button.png");
    EXPECT_EQ(title->soundItem()->getNormalImage()->file(), "mainScreensound_on.png");
    EXPECT_EQ(title->settingItem()->getNormalImage()->file(), "mainScreensetting_button.png");
    for (QelButtonImage* item :
        { title->playItem(), title->moreItem(), title->soundItem(), title->settingItem() })
        EXPECT_EQ(item->getSelectedImage(), nullptr) << "the buttons have no pressed picture";

    // Drawing order: background, title, more, play, sound, settings; the character on top.
    std::vector<kite::Node*> drawn;
    // The analytics node is a child of the title layer too. It is left out because this check
    // concerns the order of the visible nodes.
    for (kite::Node* child : title->getChildren())
        if (!dynamic_cast<GoogleAnalytics*>(child)) drawn.push_back(child);
    EXPECT_EQ(drawn,
        (std::vector<kite::Node*> { title->background(), title->titlePicture(), title->moreMenu(),
            title->playMenu(), title->soundMenu(), title->settingMenu(), title->character() }));
    EXPECT_EQ(title->character()->getZOrder(), 80);

    // Launch leaves the panel folded in: its buttons lie under the settings button, untouchable.
    EXPECT_TRUE(title->panelFoldedIn());
    EXPECT_FALSE(title->moreMenu()->isEnabled());
    EXPECT_FALSE(title->soundMenu()->isEnabled());
    EXPECT_TRUE(title->playMenu()->isEnabled());
    EXPECT_TRUE(title->settingMenu()->isEnabled());

    // The play button's bounce-out move ends where it started.
    seconds(0.6f);
    // 0.6 s is enough for the move to finish; the position was the same before the first frame.
    expectNear(title->playMenu()->getPosition(), design(401, 447), "play after its move");
}

TEST_F(HelloWorldTest, SendsOneAnalyticsHitForTheTitleScreen)
{
    kite::test::HttpTestServer server;
    game::test::DirectLocalHttp directLocalHttp;
    // Must come before open(), since the hit is sent during the screen's set-up.
    GoogleAnalytics::setCollectEndpoint(server.url("/ok/collect"));
    ASSERT_NE(open(), nullptr);
    framesUntilAnswered();
    const std::vector<std::string> lines = server.requestLines();
    ASSERT_EQ(lines.size(), 1u);
    // A result of 0 from rfind with start position 0 means the line begins with this text.
    EXPECT_EQ(lines[0].rfind("GET /ok/collect?v=1&", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("&_v=ma1b3&cd=HelloWorld&qt=2500&z=185 HTTP/1.1"), std::string::npos) << lines[0];
}

TEST_F(HelloWorldTest, TheTitlePictureFollowsTheLanguageAndTheFallbackSitsThirteenUnitsRight)
{
    struct Case {
        const char* code;
        const char* file;
        float designX;
    };
    // Four languages are matched by code and centred at 384. Others show the English picture at
    // 397, including a full locale name such as the last one.
    const Case cases[] = {
        { "en", "mainScreenquillimo.png", 384 },
        { "es", "mainScreen_titleSpanish.png", 384 },
        { "ru", "mainScreen_titleRussian.png", 384 },
        { "ja", "mainScreen_titleJapanese.png", 384 },
        { "fr", "mainScreenquillimo.png", 397 },
        { "de_DE.UTF-8", "mainScreenquillimo.png", 397 },
    };
    for (const Case& c : cases) {
        kite::Language::setOverride(c.code);
        HelloWorld* title = open();
        ASSERT_NE(title, nullptr) << c.code;
        EXPECT_EQ(title->titlePicture()->file(), c.file) << c.code;
        expectNear(title->titlePicture()->getPosition(), design(c.designX, 604), c.code);
        // Clears the running scene, so the next language gets a screen set up from the start.
        kite::Director::shared().reset();
    }
    // 13 design units are about 5.42 window units.
    EXPECT_NEAR(design(397, 604).x - design(384, 604).x, 13 * kFx, 1e-4f);
}

TEST_F(HelloWorldTest, TheTitlePopsInSettlesAtTheAveragedFactorAndBobsDownwards)
{
    HelloWorld* title = open();
    QelImage* picture = title->titlePicture();
    EXPECT_EQ(picture->getScaleX(), 0.f);
    EXPECT_EQ(picture->getScaleY(), 0.f);
    // 604 * 0.46875 = 283.125 window units.
    const float restY = design(384, 604).y;

    seconds(0.1f);
    // Still in the pop: the width overshoots to 1.2 times the resting factor, about 0.531, while
    // the height is already at 0.443.
    EXPECT_NEAR(picture->getScaleX(), kAvg * 1.2f, 1e-4f);
    EXPECT_NEAR(picture->getScaleY(), kAvg, 1e-4f);
    // Half way through the first bob: the full dip of 20 x fy window units.
    seconds(0.4f);
    EXPECT_NEAR(picture->getScaleX(), kAvg, 1e-5f);
    EXPECT_NEAR(picture->getScaleY(), kAvg, 1e-5f);
    // The y axis points up, so the dip lowers y by 9.375, from 283.125 to 273.75.
    EXPECT_NEAR(picture->getPositionY(), restY - 20 * kFy, 0.01f);
    EXPECT_NEAR(picture->getPositionX(), design(384, 604).x, 1e-4f);

    // Back at rest after 1.0 s, resting 0.5 s, then the next dip.
    seconds(0.5f);
    EXPECT_NEAR(picture->getPositionY(), restY, 0.01f);
    seconds(0.5f);
    EXPECT_NEAR(picture->getPositionY(), restY, 0.01f);
    seconds(0.5f);
    // The dips at 0.5 s and 2.0 s show the period of 1.5 s: one second of movement and half a
    // second of rest.
    EXPECT_NEAR(picture->getPositionY(), restY - 20 * kFy, 0.01f);
}

TEST_F(HelloWorldTest, OpeningClearsAllNineMakeUpAndDressUpChoices)
{
    int* choices[] = { &hair_var, &Hat_var, &nakless_var, &blush_var, &EyeBrow_var, &eye_var, &dress_var,
        &shoes_var, &Goggle_var };
    // Fills the nine globals with 1 to 9, so a zero afterwards can only come from opening the
    // screen.
    int n = 1;
    for (int* choice : choices)
        *choice = n++;
    ASSERT_NE(open(), nullptr);
    for (int* choice : choices)
        EXPECT_EQ(*choice, 0);
}

TEST_F(HelloWorldTest, WithSoundOnTheMusicStartsAndTheTitleIsSpokenAfterHalfASecond)
{
    HelloWorld* title = open();
    // Music starts within the set-up, before any frame has run. This local list hides the global
    // sound switch of the same name for the rest of the test.
    const std::vector<nlohmann::json> music = sounds("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["file"], "BG.ogg");
    EXPECT_EQ(music[0]["loop"], true);
    ASSERT_EQ(sounds("musicVolume").size(), 1u);
    EXPECT_EQ(sounds("musicVolume")[0]["v"], 1.0);
    EXPECT_EQ(played("quillimo.ogg"), 0);

    // 29 frames are about 0.483 s; the 30th completes the half second and starts the voice.
    frames(29);
    EXPECT_EQ(played("quillimo.ogg"), 0);
    frames(1);
    EXPECT_EQ(played("quillimo.ogg"), 1);
    EXPECT_EQ(title->titleVoiceId(), sounds("play")[0]["id"].get<unsigned>());
    // The opening voice does not lock the title: a tap may interrupt it at once.
    EXPECT_FALSE(title->titleVoiceLocked());
}

TEST_F(HelloWorldTest, WithSoundOffTheMusicIsNotRestartedNothingIsSpokenAndTheOffPictureShows)
{
    // The global sound switch, 1 for on and 0 for off. It is set before open() because the set-up
    // decides by it about the music and the button's picture.
    music = 0;
    HelloWorld* title = open();
    EXPECT_TRUE(sounds("music").empty());
    EXPECT_TRUE(sounds("musicVolume").empty());
    EXPECT_EQ(title->soundItem()->getNormalImage()->file(), "mainScreensound_off.png");
    // Well past the half second at which the voice would start.
    seconds(1.f);
    EXPECT_TRUE(sounds("play").empty());

    // A tap on the title locks it even while silent.
    const kite::Vec2 at = kOnTitle;
    tap(at.x, at.y);
    // The lock follows the tap, not the sound.
    EXPECT_TRUE(title->titleVoiceLocked());
    EXPECT_TRUE(sounds("play").empty());
}

TEST_F(HelloWorldTest, TappingTheTitleTwiceWithinTheLockSpeaksOnceAndAfterItCutsTheVoiceOff)
{
    HelloWorld* title = open();
    seconds(1.f); // the opening voice has played
    ASSERT_EQ(played("quillimo.ogg"), 1);
    // Kept because the next tap must stop exactly this voice; the id changes with each new
    // playback.
    const unsigned first = title->titleVoiceId();
    const kite::Vec2 at = kOnTitle;

    events.events.clear();
    // Voice and lock both start on touch-down, before the finger is lifted.
    down(at.x, at.y);
    EXPECT_TRUE(title->titleVoiceLocked());
    ASSERT_EQ(played("quillimo.ogg"), 1);
    const unsigned second = title->titleVoiceId();
    EXPECT_NE(second, first);
    // The running voice is stopped before the new one starts.
    const std::vector<nlohmann::json> stops = sounds("stop");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front()["id"], first);
    frames(1);
    up(at.x, at.y);

    seconds(2.f);
    // A little over two seconds after the locking touch. The events were not cleared since, so the
    // count stays at 1 only if this tap is ignored.
    tap(at.x, at.y);
    EXPECT_EQ(played("quillimo.ogg"), 1) << "still locked";
    seconds(0.3f);
    // With the check above, this places the end of the lock between about 2.0 and 2.3 s after the
    // touch.
    EXPECT_FALSE(title->titleVoiceLocked());

    events.events.clear();
    tap(at.x, at.y);
    EXPECT_EQ(played("quillimo.ogg"), 1);
    ASSERT_FALSE(sounds("stop").empty());
    // The second voice is stopped even though more than two seconds have passed since it started:
    // the stop does not depend on the lock.
    EXPECT_EQ(sounds("stop").front()["id"], second);

    // A tap away from the title says nothing.
    seconds(2.5f);
    events.events.clear();
    tap(300, 20);
    EXPECT_EQ(played("quillimo.ogg"), 0);
    EXPECT_FALSE(title->titleVoiceLocked());
}

TEST_F(HelloWorldTest, EveryLiftLogsTheLastLocationBetweenSeparators)
{
    HelloWorld* title = open();
    log.lines.clear();
    down(30, 40);
    move(35, 45.5f);
    // A move updates the stored location but writes nothing; only the lift logs.
    EXPECT_EQ(title->lastTouchLocation(), (kite::Vec2 { 35, 45.5f }));
    EXPECT_TRUE(log.lines.empty());
    up(36, 47.25f);
    const std::string separator = "============================================";
    // The lift stores its own point before logging: 36 and 47.25 appear, not the 35 and 45.5 of
    // the move. Numbers carry six decimals.
    EXPECT_EQ(log.lines,
        (std::vector<std::string> { separator, "location x=36.000000", "location y=47.250000", separator }));
}

TEST_F(HelloWorldTest, TheSoundSwitchChangesVolumesAndPicturesButNeverStopsTheMusic)
{
    HelloWorld* title = open();
    // The sound switch takes taps only while the panel is out. 0.4 s covers the slide of a third
    // of a second.
    tapSettings();
    seconds(0.4f);
    ASSERT_FALSE(title->panelFoldedIn());
    ASSERT_TRUE(title->soundMenu()->isEnabled());

    events.events.clear();
    // Where the sound button lies once folded out, 125 design units below the settings button.
    tapDesign(149, 292);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(title->soundItem()->getNormalImage()->file(), "mainScreensound_off.png");
    ASSERT_EQ(sounds("musicVolume").size(), 1u);
    EXPECT_EQ(sounds("musicVolume")[0]["v"], 0.0);
    EXPECT_TRUE(sounds("effectsVolume").empty()) << "switching off leaves the effects volume";
    EXPECT_TRUE(sounds("play").empty()) << "switching off is silent";
    EXPECT_TRUE(sounds("musicStop").empty());
    // Off means volume 0 with the music still running, which is why switching on again needs only
    // a volume change.
    EXPECT_TRUE(kite::AudioEngine::shared().isBackgroundMusicPlaying());

    events.events.clear();
    frames(2);
    tapDesign(149, 292);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(title->soundItem()->getNormalImage()->file(), "mainScreensound_on.png");
    ASSERT_EQ(sounds("musicVolume").size(), 1u);
    EXPECT_EQ(sounds("musicVolume")[0]["v"], 1.0);
    ASSERT_EQ(sounds("effectsVolume").size(), 1u);
    EXPECT_EQ(sounds("effectsVolume")[0]["v"], 1.0);
    // Switching on clicks audibly, whereas switching off made no sound.
    EXPECT_EQ(played("slection button.ogg"), 1);
    EXPECT_TRUE(sounds("music").empty()) << "the running music becomes audible, it is not restarted";
    EXPECT_TRUE(sounds("musicStop").empty());
}

TEST_F(HelloWorldTest, TheSettingsButtonFoldsThePanelOutInAThirdOfASecondAndBackAtOnce)
{
    HelloWorld* title = open();
    events.events.clear();
    tapSettings();
    EXPECT_EQ(played("slection button.ogg"), 1);
    // The global changes with the tap, but panelFoldedIn() stays true until the slide has ended.
    // During the slide the two disagree, and the panel's buttons stay disabled.
    EXPECT_EQ(HelloWorld_setting, 0);
    EXPECT_FALSE(title->soundMenu()->isEnabled());
    EXPECT_FALSE(title->moreMenu()->isEnabled());
    // The settings button pops in again from nothing.
    EXPECT_EQ(title->settingItem()->getScaleX(), 0.f);

    // 0.25 s and then 0.35 s in total enclose the third of a second.
    seconds(0.25f);
    EXPECT_TRUE(title->panelFoldedIn()) << "still folding out";
    EXPECT_FALSE(title->soundMenu()->isEnabled());
    seconds(0.1f);
    EXPECT_FALSE(title->panelFoldedIn());
    EXPECT_TRUE(title->soundMenu()->isEnabled());
    EXPECT_TRUE(title->moreMenu()->isEnabled());
    expectNear(title->soundMenu()->getPosition(), design(149, 292), "sound out");
    // 12700000 * 320 / 768 is about 5291667 window units. Neighbouring floats are 0.5 apart there,
    // so the usual tolerance of 0.01 would be meaningless.
    expectNear(title->moreMenu()->getPosition(), design(12700000, 184), "more out", 1.f);
    EXPECT_GT(title->moreMenu()->getPositionX(), 5.e6f) << "the more button lies far outside the window";
    seconds(0.5f);
    // The button started at the separate axis factors but returns from its pop at the averaged
    // one.
    EXPECT_NEAR(title->settingItem()->getScaleX(), kAvg, 1e-5f);

    events.events.clear();
    tapSettings();
    EXPECT_EQ(played("slection button.ogg"), 1);
    // Folding in reports its new state and disables both buttons at once, without waiting for the
    // slide. A quick tap therefore cannot hit a button on its way back.
    EXPECT_TRUE(title->panelFoldedIn());
    EXPECT_EQ(HelloWorld_setting, 1);
    EXPECT_FALSE(title->soundMenu()->isEnabled());
    EXPECT_FALSE(title->moreMenu()->isEnabled());
    seconds(0.35f);
    expectNear(title->soundMenu()->getPosition(), design(149, 417), "sound in");
    // Coming back from five million window units, the float interpolation lands within a unit.
    expectNear(title->moreMenu()->getPosition(), design(149, 417), "more in", 0.5f);
    // The end of the slide must not enable the buttons again.
    EXPECT_FALSE(title->soundMenu()->isEnabled());

    // Folded in, the sound switch lies under the settings button and takes no tap.
    events.events.clear();
    tapSettings();
    // Had the sound switch taken the tap, it would have turned the sound off.
    EXPECT_EQ(music, 1);
}

TEST_F(HelloWorldTest, ASecondTapWhileFoldingOutFoldsOutAgainFromWhereTheButtonsAre)
{
    HelloWorld* title = open();
    tapSettings();
    seconds(0.1f);
    const kite::Vec2 settings = onScreen(design(149, 417));
    // Press and lift are sent separately, because the button acts on the lift and the position
    // just before it is needed.
    down(settings.x, settings.y);
    frames(1);
    const float partWay = title->soundMenu()->getPositionY();
    // Proves the first slide is under way: the button is more than 5 units below its start at
    // about 195.47.
    EXPECT_LT(partWay, design(149, 417).y - 5.f);
    up(settings.x, settings.y);
    // The panel still counted as folded in, so this tap folds it out again instead of reversing
    // the slide.
    EXPECT_EQ(HelloWorld_setting, 0);
    EXPECT_TRUE(title->panelFoldedIn());
    EXPECT_NEAR(title->soundMenu()->getPositionY(), partWay, 0.5f) << "the slide restarts from here";
    seconds(0.25f);
    // Over 0.36 s have passed since the first tap, enough for the first slide to end. That the
    // panel still counts as folded in shows that the first slide no longer reports its end.
    EXPECT_TRUE(title->panelFoldedIn()) << "the restarted slide has not yet finished";
    seconds(0.1f);
    EXPECT_FALSE(title->panelFoldedIn());
    expectNear(title->soundMenu()->getPosition(), design(149, 292), "sound out");
}

TEST_F(HelloWorldTest, ComingBackWithThePanelOutSlidesItOutAgainAfterAThirdOfASecond)
{
    // Stands for a return from another screen: the panel was left out, and the global remembers
    // it.
    HelloWorld_setting = 0;
    HelloWorld* title = open();
    // The state is "out" and the buttons are enabled from the start, although they are still drawn
    // at the folded-in place until the slide.
    EXPECT_FALSE(title->panelFoldedIn());
    EXPECT_TRUE(title->soundMenu()->isEnabled());
    EXPECT_TRUE(title->moreMenu()->isEnabled());
    seconds(0.3f);
    expectNear(title->soundMenu()->getPosition(), design(149, 417), "before the slide");
    // 0.05 s of sliding, without easing.
    frames(2);
    // Strictly between the two ends, 136.875 and about 195.47, with a unit of margin on each side.
    EXPECT_GT(title->soundMenu()->getPositionY(), design(149, 292).y + 1.f);
    EXPECT_LT(title->soundMenu()->getPositionY(), design(149, 417).y - 1.f);
    frames(2);
    expectNear(title->soundMenu()->getPosition(), design(149, 292), "sound out");
    expectNear(title->moreMenu()->getPosition(), design(12700000, 184), "more out", 1.f);
    EXPECT_TRUE(title->soundMenu()->isEnabled());
    EXPECT_EQ(HelloWorld_setting, 0);

    // One tap folds it in straight away.
    tapSettings();
    EXPECT_TRUE(title->panelFoldedIn());
    EXPECT_EQ(HelloWorld_setting, 1);
}

TEST_F(HelloWorldTest, TheRecurringAnimationTimingComesFromTheSeededSourceAndLeavesButtonsAtTheAveragedFactor)
{
    // Two seeds show that the timing follows the source and is not a constant that happens to
    // match one of them.
    for (std::uint64_t seed : { 1u, 77u }) {
        kite::Random::shared().seed(seed);
        // A second generator with the same seed repeats the draws the screen will make. The order
        // matters: the first draw gives the interval, the second the first delay.
        kite::Random expected(seed);
        // Dividing by 2 to the power of 32 gives a number from 0 to just under 1, so the interval
        // runs from 5 to 10 s and the first delay from 1 to 3 s.
        const double u1 = expected.nextU32() / 4294967296.0;
        const double u2 = expected.nextU32() / 4294967296.0;
        const float interval = static_cast<float>(5 + 5 * u1);
        const float firstDelay = static_cast<float>(1 + 2 * u2);

        HelloWorld* title = open();
        EXPECT_FLOAT_EQ(title->buttonActionInterval(), interval) << seed;
        EXPECT_FLOAT_EQ(title->buttonActionFirstDelay(), firstDelay) << seed;
        const std::vector<QelButtonImage*> items
            = { title->soundItem(), title->moreItem(), title->playItem(), title->settingItem() };
        int elapsedFrames = 0;
        // Takes a time since the screen opened, not a duration, and runs frames until it is
        // reached. Counting whole frames from the start keeps rounding errors from adding up over
        // several calls.
        const auto until = [&](double t) {
            for (; elapsedFrames * double(game::test::kFrame) < t; ++elapsedFrames)
                frames(1);
        };

        // Untouched until the first run.
        until(firstDelay - 0.05);
        EXPECT_NEAR(title->playItem()->getScaleX(), kAvg * 0.5f, 1e-5f) << seed;
        EXPECT_NEAR(title->settingItem()->getScaleX(), kFx, 1e-5f) << seed;
        // The scale alone could match by chance, so the absence of running actions is checked as
        // well.
        EXPECT_EQ(title->playItem()->numberOfRunningActions(), 0u) << seed;
        // Running: the wobble, started after the shrink, decides the scale.
        until(firstDelay + 0.1);
        for (QelButtonImage* item : items)
            EXPECT_GT(item->getScaleX(), kAvg * 0.5f) << seed;
        // After the first run every button rests at the averaged factor, the settings button too.
        until(firstDelay + 2.3);
        for (QelButtonImage* item : items) {
            EXPECT_NEAR(item->getScaleX(), kAvg, 1e-5f) << seed;
            EXPECT_NEAR(item->getScaleY(), kAvg, 1e-5f) << seed;
        }
        // The next run starts one interval after the first.
        until(firstDelay + interval - 0.05);
        EXPECT_EQ(title->playItem()->numberOfRunningActions(), 0u) << seed;
        until(firstDelay + interval + 0.05);
        EXPECT_GT(title->playItem()->numberOfRunningActions(), 0u) << seed;
        // The next seed needs a new screen, since the timing is drawn during set-up.
        kite::Director::shared().reset();
    }
}

TEST_F(HelloWorldTest, TheBackKeyOnlyAsksTheJavaSideForItsInstance)
{
    HelloWorld* title = open();
    events.events.clear();
    keyBack();
    frames(2);
    // Set-up makes Java calls of its own; they were cleared above, so this list holds the key's
    // call alone.
    EXPECT_EQ(javaMethods(), std::vector<std::string> { "getInstance" });
    EXPECT_EQ(eventsOf("java")[0]["signature"], "()Lcom/orvanta/quillimo/Quillimo;");
    // The same screen object is still running: the key neither leaves the title nor reopens it.
    EXPECT_EQ(running(), title);
    EXPECT_TRUE(eventsOf("scene").empty());
}

TEST_F(HelloWorldTest, PlayOpensTheActivitySelectionAtTheNextFrameWithTheClick)
{
    ASSERT_NE(open(), nullptr);
    frames(1);
    events.events.clear();
    tapDesign(401, 447);
    // The click sounds with the tap itself, while the new scene is recorded after one more frame.
    EXPECT_EQ(played("slection button.ogg"), 1);
    frames(1);
    const std::vector<nlohmann::json> scenes = eventsOf("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["layer"], "CharSelectionScreen");
}

TEST_F(HelloWorldTest, MoreOnlyClicksAndOnlyWithSoundOn)
{
    HelloWorld* title = open();
    for (int sound : { 1, 0 }) {
        music = sound;
        events.events.clear();
        // Called directly, because no tap can reach this button: folded in it is disabled, and
        // folded out it lies millions of units outside the window.
        title->more(nullptr);
        // The switch value doubles as the expected number of clicks: one with sound on, none with
        // it off.
        EXPECT_EQ(played("slection button.ogg"), sound) << sound;
        EXPECT_TRUE(eventsOf("java").empty());
        // A scene change would show up only after a frame, as it does for the play button.
        frames(1);
        EXPECT_TRUE(eventsOf("scene").empty());
    }
}

} // namespace
