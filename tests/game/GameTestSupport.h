#pragma once

// The game tests' fixture: the real director stepped at 1/60 s without drawing, the recording
// audio backend, and captures of the log and the driver events. Globals are put back to their
// start values so that tests do not leak state into each other.

#include "Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/PngCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine/GlTestContext.h"
#include "tests/engine/ServiceTestHelpers.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// Requests to the test's own server on 127.0.0.1 go straight there, whatever proxy the machine
// has configured.
struct DirectLocalHttp {
    kite::test::ScopedEnv noProxy { "no_proxy", "*" };
    kite::test::ScopedEnv noHttpProxy { "http_proxy", nullptr };
    kite::test::ScopedEnv noAllProxy { "ALL_PROXY", nullptr };
};

inline constexpr float kFrame = 1.0f / 60.0f;

inline void resetGlobals()
{
    music = 1;
    HelloWorld_setting = 0;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
    I5_Height = 0;
    hair_var = Hat_var = nakless_var = blush_var = EyeBrow_var = eye_var = dress_var = shoes_var = Goggle_var
        = 0;
}

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        resetGlobals();
        kite::Director::shared().reset();
        kite::Director::shared().setRenderer(nullptr);
        kite::AudioEngine& audio = kite::AudioEngine::shared();
        audio.setBackgroundMusicVolume(1.f);
        audio.setEffectsVolume(1.f);
        audio.setBackend(std::make_unique<kite::RecordingBackend>());
        // Each test sees only what it caused.
        events.events.clear();
        log.lines.clear();
    }
    ~GameTest() override
    {
        kite::Director::shared().reset();
        resetGlobals();
    }

    static void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            kite::Director::shared().step(kFrame);
    }
    // Whole frames covering `seconds`.
    static void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }
    // The running scene's one layer as a `ScreenLayer`, or null when another screen runs.
    template <typename ScreenLayer>
    static ScreenLayer* runningScreen()
    {
        kite::Scene* scene = kite::Director::shared().getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<ScreenLayer*>(scene->getChildren()[0]);
    }
    // Frames until the HTTP client has nothing out (responses reach their callbacks inside a
    // frame), then one more.
    static void framesUntilAnswered()
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (kite::HttpClient::shared().pendingCount() > 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the request never came back";
            frames(1);
        }
        frames(1);
    }

    std::vector<nlohmann::json> eventsOf(std::string_view type) const
    {
        std::vector<nlohmann::json> out;
        for (const kite::test::CapturedEvent& e : events.ofType(type))
            out.push_back(e.fields);
        return out;
    }

    // One finger (id 1), in window points.
    static void down(float x, float y) { touches().touchesBegan({ { 1, { x, y } } }); }
    static void move(float x, float y) { touches().touchesMoved({ { 1, { x, y } } }); }
    static void up(float x, float y) { touches().touchesEnded({ { 1, { x, y } } }); }
    static void tap(float x, float y)
    {
        down(x, y);
        frames(1);
        up(x, y);
    }
    static void keyBack() { kite::Director::shared().getKeyDispatcher()->dispatchBack(); }
    static kite::TouchDispatcher& touches() { return *kite::Director::shared().getTouchDispatcher(); }

    kite::test::LogCapture log;
    kite::test::EventCapture events;
};

// GameTest with real pictures: a headless GL context (textures need one) and an asset folder of
// the test's own plain PNG files, so sprite sizes are known.
class PictureTest : public GameTest {
protected:
    PictureTest()
    {
        context = glContext();
        if (context) context->makeCurrent();
        oldAssetRoot = kite::FileUtils::shared().assetRoot();
        kite::FileUtils::shared().setAssetRoot(assets.path());
    }
    ~PictureTest() override
    {
        kite::Director::shared().reset();
        kite::AutoreleasePool::shared().drain();
        kite::TextureCache::shared().removeAllTextures();
        kite::FileUtils::shared().setAssetRoot(oldAssetRoot);
    }
    void SetUp() override { ASSERT_NE(context, nullptr) << "no headless GL context"; }

    // A one-colour picture of width x height under `name` in the asset folder.
    void picture(
        const std::string& name, int width, int height, kite::testing::Rgba colour = { 200, 80, 40, 255 })
    {
        std::string error;
        ASSERT_TRUE(kite::savePngAtomically(
            assets / name, kite::testing::solidImage(width, height, colour), true, &error))
            << error;
    }

    // The binary's one context. It is never destroyed: tearing EGL down at exit unloads Mesa's
    // driver, and the leak checker then reports the driver's own lifetime allocations without
    // a module to match the suppressions against.
    static kite::HeadlessGlContext* glContext()
    {
        static kite::HeadlessGlContext* const shared
            = kite::HeadlessGlContext::create(kite::testing::kTestSurface).release();
        return shared;
    }

    kite::HeadlessGlContext* context = nullptr;
    kite::test::TempDir assets;
    std::filesystem::path oldAssetRoot;
};

} // namespace game::test
