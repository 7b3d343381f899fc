// The generated sounds, decoded again with libvorbisfile: every file of the catalogue is a mono
// Vorbis stream of a sane length and level, loops join without a click, one-shots start and end
// quietly, the voice lines say their file names, and the effects have the character they name.

#include "Registry.h"
#include "SoundTestHelpers.h"
#include "sound/Audio.h"
#include "sound/Music.h"
#include "sound/SoundCatalog.h"
#include "sound/VoiceLines.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace assetgen::testing {
namespace {

using sound::framesFor;
using sound::secondsOf;
using sound::SoundKind;

struct Made {
    SoundKind kind;
    std::vector<std::uint8_t> bytes;
    DecodedSound decoded;
};

// Every sound made and decoded once for the whole suite (about a second of work).
const std::map<std::string, Made>& madeSounds()
{
    static const std::map<std::string, Made> made = [] {
        std::map<std::string, Made> out;
        for (const sound::SoundSpec& entry : sound::soundCatalog()) {
            Made m { entry.kind, sound::encodeSound(entry), {} };
            m.decoded = decodeOgg(m.bytes);
            out.emplace(entry.file, std::move(m));
        }
        return out;
    }();
    return made;
}

const char* kindName(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Voice:
        return "voice";
    case SoundKind::Effect:
        return "effect";
    case SoundKind::Loop:
        return "loop";
    case SoundKind::Music:
        return "music";
    }
    return "?";
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The largest normalised autocorrelation for lags in [minLag, maxLag]: near 1 for a steady tone
// or buzz with a period in that range, near 0 for noise.
double periodicity(const std::vector<float>& s, std::size_t minLag, std::size_t maxLag)
{
    double best = 0;
    const std::size_t n = std::min<std::size_t>(s.size(), 8192);
    for (std::size_t lag = minLag; lag <= maxLag && lag < n; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = 0; i + lag < n; ++i) {
            xy += double(s[i]) * s[i + lag];
            xx += double(s[i]) * s[i];
            yy += double(s[i + lag]) * s[i + lag];
        }
        if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

std::vector<std::string> wordsOf(std::string text)
{
    for (char& c : text)
        c = std::isalpha(static_cast<unsigned char>(c))
            ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
            : ' ';
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

} // namespace

TEST(SoundCatalogue, RegistersEveryFileOnceAsOggWithAllVoiceLines)
{
    Registry registry;
    addSounds(registry);
    EXPECT_TRUE(registry.duplicates().empty());
    const std::vector<sound::SoundSpec> catalog = sound::soundCatalog();
    std::set<std::string> names;
    for (const sound::SoundSpec& entry : catalog) {
        EXPECT_TRUE(names.insert(entry.file).second) << entry.file << " twice";
        EXPECT_TRUE(entry.file.ends_with(".ogg")) << entry.file;
        EXPECT_EQ(registry.bytes().count(entry.file), 1u) << entry.file;
    }
    EXPECT_EQ(registry.bytes().size(), catalog.size());
    for (const sound::VoiceLine& line : sound::voiceLines()) {
        const auto found = std::find_if(
            catalog.begin(), catalog.end(), [&](const auto& s) { return s.file == line.file; });
        ASSERT_NE(found, catalog.end()) << line.file;
        EXPECT_EQ(found->kind, SoundKind::Voice) << line.file;
    }
}

TEST(SoundFiles, DecodeAsMonoVorbisOfSaneLengthAndLevelWithoutClipping)
{
    struct Range {
        double minSeconds, maxSeconds;
        float minPeak; // not silent
    };
    const std::map<SoundKind, Range> ranges = {
        { SoundKind::Voice, { 0.5, 3.5, 0.6f } },
        { SoundKind::Effect, { 0.08, 3.0, 0.2f } },
        { SoundKind::Loop, { 0.8, 5.0, 0.15f } },
        { SoundKind::Music, { 30.0, 40.0, 0.2f } },
    };
    for (const auto& [file, made] : madeSounds()) {
        SCOPED_TRACE(file);
        const DecodedSound& d = made.decoded;
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.channels, 1);
        EXPECT_EQ(d.rate, sound::kSampleRate);
        EXPECT_EQ(d.title, file.substr(0, file.size() - 4));
        const Range& range = ranges.at(made.kind);
        EXPECT_GE(d.seconds(), range.minSeconds) << kindName(made.kind);
        EXPECT_LE(d.seconds(), range.maxSeconds) << kindName(made.kind);
        const float peak = peakOf(d.samples);
        EXPECT_GE(peak, range.minPeak);
        EXPECT_LT(peak, 0.98f) << "too close to clipping";
    }
}

TEST(SoundFiles, VoicesAreLoudestEffectsLowerAndTheMusicQuietest)
{
    std::map<SoundKind, std::vector<double>> loudness;
    for (const auto& [file, made] : madeSounds())
        loudness[made.kind == SoundKind::Loop ? SoundKind::Effect : made.kind].push_back(
            loudestWindowRms(made.decoded.samples, framesFor(0.1)));
    const double voice = median(loudness[SoundKind::Voice]);
    const double effect = median(loudness[SoundKind::Effect]);
    const double music = median(loudness[SoundKind::Music]);
    EXPECT_GT(voice, effect);
    EXPECT_GT(effect, music);
    EXPECT_GT(music, 0.02) << "the music must still be heard";
}

TEST(SoundFiles, LoopsJoinTheirStartWithoutAStepOrADip)
{
    int loops = 0;
    for (const auto& [file, made] : madeSounds()) {
        if (!sound::isLooping(made.kind)) continue;
        ++loops;
        SCOPED_TRACE(file);
        const std::vector<float>& s = made.decoded.samples;
        ASSERT_GT(s.size(), framesFor(0.5));
        // Played round, the wave runs on through the join as smoothly as anywhere else: the join's
        // prediction error is within the largest 1 % of the loop's own (for the joins of the
        // first and the second sample).
        const std::vector<double> errors = predictionErrors(s);
        const double usual = percentile(errors, 0.99);
        EXPECT_LE(errors[0], usual);
        EXPECT_LE(errors[1], usual);
        // It opens on a zero crossing (within one ordinary step) rather than mid-wave.
        EXPECT_LE(std::fabs(s.front()), typicalLargeStep(s));
        // No fade at either end: the join is no quieter than the quietest stretch elsewhere (a
        // rhythmic loop may well rest just before its downbeat, but only as deep as it rests anyway).
        const std::size_t w = framesFor(0.03);
        double quietest = 1e9;
        for (std::size_t at = w; at + 2 * w <= s.size(); at += w / 2)
            quietest = std::min(quietest, rmsOf(s, at, at + w));
        EXPECT_GE(rmsOf(s, 0, w), 0.5 * quietest) << "fades in";
        EXPECT_GE(rmsOf(s, s.size() - w, s.size()), 0.5 * quietest) << "fades out";
    }
    EXPECT_GE(loops, 12);
}

TEST(SoundFiles, OneShotsStartAndEndInSilence)
{
    for (const auto& [file, made] : madeSounds()) {
        if (sound::isLooping(made.kind)) continue;
        SCOPED_TRACE(file);
        const std::vector<float>& s = made.decoded.samples;
        ASSERT_FALSE(s.empty());
        // It rises from silence (a sharp attack is fine, a jump is a click) and dies away to it.
        EXPECT_LT(std::fabs(s.front()), 0.02) << "clicks in";
        EXPECT_LT(rmsOf(s, s.size() - framesFor(0.005), s.size()), 0.02) << "clicks out";
    }
}

TEST(SoundFiles, EffectsHaveTheCharacterTheyAreNamedFor)
{
    const auto& made = madeSounds();
    const auto samples
        = [&](const std::string& file) -> const std::vector<float>& { return made.at(file).decoded.samples; };
    const auto spectrum
        = [&](const std::string& file) { return spectrumOf(samples(file), sound::kSampleRate); };

    // Hisses of spray, shower and a hot straightener sit high; a gargle sits low.
    for (const char* hiss : { "Spray.ogg", "Shower.ogg", "Hair Straightner.ogg" })
        EXPECT_GT(spectrum(hiss).centroidHz, 3000.0) << hiss;
    EXPECT_LT(spectrum("Gurgelling.ogg").centroidHz, 1200.0);
    // Bells and chimes ring bright.
    for (const char* chime : { "Eye leshes.ogg", "Earings.ogg", "Eye Colour.ogg", "Necklace.ogg" })
        EXPECT_GT(spectrum(chime).centroidHz, 1500.0) << chime;
    // The dryer's motor hums under its air: real energy below 300 Hz.
    EXPECT_GT(spectrum("HairDryer.ogg").lowShare, 0.1);
    // The trimmer is a steady buzz around 120 Hz (a period of ~184 frames); water and steam are noise.
    EXPECT_GT(periodicity(samples("Trimmer Working.ogg"), 160, 210), 0.7);
    for (const char* noise : { "Shower.ogg", "Steam.ogg", "Spray.ogg" })
        EXPECT_LT(periodicity(samples(noise), 160, 210), 0.5) << noise;
    // A button click is a short tick.
    EXPECT_LT(made.at("slection button.ogg").decoded.seconds(), 0.25);
}

TEST(BackgroundMusic, PlaysThroughoutAtAbout110BeatsPerMinute)
{
    const DecodedSound& music = madeSounds().at("BG.ogg").decoded;
    ASSERT_TRUE(music.ok);
    const std::vector<float>& s = music.samples;
    EXPECT_EQ(s.size(), sound::kMusicBeatFrames * sound::kMusicBeatsPerBar * sound::kMusicBars)
        << "a whole number of bars, so that the loop keeps the beat";
    for (std::size_t at = 0; at + framesFor(1.0) <= s.size(); at += framesFor(1.0))
        EXPECT_GT(rmsOf(s, at, at + framesFor(1.0)), 0.02) << "quiet second at " << secondsOf(at) << " s";

    // The beat: the energy envelope (10 ms frames) repeats strongest at one beat.
    const std::size_t hop = framesFor(0.01);
    std::vector<double> envelope;
    for (std::size_t at = 0; at + hop <= s.size(); at += hop)
        envelope.push_back(rmsOf(s, at, at + hop));
    double mean = 0;
    for (double e : envelope)
        mean += e / double(envelope.size());
    for (double& e : envelope)
        e -= mean;
    std::size_t bestLag = 0;
    double best = -1e300;
    for (std::size_t lag = 40; lag <= 75; ++lag) { // 80 to 150 beats per minute
        double sum = 0;
        for (std::size_t i = 0; i + lag < envelope.size(); ++i)
            sum += envelope[i] * envelope[i + lag];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    const double bpm = 60.0 / (double(bestLag) * 0.01);
    EXPECT_NEAR(bpm, 110.0, 6.0);
}

TEST(VoiceLines, SayTheWordsOfTheirFileNames)
{
    // The file names' spellings, as said.
    const std::map<std::string, std::string> spelling = {
        { "thats", "that s" },
        { "whats", "what s" },
        { "plz", "please" },
        { "ned", "need" },
        { "shoose", "shoes" },
        { "tatoo", "tattoo" },
        { "gaggle", "gargle" },
        { "facewash", "face wash" },
    };
    // The few lines said a little differently from their names, so that they sound natural.
    const std::map<std::string, std::string> mended = {
        { "o ho i need to brush my teeth", "oho i need to brush my teeth" },
        { "you wonderful and amazing", "you re wonderful and amazing" },
        { "wow i feeling fresh now", "wow i m feeling fresh now" },
        { "ah they looks nice now", "ah they look nice now" },
        { "can i have a nice eyebrows", "can i have nice eyebrows" },
    };
    for (const sound::VoiceLine& line : sound::voiceLines()) {
        std::string stem;
        for (const std::string& word : wordsOf(line.file.substr(0, line.file.size() - 4))) {
            const auto fix = spelling.find(word);
            stem += (stem.empty() ? "" : " ") + (fix == spelling.end() ? word : fix->second);
        }
        if (const auto fix = mended.find(stem); fix != mended.end()) stem = fix->second;
        EXPECT_EQ(wordsOf(line.words), wordsOf(stem)) << line.file << " says \"" << line.words << "\"";
    }
}

TEST(VoiceLines, LongerLinesTakeLongerToSay)
{
    // A rank correlation between the number of words and the spoken length: a line that did not
    // speak its own words (or spoke them all alike) would not follow its text.
    std::vector<std::pair<double, double>> pairs;
    for (const sound::VoiceLine& line : sound::voiceLines())
        pairs.emplace_back(double(wordsOf(line.words).size()), madeSounds().at(line.file).decoded.seconds());
    const auto ranks = [&](auto pick) {
        std::vector<std::size_t> order(pairs.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return pick(pairs[a]) < pick(pairs[b]); });
        std::vector<double> rank(pairs.size());
        for (std::size_t r = 0; r < order.size(); ++r)
            rank[order[r]] = double(r);
        return rank;
    };
    const std::vector<double> words = ranks([](const auto& p) { return p.first; });
    const std::vector<double> seconds = ranks([](const auto& p) { return p.second; });
    double d2 = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        d2 += (words[i] - seconds[i]) * (words[i] - seconds[i]);
    const double n = double(pairs.size());
    const double spearman = 1.0 - 6.0 * d2 / (n * (n * n - 1.0));
    EXPECT_GT(spearman, 0.6);
}

TEST(SoundFiles, AreTheSameBytesWhenMadeAgain)
{
    for (const sound::SoundSpec& entry : sound::soundCatalog()) {
        if (entry.kind == SoundKind::Voice)
            continue; // spoken once per process by design; the whole-folder test compares two runs
        EXPECT_EQ(sound::encodeSound(entry), madeSounds().at(entry.file).bytes) << entry.file;
    }
}

} // namespace assetgen::testing
