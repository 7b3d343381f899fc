#include "engine/app/Application.h"

#include "engine/jni/JniHelper.h"

#include <cassert>

namespace kite {

namespace {
Application* g_application = nullptr;
}

Application::Application()
{
    assert(g_application == nullptr && "only one application may exist at a time");
    g_application = this;
}

Application::~Application()
{
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::shared()
{
    return g_application;
}

bool Application::run()
{
    return applicationDidFinishLaunching();
}

void Application::showInterstitialAd()
{
    // The helper looks the class up and drops its local reference again after the call.
    JniHelper::callStaticVoidMethod(kJavaActivityClass, "showInterstitialAd", "()V");
}

} // namespace kite
