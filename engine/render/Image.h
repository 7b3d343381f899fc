#pragma once

// A decoded picture in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows from the
// top row down. The PNG codec produces and consumes it; textures upload it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kite {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }

    std::size_t byteSize() const
    {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    // Pixel (x, y) counted from the top-left corner; no bounds check beyond the assertion of use.
    const std::uint8_t* pixel(int x, int y) const
    {
        return rgba.data()
            + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))
            * 4;
    }
    std::uint8_t* pixel(int x, int y)
    {
        return rgba.data()
            + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))
            * 4;
    }
};

} // namespace kite
