/*
 * Turns samples into the bytes of an Ogg Vorbis file in two layers: libvorbis makes packets from
 * blocks of audio, and libogg gathers the packets into pages. A VorbisStream sets up both, and its
 * encode writes the headers, feeds the audio in chunks and marks the end, while each finished page
 * is appended to one byte vector. Each call of encodeOggVorbis uses a fresh stream.
 */
#include "OggEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace assetgen::sound {
namespace {

// Owns the libvorbis and libogg encoder state for one file.
class VorbisStream {
public:
    explicit VorbisStream(const OggSettings& settings)
    {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, 1, kSampleRate, settings.quality) != 0) {
            // The destructor does not run when a constructor throws, so the info is released here.
            vorbis_info_clear(&m_info);
            throw std::runtime_error("libvorbis refused the encoder settings");
        }
        vorbis_comment_init(&m_comment);
        if (!settings.title.empty()) vorbis_comment_add_tag(&m_comment, "TITLE", settings.title.c_str());
        // The order matters: the analysis state is built from m_info and the block from the
        // analysis state.
        vorbis_analysis_init(&m_dsp, &m_info);
        vorbis_block_init(&m_dsp, &m_block);
        // Ogg takes the serial as an int. The mask keeps it from turning negative, so two serials
        // that differ only in the top bit become the same.
        ogg_stream_init(&m_stream, static_cast<int>(settings.serial & 0x7fffffff));
    }
    ~VorbisStream()
    {
        // Released in the reverse order of set-up, as the later states refer to the earlier ones.
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }
    // The library structs own memory through raw pointers, so a copy would free it twice.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Meant for one call per object: it ends the stream and moves the bytes out.
    std::vector<std::uint8_t> encode(const Samples& samples)
    {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&m_dsp, &m_comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&m_stream, &header);
        ogg_stream_packetin(&m_stream, &comments);
        ogg_stream_packetin(&m_stream, &codebooks);
        // The headers end on a page of their own, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&m_stream, &page) != 0)
            append(page);

        constexpr std::size_t kChunk = 4096;
        for (std::size_t at = 0; at < samples.size(); at += kChunk) {
            const std::size_t count = std::min(kChunk, samples.size() - at);
            float** buffer = vorbis_analysis_buffer(&m_dsp, static_cast<int>(count));
            // Channel 0 is the only one, as the encoder was set up for mono.
            for (std::size_t i = 0; i < count; ++i)
                buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&m_dsp, static_cast<int>(count));
            drain();
        }
        // A count of zero tells libvorbis that no more audio follows; the drain after it collects
        // the last blocks.
        vorbis_analysis_wrote(&m_dsp, 0); // end of stream
        drain();
        finish();
        return std::move(m_bytes);
    }

private:
    void drain()
    {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
            // No packet is passed here because packets come from the bitrate engine, which the
            // next two calls feed and empty.
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1) {
                ogg_stream_packetin(&m_stream, &packet);
                // This hands out a page only once enough data has gathered; the rest waits for
                // more packets or for finish.
                while (ogg_stream_pageout(&m_stream, &page) != 0)
                    append(page);
            }
        }
    }

    void finish()
    {
        ogg_page page;
        while (ogg_stream_flush(&m_stream, &page) != 0)
            append(page);
    }

    void append(const ogg_page& page)
    {
        // The page points into memory owned by the Ogg stream, so its bytes are copied before the
        // next call on that stream.
        m_bytes.insert(m_bytes.end(), page.header, page.header + page.header_len);
        m_bytes.insert(m_bytes.end(), page.body, page.body + page.body_len);
    }

    vorbis_info m_info {};
    vorbis_comment m_comment {};
    vorbis_dsp_state m_dsp {};
    vorbis_block m_block {};
    ogg_stream_state m_stream {};
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

std::vector<std::uint8_t> encodeOggVorbis(const Samples& samples, const OggSettings& settings)
{
    VorbisStream stream(settings);
    return stream.encode(samples);
}

std::uint32_t serialFor(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    // Reading the characters as unsigned keeps bytes above 127 from being sign-extended and
    // changing the upper bits of the hash. The product wraps at 32 bits, which is well defined for
    // unsigned numbers.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

} // namespace assetgen::sound
