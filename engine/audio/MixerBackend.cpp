/*
 * Plays music and effects through SDL_mixer. Effects go from name to cached chunk to a mixing
 * channel, and m_channels, indexed by the mixer's channel number, remembers which id started there
 * last, so that stopEffect can find it. Music is a single loaded track, replaced when another name
 * is played. Failed names collect in m_reported, shared by effects and music, which keeps the log
 * to one line per name. The process-wide flag g_deviceOpen is claimed in create and given back by
 * its failure paths or the destructor.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

namespace kite {
namespace {

// SDL_mixer keeps its state in the process; two backends would fight over it.
std::atomic<bool> g_deviceOpen { false };

// Maps 0..1 to the mixer's 0..128 with rounding: 0.3 gives 38.4, hence 38.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

void MixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void MixerBackend::MusicDeleter::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

std::unique_ptr<MixerBackend> MixerBackend::create(Options options)
{
    // The exchange tests and claims the flag in one step. This path leaves it set because it
    // belongs to the existing backend; the failures below clear it, so that create can be tried
    // again.
    if (g_deviceOpen.exchange(true)) {
        log("audio: the mixer is already open; a second one is refused");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio subsystem: {}", SDL_GetError());
        g_deviceOpen = false;
        return nullptr;
    }
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.chunkSamples) != 0) {
        log("audio: cannot open the audio device: {}", Mix_GetError());
        // The subsystem was already initialised, so it has to be released as well.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_deviceOpen = false;
        return nullptr;
    }
    // Sound effects decode through Mix_LoadWAV whatever this says; the music needs the decoder.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log("audio: no Ogg Vorbis music decoder: {}", Mix_GetError());
    // At least one channel is requested, since 0 would free them all. The returned count sizes
    // m_channels, which keeps its indexes equal to the mixer's channel numbers.
    const int channels = Mix_AllocateChannels(std::max(options.channels, 1));
    return std::unique_ptr<MixerBackend>(new MixerBackend(channels));
}

MixerBackend::MixerBackend(int channels)
    : m_channels(static_cast<std::size_t>(channels))
{
}

MixerBackend::~MixerBackend()
{
    // Silence first: the audio thread must not touch a chunk or the music after it is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music are freed while the device is still open; closing the mixer first would
    // leave the deleters working on a library already shut down.
    m_music.reset();
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

void MixerBackend::reportFailure(const std::string& file, const char* kind)
{
    // The insert fails for a name already reported, by an effect or by music, and that ends the
    // call silently.
    if (!m_reported.insert(file).second) return;
    if (FileUtils::shared().assetExists(file)) {
        log("audio: cannot decode {} \"{}\": {}", kind, file, Mix_GetError());
    } else {
        log("audio: missing {} \"{}\"", kind, file);
        Events::emit("asset_missing", { { "file", file } });
    }
}

// Returns the cached chunk, loading it on first use, or null when it cannot be played. The cache
// keeps ownership, and entries stay until the destructor, so the raw pointer remains valid while a
// channel plays it.
Mix_Chunk* MixerBackend::chunkFor(const std::string& file)
{
    if (auto found = m_chunks.find(file); found != m_chunks.end()) return found->second.get();
    const std::filesystem::path path = FileUtils::shared().fullPathForAsset(file);
    ChunkPtr chunk;
    if (path.empty()) {
        m_reported.insert(file); // not a bare name, logged by FileUtils
    } else {
        chunk.reset(Mix_LoadWAV(path.c_str()));
        if (!chunk) reportFailure(file, "effect");
    }
    // A null chunk is stored too, so a failed file is not looked up or decoded again at each play.
    return m_chunks.emplace(file, std::move(chunk)).first->second.get();
}

void MixerBackend::preloadEffect(const std::string& file) { chunkFor(file); }

// Finds the playing, non-looping channel with the smallest startedAt, or -1 if there is none. With
// starts 7, 3 (looping) and 5 on channels 0 to 2, channel 0 is taken first, 1 is skipped and 2
// wins because 5 < 7.
int MixerBackend::channelToReplace() const
{
    int oldest = -1;
    for (int ch = 0; ch < channelCount(); ++ch) {
        const Channel& c = m_channels[static_cast<std::size_t>(ch)];
        if (c.loop || !Mix_Playing(ch)) continue;
        if (oldest < 0 || c.startedAt < m_channels[static_cast<std::size_t>(oldest)].startedAt) oldest = ch;
    }
    return oldest;
}

void MixerBackend::playEffect(unsigned id, const std::string& file, bool loop)
{
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return;
    const int loops = loop ? -1 : 0;
    // Channel -1 asks for the first free one; a negative result normally means that all are busy.
    int ch = Mix_PlayChannel(-1, chunk, loops);
    if (ch < 0) {
        ch = channelToReplace();
        if (ch < 0) {
            log("audio: all {} channels hold looping effects; \"{}\" is not played", channelCount(), file);
            return;
        }
        Mix_HaltChannel(ch);
        ch = Mix_PlayChannel(ch, chunk, loops);
        if (ch < 0) {
            log("audio: cannot play \"{}\": {}", file, Mix_GetError());
            return;
        }
    }
    // Overwriting the record makes the id of a replaced effect unknown, so a late stopEffect for
    // it cannot cut the new sound. The counter is raised first, so starts are numbered from 1 in
    // play order.
    m_channels[static_cast<std::size_t>(ch)] = Channel { id, loop, ++m_playCount };
}

void MixerBackend::stopEffect(unsigned id)
{
    // Cleared records carry id 0, so without this check a stop for 0 would match them.
    if (id == 0) return;
    for (int ch = 0; ch < channelCount(); ++ch) {
        Channel& c = m_channels[static_cast<std::size_t>(ch)];
        if (c.id == id) {
            // A channel that finished on its own still carries its id until reused; halting it
            // then is harmless.
            Mix_HaltChannel(ch);
            c = Channel {};
        }
    }
}

void MixerBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
    for (Channel& c : m_channels)
        c = Channel {};
}

void MixerBackend::setEffectsVolume(float volume) { Mix_Volume(-1, mixerVolume(volume)); }

// Both tests are needed: a finished channel keeps its id, and a cleared record has none. Sorting
// by startedAt is required because channels are reused, so their numbers say nothing about age.
std::vector<unsigned> MixerBackend::playingEffectIds() const
{
    std::vector<const Channel*> playing;
    for (int ch = 0; ch < channelCount(); ++ch)
        if (m_channels[static_cast<std::size_t>(ch)].id != 0 && Mix_Playing(ch))
            playing.push_back(&m_channels[static_cast<std::size_t>(ch)]);
    std::sort(playing.begin(), playing.end(),
        [](const Channel* a, const Channel* b) { return a->startedAt < b->startedAt; });
    std::vector<unsigned> ids;
    for (const Channel* c : playing)
        ids.push_back(c->id);
    return ids;
}

MixerBackend::OutputSpec MixerBackend::outputSpec() const
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // With no open device the query returns 0, and the result is all zeros and false.
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return {};
    return { frequency, channels, format == AUDIO_S16SYS };
}

void MixerBackend::playMusic(const std::string& file, bool loop)
{
    // Playing the loaded file again skips the load and just restarts it. For another name the old
    // track is stopped and freed before the new one is tried, so a failed load ends in silence.
    if (!m_music || file != m_musicFile) {
        Mix_HaltMusic();
        m_music.reset();
        m_musicFile.clear();
        if (m_reported.contains(file)) return; // failed before and said so
        const std::filesystem::path path = FileUtils::shared().fullPathForAsset(file);
        if (path.empty()) { // not a bare name, logged by FileUtils
            m_reported.insert(file);
            return;
        }
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music) {
            reportFailure(file, "music");
            return;
        }
        // Set only after a successful load, so the name always matches the track held in m_music.
        m_musicFile = file;
    }
    // A fresh start cancels an earlier pauseMusic; otherwise the next resumeAll would leave the
    // new track paused.
    m_musicPausedByCaller = false;
    // For music, 1 means once; 0 would mean the same, -1 forever.
    if (Mix_PlayMusic(m_music.get(), loop ? -1 : 1) != 0)
        log("audio: cannot play music \"{}\": {}", file, Mix_GetError());
}

void MixerBackend::stopMusic()
{
    Mix_HaltMusic();
    m_musicPausedByCaller = false;
}

void MixerBackend::pauseMusic()
{
    Mix_PauseMusic();
    m_musicPausedByCaller = true;
}

void MixerBackend::resumeMusic()
{
    Mix_ResumeMusic();
    m_musicPausedByCaller = false;
}

void MixerBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

// Both pauseMusic and pauseAll pause the mixer's music, so either makes this false.
bool MixerBackend::isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void MixerBackend::pauseAll()
{
    // m_musicPausedByCaller is left alone here, since resumeAll reads it to tell the game's own
    // pause from this one.
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerBackend::resumeAll()
{
    Mix_Resume(-1);
    // Music the game paused on its own stays paused.
    if (!m_musicPausedByCaller) Mix_ResumeMusic();
}

} // namespace kite
