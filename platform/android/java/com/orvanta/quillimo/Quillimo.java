package com.orvanta.quillimo;

import org.kite.lib.KiteActivity;

/**
 * The game's activity. The native game calls these static methods through JNI (on the GL
 * thread); each returns the activity, which the game ignores. The cross-promotion button and
 * the home-screen popup belong to the store build; here they only hop to the UI thread.
 */
public class Quillimo extends KiteActivity {
    public static Quillimo getInstance() {
        return (Quillimo) activity();
    }

    public static Quillimo showMore() {
        return getInstance();
    }

    public static Quillimo hideMore() {
        return getInstance();
    }

    public static Quillimo mainScreenTrue() {
        return getInstance();
    }

    public static Quillimo mainScreenFalse() {
        return getInstance();
    }

    /** A banner now takes the bottom tenth of the screen: the game squashes itself above it. */
    protected void onBannerShown() {
        mSurface.queueEvent(() -> QuillimoBridge.ScaleMyView("89"));
    }
}
