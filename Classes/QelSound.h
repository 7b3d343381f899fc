#pragma once

// The game's sound calls, forwarded to the engine's audio engine. These never look at the
// sound switch: every call site that plays an effect or starts the music tests `music == 1`
// itself, right before the call. Stopping and volume changes are never guarded.

#include <string>

class QelSound {
public:
    // Plays once; returns the effect's id (never 0).
    static unsigned playEffect(const std::string& file);
    static unsigned playEffect(const std::string& file, bool loop);
    static void stopEffect(unsigned id);
    static void stopAllEffects();
    static void preloadEffect(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    static void applyMusicVolume(float volume);
    static void applyEffectsVolume(float volume);
};
