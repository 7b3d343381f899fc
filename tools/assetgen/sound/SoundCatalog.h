#pragma once

// Every sound of the game, by the file name it is played under, with what kind of sound it is and
// how it is made. addSounds registers this list; the tests walk it.

#include "Audio.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen::sound {

enum class SoundKind {
    Voice, // a spoken line
    Effect, // a one-shot effect
    Loop, // an effect the game plays looping
    Music, // the background music, looping
};

inline bool isLooping(SoundKind kind) { return kind == SoundKind::Loop || kind == SoundKind::Music; }

struct SoundSpec {
    std::string file;
    SoundKind kind;
    std::function<Samples()> make;
};

std::vector<SoundSpec> soundCatalog();

// The .ogg bytes of one sound.
std::vector<std::uint8_t> encodeSound(const SoundSpec& entry);

} // namespace assetgen::sound
