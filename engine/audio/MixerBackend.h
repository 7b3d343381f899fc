#pragma once

// The real backend: SDL2_mixer on the default audio device (or whatever SDL_AUDIODRIVER names).
// Effects are decoded once and cached by name; each plays on one of a fixed set of mixing
// channels. When every channel is busy a new effect takes the channel of the oldest effect that
// does not loop; looping effects (the salon's tool sounds) are never cut. A file that is missing
// or cannot be decoded logs one line, once per name, and plays nothing; a missing one is also an
// `asset_missing` event.
// Only one MixerBackend can exist at a time: SDL_mixer is process-wide. Game thread only.

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace kite {

class MixerBackend final : public AudioBackend {
public:
    struct Options {
        int channels = 32;
        int frequency = 44100;
        int chunkSamples = 1024;
    };
    struct OutputSpec {
        int frequency = 0;
        int channels = 0;
        bool signed16 = false;
    };

    // Opens the audio device; nullptr and one log line when it cannot.
    static std::unique_ptr<MixerBackend> create(Options options);
    static std::unique_ptr<MixerBackend> create() { return create(Options {}); }
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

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

    // The ids of the effects still sounding (or paused), oldest first.
    std::vector<unsigned> playingEffectIds() const;
    OutputSpec outputSpec() const;
    int channelCount() const { return static_cast<int>(m_channels.size()); }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using MusicPtr = std::unique_ptr<_Mix_Music, MusicDeleter>;

    struct Channel {
        unsigned id = 0;
        bool loop = false;
        std::uint64_t startedAt = 0; // play order, to find the oldest
    };

    explicit MixerBackend(int channels);
    Mix_Chunk* chunkFor(const std::string& file);
    int channelToReplace() const;
    // One log line per name (and an `asset_missing` event when the file is not there at all).
    void reportFailure(const std::string& file, const char* kind);

    std::unordered_map<std::string, ChunkPtr> m_chunks; // null: the file failed, already logged
    std::vector<Channel> m_channels;
    std::uint64_t m_playCount = 0;
    MusicPtr m_music;
    std::string m_musicFile;
    std::unordered_set<std::string> m_reported;
    bool m_musicPausedByCaller = false;
};

} // namespace kite
