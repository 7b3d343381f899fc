package com.orvanta.quillimo;

/**
 * The natives of libquillimo.so that drive the game. All of them must be called on the GL thread
 * (the surface view's renderer thread). Coordinates are surface pixels, origin top-left.
 */
public final class QuillimoNative {
    private QuillimoNative() {}

    /** Where the game finds its unpacked assets and may write its files. */
    public static native void nativeSetPaths(String assetFolder, String writableFolder);

    /** The surface was created (first start) or re-created (the GL context was lost). */
    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** True when the game handled the key (the Back key always is). */
    public static native boolean nativeKeyDown(int keyCode);

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** The running scene as JSON, for diagnostics. */
    public static native String nativeSceneDump();
}
