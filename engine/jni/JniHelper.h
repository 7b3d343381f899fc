#pragma once

// The engine's JNI support: keeps the Java VM handed over at library load, finds the JNIEnv of
// the calling thread, and calls static Java methods by class path, name and signature.
// Every static call is reported as a `java` event {class, method, signature} and passed to the
// host stand-in when one is set (the desktop player's stand-in for the Java side prints it).
// Without a Java VM every lookup reports "not found" and the call does nothing else.
// A missing class or method, or a Java exception, logs one line and is cleared; nothing throws.
// Game thread only.

#include <jni.h>

#include <functional>
#include <string>
#include <string_view>

namespace kite {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // a local reference: delete it when done
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    using StandIn = std::function<void(std::string_view className, std::string_view method,
                                       std::string_view signature)>;

    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment (attached when needed); null without a Java VM.
    static JNIEnv* getEnv();

    // Looks the static method up. False when there is no VM, or the class or method is missing
    // (one log line; the pending Java exception is cleared).
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    template <typename... Args>
    static void callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     Args... args)
    {
        JniMethodInfo info;
        if (!beginCall(info, className, methodName, signature))
            return;
        info.env->CallStaticVoidMethod(info.classID, info.methodID, args...);
        endCall(info, className, methodName);
    }

    // False when the call could not be made.
    template <typename... Args>
    static bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                        Args... args)
    {
        JniMethodInfo info;
        if (!beginCall(info, className, methodName, signature))
            return false;
        const jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID, args...);
        endCall(info, className, methodName);
        return result == JNI_TRUE;
    }

    // For methods that return an object the caller does not want: the result is dropped.
    template <typename... Args>
    static void callStaticObjectMethod(const char* className, const char* methodName, const char* signature,
                                       Args... args)
    {
        JniMethodInfo info;
        if (!beginCall(info, className, methodName, signature))
            return;
        jobject result = info.env->CallStaticObjectMethod(info.classID, info.methodID, args...);
        if (result)
            info.env->DeleteLocalRef(result);
        endCall(info, className, methodName);
    }

    // Modified UTF-8 of the Java string; empty for null.
    static std::string jstring2string(JNIEnv* env, jstring text);
    static std::string jstring2string(jstring text) { return jstring2string(getEnv(), text); }

    // Sees every static call the game makes, found or not (null to remove).
    static void setHostStandIn(StandIn standIn);

private:
    // Reports the call, then looks it up.
    static bool beginCall(JniMethodInfo& info, const char* className, const char* methodName,
                          const char* signature);
    // Clears a Java exception the call left (one log line) and drops the class reference.
    static void endCall(JniMethodInfo& info, const char* className, const char* methodName);
};

} // namespace kite
