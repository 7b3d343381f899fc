// Buttons and the hair-salon tools. The seven tool sounds and the spray loop while a finger
// strokes the hair, so they are built as seamless loops (see Loops.h).

#include "Effects.h"
#include "Filters.h"
#include "Instruments.h"
#include "Levels.h"
#include "Loops.h"
#include "Mixing.h"

#include <cmath>

namespace assetgen::sound::effects {
namespace {

// A buzzing motor: a rounded square wave at `hz` with odd and a few even harmonics.
double buzzWave(double phase) { return std::tanh(3.0 * std::sin(phase)) + 0.25 * std::sin(2.0 * phase); }

// Builds its own generator from the seed, so layers that are mixed together need different seeds;
// with equal ones both would draw on the same random sequence instead of sounding independent. The
// envelope is a constant 1, which leaves all shaping of the level to the caller.
Samples quietNoise(std::uint64_t seed, std::size_t frames, double lowHz, double highHz)
{
    Random rng(seed);
    return bandNoise(rng, secondsOf(frames), lowHz, highHz, [](double) { return 1.0; });
}

} // namespace

// The chirp, the bell and the 12 ms noise burst all start at frame 0, so they are heard as one
// click. Their gains set the balance between them; applyLevel comes last, after the fades have
// shaped the edges.
Samples buttonClick()
{
    Samples out(framesFor(0.12));
    addInto(out, chirp(1900, 1100, 0.06, 0.001, 0.012), 0, 0.8f);
    addInto(out, bell(2637, 0.1, 0.02, 0.3), 0, 0.4f);
    Random rng(101);
    addInto(out, bandNoise(rng, 0.012, 3000, 9000, [](double t) { return attackDecay(t, 0.0005, 0.002); }), 0,
        0.6f);
    fadeEdges(out, 0.001, 0.01);
    applyLevel(out, levels::kEffect);
    return out;
}

Samples trimmerSwitchOn()
{
    constexpr double kLength = 0.7;
    Samples out(framesFor(kLength));
    // The pitch moves, so the phase is summed sample by sample. With sin(hz * t) the rising hz
    // would count twice: just before 0.25 s the motor would sound at 185 Hz instead of 140, then
    // drop.
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsOf(i);
        // Gives 95 Hz at the start, 117.5 Hz at 0.125 s and 140 Hz from 0.25 s on, where the min
        // holds it.
        const double hz = 95.0 + 45.0 * std::min(1.0, t / 0.25); // spins up
        phase += kTwoPi * hz / kSampleRate;
        out[i] = static_cast<float>(attackHoldRelease(t, 0.04, kLength, 0.2) * buzzWave(phase));
    }
    // Both filters carry state from sample to sample, so the pass runs once, in order. The switch
    // noise is added only afterwards, so the low-pass does not dull its click.
    Biquad body(Biquad::Kind::BandPass, 900, 1.2);
    OnePole soften(3500);
    for (float& s : out)
        s = soften.lowPass(0.6f * s + 1.4f * body.process(s));
    Random rng(102); // the switch
    addInto(out, bandNoise(rng, 0.02, 1500, 8000, [](double t) { return attackDecay(t, 0.0005, 0.004); }), 0,
        0.8f);
    fadeEdges(out, 0.001, 0.03);
    applyLevel(out, levels::kEffect);
    return out;
}

// Two rising drops 0.12 s apart, the second pitched higher, lead into two overlapping bells. The
// bells last 0.35 and 0.3 s from 0.22 and 0.27 s, so both end at 0.57 s, inside the buffer.
Samples colourBottleTap()
{
    Samples out(framesFor(0.6));
    addInto(out, chirp(260, 720, 0.09, 0.004, 0.05), 0, 0.9f);
    addInto(out, chirp(320, 880, 0.09, 0.004, 0.05), framesFor(0.12), 0.8f);
    addInto(out, bell(2093, 0.35, 0.12, 0.6), framesFor(0.22), 0.25f);
    addInto(out, bell(2637, 0.3, 0.1, 0.6), framesFor(0.27), 0.2f);
    fadeEdges(out, 0.001, 0.05);
    applyLevel(out, levels::kEffect);
    return out;
}

Samples dryerLoop()
{
    constexpr double kLoop = 2.0;
    // A sine meets itself at the seam only after a whole number of cycles: 117 Hz makes 234 in 2 s
    // and 1410 Hz makes 2820. The harmonics are whole multiples of the hum, so they close as well,
    // and the 4 Hz wobble makes 8.
    const double hum = loopFrequency(117, kLoop);
    const double whine = loopFrequency(1410, kLoop);
    Samples motor = periodic(kLoop, [&](double t) {
        double v = 0.0;
        for (int h = 1; h <= 8; ++h)
            v += std::sin(kTwoPi * hum * h * t) / h;
        const double wobble = 1.0 + 0.06 * std::sin(kTwoPi * 4.0 * t);
        return wobble * (0.6 * v + 0.06 * std::sin(kTwoPi * whine * t));
    });
    Samples air = seamlessTake(kLoop, 0.3, [](std::size_t frames) {
        Samples a = quietNoise(103, frames, 250, 5000);
        Samples b = quietNoise(104, frames, 60, 600);
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = secondsOf(i);
            // The 0.5 Hz swell takes exactly one loop, so its gain is the same one loop later. It
            // moves the wide band only and leaves the low roar steady.
            a[i] = static_cast<float>(0.7 * a[i] * (1.0 + 0.1 * std::sin(kTwoPi * 0.5 * t)) + 0.5 * b[i]);
        }
        return a;
    });
    return closeLoop({ motor, air });
}

Samples combLoop()
{
    constexpr double kLoop = 1.6;
    constexpr double kStroke = 0.6;
    Samples ring(framesFor(kLoop));
    Random rng(105);
    // The strokes start 0.8 s apart, half the loop, so the rhythm stays even across the seam. They
    // share one generator, which gives the second stroke its own pattern of ticks.
    for (double strokeAt : { 0.05, 0.85 }) {
        // The teeth pass fastest mid-stroke.
        for (double t = 0.0; t < kStroke;) {
            // The small offsets keep the sine above zero from the first tooth to the last, so
            // speed runs from about 0.1 up to 1 and back.
            const double speed = std::sin(std::numbers::pi * (t + 0.02) / (kStroke + 0.04));
            // Drawn once and kept, so that a tooth's noise and its ring are loud or soft together.
            const double gain = 0.5 + 0.5 * rng.unit();
            Samples tick
                = bandNoise(rng, 0.01, 2500, 8000, [](double u) { return attackDecay(u, 0.0003, 0.0018); });
            addInto(ring, tick, static_cast<std::ptrdiff_t>(framesFor(strokeAt + t)),
                static_cast<float>(gain), true);
            addInto(ring, bell(3200 + 600 * rng.unit(), 0.012, 0.003, 0.2),
                static_cast<std::ptrdiff_t>(framesFor(strokeAt + t)), static_cast<float>(0.3 * gain), true);
            // At the start this gives about 39 teeth a second, in mid-stroke 80, or one every 12.5
            // ms. The step is never shorter than that, so the loop always ends.
            t += 1.0 / (35.0 + 45.0 * speed);
        }
        Samples rustle = bandNoise(rng, kStroke, 1500, 6000,
            [](double u) { return std::pow(std::sin(std::numbers::pi * u / kStroke), 2.0); });
        addInto(ring, rustle, static_cast<std::ptrdiff_t>(framesFor(strokeAt)), 0.35f, true);
    }
    return closeLoop({ ring });
}

Samples scissorsLoop()
{
    constexpr double kLoop = 1.0;
    Samples ring(framesFor(kLoop));
    Random rng(106);
    // Two snips 0.25 s apart, then 0.75 s until the first comes round again. In each, the ring and
    // the falling chirp start 20 and 25 ms after the noise, as if the blades slide first and then
    // meet.
    for (double at : { 0.05, 0.3 }) {
        const auto start = static_cast<std::ptrdiff_t>(framesFor(at));
        addInto(ring,
            sweptNoise(rng, 0.08, 3000, 7500, 3.0, [](double t) { return attackDecay(t, 0.003, 0.02); }),
            start, 1.0f, true);
        addInto(ring, bell(4186, 0.2, 0.035, 0.8), start + static_cast<std::ptrdiff_t>(framesFor(0.02)), 0.3f,
            true);
        addInto(ring, chirp(1500, 700, 0.03, 0.0005, 0.008),
            start + static_cast<std::ptrdiff_t>(framesFor(0.025)), 0.5f, true);
    }
    return closeLoop({ ring });
}

Samples trimmerLoop()
{
    constexpr double kLoop = 1.0;
    const double hz = loopFrequency(120, kLoop);
    // The filters start from rest, so their first output would not match the end of the loop; the
    // lambda therefore fills however many frames settledPeriod asks for. With a constant pitch the
    // phase can come straight from t, and the 3 Hz wobble makes whole cycles in 1 s.
    Samples buzz = settledPeriod(kLoop, [&](std::size_t frames) {
        Samples s(frames);
        Biquad body(Biquad::Kind::BandPass, 1000, 1.5);
        OnePole soften(4000);
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = secondsOf(i);
            const double wave = buzzWave(kTwoPi * hz * t) * (1.0 + 0.08 * std::sin(kTwoPi * 3.0 * t));
            const auto x = static_cast<float>(wave);
            s[i] = soften.lowPass(0.5f * x + 1.5f * body.process(x));
        }
        return s;
    });
    Samples hiss = seamlessTake(kLoop, 0.2, [](std::size_t frames) {
        Samples n = quietNoise(107, frames, 2000, 8000);
        for (float& s : n)
            s *= 0.12f;
        return n;
    });
    return closeLoop({ buzz, hiss });
}

Samples hairGrowthLoop()
{
    constexpr double kLoop = 2.4;
    Samples ring(framesFor(kLoop));
    // Soft bells climbing a pentatonic scale and coming back down, once round the loop.
    constexpr double notes[] = { 1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0, 2349.3, 2637.0 };
    for (int k = 0; k < 16; ++k) {
        // Counts up for k = 0 to 7 and down for 8 to 15, so the top note sounds twice in a row,
        // and so does the lowest across the seam.
        const double hz = k < 8 ? notes[k] : notes[15 - k];
        // Notes are 0.15 s apart and every other one is louder. The last starts at 2.25 s and
        // rings for 0.8 s, so its tail has to carry on at the start of the ring.
        addInto(ring, bell(hz, 0.8, 0.25, 0.5), static_cast<std::ptrdiff_t>(framesFor(k * kLoop / 16)),
            k % 2 == 0 ? 0.22f : 0.15f, true);
    }
    Random rng(108);
    for (int k = 0; k < 6; ++k) { // little glugs of oil
        // Each glug starts in the first 0.12 s of its own 0.4 s slot, which keeps them uneven but
        // never bunched.
        const double at = kLoop * (k + 0.3 * rng.unit()) / 6.0;
        addInto(ring, chirp(180 + 80 * rng.unit(), 480 + 150 * rng.unit(), 0.07, 0.004, 0.03),
            static_cast<std::ptrdiff_t>(framesFor(at)), 0.35f, true);
    }
    // Unadjusted, 523.25 Hz would make 1255.8 cycles in 2.4 s and jump at the seam, so the chord
    // goes through loopFrequency first.
    const double a = loopFrequency(523.25, kLoop), b = loopFrequency(659.25, kLoop),
                 c = loopFrequency(783.99, kLoop);
    Samples pad = periodic(kLoop, [&](double t) {
        const double swell = 0.7 + 0.3 * std::sin(kTwoPi * 2.0 * t / kLoop);
        return 0.06 * swell
            * (std::sin(kTwoPi * a * t) + std::sin(kTwoPi * b * t) + std::sin(kTwoPi * c * t));
    });
    return closeLoop({ ring, pad });
}

Samples straightenerLoop()
{
    constexpr double kLoop = 2.0;
    Samples hiss = seamlessTake(kLoop, 0.25, [](std::size_t frames) {
        Samples n = quietNoise(109, frames, 2500, 9000);
        for (std::size_t i = 0; i < frames; ++i)
            n[i] *= static_cast<float>(0.5 * (1.0 + 0.15 * std::sin(kTwoPi * 1.5 * secondsOf(i))));
        return n;
    });
    Samples crackle(framesFor(kLoop));
    Random rng(110);
    // The start times cover the whole loop, so a crackle may begin just before the seam and run
    // over it.
    for (int k = 0; k < 70; ++k) {
        const double at = kLoop * rng.unit();
        addInto(crackle,
            bandNoise(rng, 0.01, 1500, 9000, [](double t) { return attackDecay(t, 0.0004, 0.0015); }),
            static_cast<std::ptrdiff_t>(framesFor(at)), static_cast<float>(0.4 + 0.8 * rng.unit()), true);
    }
    const double hum = loopFrequency(100, kLoop);
    Samples warm = periodic(kLoop,
        [&](double t) { return 0.08 * std::sin(kTwoPi * hum * t) + 0.03 * std::sin(kTwoPi * 2 * hum * t); });
    return closeLoop({ hiss, crackle, warm });
}

Samples curlerLoop()
{
    constexpr double kLoop = 1.6;
    constexpr double kTwirl = 0.7;
    Samples ring(framesFor(kLoop));
    for (double at : { 0.0, 0.8 }) {
        Samples twirl(framesFor(kTwirl));
        double phase = 0.0;
        for (std::size_t i = 0; i < twirl.size(); ++i) {
            const double t = secondsOf(i);
            // Rises one octave, from 380 to 760 Hz, with a 5 % vibrato at 12 Hz. As the pitch
            // never rests, the phase is summed here too.
            const double hz = 380.0 * std::pow(2.0, t / kTwirl) * (1.0 + 0.05 * std::sin(kTwoPi * 12.0 * t));
            phase += kTwoPi * hz / kSampleRate;
            twirl[i] = static_cast<float>(
                attackHoldRelease(t, 0.05, kTwirl, 0.35) * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
        }
        addInto(ring, twirl, static_cast<std::ptrdiff_t>(framesFor(at)), 0.6f, true);
        addInto(
            ring, chirp(200, 110, 0.12, 0.003, 0.05), static_cast<std::ptrdiff_t>(framesFor(at)), 0.4f, true);
    }
    Samples warmth = seamlessTake(kLoop, 0.2, [](std::size_t frames) {
        Samples n = quietNoise(111, frames, 3000, 9000);
        for (float& s : n)
            s *= 0.15f;
        return n;
    });
    return closeLoop({ ring, warmth });
}

Samples sprayLoop()
{
    constexpr double kLoop = 1.2;
    Samples hiss = seamlessTake(kLoop, 0.25, [](std::size_t frames) {
        Samples n = quietNoise(112, frames, 2500, 10000);
        Samples body = quietNoise(113, frames, 800, 2500);
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = secondsOf(i);
            // Dividing by kLoop fixes the flutter at five whole cycles whatever the loop length;
            // at 1.2 s that is about 4.2 Hz, with the gain moving between 0.7 and 1.
            const double flutter = 0.85 + 0.15 * std::sin(kTwoPi * (5.0 / kLoop) * t);
            n[i] = static_cast<float>(flutter * (n[i] + 0.3 * body[i]));
        }
        return n;
    });
    return closeLoop({ hiss });
}

} // namespace assetgen::sound::effects
