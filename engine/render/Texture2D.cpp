/*
 * Turns images into GL textures and rebuilds them after a context loss. The constructor registers
 * the object with the texture cache; the factories, except createEmpty, then request GL storage
 * and record where it can come from again: a kept image, a file or a render target's size.
 * reloadAfterContextLoss goes back to that source. A zero GL name marks a texture without storage.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

namespace kite {

namespace {

// Straight to premultiplied alpha, rounded: what the blend function ONE, ONE_MINUS_SRC_ALPHA
// expects, and what keeps the edges of scaled pictures free of dark fringes.
std::vector<std::uint8_t> premultiplied(const Image& image)
{
    std::vector<std::uint8_t> out(image.rgba.size());
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        // Adding 127 makes the division round to nearest: 200 at alpha 128 gives (25600 + 127) /
        // 255 = 100, and alpha 255 leaves the colour unchanged.
        out[i + 0] = static_cast<std::uint8_t>((image.rgba[i + 0] * a + 127) / 255);
        out[i + 1] = static_cast<std::uint8_t>((image.rgba[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<std::uint8_t>((image.rgba[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<std::uint8_t>(a);
    }
    return out;
}

// Null pixels only reserve storage. Returns 0 when GL gives no name; otherwise texture 0 is left
// bound on the active unit, so a caller must bind again before drawing.
unsigned createGlTexture(int width, int height, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    // Clamped, unfiltered by mipmaps: the only parameters that work for any size in GLES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

} // namespace

Texture2D::Texture2D(std::string name)
    : m_name(std::move(name))
{
    TextureCache::shared().track(this);
}

Texture2D::~Texture2D()
{
    // Must run while m_name is still alive, since untrack looks the texture up by name to drop the
    // cache's raw pointers.
    TextureCache::shared().untrack(this);
    if (m_glName != 0) {
        const GLuint name = m_glName;
        glDeleteTextures(1, &name);
    }
}

Texture2D* Texture2D::createWithImage(const Image& image, std::string name)
{
    auto* texture = makeAutoreleased<Texture2D>(std::move(name));
    texture->upload(image);
    // Only a successful upload keeps the copy, so a failed one has no source and stays invalid
    // after a reload.
    if (texture->valid()) texture->m_keptImage = image;
    return texture;
}

Texture2D* Texture2D::createEmpty(std::string name) { return makeAutoreleased<Texture2D>(std::move(name)); }

Texture2D* Texture2D::createFromFile(const Image& image, std::filesystem::path file, std::string name)
{
    auto* texture = makeAutoreleased<Texture2D>(std::move(name));
    texture->m_file = std::move(file);
    texture->upload(image);
    return texture;
}

Texture2D* Texture2D::createRenderTarget(int width, int height)
{
    auto* texture = makeAutoreleased<Texture2D>(std::string());
    texture->m_renderTarget = true;
    texture->m_width = width;
    texture->m_height = height;
    texture->allocateBlank();
    return texture;
}

void Texture2D::upload(const Image& image)
{
    // GL reads four bytes per pixel from the buffer, so a buffer of another size must not reach
    // it.
    if (image.empty() || image.rgba.size() != image.byteSize()) return;
    const std::vector<std::uint8_t> pixels = premultiplied(image);
    m_glName = createGlTexture(image.width, image.height, pixels.data());
    if (m_glName != 0) {
        m_width = image.width;
        m_height = image.height;
    }
}

void Texture2D::allocateBlank() { m_glName = createGlTexture(m_width, m_height, nullptr); }

void Texture2D::reloadAfterContextLoss()
{
    // The old name died with its context; deleting it now could hit a new, unrelated texture.
    m_glName = 0;
    if (m_renderTarget) {
        allocateBlank();
    } else if (m_keptImage) {
        upload(*m_keptImage);
    } else if (!m_file.empty()) {
        std::string error;
        const Image image = loadPngFile(m_file, &error);
        if (image.empty()) log("textures: cannot reload after context loss: {}", error);
        upload(image);
    }
    // A failed reload clears the old size to match the missing name; a render target keeps its
    // size, which the next reload needs.
    if (m_glName == 0 && !m_renderTarget) {
        m_width = 0;
        m_height = 0;
    }
}

} // namespace kite
