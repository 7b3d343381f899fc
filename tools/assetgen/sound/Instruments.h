#pragma once

// The few sound sources every effect and the music are built from: struck bells, plucked tones,
// pitch glides and shaped noise. Each returns a fresh buffer that starts at its onset; callers mix
// them in with addInto.

#include "../Random.h"
#include "Audio.h"

#include <functional>

namespace assetgen::sound {

// Gain over time in seconds.
using Envelope = std::function<double(double)>;

// Rises linearly over `attack`, then decays exponentially with time constant `decay`.
double attackDecay(double t, double attack, double decay);
// Rises over `attack`, holds 1 until `length` − `release`, falls linearly to 0 at `length`.
double attackHoldRelease(double t, double attack, double length, double release);

// A struck bell or chime: slightly inharmonic partials, the upper ones dying sooner.
Samples bell(double hz, double seconds, double decay, double brightness = 1.0);

// A plucked or marimba-like tone: harmonic partials under an attack–decay envelope.
Samples pluck(double hz, double seconds, double decay, int harmonics = 4);

// A sine whose pitch glides exponentially from `fromHz` to `toHz`: bloops, pops and drops.
Samples chirp(double fromHz, double toHz, double seconds, double attack, double decay);

// White noise through a band-pass whose centre moves from `fromHz` to `toHz` (exponentially),
// shaped by `envelope`.
Samples sweptNoise(
    Random& rng, double seconds, double fromHz, double toHz, double q, const Envelope& envelope);

// White noise between `lowHz` and `highHz`, shaped by `envelope`.
Samples bandNoise(Random& rng, double seconds, double lowHz, double highHz, const Envelope& envelope);

} // namespace assetgen::sound
