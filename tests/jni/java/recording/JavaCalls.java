package recording;

import java.util.ArrayList;
import java.util.List;

/** Every static call the native game made into the stand-in Java classes, in order. */
public final class JavaCalls {
    private static final List<String> calls = new ArrayList<>();

    private JavaCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized List<String> snapshot() {
        return new ArrayList<>(calls);
    }
}
