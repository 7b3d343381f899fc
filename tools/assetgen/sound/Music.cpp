/*
 * Renders the tune from note and chord tables into two ring buffers of the full loop length, one
 * for the melody and one for the band. Notes are added with wrapping, so a tail that passes the
 * end sounds at the start. The melody gets its echo alone, before the two are summed, so bass and
 * drums stay dry. Rotation and levelling come last, on the finished mix.
 */
#include "Music.h"

#include "Instruments.h"
#include "Levels.h"
#include "Mixing.h"

#include <cmath>

namespace assetgen::sound {
namespace {

constexpr std::size_t kEighth = kMusicBeatFrames / 2;

// A rest still takes up its eighths, so the notes after it keep their place.
struct Note {
    int midi; // 0 is a rest
    int eighths; // length
};

// One bar per entry, each eight eighths long.
const std::vector<std::vector<Note>> kMelody = {
    { { 76, 2 }, { 79, 2 }, { 81, 1 }, { 79, 1 }, { 76, 2 } },
    { { 72, 2 }, { 76, 2 }, { 74, 1 }, { 72, 1 }, { 69, 2 } },
    { { 69, 1 }, { 72, 1 }, { 74, 2 }, { 72, 1 }, { 69, 1 }, { 72, 2 } }, { { 74, 3 }, { 76, 1 }, { 74, 4 } },
    { { 76, 2 }, { 79, 2 }, { 81, 1 }, { 79, 1 }, { 76, 2 } },
    { { 84, 2 }, { 81, 2 }, { 79, 1 }, { 76, 1 }, { 79, 2 } },
    { { 81, 1 }, { 79, 1 }, { 76, 2 }, { 74, 1 }, { 72, 1 }, { 74, 2 } }, { { 79, 3 }, { 76, 1 }, { 74, 4 } },
    { { 81, 2 }, { 81, 1 }, { 79, 1 }, { 81, 2 }, { 84, 2 } }, { { 79, 2 }, { 79, 1 }, { 76, 1 }, { 74, 4 } },
    { { 76, 2 }, { 79, 2 }, { 84, 2 }, { 81, 2 } }, { { 79, 6 }, { 76, 2 } },
    { { 69, 1 }, { 72, 1 }, { 74, 2 }, { 72, 1 }, { 74, 1 }, { 76, 2 } },
    { { 74, 2 }, { 79, 2 }, { 76, 1 }, { 74, 1 }, { 74, 2 } },
    { { 72, 2 }, { 76, 1 }, { 79, 1 }, { 81, 2 }, { 79, 2 } },
    { { 76, 2 }, { 74, 2 }, { 0, 2 }, { 72, 1 }, { 74, 1 } }, // a pick-up back into the first bar
};

struct Chord {
    int bass; // root, in the bass octave
    int tones[3]; // the triad, in the middle octave
};
// The F and G triads are turned or set low so that the chords stay close together: F is 57, 60, 65
// rather than 65, 69, 72.
constexpr Chord C { 48, { 60, 64, 67 } }, Am { 45, { 57, 60, 64 } }, F { 41, { 57, 60, 65 } },
    G { 43, { 55, 59, 62 } };
// One chord for each bar of kMelody. The closing G leads back to the C of the first bar.
const Chord kChords[kMusicBars] = { C, Am, F, G, C, Am, F, G, F, G, C, Am, F, G, C, G };

// Equal temperament around note 69 = 440 Hz; twelve steps double the pitch, so 81 gives 880 Hz.
double hzOf(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A mellow, slightly hollow lead with a late vibrato.
Samples lead(double hz, double seconds)
{
    constexpr double kRelease = 0.08;
    // The release is added after the note's length, so the buffer is 0.08 s longer than `seconds`.
    Samples out(framesFor(seconds + kRelease));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsOf(i);
        const double vibrato = t > 0.2 ? 0.004 * std::sin(kTwoPi * 5.5 * t) : 0.0;
        // Summing the phase lets the vibrato bend the pitch without a jump in the wave when it
        // sets in at 0.2 s.
        phase += kTwoPi * hz * (1.0 + vibrato) / kSampleRate;
        const double tone = std::sin(phase) + std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25
            + 0.2 * std::sin(2 * phase);
        // The gain falls from 1 towards 0.55, which gives the onset a soft accent.
        const double body = 0.55 + 0.45 * std::exp(-t / 0.15);
        const double gate
            = t < 0.01 ? t / 0.01 : (t > seconds ? std::max(0.0, 1.0 - (t - seconds) / kRelease) : 1.0);
        out[i] = static_cast<float>(tone * body * gate);
    }
    return out;
}

// A soft echo, three eighths behind, fed round the ring until it has settled.
void echo(Samples& ring, std::size_t delay, float feedback)
{
    // The dry copy is needed because `ring` is overwritten while it is read. Echoes feed later
    // echoes within one pass, and the next passes carry on those that wrap past the end. The delay
    // must not exceed the ring's length, or the index below would underflow.
    const Samples dry = ring;
    const std::size_t n = ring.size();
    for (int pass = 0; pass < 4; ++pass)
        for (std::size_t i = 0; i < n; ++i)
            ring[i] = dry[i] + feedback * ring[(i + n - delay) % n];
}

} // namespace

Samples backgroundMusic()
{
    // A bar is 48000 frames and the loop 768000, about 34.8 s at 22.05 kHz.
    const std::size_t barFrames = kMusicBeatFrames * kMusicBeatsPerBar;
    const std::size_t total = barFrames * kMusicBars;
    const auto place = [](std::size_t frame) { return static_cast<std::ptrdiff_t>(frame); };

    Samples melody(total);
    for (std::size_t bar = 0; bar < kMelody.size(); ++bar) {
        // Each bar starts from its own index, so note lengths in one bar cannot shift the next.
        std::size_t at = bar * barFrames;
        for (const Note& note : kMelody[bar]) {
            // A quarter note lasts 0.544 s; it is held for 0.49 s and released by 0.57 s, so it
            // overlaps the next one slightly.
            if (note.midi != 0)
                addInto(melody, lead(hzOf(note.midi), secondsOf(note.eighths * kEighth) * 0.9), place(at),
                    0.45f, true);
            at += note.eighths * kEighth;
        }
    }
    echo(melody, 3 * kEighth, 0.25f);

    Samples band(total);
    Random rng(401);
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const Chord& chord = kChords[bar];
        const std::size_t barStart = static_cast<std::size_t>(bar) * barFrames;
        // Root, fifth, octave, fifth: for C that is 48, 55, 60, 55.
        const int bassLine[kMusicBeatsPerBar]
            = { chord.bass, chord.bass + 7, chord.bass + 12, chord.bass + 7 };
        for (int beat = 0; beat < kMusicBeatsPerBar; ++beat) {
            const std::size_t beatStart = barStart + static_cast<std::size_t>(beat) * kMusicBeatFrames;
            addInto(band, pluck(hzOf(bassLine[beat]), 0.5, 0.25, 5), place(beatStart), 0.35f, true);
            for (int tone : chord.tones) // off-beat chord plucks
                addInto(band, pluck(hzOf(tone), 0.25, 0.1, 4), place(beatStart + kEighth), 0.08f, true);
            if (beat % 2 == 0) // kick on one and three
                addInto(band, chirp(130, 45, 0.18, 0.002, 0.07), place(beatStart), 0.3f, true);
            else { // a soft snare on two and four
                // Noise gives the rattle and the short falling tone below gives the drum its body.
                // Snare and hats draw from one generator in turn, so adding or removing a hit
                // changes the noise of those after it.
                addInto(band,
                    bandNoise(rng, 0.12, 1200, 6000, [](double t) { return attackDecay(t, 0.001, 0.05); }),
                    place(beatStart), 0.16f, true);
                addInto(band, chirp(220, 180, 0.08, 0.001, 0.03), place(beatStart), 0.08f, true);
            }
            for (int half = 0; half < 2; ++half) // hats on every eighth, the off-beat a little louder
                addInto(band,
                    bandNoise(rng, 0.04, 6000, 10000, [](double t) { return attackDecay(t, 0.0005, 0.012); }),
                    place(beatStart + half * kEighth), half == 1 ? 0.07f : 0.04f, true);
        }
    }

    Samples mix(total);
    addInto(mix, melody, 0);
    addInto(mix, band, 0);
    // Every part was written around the ring, so the mix can be rotated to any start without
    // opening a seam.
    startAtZeroCrossing(mix);
    applyLevel(mix, levels::kMusic);
    return mix;
}

} // namespace assetgen::sound
