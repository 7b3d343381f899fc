/*
 * Works on whole sample buffers: summing, measuring, scaling, fading, closing loops and
 * resampling. Nothing is clipped while mixing, so sums may pass 1 until applyLevel or normalise
 * measures the buffer and applies one gain to all of it. Fades and sums change the peak and the
 * RMS, so levelling belongs after them.
 */
#include "Mixing.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

void addInto(Samples& out, const Samples& part, std::ptrdiff_t at, float gain, bool wrap)
{
    const auto size = static_cast<std::ptrdiff_t>(out.size());
    if (size == 0) return;
    for (std::size_t i = 0; i < part.size(); ++i) {
        std::ptrdiff_t j = at + static_cast<std::ptrdiff_t>(i);
        // The remainder of a negative number is negative in C++, hence the second step: with size
        // 10, j = -3 gives -3, then 7. A part longer than the ring laps it and adds onto itself.
        if (wrap)
            j = ((j % size) + size) % size;
        else if (j < 0 || j >= size)
            continue;
        out[static_cast<std::size_t>(j)] += part[i] * gain;
    }
}

float peakOf(const Samples& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float rmsOf(const Samples& samples, std::size_t begin, std::size_t end)
{
    // The default end is the largest size_t, which this cuts down to the whole buffer.
    end = std::min(end, samples.size());
    if (begin >= end) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += double(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / double(end - begin)));
}

void normalise(Samples& samples, float peak)
{
    const float current = peakOf(samples);
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& s : samples)
        s *= gain;
}

void applyLevel(Samples& samples, Level level)
{
    const float peak = peakOf(samples);
    const float rms = rmsOf(samples);
    // Silence has no gain that would bring it to a level, and dividing by zero must be avoided.
    if (peak <= 0.0f || rms <= 0.0f) return;
    // The smaller gain keeps both limits. For kEffect, a peak of 0.9 and an RMS of 0.2 ask for 0.7
    // and 0.65; 0.65 is used and the peak ends at 0.585.
    const float gain = std::min(level.peak / peak, level.rms / rms);
    for (float& s : samples)
        s *= gain;
}

void fadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds)
{
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, framesFor(fadeInSeconds));
    const std::size_t out = std::min(n, framesFor(fadeOutSeconds));
    // The outermost sample becomes 0: a fade of 4 frames multiplies by 0, 0.25, 0.5 and 0.75. A
    // fade of 0 frames skips its loop and so never divides by zero.
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

Samples crossfadeLoop(const Samples& take, std::size_t loopFrames, std::size_t crossfadeFrames)
{
    crossfadeFrames = std::min(crossfadeFrames, loopFrames);
    Samples loop(take.begin(), take.begin() + static_cast<std::ptrdiff_t>(std::min(take.size(), loopFrames)));
    // A take shorter than the loop is padded with silence.
    loop.resize(loopFrames, 0.0f);
    for (std::size_t i = 0; i < crossfadeFrames && loopFrames + i < take.size(); ++i) {
        // Sampled at mid-frame, so a fade of 4 gives t = 0.125 to 0.875. The squares of the two
        // weights add up to 1. The first frame is nearly all take[loopFrames], the natural
        // successor of the loop's last frame.
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(crossfadeFrames);
        const double in = std::sin(0.5 * std::numbers::pi * t);
        const double out = std::cos(0.5 * std::numbers::pi * t);
        loop[i] = static_cast<float>(take[i] * in + take[loopFrames + i] * out);
    }
    return loop;
}

void startAtZeroCrossing(Samples& loop)
{
    const std::size_t n = loop.size();
    if (n < 2) return;
    // Of the rising crossings near the start, take the one with the gentlest slope: the wrap is
    // then the smallest step the loop contains there.
    std::size_t best = 0;
    float bestStep = 0.0f;
    bool found = false;
    const std::size_t search = std::min(n, framesFor(0.05));
    for (std::size_t k = 0; k < search; ++k) {
        // For k = 0 this is the last sample, so the present seam is a candidate too.
        const float before = loop[(k + n - 1) % n];
        const float here = loop[k];
        if (before < 0.0f && here >= 0.0f) {
            const float step = here - before;
            if (!found || step < bestStep) {
                best = k;
                bestStep = step;
                found = true;
            }
        }
    }
    if (found) std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
}

Samples speedUp(const Samples& samples, double factor)
{
    if (samples.empty() || factor <= 0.0) return samples;
    const auto n = static_cast<std::ptrdiff_t>(samples.size());
    const auto at = [&](std::ptrdiff_t i) {
        return i < 0 || i >= n ? 0.0 : double(samples[static_cast<std::size_t>(i)]);
    };
    // Keeps the last read position within the input: 10 samples at factor 2 give floor(9 / 2) + 1
    // = 5 frames, read at 0, 2, 4, 6 and 8.
    const auto frames = static_cast<std::size_t>(std::floor(double(n - 1) / factor)) + 1;
    Samples out(frames);
    for (std::size_t k = 0; k < frames; ++k) {
        const double pos = double(k) * factor;
        const auto i = static_cast<std::ptrdiff_t>(std::floor(pos));
        const double f = pos - double(i);
        // Neighbours beyond either end count as 0.
        const double p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Catmull-Rom: passes through the samples, no overshoot ringing of a sinc.
        const double v
            = p1 + 0.5 * f * (p2 - p0 + f * (2 * p0 - 5 * p1 + 4 * p2 - p3 + f * (3 * (p1 - p2) + p3 - p0)));
        out[k] = static_cast<float>(v);
    }
    return out;
}

} // namespace assetgen::sound
