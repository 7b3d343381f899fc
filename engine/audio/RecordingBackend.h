#pragma once

// The headless backend: plays nothing and reports every call as a `sound` event (op play, stop,
// stopAll, preload, music, musicStop, musicPause, musicResume, musicVolume, effectsVolume,
// pauseAll, resumeAll, with file, loop, id and v where they apply). It keeps just enough state to
// answer isMusicPlaying. A sound file missing from the asset root is reported once per name, as
// the real backend would: one log line and an `asset_missing` event.

#include "engine/audio/AudioBackend.h"

#include <string>
#include <unordered_set>

namespace kite {

class RecordingBackend final : public AudioBackend {
public:
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;

    void playEffect(unsigned id, const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void setEffectsVolume(float volume) override;

    void pauseAll() override;
    void resumeAll() override;

private:
    void checkExists(const std::string& file);

    std::unordered_set<std::string> m_checked;
    bool m_musicStarted = false;
    bool m_musicPaused = false; // by pauseMusic
    bool m_allPaused = false; // by pauseAll
};

} // namespace kite
