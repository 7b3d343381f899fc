#pragma once

// A review sheet of the generated folder: every picture scaled into a cell with its name and size,
// followed by every sound with its duration and every other file with its size. Written outside
// the asset folder; a plain-text listing goes next to it (same name, ".txt").

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct SheetEntry {
    std::string name;
    std::string detail; // "768x1024", "2.41 s", "3.2 kB"
};

// Builds the sheet from the files `names` in `assetDir`. Returns the listing it wrote.
std::vector<SheetEntry> writeContactSheet(const std::filesystem::path& assetDir,
    const std::vector<std::string>& names, const std::filesystem::path& sheetFile);

// Seconds of an Ogg Vorbis file, or a negative number if it cannot be decoded.
double oggDuration(const std::filesystem::path& file);

} // namespace assetgen
