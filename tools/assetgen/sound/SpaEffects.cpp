// The spa: water, steam and cloth loop while an item is held; the rest are short, comic one-shots
// that fit the time windows in which the game lets them play.

#include "Effects.h"
#include "Filters.h"
#include "Instruments.h"
#include "Levels.h"
#include "Loops.h"
#include "Mixing.h"

#include <cmath>

namespace assetgen::sound::effects {
namespace {

std::ptrdiff_t at(double seconds) { return static_cast<std::ptrdiff_t>(framesFor(seconds)); }

// Shared ending of the one-shots. It works on its own copy, and fades before levelling, so the
// level is set on the sound in its final shape.
Samples finish(Samples out, double fadeOutSeconds)
{
    fadeEdges(out, 0.002, fadeOutSeconds);
    applyLevel(out, levels::kEffect);
    return out;
}

// A hump that is 0 at both ends and 1 in the middle; a higher power makes it narrower. A quarter
// of the way in, power 1 gives 0.71 and power 2 gives 0.5. Outside the length it returns 0, since
// a negative sine raised to 1.5 would be NaN. The lambda captures by value because it outlives
// this call.
Envelope bump(double length, double power = 2.0)
{
    return [length, power](double t) {
        return t < 0 || t > length ? 0.0 : std::pow(std::sin(std::numbers::pi * t / length), power);
    };
}

} // namespace

Samples showerLoop()
{
    constexpr double kLoop = 3.0;
    Samples water = seamlessTake(kLoop, 0.4, [](std::size_t frames) {
        // One generator feeds both bands in turn, so the rumble continues the random sequence and
        // does not repeat the hiss. Swapping the two calls would change the sound.
        Random rng(201);
        Samples hiss = bandNoise(rng, secondsOf(frames), 400, 7000, [](double) { return 1.0; });
        Samples rumble = bandNoise(rng, secondsOf(frames), 120, 1200, [](double) { return 1.0; });
        for (std::size_t i = 0; i < frames; ++i)
            hiss[i] = 0.7f * hiss[i] + 0.5f * rumble[i];
        return hiss;
    });
    Samples drops(framesFor(kLoop));
    Random rng(202);
    for (int k = 0; k < 90; ++k) {
        // Kept in a variable so that each drop rises by the same ratio, 1.5, wherever it starts
        // between 1200 and 3500 Hz.
        const double hz = 1200 + 2300 * rng.unit();
        addInto(drops, chirp(hz, hz * 1.5, 0.03, 0.001, 0.008), at(kLoop * rng.unit()),
            static_cast<float>(0.1 + 0.25 * rng.unit()), true);
    }
    return closeLoop({ water, drops });
}

Samples steamLoop()
{
    constexpr double kLoop = 4.0;
    Samples whoosh = seamlessTake(kLoop, 0.5, [](std::size_t frames) {
        Random rng(203);
        Samples soft = bandNoise(rng, secondsOf(frames), 150, 2500, [](double) { return 1.0; });
        Samples hiss = bandNoise(rng, secondsOf(frames), 3000, 9000, [](double) { return 1.0; });
        for (std::size_t i = 0; i < frames; ++i) {
            // Two whole swells per loop, one every 2 s, with the gain between 0.2 and 1, so the
            // steam never falls silent.
            const double swell = 0.6 + 0.4 * std::sin(kTwoPi * 2.0 * secondsOf(i) / kLoop);
            soft[i] = static_cast<float>(swell * (soft[i] + 0.25 * hiss[i]));
        }
        return soft;
    });
    return closeLoop({ whoosh });
}

Samples towelRubLoop()
{
    constexpr double kLoop = 1.0;
    constexpr double kRub = 0.25;
    Samples ring(framesFor(kLoop));
    Random rng(204);
    // Four rubs of 0.25 s fill the loop exactly. The count must stay even, or two rubs in the same
    // direction would meet at the seam. Each rub fades to nothing at its ends, where the steady
    // cloth noise below fills the gap.
    for (int k = 0; k < 4; ++k) {
        const bool forth = k % 2 == 0; // back and forth sound a little different
        addInto(ring, sweptNoise(rng, kRub, forth ? 700 : 1400, forth ? 1400 : 700, 1.2, bump(kRub, 1.5)),
            at(k * kRub), 1.0f, true);
    }
    Samples cloth = seamlessTake(kLoop, 0.2, [](std::size_t frames) {
        Random noise(205);
        return bandNoise(noise, secondsOf(frames), 400, 3000, [](double) { return 0.15; });
    });
    return closeLoop({ ring, cloth });
}

Samples toothBrushing()
{
    constexpr double kStroke = 0.17;
    Samples out(framesFor(1.0));
    Random rng(206);
    // Strokes of 0.17 s start every 0.2 s, which leaves 30 ms between them. The last ends at 0.99
    // s and its latest bristle at 0.996 s, just inside the 1 s buffer.
    for (int k = 0; k < 5; ++k) {
        const double low = k % 2 == 0 ? 2500 : 3500;
        addInto(out, bandNoise(rng, kStroke, low, 9000, bump(kStroke)), at(0.02 + k * 0.2), 0.8f);
        for (int c = 0; c < 30; ++c) // bristles
            addInto(out,
                bandNoise(rng, 0.006, 3000, 9000, [](double t) { return attackDecay(t, 0.0002, 0.001); }),
                at(0.02 + k * 0.2 + kStroke * rng.unit()), static_cast<float>(0.6 * rng.unit()));
    }
    return finish(out, 0.05);
}

Samples spongeSquelch()
{
    Samples out(framesFor(1.9));
    Random rng(207);
    for (int k = 0; k < 4; ++k) {
        // Squelches start at 0.02, 0.47, 0.92 and 1.37 s. The pops begin 0.05 to 0.25 s into each
        // and last 30 ms, so they stay within its 0.3 s.
        const double start = 0.02 + k * 0.45;
        addInto(out, sweptNoise(rng, 0.3, 350, 1400, 3.0, [](double t) { return attackDecay(t, 0.03, 0.1); }),
            at(start), 1.0f);
        for (int p = 0; p < 3; ++p)
            addInto(out, chirp(600 + 400 * rng.unit(), 1500 + 500 * rng.unit(), 0.03, 0.001, 0.01),
                at(start + 0.05 + 0.2 * rng.unit()), 0.25f);
    }
    return finish(out, 0.1);
}

Samples creamRub()
{
    Samples out(framesFor(1.1));
    Random rng(208);
    for (int k = 0; k < 3; ++k) {
        Samples squish = sweptNoise(rng, 0.32, 250, 700, 4.0, bump(0.32, 1.0));
        // A new filter for each stroke, so nothing of the previous one leaks into its start.
        OnePole smooth(1500);
        for (float& s : squish)
            s = smooth.lowPass(s);
        addInto(out, squish, at(0.02 + k * 0.36), 1.0f);
    }
    return finish(out, 0.08);
}

Samples bottleSqueeze()
{
    Samples out(framesFor(0.6));
    Random rng(209);
    // The squeeze lasts until 0.25 s; after a 30 ms pause the noise burst and the falling chirp
    // start together at 0.28 s, as one plop.
    addInto(out, sweptNoise(rng, 0.25, 500, 2000, 5.0, bump(0.25, 1.0)), 0, 0.9f);
    addInto(out, chirp(700, 950, 0.15, 0.02, 0.1), at(0.03), 0.2f);
    addInto(out, bandNoise(rng, 0.15, 150, 1500, [](double t) { return attackDecay(t, 0.002, 0.05); }),
        at(0.28), 0.9f);
    addInto(out, chirp(300, 120, 0.12, 0.002, 0.05), at(0.28), 0.6f);
    return finish(out, 0.05);
}

Samples sip()
{
    Samples out(framesFor(0.8));
    Random rng(210);
    Samples slurp = sweptNoise(
        rng, 0.45, 600, 2600, 6.0, [](double t) { return attackHoldRelease(t, 0.04, 0.45, 0.1); });
    // Swings the gain between 0.2 and 1, 35 times a second. The slurp is over at 0.45 s, so the
    // gulp at 0.5 s stands alone.
    for (std::size_t i = 0; i < slurp.size(); ++i) // bubbly
        slurp[i] *= static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 35.0 * secondsOf(i)));
    addInto(out, slurp, 0, 1.0f);
    addInto(out, chirp(320, 140, 0.15, 0.004, 0.06), at(0.5), 0.8f); // gulp
    return finish(out, 0.05);
}

Samples gargle()
{
    constexpr double kLength = 2.8;
    Samples out(framesFor(kLength));
    Random rng(211);
    // A throat buzz through two vowel formants, rattled by the water.
    Samples buzz(out.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < buzz.size(); ++i) {
        const double t = secondsOf(i);
        phase += kTwoPi * (185.0 + 10.0 * std::sin(kTwoPi * 0.7 * t)) / kSampleRate;
        // The sixth power turns the sine into one narrow pulse per cycle: 1 at the peak, but only
        // 0.016 at phase 0. Such pulses are rich in harmonics, which gives the formant filters
        // something to pick out.
        const double pulse = std::pow(0.5 + 0.5 * std::sin(phase), 6.0);
        const double rattle = 0.5 + 0.5 * std::sin(kTwoPi * 16.0 * t + 0.8 * std::sin(kTwoPi * 3.0 * t));
        buzz[i] = static_cast<float>(pulse * rattle * attackHoldRelease(t, 0.1, kLength, 0.4));
    }
    // The filters work side by side: both get the same input sample, and their outputs are added.
    Biquad formantA(Biquad::Kind::BandPass, 700, 3.0);
    Biquad formantB(Biquad::Kind::BandPass, 1200, 4.0);
    for (float& s : buzz)
        s = formantA.process(s) + 0.6f * formantB.process(s);
    addInto(out, buzz, 0, 1.0f);
    for (int k = 0; k < 100; ++k) {
        // Bubbles start between 0.1 and 2.4 s, so they are over before the final 0.2 s fade.
        const double t = 0.1 + (kLength - 0.5) * rng.unit();
        addInto(out, chirp(150 + 250 * rng.unit(), 400 + 300 * rng.unit(), 0.025, 0.001, 0.008), at(t),
            static_cast<float>(0.05 + 0.1 * rng.unit()));
    }
    return finish(out, 0.2);
}

// Three moments: a 30 ms burst, a spray sweeping down from 2500 to 900 Hz, and at 0.35 s the
// landing, where noise and a low falling chirp share one start.
Samples spit()
{
    Samples out(framesFor(0.7));
    Random rng(212);
    addInto(
        out, bandNoise(rng, 0.03, 200, 3000, [](double t) { return attackDecay(t, 0.001, 0.01); }), 0, 0.8f);
    addInto(out, sweptNoise(rng, 0.2, 2500, 900, 2.0, [](double t) { return attackDecay(t, 0.01, 0.08); }),
        at(0.03), 1.0f);
    addInto(out, chirp(500, 300, 0.2, 0.01, 0.08), at(0.03), 0.2f);
    addInto(out, bandNoise(rng, 0.2, 100, 2000, [](double t) { return attackDecay(t, 0.002, 0.06); }),
        at(0.35), 0.9f);
    addInto(out, chirp(220, 90, 0.12, 0.002, 0.05), at(0.35), 0.6f);
    return finish(out, 0.05);
}

Samples slicePlop()
{
    // The ping starts at 0.06 s, under the tail of the falling plop, and ends at 0.36 s, before
    // the fade begins.
    Samples out(framesFor(0.45));
    Random rng(213);
    addInto(out, chirp(520, 170, 0.12, 0.002, 0.04), 0, 1.0f);
    addInto(
        out, bandNoise(rng, 0.05, 300, 3000, [](double t) { return attackDecay(t, 0.001, 0.015); }), 0, 0.3f);
    addInto(out, bell(2093, 0.3, 0.1, 0.5), at(0.06), 0.15f);
    return finish(out, 0.05);
}

Samples towelPickUp()
{
    Samples out(framesFor(0.7));
    Random rng(214);
    addInto(out,
        sweptNoise(rng, 0.6, 400, 1800, 0.9, [](double t) { return attackHoldRelease(t, 0.2, 0.6, 0.35); }),
        0, 1.0f);
    addInto(out, chirp(160, 90, 0.1, 0.01, 0.04), at(0.05), 0.3f);
    return finish(out, 0.05);
}

} // namespace assetgen::sound::effects
