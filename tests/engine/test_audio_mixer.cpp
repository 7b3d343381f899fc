// The real mixer on SDL's disk audio driver: what these tests check is what came out of the mix.

#include "AudioTestFixtures.h"
#include "ServiceTestHelpers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using kite::MixerBackend;
using kite::test::DiskAudio;

// A half-scale tone has a nominal peak of 0.5 * 32767, about 16383, which the peak checks below
// are measured against.
constexpr double kToneHz = 440;
constexpr double kToneSeconds = 0.5;
constexpr double kToneAmplitude = 0.5;
// Output produced after a call can still hold up to a few buffers mixed before it.
constexpr double kLatencySeconds = 0.15;

// Each test gets its own temporary directory holding tone.ogg, and the shared FileUtils is pointed
// at it so that the mixer finds bare names such as "tone.ogg" there. The recording is written to
// the same directory.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before setAssetRoot overwrites it. FileUtils is shared by the whole test program,
        // so without the restore in TearDown later tests would look for assets in this fixture's
        // directory.
        m_oldRoot = kite::FileUtils::shared().assetRoot();
        kite::FileUtils::shared().setAssetRoot(m_assets.path());
        kite::test::writeOggTone(m_assets / "tone.ogg", kToneHz, kToneSeconds, kToneAmplitude);
    }
    void TearDown() override { kite::FileUtils::shared().setAssetRoot(m_oldRoot); }

    // Fast output for tests that listen to the result, real-time pace for tests that look at
    // which effects are still sounding.
    std::unique_ptr<DiskAudio> openDisk(int delayMs)
    {
        return std::make_unique<DiskAudio>(m_assets / "out.raw", delayMs);
    }

    kite::test::TempDir m_assets;
    std::filesystem::path m_oldRoot;
};

TEST_F(MixerTest, OneShotOggEffectComesOutOnceAtItsPitchAndSilenceBeforeIt)
{
    // Declared before the backend, so that an early return from an ASSERT destroys the backend
    // first and the output it writes to last.
    auto disk = openDisk(2);
    auto backend = MixerBackend::create();
    ASSERT_TRUE(backend);
    const MixerBackend::OutputSpec output = backend->outputSpec();
    // bytesFor, frameAt and analyse are not told the output format, so their positions are right
    // only for this rate and sample layout. With another format the later checks would mean
    // nothing, hence ASSERT and not EXPECT.
    ASSERT_EQ(output.frequency, kite::test::kToneRate);
    ASSERT_EQ(output.channels, 2);
    ASSERT_TRUE(output.signed16);

    // Lets a tenth of a second of output go by first, so that there is a stretch before the play
    // call to check for silence.
    disk->waitForBytes(DiskAudio::bytesFor(0.1));
    const std::uintmax_t start = disk->bytesWritten();
    backend->playEffect(1, "tone.ogg", false);
    // Three tone lengths, 1.5 s, leave room for an unwanted repeat: a second pass would show as
    // about 1.0 s of sound instead of 0.5 s.
    disk->waitForBytes(start + DiskAudio::bytesFor(kToneSeconds * 3));
    // The mixer is closed before the recording is read, so nothing is still being added to it
    // during the analysis.
    backend.reset();

    const std::vector<std::int16_t> left = disk->leftChannel();
    const std::size_t startFrame = DiskAudio::frameAt(start);
    EXPECT_EQ(DiskAudio::analyse(left, 0, startFrame).peak, 0) << "output before the play call";
    const kite::test::SoundStretch tone = DiskAudio::analyse(left, startFrame, left.size());
    // The band is wide, roughly 11468 to 21299 around 16383, because Vorbis is lossy and does not
    // give back the exact peak.
    EXPECT_GT(tone.peak, 0.7 * kToneAmplitude * 32767);
    EXPECT_LT(tone.peak, 1.3 * kToneAmplitude * 32767);
    EXPECT_NEAR(tone.frequency, kToneHz, 15);
    EXPECT_NEAR(tone.soundingSeconds, kToneSeconds, 0.05) << "a one-shot effect plays exactly once";
}

TEST_F(MixerTest, EffectsVolumeScalesTheSamplesAndZeroIsSilent)
{
    struct Case {
        float volume;
        double peakFraction; // of the tone's own peak
    };
    // Every volume gets a fresh output and mixer, so neither the recording nor the volume of one
    // case carries over to the next.
    for (const Case c : { Case { 1.f, 1.0 }, Case { 0.5f, 0.5 }, Case { 0.f, 0.0 } }) {
        auto disk = openDisk(2);
        auto backend = MixerBackend::create();
        ASSERT_TRUE(backend);
        backend->setEffectsVolume(c.volume);
        const std::uintmax_t start = disk->bytesWritten();
        backend->playEffect(1, "tone.ogg", false);
        disk->waitForBytes(start + DiskAudio::bytesFor(kToneSeconds * 2));
        backend.reset();
        // The whole recording is analysed, since silence before the effect starts cannot raise the
        // peak.
        const kite::test::SoundStretch s = DiskAudio::analyse(disk->leftChannel(), 0, SIZE_MAX);
        if (c.peakFraction == 0) {
            EXPECT_EQ(s.peak, 0) << "volume 0 must be exact silence";
        } else {
            // The tolerance is relative to the expected fraction: at volume 0.5 the measured
            // fraction may lie between 0.44 and 0.56.
            EXPECT_NEAR(s.peak / (kToneAmplitude * 32767), c.peakFraction, 0.12 * c.peakFraction) << c.volume;
        }
    }
}

TEST_F(MixerTest, LoopingEffectKeepsSoundingUntilStoppedByItsId)
{
    auto disk = openDisk(2);
    auto backend = MixerBackend::create();
    ASSERT_TRUE(backend);
    const std::uintmax_t start = disk->bytesWritten();
    backend->playEffect(7, "tone.ogg", true);
    // Four tone lengths, 2.0 s, take the loop well past the end of its 0.5 s file before any stop
    // call is made.
    disk->waitForBytes(start + DiskAudio::bytesFor(kToneSeconds * 4));
    backend->stopEffect(6); // an id it does not have
    backend->stopEffect(0);
    const std::uintmax_t stillPlaying = disk->bytesWritten();
    // Another 1.0 s makes about 3.0 s of sound in all. If stopping id 6 or 0 had silenced the
    // loop, only a little over 2.0 s would sound and the 2.5 s check below would fail.
    disk->waitForBytes(stillPlaying + DiskAudio::bytesFor(kToneSeconds * 2));
    backend->stopEffect(7);
    const std::uintmax_t stopped = disk->bytesWritten();
    disk->waitForBytes(stopped + DiskAudio::bytesFor(1.0));
    backend.reset();

    const std::vector<std::int16_t> left = disk->leftChannel();
    const kite::test::SoundStretch looping
        = DiskAudio::analyse(left, DiskAudio::frameAt(start), DiskAudio::frameAt(stopped));
    EXPECT_GT(looping.soundingSeconds, kToneSeconds * 5) << "the loop went on past its file's end";
    EXPECT_NEAR(looping.frequency, kToneHz, 15);
    // Buffers mixed before stopEffect may still be written after it, so the first 0.15 s after the
    // stop are skipped and the remaining 0.85 s or so must be exactly zero.
    const std::size_t settled = DiskAudio::frameAt(stopped + DiskAudio::bytesFor(kLatencySeconds));
    EXPECT_EQ(DiskAudio::analyse(left, settled, left.size()).peak, 0) << "sound after stopEffect";
}

TEST_F(MixerTest, PauseAllSilencesEffectsAndMusicAndResumeAllBringsThemBack)
{
    auto disk = openDisk(2);
    auto backend = MixerBackend::create();
    ASSERT_TRUE(backend);
    kite::test::writeOggTone(m_assets / "music.ogg", 330, 1.0, 0.3);
    // Both sounds loop, because the 1.0 s music and the 0.5 s tone would otherwise end on their
    // own and the silence would prove nothing about pausing.
    backend->playMusic("music.ogg", true);
    backend->playEffect(1, "tone.ogg", true);
    disk->waitForBytes(disk->bytesWritten() + DiskAudio::bytesFor(0.5));
    backend->pauseAll();
    // Paused music counts as not playing, although it keeps what it needs for resumeAll to bring
    // it back.
    EXPECT_FALSE(backend->isMusicPlaying());
    const std::uintmax_t paused = disk->bytesWritten();
    disk->waitForBytes(paused + DiskAudio::bytesFor(1.0));
    backend->resumeAll();
    EXPECT_TRUE(backend->isMusicPlaying());
    const std::uintmax_t resumed = disk->bytesWritten();
    disk->waitForBytes(resumed + DiskAudio::bytesFor(0.5));
    backend.reset();

    const std::vector<std::int16_t> left = disk->leftChannel();
    const std::size_t pausedSettled = DiskAudio::frameAt(paused + DiskAudio::bytesFor(kLatencySeconds));
    // The window ends at the position noted after resumeAll, and starts late enough to leave out
    // buffers mixed before the pause.
    EXPECT_EQ(DiskAudio::analyse(left, pausedSettled, DiskAudio::frameAt(resumed)).peak, 0);
    // The threshold is the nominal peak of the music alone, so it is cleared comfortably only when
    // the louder effect has come back too.
    EXPECT_GT(DiskAudio::analyse(left, DiskAudio::frameAt(resumed), left.size()).peak, 0.3 * 32767);
}

TEST_F(MixerTest, MusicKeepsPlayingAtVolumeZeroAndIsHeardWhenTurnedUp)
{
    auto disk = openDisk(2);
    auto backend = MixerBackend::create();
    ASSERT_TRUE(backend);
    kite::test::writeOggTone(m_assets / "music.ogg", 330, 1.0, 0.4);
    // Set before playMusic, so that not even the first buffer is mixed at an audible level.
    backend->setMusicVolume(0.f);
    backend->playMusic("music.ogg", true);
    const std::uintmax_t start = disk->bytesWritten();
    // Longer than the 1.0 s file, so the music has to loop while it is muted and still report that
    // it is playing.
    disk->waitForBytes(start + DiskAudio::bytesFor(1.5));
    EXPECT_TRUE(backend->isMusicPlaying());
    backend->setMusicVolume(1.f);
    const std::uintmax_t audible = disk->bytesWritten();
    disk->waitForBytes(audible + DiskAudio::bytesFor(1.0));
    backend.reset();

    const std::vector<std::int16_t> left = disk->leftChannel();
    EXPECT_EQ(DiskAudio::analyse(left, 0, DiskAudio::frameAt(audible)).peak, 0);
    const kite::test::SoundStretch music = DiskAudio::analyse(left, DiskAudio::frameAt(audible), left.size());
    // The music was written at amplitude 0.4, so 0.25 leaves a margin for lossy coding while
    // ruling out a volume that stayed near zero.
    EXPECT_GT(music.peak, 0.25 * 32767);
    EXPECT_NEAR(music.frequency, 330, 15);
}

TEST_F(MixerTest, FullChannelsReplaceTheOldestOneShotButNeverALoop)
{
    auto disk = openDisk(23); // real-time pace: the long effects are still sounding when looked at
    auto backend = MixerBackend::create({ .channels = 3 });
    ASSERT_TRUE(backend);
    ASSERT_EQ(backend->channelCount(), 3);
    // At 30 s the effects cannot finish during the test, so an id leaves the list only by being
    // replaced or stopped.
    kite::test::writeWavTone(m_assets / "long.wav", 200, 30.0, 0.1);

    kite::test::LogCapture log;
    backend->playEffect(1, "long.wav", true);
    backend->playEffect(2, "long.wav", false);
    backend->playEffect(3, "long.wav", false);
    // The lists run in starting order, not channel order: when 4 takes over the channel of 2
    // below, the result is 1, 3, 4.
    EXPECT_EQ(backend->playingEffectIds(), (std::vector<unsigned> { 1, 2, 3 }));
    // All three channels are taken. Effect 1 is older but loops, so 2, the oldest one-shot, gives
    // way.
    backend->playEffect(4, "long.wav", false);
    EXPECT_EQ(backend->playingEffectIds(), (std::vector<unsigned> { 1, 3, 4 }));
    backend->playEffect(5, "long.wav", true);
    EXPECT_EQ(backend->playingEffectIds(), (std::vector<unsigned> { 1, 4, 5 }));
    // A new loop may also replace a one-shot: 5 took the place of 3, and 6 now takes that of 4,
    // which leaves only loops.
    backend->playEffect(6, "long.wav", true);
    EXPECT_EQ(backend->playingEffectIds(), (std::vector<unsigned> { 1, 5, 6 }));
    // Replacing a one-shot is normal operation and logs nothing, whereas the dropped effect 7
    // below logs one line with its file name.
    EXPECT_EQ(log.lines.size(), 0u);
    backend->playEffect(7, "long.wav", false); // every channel loops
    EXPECT_EQ(backend->playingEffectIds(), (std::vector<unsigned> { 1, 5, 6 }));
    EXPECT_EQ(log.countContaining("long.wav"), 1);
    backend->stopEffect(5);
    // Stopping 5 frees its channel, so 8 starts without replacing anything.
    backend->playEffect(8, "long.wav", false);
    EXPECT_EQ(backend->playingEffectIds(), (std::vector<unsigned> { 1, 6, 8 }));
    backend->stopAllEffects();
    EXPECT_TRUE(backend->playingEffectIds().empty());
}

TEST_F(MixerTest, MissingOrCorruptFilesLogOnceAndPlayNothing)
{
    auto disk = openDisk(23);
    kite::test::writeBytes(m_assets / "corrupt.ogg", "OggS this is not a vorbis stream at all");
    kite::test::writeBytes(m_assets / "empty.ogg", "");
    kite::test::writeBytes(m_assets / "noise.wav", "RIFF\x10\0\0\0WAVEfmt \x02\0\0\0");
    kite::AudioEngine audio(MixerBackend::create());
    // The engine owns the backend. This borrowed pointer gives access to playingEffectIds and must
    // not outlive the engine.
    auto* backend = dynamic_cast<MixerBackend*>(&audio.backend());
    ASSERT_NE(backend, nullptr);

    struct Case {
        const char* name;
        bool reportedMissing;
    };
    // Only a bare name with no file behind it is reported as asset_missing. Undecodable files and
    // a name that leaves the asset root are logged but send no such event.
    for (const Case c : { Case { "missing.ogg", true }, Case { "corrupt.ogg", false },
             Case { "empty.ogg", false }, Case { "noise.wav", false }, Case { "../tone.ogg", false } }) {
        SCOPED_TRACE(c.name);
        // The captures are made anew for each name, so the counts below cover one name at a time.
        kite::test::LogCapture log;
        kite::test::EventCapture events;
        const unsigned first = audio.playEffect(c.name);
        const unsigned second = audio.playEffect(c.name, true);
        audio.preloadEffect(c.name);
        // Failed plays still hand out ids that are nonzero and distinct.
        EXPECT_NE(first, 0u);
        EXPECT_NE(second, 0u);
        EXPECT_NE(first, second);
        EXPECT_TRUE(backend->playingEffectIds().empty());
        audio.playBackgroundMusic(c.name, true);
        audio.playBackgroundMusic(c.name, false);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        // Five calls failed for this name, three for effects and two for music, yet together they
        // log a single line.
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(events.ofType("asset_missing").size(), c.reportedMissing ? 1u : 0u);
    }
    // A good file still plays after all that.
    const unsigned good = audio.playEffect("tone.ogg", true);
    EXPECT_EQ(backend->playingEffectIds(), std::vector<unsigned> { good });
}

TEST_F(MixerTest, DecodedEffectsAreCachedByName)
{
    auto disk = openDisk(23);
    auto backend = MixerBackend::create();
    ASSERT_TRUE(backend);
    backend->preloadEffect("tone.ogg");
    // With the file gone, the play call can succeed only from the samples that preloadEffect
    // decoded.
    std::filesystem::remove(m_assets / "tone.ogg");
    // Looped so that the half-second tone cannot end before the list of playing ids is read.
    backend->playEffect(1, "tone.ogg", true);
    EXPECT_EQ(backend->playingEffectIds(), std::vector<unsigned> { 1 })
        << "played from the cache, not the disk";
}

TEST_F(MixerTest, OnlyOneMixerCanBeOpenAtATime)
{
    auto disk = openDisk(23);
    auto first = MixerBackend::create();
    ASSERT_TRUE(first);
    kite::test::LogCapture log;
    // A second mixer is refused with a null pointer and one log line while the first stays open.
    EXPECT_EQ(MixerBackend::create(), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    first.reset();
    EXPECT_NE(MixerBackend::create(), nullptr) << "the device can be opened again once closed";
}

} // namespace
