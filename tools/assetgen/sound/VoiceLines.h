#pragma once

// Every line the zorbu speaks, by the file name the game plays it under, with the words it says:
// the words of the file name, spelt right and punctuated, with three small grammar mends ("you're",
// "I'm", "look") and one dropped "a" so that the praise and prompts sound natural.

#include <string>
#include <vector>

namespace assetgen::sound {

struct VoiceLine {
    std::string file; // exactly as the game names it
    std::string words; // what is spoken
};

std::vector<VoiceLine> voiceLines();

} // namespace assetgen::sound
