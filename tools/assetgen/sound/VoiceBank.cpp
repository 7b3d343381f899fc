#include "VoiceBank.h"

#include "Filters.h"
#include "Levels.h"
#include "Mixing.h"
#include "VoiceLines.h"

#include <cmath>
#include <espeak-ng/speak_lib.h>
#include <stdexcept>

namespace assetgen::sound {
namespace {

// Speaking a little slower and lower than wanted and then playing 10 % faster raises pitch and
// formants together, which sounds younger than raising the pitch alone.
constexpr double kSpeedUp = 1.10;
constexpr int kRate = 132; // words per minute before the speed-up
constexpr int kPitch = 72; // 0..99
constexpr int kRange = 75; // intonation range, 0..99
// The f2 variant: after the speed-up it is as high and bright as f4, and its words are easier to
// tell apart (f4 blurs "Wow, I look so good" towards "Oh, water for gargle").
const char* const kVoice = "en-us+f2";

int collect(short* wav, int count, espeak_EVENT* events)
{
    if (wav != nullptr && count > 0 && events != nullptr) {
        auto* out = static_cast<Samples*>(events->user_data);
        for (int i = 0; i < count; ++i)
            out->push_back(static_cast<float>(wav[i]) / 32768.0f);
    }
    return 0; // carry on
}

} // namespace

VoiceBank& VoiceBank::shared()
{
    static VoiceBank bank;
    return bank;
}

VoiceBank::~VoiceBank()
{
    if (m_started) espeak_Terminate();
}

const Samples& VoiceBank::line(const std::string& file)
{
    std::call_once(m_once, [this] {
        // Never retried: the library cannot be started a second time in one process.
        try {
            speakAll();
        } catch (const std::exception& e) {
            m_error = e.what();
        }
    });
    if (!m_error.empty()) throw std::runtime_error(m_error);
    return m_lines.at(file);
}

void VoiceBank::speakAll()
{
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) throw std::runtime_error("espeak-ng did not start (is espeak-ng-data installed?)");
    m_started = true;
    if (rate != kSampleRate)
        throw std::runtime_error(
            "espeak-ng speaks at " + std::to_string(rate) + " Hz, expected " + std::to_string(kSampleRate));
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName(kVoice) != EE_OK)
        throw std::runtime_error(std::string("espeak-ng has no voice ") + kVoice);
    espeak_SetParameter(espeakRATE, kRate, 0);
    espeak_SetParameter(espeakPITCH, kPitch, 0);
    espeak_SetParameter(espeakRANGE, kRange, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    for (const VoiceLine& line : voiceLines())
        m_lines[line.file] = finishVoice(speak(line.words));
}

Samples VoiceBank::speak(const std::string& words)
{
    Samples raw;
    const espeak_ERROR status
        = espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &raw);
    espeak_Synchronize();
    if (status != EE_OK || raw.empty())
        throw std::runtime_error("espeak-ng could not speak \"" + words + "\"");
    return raw;
}

Samples finishVoice(const Samples& raw)
{
    constexpr float kSilence = 0.004f;
    std::size_t begin = 0;
    std::size_t end = raw.size();
    while (begin < end && std::fabs(raw[begin]) < kSilence)
        ++begin;
    while (end > begin && std::fabs(raw[end - 1]) < kSilence)
        --end;
    const std::size_t pad = framesFor(0.03);
    begin = begin > pad ? begin - pad : 0;
    end = std::min(raw.size(), end + pad);
    Samples voice = speedUp(Samples(raw.begin() + static_cast<std::ptrdiff_t>(begin),
                                raw.begin() + static_cast<std::ptrdiff_t>(end)),
        kSpeedUp);
    OnePole rumble(90.0);
    for (float& s : voice)
        s = rumble.highPass(s);
    fadeEdges(voice, 0.01, 0.05);
    applyLevel(voice, levels::kVoice);
    return voice;
}

} // namespace assetgen::sound
