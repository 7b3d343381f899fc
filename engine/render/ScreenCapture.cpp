/*
 * Copies pixels from the bound framebuffer into an Image: one glReadPixels call, an in-place row
 * swap that puts the top row first, then an optional division by alpha.
 */
#include "engine/render/ScreenCapture.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cstring>

namespace kite {

Image readFramebuffer(Size pixels, CapturedAlpha alpha)
{
    Image image;
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    // A size below one pixel truncates to zero here and gives an empty image without touching GL.
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(image.byteSize());

    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    // GL counts rows from the bottom; images from the top.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = image.pixel(0, y);
        std::uint8_t* bottom = image.pixel(0, height - 1 - y);
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }

    if (alpha == CapturedAlpha::Straight) {
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            const unsigned a = image.rgba[i + 3];
            if (a == 255) continue;
            // Undoes the premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. A colour above its alpha would pass 255, hence the clamp.
            for (std::size_t c = 0; c < 3; ++c)
                image.rgba[i + c] = a == 0
                    ? 0
                    : static_cast<std::uint8_t>(std::min(255u, (image.rgba[i + c] * 255u + a / 2) / a));
        }
    }
    return image;
}

} // namespace kite
