// The building blocks of the sounds: loop closing, levels, pitch shifting and the Ogg Vorbis
// encoder, on small signals whose right answer is known.

#include "SoundTestHelpers.h"
#include "sound/Audio.h"
#include "sound/Filters.h"
#include "sound/Loops.h"
#include "sound/Mixing.h"
#include "sound/OggEncoder.h"
#include "sound/VoiceBank.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace assetgen::testing {
namespace {

using namespace assetgen::sound;

// Frame i is taken at secondsOf(i); `phase` is in radians and `amplitude` is the peak.
Samples sine(double hz, std::size_t frames, double amplitude = 0.5, double phase = 0.0)
{
    Samples s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = static_cast<float>(amplitude * std::sin(kTwoPi * hz * secondsOf(i) + phase));
    return s;
}

// The step from the last sample round to the first, against the largest step inside.
double wrapStep(const Samples& s) { return std::fabs(s.front() - s.back()); }
// A loop counts as closed when its wrap step is no larger than a step it already contains. Fewer
// than two samples give 0.
double largestInnerStep(const Samples& s)
{
    double step = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        step = std::max(step, double(std::fabs(s[i] - s[i - 1])));
    return step;
}

// Zero counts as non-negative, so -1, 0, 1 is one crossing, not two. A sine gives two per cycle.
std::size_t zeroCrossings(const Samples& s)
{
    std::size_t n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

} // namespace

TEST(LoopBlocks, LoopFrequencyFitsWholeCyclesNearTheRequest)
{
    for (double seconds : { 1.0, 1.6, 2.4, 3.0 })
        for (double hz : { 0.3, 97.0, 117.0, 523.25, 1410.0 }) {
            const double f = loopFrequency(hz, seconds);
            const double cycles = f * seconds;
            EXPECT_NEAR(cycles, std::round(cycles), 1e-9) << hz << " Hz over " << seconds << " s";
            // 0.3 Hz over 1 s is 0.3 of a cycle; plain rounding would give none and a constant
            // loop, so one cycle is the least allowed.
            EXPECT_GE(cycles, 1.0);
            // Rounding to the nearest whole cycle moves the count by at most half a cycle, hence
            // 0.5 / seconds. Requests below one cycle are raised further: 0.3 to 1 is 0.7 of a
            // cycle.
            if (hz * seconds >= 1.0) {
                EXPECT_LE(std::fabs(f - hz), 0.5 / seconds + 1e-12) << hz;
            }
        }
}

TEST(LoopBlocks, TonesAtLoopFrequenciesJoinTheirStart)
{
    const double seconds = 1.6;
    // 117 Hz over 1.6 s is 187.2 cycles, so it becomes 187 cycles, or 116.875 Hz; 1410 Hz already
    // makes 2256.
    const double a = loopFrequency(117.0, seconds), b = loopFrequency(1410.0, seconds);
    const Samples loop = periodic(
        seconds, [&](double t) { return 0.4 * std::sin(kTwoPi * a * t) + 0.1 * std::sin(kTwoPi * b * t); });
    ASSERT_EQ(loop.size(), framesFor(seconds));
    EXPECT_LE(wrapStep(loop), largestInnerStep(loop));
    // The same tones at the requested frequencies would not.
    const Samples off = periodic(seconds,
        [](double t) { return 0.4 * std::sin(kTwoPi * 117.3 * t) + 0.1 * std::sin(kTwoPi * 1410.3 * t); });
    // 117.3 Hz makes 187.68 cycles and 1410.3 Hz makes 2256.48, so both tones stop partway through
    // a wave.
    EXPECT_GT(wrapStep(off), 2.0 * largestInnerStep(off));
}

TEST(LoopBlocks, FilteredPeriodicSignalsSettleIntoTheirPeriod)
{
    const double seconds = 1.0;
    // The 120 Hz square wave repeats exactly in one second, but the filter starts from rest, so
    // its first output differs from its steady state. The callback must build from time zero for
    // whatever frame count it is given.
    const Samples loop = settledPeriod(seconds, [](std::size_t frames) {
        Samples s(frames);
        Biquad resonance(Biquad::Kind::BandPass, 1000, 4.0);
        for (std::size_t i = 0; i < frames; ++i)
            s[i] = resonance.process(std::sin(kTwoPi * 120.0 * secondsOf(i)) > 0 ? 0.5f : -0.5f);
        return s;
    });
    ASSERT_EQ(loop.size(), framesFor(seconds));
    EXPECT_LE(wrapStep(loop), largestInnerStep(loop));
}

TEST(LoopBlocks, CrossfadedTakesRunOnThroughTheJoin)
{
    // A slow wave with no whole number of cycles in the loop: cut plainly it jumps, cross-faded it
    // runs on as the take did.
    const std::size_t loop = 4000, fade = 800;
    // The take needs `fade` frames beyond the loop: frames 4000 to 4799 are the natural
    // continuation of frame 3999, which the closed loop's start has to resemble.
    const Samples take = sine(7.3, loop + fade, 0.8, 0.4);
    const Samples cut(take.begin(), take.begin() + loop);
    EXPECT_GT(wrapStep(cut), 10.0 * largestInnerStep(cut));
    const Samples closed = crossfadeLoop(take, loop, fade);
    ASSERT_EQ(closed.size(), loop);
    EXPECT_LE(wrapStep(closed), 1.5 * largestInnerStep(closed));
    // Past the fade it is the take untouched.
    for (std::size_t i = fade; i < loop; i += 97)
        EXPECT_FLOAT_EQ(closed[i], take[i]);
}

TEST(LoopBlocks, StartingAtAZeroCrossingOnlyTurnsTheLoop)
{
    // 110 whole cycles fit, so the loop is already seamless and can be turned without making a
    // jump.
    const double hz = loopFrequency(220.0, 0.5);
    const Samples original = sine(hz, framesFor(0.5), 0.5, 1.0); // starts mid-wave
    Samples turned = original;
    startAtZeroCrossing(turned);
    ASSERT_EQ(turned.size(), original.size());
    // Negative at the end and non-negative at the start puts a rising crossing exactly at the
    // join.
    EXPECT_GE(turned.front(), 0.0f);
    EXPECT_LT(turned.back(), 0.0f);
    EXPECT_LT(turned.front(), 0.05f);
    // A rotation of the same loop.
    const auto at = std::find(original.begin(), original.end(), turned.front());
    ASSERT_NE(at, original.end());
    const std::size_t shift = static_cast<std::size_t>(at - original.begin());
    // Exact equality is right here, since a rotation moves samples without recalculating them.
    for (std::size_t i = 0; i < turned.size(); ++i)
        ASSERT_EQ(turned[i], original[(i + shift) % original.size()]) << i;
}

TEST(Levels, StopAtWhicheverOfPeakAndRmsComesFirst)
{
    Samples tone = sine(440, 22050, 0.1); // RMS 0.0707, peak 0.1
    // The peak allows a gain of 5 and the RMS about 7.07; the smaller one wins.
    applyLevel(tone, { 0.5f, 0.5f });
    EXPECT_NEAR(peakOf(tone), 0.5f, 1e-4) << "the peak limits a tone";
    Samples square(22050);
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 50) % 2 ? 0.1f : -0.1f; // RMS equals peak
    // Here the peak allows a gain of 5 but the RMS just 2.
    applyLevel(square, { 0.5f, 0.2f });
    EXPECT_NEAR(rmsOf(square, 0, square.size()), 0.2, 1e-4) << "the RMS limits a dense sound";
    Samples silence(100, 0.0f);
    // No gain can raise silence to a level, so it must come back as zeros, not as the result of a
    // division by zero.
    applyLevel(silence, { 0.5f, 0.2f });
    EXPECT_EQ(peakOf(silence), 0.0f);
}

TEST(Mixing, AddsPartsAtTheirPlaceAndWrapsRoundLoops)
{
    Samples out(10, 0.0f);
    // The third sample would fall at index 10, past the end, and is dropped when not wrapping.
    addInto(out, Samples { 1, 2, 3 }, 8, 2.0f);
    EXPECT_EQ(out, (Samples { 0, 0, 0, 0, 0, 0, 0, 0, 2, 4 }));
    Samples ring(10, 0.0f);
    addInto(ring, Samples { 1, 2, 3 }, 8, 1.0f, true);
    EXPECT_EQ(ring, (Samples { 3, 0, 0, 0, 0, 0, 0, 0, 1, 2 }));
    Samples early(4, 0.0f);
    // A negative place counts back from the end: -2 and -1 become 2 and 3, then the third sample
    // lands at 0.
    addInto(early, Samples { 1, 2, 3 }, -2, 1.0f, true);
    EXPECT_EQ(early, (Samples { 3, 0, 1, 2 }));
}

TEST(Mixing, SpeedingUpRaisesPitchAndShortensByTheFactor)
{
    const Samples voice = sine(300.0, 22050);
    const Samples faster = speedUp(voice, 1.1);
    EXPECT_NEAR(double(faster.size()), 22050 / 1.1, 2.0);
    // The number of waves stays about the same while the time shrinks, so crossings per second
    // rise by the factor.
    const double ratio = double(zeroCrossings(faster)) / secondsOf(faster.size())
        / (double(zeroCrossings(voice)) / secondsOf(voice.size()));
    EXPECT_NEAR(ratio, 1.1, 0.01);
    EXPECT_NEAR(peakOf(faster), peakOf(voice), 0.01);
}

TEST(OggEncoder, RoundTripsTheExactLengthCloselyAndWithItsSerialAndTitle)
{
    const Samples tone = sine(440.0, 12345, 0.5);
    const std::vector<std::uint8_t> bytes = encodeOggVorbis(tone, { 0.4f, 0x12345678u, "a tone" });
    // The first Ogg page alone takes 58 bytes: a 27-byte header, one segment length and the
    // 30-byte Vorbis identification packet.
    ASSERT_GT(bytes.size(), 58u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
    // An Ogg page header holds the serial at bytes 14 to 17, lowest byte first. The cast keeps the
    // top byte's shift out of the sign bit.
    const std::uint32_t serial
        = bytes[14] | (bytes[15] << 8) | (bytes[16] << 16) | (std::uint32_t(bytes[17]) << 24);
    EXPECT_EQ(serial, 0x12345678u);

    const DecodedSound decoded = decodeOgg(bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.channels, 1);
    EXPECT_EQ(decoded.rate, kSampleRate);
    EXPECT_EQ(decoded.title, "a tone");
    // Vorbis codes in power-of-two blocks, and 12345 frames do not fill them evenly, so the
    // stream's end position has to trim the last one.
    ASSERT_EQ(decoded.samples.size(), tone.size()) << "no padding or lost frames";
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        signal += double(tone[i]) * tone[i];
        noise += double(tone[i] - decoded.samples[i]) * (tone[i] - decoded.samples[i]);
    }
    // 20 dB means the error holds less than a hundredth of the tone's energy.
    EXPECT_GT(10.0 * std::log10(signal / noise), 20.0) << "signal to coding noise in dB";
    EXPECT_EQ(encodeOggVorbis(tone, { 0.4f, 0x12345678u, "a tone" }), bytes) << "same input, same bytes";
}

TEST(OggEncoder, ClipsSamplesBeyondFullScaleAndGivesNamesTheirOwnSerials)
{
    const Samples loud = sine(200.0, 8000, 3.0);
    const DecodedSound decoded = decodeOgg(encodeOggVorbis(loud, {}));
    ASSERT_TRUE(decoded.ok);
    // Lossy coding can overshoot the clipped level a little, so the bound lies above 1.
    EXPECT_LT(peakOf(decoded.samples), 1.2f);
    std::set<std::uint32_t> serials;
    for (const char* name : { "comb.ogg", "Scissor.ogg", "BG.ogg", "i love you.ogg" })
        serials.insert(serialFor(name));
    EXPECT_EQ(serials.size(), 4u);
    EXPECT_EQ(serialFor("comb.ogg"), serialFor("comb.ogg"));
}

TEST(VoiceFinishing, TrimsSilencePitchesUpFadesAndLevels)
{
    Samples raw(framesFor(0.5), 0.0f);
    const Samples said = sine(220.0, framesFor(1.0), 0.3);
    raw.insert(raw.end(), said.begin(), said.end());
    raw.resize(raw.size() + framesFor(0.5), 0.0f);
    const Samples voice = finishVoice(raw);
    // Half a second of silence each side trimmed to a short pad, then 10 % faster.
    EXPECT_NEAR(secondsOf(voice.size()), (1.0 + 0.06) / 1.1, 0.02);
    // Levelled up to the voice limits: a pure tone reaches the RMS limit before the peak one.
    EXPECT_LE(peakOf(voice), levels::kVoice.peak + 1e-4);
    // Measured 0.1 s in from each end, so that pads and fades do not pull the RMS down.
    EXPECT_NEAR(rmsOf(voice, framesFor(0.1), voice.size() - framesFor(0.1)), levels::kVoice.rms, 0.01);
    EXPECT_LT(std::fabs(voice.front()), 0.01f);
    EXPECT_LT(std::fabs(voice.back()), 0.01f);
    // The spoken second now lasts 1 / 1.1 s: about 440 crossings are 220 cycles, and 220 × 1.1
    // gives 242 Hz.
    const double pitch = double(zeroCrossings(voice)) / 2.0 / (1.0 / 1.1); // over the voiced second
    EXPECT_NEAR(pitch, 242.0, 12.0);
}

} // namespace assetgen::testing
