#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

// Draws one picture onto a cleared, transparent ARGB canvas of the registered size.
using DrawFunction = std::function<void(cairo_t* cr, int width, int height)>;
// Makes the bytes of a non-picture asset (a sound or a particle file).
using BytesFunction = std::function<std::vector<std::uint8_t>()>;

struct PictureEntry {
    int width = 0;
    int height = 0;
    DrawFunction draw;
};

// Every asset the generator can make, by exact file name. Each module adds its own entries;
// registering one name twice is an error the generator reports.
class Registry {
public:
    void addPicture(const std::string& name, int width, int height, DrawFunction draw);
    void addBytes(const std::string& name, BytesFunction make);

    const std::map<std::string, PictureEntry>& pictures() const { return m_pictures; }
    const std::map<std::string, BytesFunction>& bytes() const { return m_bytes; }
    const std::vector<std::string>& duplicates() const { return m_duplicates; }
    bool has(const std::string& name) const { return m_pictures.count(name) || m_bytes.count(name); }

private:
    std::map<std::string, PictureEntry> m_pictures;
    std::map<std::string, BytesFunction> m_bytes;
    std::vector<std::string> m_duplicates;
};

// The modules; main calls each once.
void addCharacterPictures(Registry& registry);   // zorbu in every scene, eye animations
void addScreenPictures(Registry& registry);      // backgrounds, titles, buttons, panels, icons, splash
void addSpaAndSalonPictures(Registry& registry); // spa and hair-salon tools, dirt, water, strands
void addWearablePictures(Registry& registry);    // make-up and dress-up items and their thumbs
void addSounds(Registry& registry);              // voices, effects, music
void addParticleFiles(Registry& registry);       // .plist particle systems

} // namespace assetgen
