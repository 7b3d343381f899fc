/*
 * Passes sound calls on to the current backend; setBackend turns a null into a RecordingBackend,
 * so the calls need no null check. The engine itself keeps only the two volumes and the last
 * effect id, which therefore outlast a change of backend, while sounds in progress are not carried
 * over. Callers keep the id from playEffect and hand it back to stopEffect.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingBackend.h"

#include <algorithm>

namespace kite {

AudioEngine& AudioEngine::shared()
{
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine()
    : AudioEngine(nullptr)
{
}

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) { setBackend(std::move(backend)); }

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // The incoming backend already exists when the old one is destroyed here, so
    // MixerBackend::create called while a MixerBackend is still installed gives null.
    m_backend = backend ? std::move(backend) : std::make_unique<RecordingBackend>();
    // Nothing is sent at the default of 1, so a new backend has to start at full volume by itself.
    if (m_musicVolume != 1.f) m_backend->setMusicVolume(m_musicVolume);
    if (m_effectsVolume != 1.f) m_backend->setEffectsVolume(m_effectsVolume);
}

float AudioEngine::clampVolume(float volume)
{
    // NaN fails every comparison and ends up silent rather than loud.
    if (!(volume > 0.f)) return 0.f;
    // 1.7 becomes 1 and 0.4 passes unchanged.
    return std::min(volume, 1.f);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    m_backend->playMusic(file, loop);
}
void AudioEngine::stopBackgroundMusic() { m_backend->stopMusic(); }
void AudioEngine::pauseBackgroundMusic() { m_backend->pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { m_backend->resumeMusic(); }

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

bool AudioEngine::isBackgroundMusicPlaying() const { return m_backend->isMusicPlaying(); }

unsigned AudioEngine::playEffect(const std::string& file, bool loop)
{
    // Four billion effects in one run would wrap; 0 stays reserved for "none" even then.
    if (++m_lastEffectId == 0) ++m_lastEffectId;
    // The id is returned even when the backend plays nothing for it.
    m_backend->playEffect(m_lastEffectId, file, loop);
    return m_lastEffectId;
}

void AudioEngine::stopEffect(unsigned id) { m_backend->stopEffect(id); }
void AudioEngine::stopAllEffects() { m_backend->stopAllEffects(); }
void AudioEngine::preloadEffect(const std::string& file) { m_backend->preloadEffect(file); }

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::pauseAll() { m_backend->pauseAll(); }
void AudioEngine::resumeAll() { m_backend->resumeAll(); }

} // namespace kite
