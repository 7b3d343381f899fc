#pragma once

// Decoding .ogg bytes with libvorbisfile (an independent reader of what the encoder wrote) and the
// few measurements the sound tests make on the decoded samples.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace assetgen::testing {

struct DecodedSound {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::string title; // the TITLE comment
    std::vector<float> samples; // first channel
    double seconds() const { return rate > 0 ? double(samples.size()) / double(rate) : 0.0; }
};

inline DecodedSound decodeOgg(const std::vector<std::uint8_t>& bytes)
{
    struct Memory {
        const std::vector<std::uint8_t>* bytes;
        std::size_t at = 0;
    } memory { &bytes };
    ov_callbacks callbacks {};
    callbacks.read_func = [](void* out, std::size_t size, std::size_t count, void* source) -> std::size_t {
        auto* m = static_cast<Memory*>(source);
        const std::size_t n = std::min(size * count, m->bytes->size() - m->at);
        std::memcpy(out, m->bytes->data() + m->at, n);
        m->at += n;
        return size ? n / size : 0;
    };
    callbacks.seek_func = [](void* source, ogg_int64_t offset, int whence) -> int {
        auto* m = static_cast<Memory*>(source);
        const auto size = static_cast<ogg_int64_t>(m->bytes->size());
        const ogg_int64_t base = whence == SEEK_SET ? 0
            : whence == SEEK_CUR                    ? static_cast<ogg_int64_t>(m->at)
                                                    : size;
        const ogg_int64_t to = base + offset;
        if (to < 0 || to > size) return -1;
        m->at = static_cast<std::size_t>(to);
        return 0;
    };
    callbacks.tell_func
        = [](void* source) -> long { return static_cast<long>(static_cast<Memory*>(source)->at); };

    DecodedSound sound;
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return sound;
    const vorbis_info* info = ov_info(&file, -1);
    sound.channels = info->channels;
    sound.rate = info->rate;
    if (vorbis_comment* comment = ov_comment(&file, -1)) {
        if (const char* title = vorbis_comment_query(comment, "TITLE", 0)) sound.title = title;
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return sound; // a hole or a broken packet
        }
        if (n == 0) break;
        sound.samples.insert(sound.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    sound.ok = true;
    return sound;
}

inline float peakOf(const std::vector<float>& s)
{
    float peak = 0;
    for (float x : s)
        peak = std::max(peak, std::fabs(x));
    return peak;
}

inline double rmsOf(const std::vector<float>& s, std::size_t begin, std::size_t end)
{
    end = std::min(end, s.size());
    if (begin >= end) return 0.0;
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(end - begin));
}

// The RMS of the loudest window of `window` frames (stepping by half a window): how loud the
// sound is where it is loud, whether it is one short pop or a long hiss.
inline double loudestWindowRms(const std::vector<float>& s, std::size_t window)
{
    double best = 0;
    for (std::size_t at = 0; at + window <= s.size(); at += window / 2)
        best = std::max(best, rmsOf(s, at, at + window));
    return s.size() < window ? rmsOf(s, 0, s.size()) : best;
}

// The step between neighbouring samples that 99 % of the steps stay under.
inline double typicalLargeStep(const std::vector<float>& s)
{
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::fabs(s[i] - s[i - 1]));
    if (steps.empty()) return 0.0;
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    return steps[steps.size() * 99 / 100];
}

// How far the sample after `s[i - 1]` lands from the straight line through the two before it,
// for every i of the loop played round (i = 0 is the join): small where the wave runs on smoothly,
// large at a splice.
inline std::vector<double> predictionErrors(const std::vector<float>& s)
{
    const std::size_t n = s.size();
    std::vector<double> errors(n, 0.0);
    for (std::size_t i = 0; i < n && n >= 3; ++i) {
        const double a = s[(i + n - 2) % n], b = s[(i + n - 1) % n];
        errors[i] = std::fabs(double(s[i]) - (2 * b - a));
    }
    return errors;
}

inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) return 0.0;
    const std::size_t k
        = std::min(values.size() - 1, static_cast<std::size_t>(fraction * double(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

// Energy-weighted mean frequency and the share of energy below `lowHz`, from a plain DFT over
// short windows (slow, but the sounds are short).
struct Spectrum {
    double centroidHz = 0;
    double lowShare = 0;
};

inline Spectrum spectrumOf(const std::vector<float>& s, long rate, double lowHz = 300.0)
{
    constexpr std::size_t kWindow = 512;
    const std::size_t bins = kWindow / 2;
    std::vector<double> power(bins, 0.0);
    std::vector<double> cosine(kWindow), sine(kWindow), hann(kWindow);
    for (std::size_t i = 0; i < kWindow; ++i) {
        cosine[i] = std::cos(2 * M_PI * double(i) / kWindow);
        sine[i] = std::sin(2 * M_PI * double(i) / kWindow);
        hann[i] = 0.5 - 0.5 * cosine[i];
    }
    const std::size_t hop = std::max<std::size_t>(kWindow, s.size() / 40); // at most ~40 windows
    for (std::size_t at = 0; at + kWindow <= s.size(); at += hop) {
        for (std::size_t k = 1; k < bins; ++k) {
            double re = 0, im = 0;
            for (std::size_t i = 0; i < kWindow; ++i) {
                const double x = hann[i] * s[at + i];
                re += x * cosine[(k * i) % kWindow];
                im -= x * sine[(k * i) % kWindow];
            }
            power[k] += re * re + im * im;
        }
    }
    Spectrum out;
    double total = 0, weighted = 0, low = 0;
    for (std::size_t k = 1; k < bins; ++k) {
        const double hz = double(k) * double(rate) / kWindow;
        total += power[k];
        weighted += power[k] * hz;
        if (hz < lowHz) low += power[k];
    }
    if (total > 0) {
        out.centroidHz = weighted / total;
        out.lowShare = low / total;
    }
    return out;
}

} // namespace assetgen::testing
