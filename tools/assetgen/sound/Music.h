#pragma once

// The background music: a cheerful 16-bar loop in C major pentatonic at about 110 beats per
// minute, a bell-like melody over plucked chords, a bouncing bass and soft drums. Every note is
// written around a ring the length of the loop, so notes that ring past the end sound on at the
// start and the loop has no seam.

#include "Audio.h"

namespace assetgen::sound {

inline constexpr std::size_t kMusicBeatFrames = 12000; // 110.25 beats per minute at 22.05 kHz
inline constexpr int kMusicBars = 16;
inline constexpr int kMusicBeatsPerBar = 4;

Samples backgroundMusic();

} // namespace assetgen::sound
