/*
 * Forwards each call to the one shared audio engine and keeps no state here. The id from
 * playEffect is the link to stopEffect, so a caller that wants to end one sound early must keep
 * it.
 */
#include "QelSound.h"

#include "engine/audio/AudioEngine.h"

unsigned QelSound::playEffect(const std::string& file)
{
    return kite::AudioEngine::shared().playEffect(file, false);
}

unsigned QelSound::playEffect(const std::string& file, bool loop)
{
    return kite::AudioEngine::shared().playEffect(file, loop);
}

void QelSound::stopEffect(unsigned id) { kite::AudioEngine::shared().stopEffect(id); }

void QelSound::stopAllEffects() { kite::AudioEngine::shared().stopAllEffects(); }

void QelSound::preloadEffect(const std::string& file) { kite::AudioEngine::shared().preloadEffect(file); }

// No id comes back, unlike with effects, so there is nothing to pass to stopEffect.
void QelSound::playMusic(const std::string& file, bool loop)
{
    kite::AudioEngine::shared().playBackgroundMusic(file, loop);
}

void QelSound::applyMusicVolume(float volume)
{
    kite::AudioEngine::shared().setBackgroundMusicVolume(volume);
}

void QelSound::applyEffectsVolume(float volume) { kite::AudioEngine::shared().setEffectsVolume(volume); }
