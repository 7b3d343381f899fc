#include "demoClass.h"

#include "GameApp.h"
#include "Globals.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/MessageBox.h"
#include "engine/storage/SettingsStore.h"

#include <climits>

namespace {

void callActivity(const char* method)
{
    kite::JniHelper::callStaticObjectMethod(demoClass::kActivityClass, method, demoClass::kActivitySignature);
}

void storeAdColonyAvailable(bool available)
{
    kite::SettingsStore& store = kite::SettingsStore::shared();
    store.setBool("isAdColonyAdAvailable", available);
    store.flush();
}

} // namespace

void demoClass::QelPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::QelPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::QelPromotion_ShowHomeScreenPopup(bool show)
{
    callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd()
{
    // Through the application object, as the engine's activity owns the ad.
    GameApp::showInterstitialAd();
}

void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::ScaleMyView(const std::string& text)
{
    const int n = decimalValue(text);
    IsScaleWithAnimation = true;
    // In 64 bits: n + 1 must not overflow when n saturated at the top of the range.
    ScalePixels = static_cast<float>(static_cast<long long>(n) + 1);
    kite::log("{} View Scale", n);
}

void demoClass::isAdColonyAdAvailable()
{
    kite::MessageBox::show("AdColony ad Available", "AdColony ad Available");
    storeAdColonyAvailable(true);
}

void demoClass::AdColonyVideoShown()
{
    kite::MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
    storeAdColonyAvailable(false);
}

int demoClass::decimalValue(std::string_view text)
{
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative number: its range reaches INT_MIN, which has no positive twin.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 - (text[i] - '0');
        if (value < INT_MIN) {
            value = INT_MIN - 1LL; // saturated: stays out of range, stops growing
        }
    }
    if (negative) return value < INT_MIN ? INT_MIN : static_cast<int>(value);
    value = -value;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
