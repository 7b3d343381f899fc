#pragma once

// The game's side of the Java bridge. Game-to-Java: static calls into the Java activity classes
// through the engine's JNI support (a missing class or method is a quiet no-op; results are
// ignored). Java-to-game: the handlers behind the bridge class's three native methods, which
// the platform glue calls on the game thread.

#include <string>
#include <string_view>

class demoClass {
public:
    // The game's activity class and the signature all of its static methods share.
    static constexpr const char* kActivityClass = "com/orvanta/quillimo/Quillimo";
    static constexpr const char* kActivitySignature = "()Lcom/orvanta/quillimo/Quillimo;";

    static void QelPromotion_ShowMoreButton();
    static void QelPromotion_HideMoreButton();
    // "mainScreenTrue" or "mainScreenFalse", chosen before the lookup.
    static void QelPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    static void getInstance();

    // Native ScaleMyView(String): a banner leaves `text` (decimal) minus one percent of the
    // height to the game; the screens' watchers apply it at their next frame.
    static void ScaleMyView(const std::string& text);
    // Native isAdColonyAdAvailable() and AdColonyVideoShown(): a message box each, and the stored
    // setting "isAdColonyAdAvailable" written and flushed for the Java side.
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();

    // The standard decimal reading (leading white space and a sign accepted, stops at the first
    // non-digit, 0 without digits), except that values beyond the int range saturate at its ends.
    static int decimalValue(std::string_view text);
};
