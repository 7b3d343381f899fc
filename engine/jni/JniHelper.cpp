#include "engine/jni/JniHelper.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"

namespace kite {

namespace {

JavaVM* g_javaVM = nullptr;

JniHelper::StandIn& standIn()
{
    // A function-local static is built on first use, so setting the hook does not depend on the
    // order of static initialisation.
    static JniHelper::StandIn hook;
    return hook;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm)
{
    g_javaVM = vm;
}

JavaVM* JniHelper::getJavaVM()
{
    return g_javaVM;
}

JNIEnv* JniHelper::getEnv()
{
    if (!g_javaVM)
        return nullptr;
    void* env = nullptr;
    const jint status = g_javaVM->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK)
        return static_cast<JNIEnv*>(env);
    if (status == JNI_EDETACHED) {
        JNIEnv* attached = nullptr;
        if (g_javaVM->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) == JNI_OK)
            return attached;
        log("jni: could not attach the thread to the Java VM");
        return nullptr;
    }
    log("jni: no environment for JNI 1.4 (status {})", status);
    return nullptr;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature)
{
    // Cleared first, so a failed lookup leaves null members rather than those of an earlier call.
    info = {};
    JNIEnv* env = getEnv();
    if (!env)
        return false;
    jclass classID = env->FindClass(className);
    if (!classID) {
        // With an exception pending, most JNI functions must not be called.
        env->ExceptionClear();
        log("jni: class {} not found", className);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        log("jni: static method {}.{}{} not found", className, methodName, signature);
        return false;
    }
    // The class reference now belongs to the caller; beginCall's callers drop it through endCall.
    info = {env, classID, methodID};
    return true;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    // Copied before the release, which ends the life of chars.
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

void JniHelper::setHostStandIn(StandIn hook)
{
    standIn() = std::move(hook);
}

bool JniHelper::beginCall(JniMethodInfo& info, const char* className, const char* methodName,
                          const char* signature)
{
    // Reported before the lookup, so calls without a VM or with a missing method are seen too.
    Events::emit("java", {{"class", className}, {"method", methodName}, {"signature", signature}});
    // Calling an empty std::function would throw.
    if (standIn())
        standIn()(className, methodName, signature);
    return getStaticMethodInfo(info, className, methodName, signature);
}

void JniHelper::endCall(JniMethodInfo& info, const char* className, const char* methodName)
{
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
        log("jni: {}.{} threw; the exception was cleared", className, methodName);
    }
    info.env->DeleteLocalRef(info.classID);
    info.classID = nullptr;
}

} // namespace kite
