// Make-up and dress-up items, and the sparkle moments of the spa that share their sounds: bright
// bells in the key of the music (C major pentatonic), so that they sit well over it.

#include "Effects.h"
#include "Instruments.h"
#include "Levels.h"
#include "Mixing.h"

#include <cmath>

namespace assetgen::sound::effects {
namespace {

// Equal-tempered pitches in Hz, with A6 = 4 × 440. Neighbouring octaves are made by halving or
// doubling, as in G6 / 2 = 784 Hz.
constexpr double C6 = 1046.5, D6 = 1174.7, E6 = 1318.5, G6 = 1568.0, A6 = 1760.0;
constexpr double C7 = 2093.0, E7 = 2637.0, G7 = 3136.0, A7 = 3520.0;

std::ptrdiff_t at(double seconds) { return static_cast<std::ptrdiff_t>(framesFor(seconds)); }

// Closes every effect here. The fades come first so that the level is measured on what will really
// be heard. As the whole mix is rescaled, the gains passed to addInto matter only relative to each
// other.
Samples finish(Samples out)
{
    fadeEdges(out, 0.002, 0.08);
    applyLevel(out, levels::kEffect);
    return out;
}

} // namespace

// The last of the five bells starts at 0.28 s and would ring until 1.38 s; addInto drops what lies
// past 1.3 s and the fade in finish hides the cut.
Samples sparkleChimes()
{
    Samples out(framesFor(1.3));
    const double notes[] = { C6, E6, G6, C7, E7 };
    for (int k = 0; k < 5; ++k)
        addInto(out, bell(notes[k], 1.1, 0.45, 0.8), at(0.07 * k), 0.5f);
    Random rng(301);
    // Starts fall between 0.3 and 0.9 s, so each 0.2 s ping fits in the buffer.
    for (int k = 0; k < 12; ++k) // shimmer above
        addInto(out, bell(4000 + 4000 * rng.unit(), 0.2, 0.05, 0.2), at(0.3 + 0.6 * rng.unit()),
            static_cast<float>(0.05 + 0.1 * rng.unit()));
    return finish(out);
}

Samples tinkle()
{
    Samples out(framesFor(1.0));
    const double notes[] = { A7, G7, E7, C7, A6, G6 };
    for (int k = 0; k < 6; ++k)
        addInto(out, bell(notes[k], 0.5, 0.25, 0.7), at(0.06 * k), 0.35f);
    addInto(out, bell(A6, 0.6, 0.35, 1.2), at(0.4), 0.5f);
    return finish(out);
}

Samples bloopTwinkle()
{
    Samples out(framesFor(0.7));
    addInto(out, chirp(200, 620, 0.12, 0.004, 0.06), 0, 1.0f);
    addInto(out, bell(E7, 0.4, 0.15, 0.6), at(0.15), 0.35f);
    addInto(out, bell(A7, 0.4, 0.15, 0.6), at(0.25), 0.3f);
    return finish(out);
}

Samples swishChime()
{
    Samples out(framesFor(0.9));
    Random rng(302);
    // The envelope length repeats the 0.3 s of the noise, so the swish reaches silence where its
    // buffer ends. The chord enters at 0.2 s, while the swish is at two thirds of its gain.
    addInto(out,
        sweptNoise(rng, 0.3, 800, 5000, 1.0, [](double t) { return attackHoldRelease(t, 0.1, 0.3, 0.15); }),
        0, 0.8f);
    for (double hz : { C6, E6, G6 })
        addInto(out, bell(hz, 0.7, 0.3, 0.7), at(0.2), 0.3f);
    return finish(out);
}

Samples glassyTing()
{
    Samples out(framesFor(0.9));
    for (auto [hz, when] : { std::pair { A6, 0.0 }, std::pair { E7, 0.18 } }) {
        Samples ting = bell(hz, 0.7, 0.3, 1.0);
        // The gain swings between 0.75 and 1.25 nine times a second. It is applied to each bell
        // before mixing, so each one's shimmer starts at its own onset.
        for (std::size_t i = 0; i < ting.size(); ++i) // a glassy shimmer
            ting[i] *= static_cast<float>(1.0 + 0.25 * std::sin(kTwoPi * 9.0 * secondsOf(i)));
        addInto(out, ting, at(when), 0.5f);
    }
    return finish(out);
}

Samples beadJingle()
{
    Samples out(framesFor(0.8));
    Random rng(303);
    // The beads all start within 0.35 s, just before the closing bell at 0.36 s.
    for (int k = 0; k < 25; ++k)
        addInto(out, bell(3000 + 4000 * rng.unit(), 0.08, 0.04, 0.5), at(0.35 * rng.unit()),
            static_cast<float>(0.15 + 0.2 * rng.unit()));
    addInto(out, bell(G6, 0.45, 0.3, 0.8), at(0.36), 0.4f);
    return finish(out);
}

Samples fabricTaDa()
{
    Samples out(framesFor(1.1));
    Random rng(304);
    addInto(out,
        sweptNoise(rng, 0.4, 300, 2500, 0.9, [](double t) { return attackHoldRelease(t, 0.15, 0.4, 0.2); }),
        0, 0.8f);
    // A short two-note chord, then the fuller one 0.15 s later, which rings up to the end of the
    // buffer.
    for (double hz : { G6 / 2, C6 })
        addInto(out, bell(hz, 0.5, 0.2, 0.6), at(0.3), 0.3f);
    for (double hz : { C6, E6, G6 })
        addInto(out, bell(hz, 0.65, 0.35, 0.7), at(0.45), 0.3f);
    return finish(out);
}

Samples heelTaps()
{
    Samples out(framesFor(0.8));
    Random rng(305);
    // Both taps share one generator, so their noise bursts differ while the 900 Hz knock is the
    // same.
    for (double when : { 0.0, 0.18 }) {
        addInto(out, bell(900, 0.08, 0.02, 0.5), at(when), 0.6f);
        addInto(out, bandNoise(rng, 0.02, 1000, 5000, [](double t) { return attackDecay(t, 0.0005, 0.006); }),
            at(when), 0.7f);
    }
    addInto(out, bell(E7, 0.4, 0.2, 0.6), at(0.35), 0.3f);
    addInto(out, bell(D6 * 2, 0.4, 0.2, 0.6), at(0.4), 0.2f);
    return finish(out);
}

} // namespace assetgen::sound::effects
