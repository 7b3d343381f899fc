/*
 * Turns each backend call into a `sound` event and makes no sound. Calls that name a file first
 * pass through checkExists, so a missing file's log line and `asset_missing` event come before the
 * `sound` event. Three flags, for started, paused by the game and paused as a whole, stand in for
 * a real player's state; effects are not tracked, so a stop is reported even for an unknown id.
 */
#include "engine/audio/RecordingBackend.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

#include <cmath>

namespace kite {
namespace {

// Headless runs without an event log pay for no JSON.
template <typename Build> void emitSound(Build&& build)
{
    // The builder runs only when a sink is set. Its lambdas capture by reference, which is fine
    // because they are called before emitSound returns.
    if (Events::hasSink()) Events::emit("sound", build());
}

// 0.3f would otherwise print as 0.30000001192092896 in the event log.
double printable(float volume) { return std::round(static_cast<double>(volume) * 1e4) / 1e4; }

} // namespace

void RecordingBackend::checkExists(const std::string& file)
{
    // The name is remembered whether or not the file exists, so each name costs one lookup per
    // backend.
    if (!m_checked.insert(file).second) return;
    if (!FileUtils::shared().assetExists(file)) {
        log("audio: missing sound \"{}\"", file);
        Events::emit("asset_missing", { { "file", file } });
    }
}

void RecordingBackend::playMusic(const std::string& file, bool loop)
{
    checkExists(file);
    // Set even for a missing file. Nothing here ends a track by itself, so a non-looping one
    // counts as started until stopMusic.
    m_musicStarted = true;
    m_musicPaused = false;
    emitSound([&] { return nlohmann::json { { "op", "music" }, { "file", file }, { "loop", loop } }; });
}

void RecordingBackend::stopMusic()
{
    m_musicStarted = false;
    m_musicPaused = false;
    emitSound([&] { return nlohmann::json { { "op", "musicStop" } }; });
}

void RecordingBackend::pauseMusic()
{
    m_musicPaused = true;
    emitSound([&] { return nlohmann::json { { "op", "musicPause" } }; });
}

void RecordingBackend::resumeMusic()
{
    m_musicPaused = false;
    emitSound([&] { return nlohmann::json { { "op", "musicResume" } }; });
}

void RecordingBackend::setMusicVolume(float volume)
{
    emitSound([&] { return nlohmann::json { { "op", "musicVolume" }, { "v", printable(volume) } }; });
}

// The two pauses are separate flags, so after pauseMusic, pauseAll and resumeAll the music still
// counts as paused.
bool RecordingBackend::isMusicPlaying() const { return m_musicStarted && !m_musicPaused && !m_allPaused; }

void RecordingBackend::playEffect(unsigned id, const std::string& file, bool loop)
{
    // A missing file still gives a `play` event with its id.
    checkExists(file);
    emitSound([&] {
        return nlohmann::json { { "op", "play" }, { "file", file }, { "loop", loop }, { "id", id } };
    });
}

void RecordingBackend::stopEffect(unsigned id)
{
    emitSound([&] { return nlohmann::json { { "op", "stop" }, { "id", id } }; });
}
void RecordingBackend::stopAllEffects()
{
    emitSound([&] { return nlohmann::json { { "op", "stopAll" } }; });
}
void RecordingBackend::preloadEffect(const std::string& file)
{
    checkExists(file);
    emitSound([&] { return nlohmann::json { { "op", "preload" }, { "file", file } }; });
}
void RecordingBackend::setEffectsVolume(float volume)
{
    emitSound([&] { return nlohmann::json { { "op", "effectsVolume" }, { "v", printable(volume) } }; });
}

void RecordingBackend::pauseAll()
{
    m_allPaused = true;
    emitSound([&] { return nlohmann::json { { "op", "pauseAll" } }; });
}

void RecordingBackend::resumeAll()
{
    m_allPaused = false;
    emitSound([&] { return nlohmann::json { { "op", "resumeAll" } }; });
}

} // namespace kite
