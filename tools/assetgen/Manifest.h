#pragma once

// Every file the game loads by name: pictures, particle files and sounds, spelled exactly as the
// game's code spells them (spaces, capitals and misspellings included). The generator must make
// each of these and nothing else.

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// A numbered family of files: `pattern` with %d replaced by first..last.
struct NumberedNames {
    std::string_view pattern;
    int first = 1;
    int last = 1;
};

// The numbered families and the single names that together make the manifest.
const std::vector<NumberedNames>& numberedNames();
const std::vector<std::string_view>& singleNames();

// All names, expanded, sorted and without duplicates.
const std::vector<std::string>& manifest();
bool inManifest(std::string_view name);

// "%d" of `pattern` replaced by `n`.
std::string numbered(std::string_view pattern, int n);

} // namespace assetgen
