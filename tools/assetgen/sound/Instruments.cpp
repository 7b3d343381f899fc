/*
 * Computes sounds frame by frame: the tonal sources sum sine partials or advance a phase, the
 * noise sources filter random samples. Tones take their gain over time from attackDecay, while
 * noises take an envelope from the caller, for which attackHoldRelease also serves. The noise
 * sources draw from the caller's generator, so the order and length of calls that share one decide
 * what each of them gets.
 */
#include "Instruments.h"

#include "Filters.h"
#include "Mixing.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

double attackDecay(double t, double attack, double decay)
{
    if (t < 0.0) return 0.0;
    // With an attack of 0 this branch is never taken, so nothing divides by zero. At t = attack
    // the decay starts from exp(0) = 1, which joins the rise without a step.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double attackHoldRelease(double t, double attack, double length, double release)
{
    if (t < 0.0 || t >= length) return 0.0;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = release > 0.0 ? std::min(1.0, (length - t) / release) : 1.0;
    // The lower ramp wins. With attack 0.1, length 0.3 and release 0.15 the gain holds 1 from 0.1
    // to 0.15 and is 0.5 at 0.225.
    return std::min(rise, fall);
}

Samples bell(double hz, double seconds, double decay, double brightness)
{
    struct Partial {
        double ratio, gain, decayScale;
    };
    // Ratios of a small tuned bar: bright but still clearly pitched.
    constexpr Partial partials[] = { { 1.0, 1.0, 1.0 }, { 2.0, 0.35, 0.6 }, { 3.01, 0.22, 0.4 },
        { 4.16, 0.14, 0.3 }, { 5.43, 0.08, 0.22 } };
    Samples out(framesFor(seconds));
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // Partials near half the sample rate would alias to false pitches, so they are left out.
        // At 22.05 kHz the limit is 9922.5 Hz, and a 3520 Hz bell keeps only its first two.
        if (f >= kSampleRate * 0.45) continue;
        const double gain = p.ratio == 1.0 ? p.gain : p.gain * brightness;
        const double d = decay * p.decayScale;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = secondsOf(i);
            out[i] += static_cast<float>(gain * attackDecay(t, 0.002, d) * std::sin(kTwoPi * f * t));
        }
    }
    return out;
}

Samples pluck(double hz, double seconds, double decay, int harmonics)
{
    Samples out(framesFor(seconds));
    for (int h = 1; h <= harmonics; ++h) {
        const double f = hz * h;
        if (f >= kSampleRate * 0.45) break;
        // Harmonics 1, 2 and 3 get gains of 1, 0.32 and 0.15.
        const double gain = 1.0 / (h * h * 0.7 + 0.3);
        const double d = decay / (1.0 + 0.6 * (h - 1));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = secondsOf(i);
            out[i] += static_cast<float>(gain * attackDecay(t, 0.004, d) * std::sin(kTwoPi * f * t));
        }
    }
    // A short release so that a note cut at its length does not click.
    fadeEdges(out, 0.0, std::min(0.03, seconds * 0.5));
    return out;
}

Samples chirp(double fromHz, double toHz, double seconds, double attack, double decay)
{
    Samples out(framesFor(seconds));
    double phase = 0.0;
    const double ratio = toHz / fromHz;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsOf(i);
        const double f = fromHz * std::pow(ratio, std::min(1.0, t / seconds));
        // The phase is summed step by step because the frequency moves; sin(kTwoPi * f * t) with a
        // changing f would not sound at f.
        phase += kTwoPi * f / kSampleRate;
        out[i] = static_cast<float>(attackDecay(t, attack, decay) * std::sin(phase));
    }
    fadeEdges(out, 0.0, std::min(0.01, seconds * 0.5));
    return out;
}

Samples sweptNoise(
    Random& rng, double seconds, double fromHz, double toHz, double q, const Envelope& envelope)
{
    Samples out(framesFor(seconds));
    Biquad band(Biquad::Kind::BandPass, fromHz, q);
    const double ratio = toHz / fromHz;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsOf(i);
        // The centre is retuned once in 16 frames, from the first one on, which saves a power and
        // a filter update on the others.
        if (i % 16 == 0) band.set(fromHz * std::pow(ratio, std::min(1.0, t / seconds)), q);
        const auto white = static_cast<float>(rng.range(-1.0, 1.0));
        out[i] = static_cast<float>(envelope(t)) * band.process(white);
    }
    return out;
}

Samples bandNoise(Random& rng, double seconds, double lowHz, double highHz, const Envelope& envelope)
{
    Samples out(framesFor(seconds));
    Biquad high(Biquad::Kind::HighPass, lowHz, 0.707);
    Biquad low(Biquad::Kind::LowPass, highHz, 0.707);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto white = static_cast<float>(rng.range(-1.0, 1.0));
        out[i] = static_cast<float>(envelope(secondsOf(i))) * low.process(high.process(white));
    }
    return out;
}

} // namespace assetgen::sound
