#pragma once

// The spoken lines, made with the espeak-ng library in a bright, child-like voice.
//
// The library is one process-wide instance that is not thread safe, and what it says depends a
// little on what it said before (its intonation and noise state carry over). So the bank speaks
// every line once, in one fixed order, under a lock, the first time any line is asked for; each
// line is then the same in every run whatever order the generator's threads ask in.

#include "Audio.h"

#include <map>
#include <mutex>
#include <string>

namespace assetgen::sound {

class VoiceBank {
public:
    static VoiceBank& shared();

    // The finished samples (trimmed, pitched up, faded, levelled) of the line for `file`, one of
    // voiceLines(). Throws std::out_of_range for other names and std::runtime_error when the
    // synthesiser cannot start.
    const Samples& line(const std::string& file);

    ~VoiceBank();
    VoiceBank(const VoiceBank&) = delete;
    VoiceBank& operator=(const VoiceBank&) = delete;

private:
    VoiceBank() = default;
    void speakAll();
    Samples speak(const std::string& words);

    std::once_flag m_once;
    bool m_started = false;
    std::string m_error; // why speaking failed, for every later caller
    std::map<std::string, Samples> m_lines; // by file name
};

// What the synthesiser gives, made into a finished line: silence trimmed, played 10 % faster
// (higher and more child-like), rumble removed, faded at both ends, levelled to the voice peak.
Samples finishVoice(const Samples& raw);

} // namespace assetgen::sound
