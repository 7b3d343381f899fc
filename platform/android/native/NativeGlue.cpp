// The native side of the Android app: the library entry, the natives the activity's GL surface
// calls to drive the game (com.orvanta.quillimo.QuillimoNative) and the three natives of the Java
// bridge (com.orvanta.quillimo.QuillimoBridge). All of them are called on the GL thread.

#include "platform/android/native/GlueState.h"

#include "demoClass.h"

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/storage/FileUtils.h"

#include <jni.h>

#include <algorithm>
#include <vector>

namespace {

// android.view.KeyEvent.KEYCODE_BACK
constexpr jint kKeyCodeBack = 4;

using quillimo::android::GlueState;

// Uses the director's conversion, so the callers reach it only after touches() has returned a
// dispatcher, that is, once the game is launched.
kite::Vec2 toWindow(jfloat x, jfloat y)
{
    return kite::Director::shared().convertToGL({x, y});
}

// Joins Java's three parallel arrays into touch points: index i in each array describes the same
// finger. If one of the arrays is null, the result is an empty list.
std::vector<kite::TouchPoint> touchPoints(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    std::vector<kite::TouchPoint> points;
    if (!ids || !xs || !ys)
        return points;
    // The shortest array sets the count, so the region copies below stay within all three: lengths
    // 2, 2 and 1 give one point.
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> id(static_cast<std::size_t>(count));
    std::vector<jfloat> x(static_cast<std::size_t>(count));
    std::vector<jfloat> y(static_cast<std::size_t>(count));
    // Copying into native buffers means there are no Java array elements to release on return.
    env->GetIntArrayRegion(ids, 0, count, id.data());
    env->GetFloatArrayRegion(xs, 0, count, x.data());
    env->GetFloatArrayRegion(ys, 0, count, y.data());
    for (jsize i = 0; i < count; ++i)
        points.push_back({id[static_cast<std::size_t>(i)], toWindow(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)])});
    return points;
}

// Gate for the touch natives: null until initRenderer has launched the game, so a touch that
// arrives earlier is dropped.
kite::TouchDispatcher* touches()
{
    return GlueState::shared().launched() ? kite::Director::shared().getTouchDispatcher() : nullptr;
}

} // namespace

extern "C" {

// The VM calls this while loading the library, so the helper holds the VM pointer before the
// natives below can run.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    kite::JniHelper::setJavaVM(vm);
    // Names the JNI version the library needs; a VM that doesn't support it refuses the load.
    return JNI_VERSION_1_4;
}

// The VM finds these functions by their exported names, which spell out package, class and method,
// so a rename on the Java side must be made here too.
JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeSetPaths(JNIEnv* env, jclass, jstring assets,
                                                                               jstring writable)
{
    const std::string assetRoot = kite::JniHelper::jstring2string(env, assets);
    const std::string writablePath = kite::JniHelper::jstring2string(env, writable);
    // An empty string leaves that folder setting as it is, so each of the two can be set alone.
    if (!assetRoot.empty())
        kite::FileUtils::shared().setAssetRoot(assetRoot);
    if (!writablePath.empty())
        kite::FileUtils::shared().setWritablePath(writablePath);
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    GlueState::shared().initRenderer(width, height);
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeRender(JNIEnv*, jclass)
{
    GlueState::shared().renderFrame();
}

// A new finger comes alone and is passed on as a list of one; moves and cancels come as arrays
// because they can cover several fingers.
JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                   jfloat y)
{
    if (auto* dispatcher = touches())
        dispatcher->touchesBegan({{id, toWindow(x, y)}});
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                                 jfloat y)
{
    if (auto* dispatcher = touches())
        dispatcher->touchesEnded({{id, toWindow(x, y)}});
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                                  jfloatArray xs, jfloatArray ys)
{
    if (auto* dispatcher = touches())
        dispatcher->touchesMoved(touchPoints(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                                    jfloatArray xs, jfloatArray ys)
{
    if (auto* dispatcher = touches())
        dispatcher->touchesCancelled(touchPoints(env, ids, xs, ys));
}

// True when the game took the key, so the activity does not close.
JNIEXPORT jboolean JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeKeyDown(JNIEnv*, jclass, jint keyCode)
{
    // Other keys, and Back before the launch, return false, which leaves them to the activity.
    if (keyCode != kKeyCodeBack || !GlueState::shared().launched())
        return JNI_FALSE;
    kite::Director::shared().getKeyDispatcher()->dispatchBack();
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeOnPause(JNIEnv*, jclass)
{
    GlueState::shared().pause();
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeOnResume(JNIEnv*, jclass)
{
    GlueState::shared().resume();
}

// The running scene as JSON, the same dump the desktop driver writes; for diagnostics and tests.
JNIEXPORT jstring JNICALL Java_com_orvanta_quillimo_QuillimoNative_nativeSceneDump(JNIEnv* env, jclass)
{
    // Without a running scene the result is the JSON text null rather than a Java null reference,
    // so the caller gets parseable text in both cases.
    const kite::Scene* scene = kite::Director::shared().getRunningScene();
    const std::string text = scene ? kite::dumpNode(*scene).dump() : std::string("null");
    return env->NewStringUTF(text.c_str());
}

// The desktop programs reach the same three demoClass functions by name through
// GameSession::javaCall.
JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoBridge_ScaleMyView(JNIEnv* env, jclass, jstring text)
{
    demoClass::ScaleMyView(kite::JniHelper::jstring2string(env, text));
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoBridge_isAdColonyAdAvailable(JNIEnv*, jclass)
{
    demoClass::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_com_orvanta_quillimo_QuillimoBridge_AdColonyVideoShown(JNIEnv*, jclass)
{
    demoClass::AdColonyVideoShown();
}

} // extern "C"
