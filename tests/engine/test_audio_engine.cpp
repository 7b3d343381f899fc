/*
 * Checks the audio engine without playing sound. A plain engine reports its calls as "sound"
 * events, which a capture collects in order and the tests compare as JSON; other tests read ids,
 * volumes and the playing state from the engine itself. A capture sees only what happens after it
 * is made, so where it is declared is part of the test.
 */
#include "ServiceTestHelpers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/storage/FileUtils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

using kite::AudioEngine;
using nlohmann::json;

// Keeps the order of the calls and drops the event type, so the result can be compared with a
// plain list of JSON objects.
std::vector<json> soundEvents(const kite::test::EventCapture& capture)
{
    std::vector<json> out;
    for (const kite::test::CapturedEvent& e : capture.ofType("sound"))
        out.push_back(e.fields);
    return out;
}

TEST(AudioEngine, RecordingBackendReportsEveryCallAsOneSoundEvent)
{
    kite::test::EventCapture capture;
    AudioEngine audio;
    audio.playBackgroundMusic("BG.ogg", true);
    // The returned ids go into the expected events, so the test does not depend on particular
    // numbers.
    const unsigned voice = audio.playEffect("quillimo.ogg");
    const unsigned loop = audio.playEffect("comb.ogg", true);
    audio.stopEffect(voice);
    audio.preloadEffect("slection button.ogg");
    audio.setBackgroundMusicVolume(0.f);
    audio.setEffectsVolume(0.5f);
    audio.pauseAll();
    audio.resumeAll();
    audio.stopAllEffects();
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();

    const std::vector<json> expected = {
        { { "op", "music" }, { "file", "BG.ogg" }, { "loop", true } },
        { { "op", "play" }, { "file", "quillimo.ogg" }, { "loop", false }, { "id", voice } },
        { { "op", "play" }, { "file", "comb.ogg" }, { "loop", true }, { "id", loop } },
        { { "op", "stop" }, { "id", voice } },
        { { "op", "preload" }, { "file", "slection button.ogg" } },
        { { "op", "musicVolume" }, { "v", 0.0 } },
        { { "op", "effectsVolume" }, { "v", 0.5 } },
        { { "op", "pauseAll" } },
        { { "op", "resumeAll" } },
        { { "op", "stopAll" } },
        { { "op", "musicPause" } },
        { { "op", "musicResume" } },
        { { "op", "musicStop" } },
    };
    // Comparing the whole list also catches extra, missing or reordered events. The volumes 0 and
    // 0.5 are exact in binary, so they can be compared for equality.
    EXPECT_EQ(soundEvents(capture), expected);
}

TEST(AudioEngine, EffectIdsAreNeverZeroAndNeverReused)
{
    AudioEngine audio;
    std::set<unsigned> seen;
    // The remainders mix the cases: each third name is a missing file, which still gets an id, and
    // looping alternates. Single stops come at 0, 7, 14 and so on, stop-alls at 0, 50, 100 and
    // 150.
    for (int i = 0; i < 200; ++i) {
        // Stops and stop-alls in between must not make the engine hand out an id again.
        const unsigned id = audio.playEffect(i % 3 ? "a.ogg" : "missing.ogg", i % 2 == 0);
        EXPECT_NE(id, 0u);
        // insert() returns false in `second` if the id is already in the set.
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
        if (i % 7 == 0) audio.stopEffect(id);
        if (i % 50 == 0) audio.stopAllEffects();
    }
}

TEST(AudioEngine, VolumesAreClampedToTheUnitRangeAndRemembered)
{
    struct Case {
        float given;
        float kept;
    };
    // NaN needs a row of its own because each ordered comparison with it is false, so a simple
    // range check can let it through; here it must become 0.
    const Case cases[] = {
        { 0.3f, 0.3f },
        { 1.7f, 1.f },
        { -0.2f, 0.f },
        { std::numeric_limits<float>::quiet_NaN(), 0.f },
        { 1.f, 1.f },
        { 0.f, 0.f },
    };
    for (const Case& c : cases) {
        kite::test::EventCapture capture;
        AudioEngine audio;
        audio.setEffectsVolume(c.given);
        audio.setBackgroundMusicVolume(c.given);
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.given;
        const std::vector<json> events = soundEvents(capture);
        // An assertion, because the lines below index both events. Effects come first, as they
        // were set first.
        ASSERT_EQ(events.size(), 2u);
        // A tolerance is needed because 0.3 as a float differs slightly from 0.3 as a double.
        EXPECT_NEAR(events[0]["v"].get<double>(), c.kept, 1e-6);
        EXPECT_NEAR(events[1]["v"].get<double>(), c.kept, 1e-6);
    }
}

TEST(AudioEngine, MusicPlayingStateFollowsStartPauseAndStop)
{
    AudioEngine audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("BG.ogg", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.f); // silent music keeps playing
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseAll();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeAll();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Pausing the music and pausing everything are separate states: resumeAll() lifts only the
    // second, so the music needs its own resume.
    audio.pauseBackgroundMusic();
    audio.pauseAll();
    audio.resumeAll();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "music paused on its own stays paused after resumeAll";
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(AudioEngine, NewBackendInheritsChangedVolumes)
{
    AudioEngine audio;
    // Set before the capture exists, so its own event is not seen; the one event expected below
    // comes from setBackend() passing the volume on. The music volume was not changed and causes
    // no event.
    audio.setEffectsVolume(0.25f);
    kite::test::EventCapture capture;
    audio.setBackend(std::make_unique<kite::RecordingBackend>());
    const std::vector<json> expected = { { { "op", "effectsVolume" }, { "v", 0.25 } } };
    EXPECT_EQ(soundEvents(capture), expected);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.25f);
}

TEST(AudioEngine, HeadlessBackendReportsMissingSoundFilesOncePerName)
{
    kite::test::TempDir assets;
    kite::test::writeBytes(assets / "present.ogg", "any bytes: the recording backend does not decode");
    // The asset root is shared by the whole process, so the old one is kept and set again at the
    // end.
    const std::filesystem::path oldRoot = kite::FileUtils::shared().assetRoot();
    kite::FileUtils::shared().setAssetRoot(assets.path());
    {
        // The inner block ends the engine and both captures before the asset root is changed back.
        kite::test::LogCapture log;
        kite::test::EventCapture capture;
        AudioEngine audio;
        audio.playEffect("present.ogg");
        audio.playEffect("absent.ogg");
        audio.playEffect("absent.ogg", true);
        audio.preloadEffect("absent.ogg");
        audio.playBackgroundMusic("absent music.ogg", true);
        audio.playBackgroundMusic("present.ogg", true);
        const auto missing = capture.ofType("asset_missing");
        // "absent.ogg" is asked for three times, by two plays and a preload, but is reported once;
        // the music file adds the second report.
        ASSERT_EQ(missing.size(), 2u);
        EXPECT_EQ(missing[0].fields, (json { { "file", "absent.ogg" } }));
        EXPECT_EQ(missing[1].fields, (json { { "file", "absent music.ogg" } }));
        EXPECT_EQ(log.lines.size(), 2u);
        EXPECT_EQ(capture.ofType("sound").size(), 6u) << "every call is still recorded";
    }
    kite::FileUtils::shared().setAssetRoot(oldRoot);
}

} // namespace
