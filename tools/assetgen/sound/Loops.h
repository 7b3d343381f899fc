#pragma once

// Helpers for sounds that the game plays looping. A loop is built from two kinds of parts:
// periodic ones (tones whose every component fits a whole number of cycles into the loop, and
// events placed around a ring) that join their own start exactly, and free-running noise, which is
// taken a little longer than the loop and cross-faded over its start. closeLoop then starts the
// loop on a rising zero crossing, so the file opens and closes on the same phase.

#include "Audio.h"

#include <functional>

namespace assetgen::sound {

// `wave` (a function of time in seconds, periodic with `loopSeconds`) sampled over one period.
Samples periodic(double loopSeconds, const std::function<double(double)>& wave);

// A take `loopSeconds` + `crossfadeSeconds` long, made by `render(frames)`, closed into a loop.
Samples seamlessTake(
    double loopSeconds, double crossfadeSeconds, const std::function<Samples(std::size_t)>& render);

// A periodic signal run through stateful filters: `render(frames)` is called for two periods and
// the second is kept, by when the filters have settled into the period.
Samples settledPeriod(double loopSeconds, const std::function<Samples(std::size_t)>& render);

// Sums equal-length loop parts, starts the result at a zero crossing and levels it as a loop.
Samples closeLoop(const std::vector<Samples>& parts);

} // namespace assetgen::sound
