/*
 * Keeps each name in at most one of the two maps: the first registration wins, and a later one is
 * dropped and its name noted.
 */
#include "Registry.h"

#include <utility>

namespace assetgen {

void Registry::addPicture(const std::string& name, int width, int height, DrawFunction draw)
{
    if (has(name)) {
        m_duplicates.push_back(name);
        return;
    }
    m_pictures.emplace(name, PictureEntry{width, height, std::move(draw)});
}

void Registry::addBytes(const std::string& name, BytesFunction make)
{
    if (has(name)) {
        m_duplicates.push_back(name);
        return;
    }
    m_bytes.emplace(name, std::move(make));
}

} // namespace assetgen
