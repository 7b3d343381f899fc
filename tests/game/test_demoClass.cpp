/*
 * Exercises the calls between the game and its Java side through the traces they leave. A number
 * arriving as text is read, raised by one and stored for the view squash; calls going out are
 * captured with class, method and signature; the ad callbacks show a message box and save a
 * setting. Event lists are compared whole and in order, so an extra, missing or swapped call
 * fails.
 */
#include "GameTestSupport.h"
#include "demoClass.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"

#include <climits>

namespace {

using game::test::GameTest;
using nlohmann::json;

struct DecimalCase {
    const char* text;
    int expected;
};

TEST(demoClassDecimal, ReadsLikeTheStandardConversionAndSaturatesOutsideTheIntRange)
{
    // White space and one sign may come before the digits, and reading stops at the first other
    // character: " 42abc" gives 42, but "- 5" gives 0 because a space follows the sign. 2147483648
    // is one too many and stops at INT_MAX, while -2147483648 just fits. Leading zeros don't count
    // towards overflow, so the long row of them still gives 42.
    const DecimalCase cases[] = {
        { "100", 100 },
        { " 42abc", 42 },
        { "", 0 },
        { "abc", 0 },
        { "89", 89 },
        { "\t\n -7x", -7 },
        { "+15", 15 },
        { "- 5", 0 },
        { "2147483647", INT_MAX },
        { "2147483648", INT_MAX },
        { "99999999999999999999999", INT_MAX },
        { "-2147483648", INT_MIN },
        { "-2147483649", INT_MIN },
        { "-99999999999999999999999", INT_MIN },
        { "0000000000000000000000042", 42 },
    };
    for (const DecimalCase& c : cases)
        EXPECT_EQ(demoClass::decimalValue(c.text), c.expected) << '"' << c.text << '"';
}

class demoClassTest : public GameTest { };

struct ScaleCase {
    const char* text;
    float pixels;
    const char* logLine;
};

TEST_F(demoClassTest, ScaleMyViewStoresTheValuePlusOneAndRaisesTheFlag)
{
    // The log shows the number before one is added: "89" logs 89 and stores 90. "5000000000" is
    // first cut to 2147483647, and the sum comes out as the float 2147483648 instead of wrapping
    // to a negative. Floats of this size are 128 apart, so -2147483647.0f is the same value as
    // -2147483648.0f.
    const ScaleCase cases[] = {
        { "100", 101.0f, "100 View Scale" },
        { " 42abc", 43.0f, "42 View Scale" },
        { "", 1.0f, "0 View Scale" },
        { "89", 90.0f, "89 View Scale" },
        { "5000000000", 2147483648.0f, "2147483647 View Scale" },
        { "-5000000000", -2147483647.0f, "-2147483648 View Scale" },
    };
    for (const ScaleCase& c : cases) {
        // Reset for each case, so that a flag or number left by the one before can't pass for this
        // result.
        IsScaleWithAnimation = false;
        ScalePixels = 100.0f;
        log.lines.clear();
        demoClass::ScaleMyView(c.text);
        EXPECT_TRUE(IsScaleWithAnimation) << c.text;
        EXPECT_EQ(ScalePixels, c.pixels) << c.text;
        EXPECT_EQ(log.countContaining(c.logLine), 1) << c.text;
    }
}

TEST_F(demoClassTest, EveryJavaCallNamesTheClassMethodAndSignatureOfTheBridge)
{
    demoClass::QelPromotion_ShowMoreButton();
    demoClass::QelPromotion_HideMoreButton();
    demoClass::QelPromotion_ShowHomeScreenPopup(true);
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    // The repeated call is expected as a second event below: equal calls in a row aren't merged.
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::getInstance();
    demoClass::ShowFullScreenAd();

    // JNI notation: class names use slashes, "()L...;" takes no arguments and returns an object of
    // that class, and "()V" returns nothing.
    const std::string activity = "com/orvanta/quillimo/Quillimo";
    const std::string returnsActivity = "()Lcom/orvanta/quillimo/Quillimo;";
    const std::vector<json> expected = {
        { { "class", activity }, { "method", "showMore" }, { "signature", returnsActivity } },
        { { "class", activity }, { "method", "hideMore" }, { "signature", returnsActivity } },
        { { "class", activity }, { "method", "mainScreenTrue" }, { "signature", returnsActivity } },
        { { "class", activity }, { "method", "mainScreenFalse" }, { "signature", returnsActivity } },
        { { "class", activity }, { "method", "mainScreenFalse" }, { "signature", returnsActivity } },
        { { "class", activity }, { "method", "getInstance" }, { "signature", returnsActivity } },
        { { "class", "org/kite/lib/KiteActivity" }, { "method", "showInterstitialAd" },
            { "signature", "()V" } },
    };
    EXPECT_EQ(eventsOf("java"), expected);
}

TEST_F(demoClassTest, AdColonyCallbacksShowAMessageBoxEachAndLeaveTheStoredSettingFalse)
{
    kite::test::TempDir dir;
    // Set before the store is used, so that the setting goes into the temporary folder.
    kite::FileUtils::shared().setWritablePath(dir.path());
    kite::SettingsStore& store = kite::SettingsStore::shared();

    demoClass::isAdColonyAdAvailable();
    // The fallback is the opposite of the expected value here and in the checks below, so a key
    // that was never written fails instead of passing.
    EXPECT_TRUE(store.getBool("isAdColonyAdAvailable", false));
    // Flushed at once: a fresh store on the same file sees it.
    EXPECT_TRUE(kite::SettingsStore(store.file()).getBool("isAdColonyAdAvailable", false));

    demoClass::AdColonyVideoShown();
    EXPECT_FALSE(store.getBool("isAdColonyAdAvailable", true));
    EXPECT_FALSE(kite::SettingsStore(store.file()).getBool("isAdColonyAdAvailable", true));

    const std::vector<json> boxes = eventsOf("messagebox");
    const std::vector<json> expected = {
        { { "title", "AdColony ad Available" }, { "message", "AdColony ad Available" } },
        { { "title", "AdColony Video Compelte" }, { "message", "AdColony Video Compelte" } },
    };
    EXPECT_EQ(boxes, expected);
    const std::vector<json> settings = eventsOf("setting");
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0], (json { { "key", "isAdColonyAdAvailable" }, { "value", true } }));
    EXPECT_EQ(settings[1], (json { { "key", "isAdColonyAdAvailable" }, { "value", false } }));
    // Each callback shows its box first, then writes the setting.
    std::vector<std::string> order;
    // eventsOf gives one type at a time, so the order between two types has to be taken from the
    // raw list.
    for (const kite::test::CapturedEvent& e : events.events)
        if (e.type == "messagebox" || e.type == "setting") order.push_back(e.type);
    EXPECT_EQ(order, (std::vector<std::string> { "messagebox", "setting", "messagebox", "setting" }));
}

} // namespace
