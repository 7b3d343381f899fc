/*
 * Holds a cairo picture and its drawing context in one movable object and turns the finished
 * picture into PNG bytes. The constructor obtains both or throws, and a moved-from canvas keeps
 * null handles, which the destructor skips. Cairo stores a drawing error in the context instead of
 * returning it from each call, so a failed step comes to light in png().
 */
#include "Canvas.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

// m_cr is made from m_surface, and members are initialised in the order the class declares them,
// so m_surface has to stay declared before m_cr.
Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface))
{
    // The destructor doesn't run when a constructor throws, so both handles are freed here. Cairo
    // returns error objects instead of null, which may be destroyed like any others.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " picture");
    }
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas()
{
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

Canvas::Canvas(Canvas&& other) noexcept
    : m_width(other.m_width),
      m_height(other.m_height),
      m_surface(std::exchange(other.m_surface, nullptr)),
      m_cr(std::exchange(other.m_cr, nullptr))
{
}

Canvas& Canvas::operator=(Canvas&& other) noexcept
{
    if (this != &other) {
        // Takes over the present handles and frees them at the end of this block, once the new
        // ones are in place.
        Canvas old(std::move(*this));
        m_width = other.m_width;
        m_height = other.m_height;
        m_surface = std::exchange(other.m_surface, nullptr);
        m_cr = std::exchange(other.m_cr, nullptr);
    }
    return *this;
}

std::vector<std::uint8_t> Canvas::png() const
{
    cairo_surface_flush(m_surface);
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed: ") +
                                 cairo_status_to_string(cairo_status(m_cr)));
    std::vector<std::uint8_t> bytes;
    // Cairo delivers the PNG in pieces, so each one is added to the vector passed as closure.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(m_surface, append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("PNG encoding failed: ") + cairo_status_to_string(status));
    return bytes;
}

} // namespace assetgen
