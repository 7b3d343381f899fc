#pragma once

// Whole-buffer operations: mixing parts together, levels, fades and the two ways a loop is made
// seamless (rendering around a ring, and cross-fading a longer take over its own start).

#include "Audio.h"
#include "Levels.h"

#include <cstddef>

namespace assetgen::sound {

// Adds `part` × gain into `out` starting at frame `at`; frames past the end are dropped, or, with
// `wrap`, continue from the start of `out` (for sounds that loop).
void addInto(Samples& out, const Samples& part, std::ptrdiff_t at, float gain = 1.0f, bool wrap = false);

float peakOf(const Samples& samples);
float rmsOf(const Samples& samples, std::size_t begin = 0, std::size_t end = static_cast<std::size_t>(-1));

// Scales so that the largest magnitude becomes `peak` (a silent buffer stays silent).
void normalise(Samples& samples, float peak);

// Scales so that the peak or the RMS reaches its limit, whichever comes first.
void applyLevel(Samples& samples, Level level);

// Linear fades at both ends.
void fadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

// Turns a take of `loopFrames` + `crossfadeFrames` frames into a loop of `loopFrames`: the extra
// tail is faded out over the faded-in start, so that the last frame leads into the first as it
// did in the take. Equal-power weights suit uncorrelated material such as noise.
Samples crossfadeLoop(const Samples& take, std::size_t loopFrames, std::size_t crossfadeFrames);

// Rotates a loop so that it starts at the rising zero crossing nearest its start; the loop plays
// the same, but the file opens and closes at a zero crossing on the same phase.
void startAtZeroCrossing(Samples& loop);

// Plays `samples` `factor` times faster (higher and shorter) by cubic interpolation.
Samples speedUp(const Samples& samples, double factor);

} // namespace assetgen::sound
