#pragma once

// The game tests' fixture: the real director stepped at 1/60 s without drawing, the recording
// audio backend, and captures of the log and the driver events. Globals are put back to their
// start values so that tests do not leak state into each other.

#include "Globals.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/scene/Director.h"

#include "tests/engine/ServiceTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void resetGlobals()
{
    music = 1;
    HelloWorld_setting = 0;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
    I5_Height = 0;
    hair_var = Hat_var = nakless_var = blush_var = EyeBrow_var = eye_var = dress_var = shoes_var = Goggle_var = 0;
}

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        resetGlobals();
        kite::Director::shared().reset();
        kite::Director::shared().setRenderer(nullptr);
        kite::AudioEngine::shared().setBackend(std::make_unique<kite::RecordingBackend>());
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

    std::vector<nlohmann::json> eventsOf(std::string_view type) const
    {
        std::vector<nlohmann::json> out;
        for (const kite::test::CapturedEvent& e : events.ofType(type))
            out.push_back(e.fields);
        return out;
    }

    kite::test::LogCapture log;
    kite::test::EventCapture events;
};

} // namespace game::test
