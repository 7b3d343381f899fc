#pragma once

namespace kite {

// The game's application object. The players (desktop window, headless driver, Android glue)
// create exactly one subclass instance and call these three hooks; the game decides what they do.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one live application, or null before it is created and after it is destroyed.
    static Application* shared();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls applicationDidFinishLaunching; the players' single entry into the game.
    bool run();

    // The engine's Java activity class, which the Android glue ships beside the game's own.
    static constexpr const char* kJavaActivityClass = "org/kite/lib/KiteActivity";
    // Asks the Java side for a full-screen (interstitial) ad. Does nothing without a Java VM.
    static void showInterstitialAd();
};

} // namespace kite
