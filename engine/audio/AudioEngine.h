#pragma once

// The game's audio engine: one background-music channel and any number of effects, named by
// bare asset file name and identified by unsigned ids. Ids are never 0 and never reused within a
// run, so a stale id kept by a screen can only ever stop nothing. The sound itself is made by an
// AudioBackend: MixerBackend on a real device, RecordingBackend (the default) headless.
// Game thread only.

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace kite {

class AudioEngine {
public:
    static AudioEngine& shared();

    AudioEngine();
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);

    // Replaces the backend; null installs a RecordingBackend. Volumes other than the defaults are
    // handed on to the new backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *m_backend; }

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    bool isBackgroundMusicPlaying() const;

    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    void pauseAll();
    void resumeAll();

private:
    static float clampVolume(float volume);

    std::unique_ptr<AudioBackend> m_backend;
    unsigned m_lastEffectId = 0;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

} // namespace kite
