#pragma once

// The seam between the audio engine and whatever makes (or records) the sound. The engine hands
// out effect ids and keeps the volumes; a backend only carries the calls out. Backends are used
// from the game thread only.

#include <string>

namespace kite {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // 0..1, already clamped by the engine. Music keeps playing at volume 0.
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;

    // `id` is fresh for every call (never 0). A file that cannot be played leaves the id unused.
    virtual void playEffect(unsigned id, const std::string& file, bool loop) = 0;
    // Ids that are old, unknown or already finished are ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Every effect and the music (the app going to the background and back).
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

} // namespace kite
