#pragma once

// An ARGB picture being drawn: owns the cairo surface and its context, starts fully transparent.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The picture as PNG bytes (cairo's encoder writes no time stamp, so equal pictures give equal
    // bytes). Throws std::runtime_error if cairo reports an error.
    std::vector<std::uint8_t> png() const;

private:
    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
};

} // namespace assetgen
