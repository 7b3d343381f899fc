package org.kite.lib;

import recording.JavaCalls;

/** Stands in for the engine's activity: records the interstitial ad call. */
public class KiteActivity {
    public static void showInterstitialAd() {
        JavaCalls.record("KiteActivity.showInterstitialAd");
    }
}
