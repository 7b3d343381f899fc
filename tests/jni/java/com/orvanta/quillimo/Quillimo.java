package com.orvanta.quillimo;

import recording.JavaCalls;

/** Stands in for the game's activity: records each static call the native game makes. */
public class Quillimo {
    private static Quillimo record(String method) {
        JavaCalls.record("Quillimo." + method);
        return null;
    }

    public static Quillimo getInstance() { return record("getInstance"); }
    public static Quillimo showMore() { return record("showMore"); }
    public static Quillimo hideMore() { return record("hideMore"); }
    public static Quillimo mainScreenTrue() { return record("mainScreenTrue"); }
    public static Quillimo mainScreenFalse() { return record("mainScreenFalse"); }
}
