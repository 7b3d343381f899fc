package com.orvanta.quillimo;

/**
 * The Java side's calls into the game. Call them on the GL thread
 * (GLSurfaceView.queueEvent), never on the UI thread.
 */
public final class QuillimoBridge {
    private QuillimoBridge() {}

    /** The share of the screen height, in percent minus one, the game may use while a banner shows. */
    public static native void ScaleMyView(String percent);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();
}
