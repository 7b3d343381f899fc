#pragma once

// One table of levels, so that voices stay on top, effects sit a little lower and the music stays
// quiet enough to talk over. A sound is scaled until either its peak or its RMS (over the whole
// sound) reaches the limit, so that dense buzzes and hisses do not sound louder than sparse
// clicks of the same peak. No peak reaches 1, so nothing clips.

namespace assetgen::sound {

struct Level {
    float peak;
    float rms;
};

namespace levels {
inline constexpr Level kVoice { 0.89f, 0.25f }; // the peak decides: about -1 dBFS
inline constexpr Level kEffect { 0.63f, 0.13f }; // about -4 dBFS
inline constexpr Level kLoop { 0.50f, 0.10f }; // looping tool sounds run for long stretches
inline constexpr Level kMusic { 0.40f, 0.08f }; // about -8 dBFS
} // namespace levels

} // namespace assetgen::sound
