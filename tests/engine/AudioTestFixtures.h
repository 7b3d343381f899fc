#pragma once

// Sound fixtures for the audio tests: tones written as Ogg Vorbis (libvorbisenc) or WAV, and a
// capture of SDL's disk audio driver, which writes the mixed output to a raw file (signed 16-bit,
// interleaved stereo) instead of a sound card, so a test can look at the real samples.

#include "ServiceTestHelpers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include <vorbis/vorbisenc.h>

namespace kite::test {

constexpr int kToneRate = 44100;

inline float toneSample(double hz, double amplitude, long frame)
{
    return static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * frame / kToneRate));
}

// A mono sine tone encoded as Ogg Vorbis.
inline void writeOggTone(const std::filesystem::path& path, double hz, double seconds, double amplitude)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kToneRate, 0.5f) != 0)
        throw std::runtime_error("vorbis_encode_init_vbr failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 20240601);

    std::string out;
    ogg_page page;
    auto appendPage = [&out, &page] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page))
        appendPage();

    const long total = std::lround(seconds * kToneRate);
    long done = 0;
    for (;;) {
        const long n = std::min(1024L, total - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                buffer[0][i] = toneSample(hz, amplitude, done + i);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    appendPage();
            }
        }
        if (n <= 0) break;
    }
    while (ogg_stream_flush(&stream, &page))
        appendPage();

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    writeBytes(path, out);
}

// A mono sine tone as 16-bit PCM WAV.
inline void writeWavTone(const std::filesystem::path& path, double hz, double seconds, double amplitude)
{
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * kToneRate));
    std::string out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kToneRate);
    u32(kToneRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(toneSample(hz, amplitude, i) * 32767))));
    writeBytes(path, out);
}

// What a stretch of the left channel sounds like.
struct SoundStretch {
    int peak = 0; // largest absolute sample
    double soundingSeconds = 0; // from the first to the last sample above the noise floor
    double frequency = 0; // rising zero crossings per second within the sounding part
};

// Routes SDL audio to a raw file for the lifetime of the object. Create it before the backend.
class DiskAudio {
public:
    static constexpr int kBytesPerFrame = 4; // stereo, 16 bit

    // `delayMs`: how long the driver waits per buffer of 1024 frames (23 ms of sound); small
    // values run the audio faster than real time.
    DiskAudio(const std::filesystem::path& file, int delayMs)
        : m_file(file)
        , m_delay(std::to_string(delayMs))
        , m_driver("SDL_AUDIODRIVER", "disk")
        , m_output("SDL_DISKAUDIOFILE", m_file.c_str())
        , m_pace("SDL_DISKAUDIODELAY", m_delay.c_str())
    {
    }

    std::uintmax_t bytesWritten() const
    {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(m_file, ec);
        return ec ? 0 : size;
    }

    static std::uintmax_t bytesFor(double seconds)
    {
        return static_cast<std::uintmax_t>(seconds * kToneRate) * kBytesPerFrame;
    }

    // Lets the device produce at least `bytes` of output in total.
    void waitForBytes(std::uintmax_t bytes) const
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (bytesWritten() < bytes) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ADD_FAILURE() << "the disk audio driver stopped writing at " << bytesWritten() << " bytes";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // The left channel of everything written so far (read it after the device closed).
    std::vector<std::int16_t> leftChannel() const
    {
        const std::string bytes = readBytes(m_file);
        std::vector<std::int16_t> left(bytes.size() / kBytesPerFrame);
        for (std::size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], bytes.data() + i * kBytesPerFrame, sizeof(std::int16_t));
        return left;
    }

    static std::size_t frameAt(std::uintmax_t byteOffset)
    {
        return static_cast<std::size_t>(byteOffset / kBytesPerFrame);
    }

    static SoundStretch analyse(const std::vector<std::int16_t>& left, std::size_t from, std::size_t to)
    {
        SoundStretch s;
        to = std::min(to, left.size());
        constexpr int kNoiseFloor = 300;
        std::size_t first = to, last = from;
        for (std::size_t i = from; i < to; ++i) {
            const int a = std::abs(static_cast<int>(left[i]));
            s.peak = std::max(s.peak, a);
            if (a > kNoiseFloor) {
                first = std::min(first, i);
                last = i;
            }
        }
        if (first >= last) return s;
        int rising = 0;
        for (std::size_t i = first + 1; i <= last; ++i)
            rising += left[i - 1] < 0 && left[i] >= 0;
        s.soundingSeconds = static_cast<double>(last - first) / kToneRate;
        s.frequency = rising / s.soundingSeconds;
        return s;
    }

private:
    std::filesystem::path m_file;
    std::string m_delay;
    ScopedEnv m_driver;
    ScopedEnv m_output;
    ScopedEnv m_pace;
};

} // namespace kite::test
