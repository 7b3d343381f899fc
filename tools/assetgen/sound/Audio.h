#pragma once

// Mono sample buffers at the one rate every generated sound uses. 22.05 kHz keeps the files small
// and the encoding quick; the voice synthesiser speaks at this rate too, so voices need no
// resampling beyond their own pitch shift.

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace assetgen::sound {

inline constexpr int kSampleRate = 22050;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<float>;

inline std::size_t framesFor(double seconds)
{
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double secondsOf(std::size_t frames) { return static_cast<double>(frames) / kSampleRate; }

// The frequency nearest to `hz` that fits a whole number of cycles into `loopSeconds`, so that a
// tone rendered over the loop joins its own start without a step.
inline double loopFrequency(double hz, double loopSeconds)
{
    const double cycles = std::max(1.0, std::round(hz * loopSeconds));
    return cycles / loopSeconds;
}

} // namespace assetgen::sound
