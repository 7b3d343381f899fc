import com.orvanta.quillimo.QuillimoBridge;
import com.orvanta.quillimo.QuillimoNative;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import recording.JavaCalls;

/**
 * Drives the native library the way the Android activity does, in a real JVM: renderer
 * initialisation, frames, the Back key, the bridge's three natives, and a second initialisation
 * after which the game must go on. Arguments: library path, asset folder, writable folder.
 */
public final class BridgeTest {
    private static int failures = 0;

    private static void check(boolean condition, String what) {
        System.out.println((condition ? "ok   " : "FAIL ") + what);
        if (!condition) {
            failures++;
        }
    }

    private static void render(int frames) throws InterruptedException {
        for (int i = 0; i < frames; i++) {
            QuillimoNative.nativeRender();
            Thread.sleep(16);
        }
    }

    // The dump's keys are in alphabetical order, so a layer's own "scaleY" is the first one
    // after its "class" (its children come before "class").
    private static double layerScaleY(String dump, String layerClass) {
        int at = dump.indexOf("\"class\":\"" + layerClass + "\"");
        if (at < 0) {
            return Double.NaN;
        }
        Matcher m = Pattern.compile("\"scaleY\":(-?[0-9.eE+-]+)").matcher(dump);
        return m.find(at) ? Double.parseDouble(m.group(1)) : Double.NaN;
    }

    private static String setting(Path file) throws Exception {
        return Files.exists(file) ? Files.readString(file).replaceAll("\\s", "") : "";
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Path writable = Path.of(args[2]);
        QuillimoNative.nativeSetPaths(args[1], args[2] + "/");

        QuillimoNative.nativeInit(320, 480);
        render(3);
        String dump = QuillimoNative.nativeSceneDump();
        check(dump.contains("\"class\":\"SplashActivity\""), "the splash is the first scene");
        check(JavaCalls.snapshot().contains("Quillimo.hideMore"), "the splash hides the cross-promotion button");

        QuillimoNative.nativeKeyDown(4);
        render(1);
        List<String> calls = JavaCalls.snapshot();
        check(!calls.isEmpty() && calls.get(calls.size() - 1).equals("Quillimo.getInstance"),
                "the Back key on the splash asks for the activity and nothing else");

        QuillimoBridge.ScaleMyView("89");
        double scaleY = Double.NaN;
        // The squash takes 0.5 s of game time; the frames run on the real clock.
        for (int i = 0; i < 300; i++) {
            render(1);
            scaleY = layerScaleY(QuillimoNative.nativeSceneDump(), "SplashActivity");
            if (Math.abs(scaleY - 0.9) < 1e-4) {
                break;
            }
        }
        check(Math.abs(scaleY - 0.9) < 1e-4, "ScaleMyView(\"89\") squashes the splash to y scale 0.9 (saw " + scaleY + ")");

        // The GL context is re-created (the app came back): the game goes on where it was.
        QuillimoNative.nativeInit(320, 480);
        render(3);
        dump = QuillimoNative.nativeSceneDump();
        check(dump.contains("\"class\":\"SplashActivity\""), "after a second initialisation the splash still runs");
        check(Math.abs(layerScaleY(dump, "SplashActivity") - 0.9) < 1e-4, "and keeps its squash");
        check(dump.contains("\"file\":\"play_portrait.png\""), "and still shows its pictures");

        Path settings = writable.resolve("settings.json");
        QuillimoBridge.isAdColonyAdAvailable();
        check(setting(settings).contains("\"isAdColonyAdAvailable\":true"), "isAdColonyAdAvailable stores true at once");
        QuillimoBridge.AdColonyVideoShown();
        check(setting(settings).contains("\"isAdColonyAdAvailable\":false"), "AdColonyVideoShown stores false at once");

        QuillimoNative.nativeOnPause();
        QuillimoNative.nativeOnResume();
        render(2);
        check(QuillimoNative.nativeSceneDump().contains("SplashActivity"), "pause and resume keep the game");

        System.out.println(failures == 0 ? "all checks passed" : failures + " check(s) failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
