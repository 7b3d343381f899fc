/*
 * Redirects drawing into a texture and reads the result back. begin() pushes the framebuffer onto
 * the renderer's target stack and end() pops it; the renderer flushes at both points, so queued
 * quads land in the target they were meant for. A framebuffer name is valid only for the context
 * generation it was made in: begin() rebuilds a stale one, while reading and destruction leave it
 * alone.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"

#include <GLES2/gl2.h>

namespace kite {

namespace {

// Binds a framebuffer for the life of the object and restores the one bound before.
class FramebufferBinding {
public:
    explicit FramebufferBinding(GLuint framebuffer)
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    ~FramebufferBinding() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous)); }
    FramebufferBinding(const FramebufferBinding&) = delete;
    FramebufferBinding& operator=(const FramebufferBinding&) = delete;

private:
    GLint m_previous = 0;
};

} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        log("render texture: refused size {} x {}", width, height);
        return nullptr;
    }
    auto* texture = makeAutoreleased<RenderTexture>(width, height);
    // A constructor cannot return a failure, so a framebuffer name of 0 stands for one.
    return texture->m_framebuffer != 0 ? texture : nullptr;
}

RenderTexture::RenderTexture(int width, int height)
    : m_width(width)
    , m_height(height)
{
    createFramebuffer();
}

RenderTexture::~RenderTexture()
{
    // Must come before the deletion: popTarget() draws the quads still queued for this
    // framebuffer. The borrowed renderer has to be alive here if end() was not called.
    if (m_activeRenderer) end();
    // After a context loss the old number may belong to another object in the new context, so it
    // is not deleted.
    if (m_framebuffer != 0 && m_generation == TextureCache::shared().contextGeneration()) {
        const GLuint name = m_framebuffer;
        glDeleteFramebuffers(1, &name);
    }
}

bool RenderTexture::createFramebuffer()
{
    // Recorded even if a later step fails, so ensureFramebuffer() does not try again on each
    // begin() but waits for the next context change.
    m_generation = TextureCache::shared().contextGeneration();
    m_framebuffer = 0;
    if (!m_texture) m_texture = Texture2D::createRenderTarget(m_width, m_height);
    if (!m_texture->valid()) {
        log("render texture: cannot allocate {} x {} pixels", m_width, m_height);
        return false;
    }

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    FramebufferBinding binding(framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->glName(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("render texture: framebuffer of {} x {} incomplete (0x{:04x})", m_width, m_height, status);
        // Deleting the bound framebuffer makes GL bind 0; `binding` then restores the earlier one
        // on return.
        glDeleteFramebuffers(1, &framebuffer);
        return false;
    }
    m_framebuffer = framebuffer;
    return true;
}

void RenderTexture::ensureFramebuffer()
{
    // The texture reloaded itself (blank) with the cache; the framebuffer name died with the context.
    if (m_generation != TextureCache::shared().contextGeneration()) createFramebuffer();
}

void RenderTexture::begin(Renderer& renderer, Color4F clearColor)
{
    if (m_activeRenderer) end();
    ensureFramebuffer();
    // m_activeRenderer stays null, so the matching end() pops nothing.
    if (m_framebuffer == 0) return;
    const Size size { static_cast<float>(m_width), static_cast<float>(m_height) };
    renderer.pushTarget(m_framebuffer, size, size, clearColor);
    m_activeRenderer = &renderer;
}

// Targets form a stack, so nested render textures must end innermost first; a second end() does
// nothing.
void RenderTexture::end()
{
    if (!m_activeRenderer) return;
    m_activeRenderer->popTarget();
    m_activeRenderer = nullptr;
}

void RenderTexture::render(Node& node, Renderer& renderer)
{
    begin(renderer);
    node.visit(renderer, AffineTransform::identity());
    end();
}

Image RenderTexture::read(bool straightAlpha) const
{
    // Being const, this does not rebuild a stale framebuffer. The empty image makes encodePng()
    // refuse, so saveToFile() logs and returns false.
    if (m_framebuffer == 0 || m_generation != TextureCache::shared().contextGeneration()) return {};
    // Quads still queued for this target must be in the pixels read.
    if (m_activeRenderer) m_activeRenderer->flush();
    FramebufferBinding binding(m_framebuffer);
    return readFramebuffer({ static_cast<float>(m_width), static_cast<float>(m_height) },
        straightAlpha ? CapturedAlpha::Straight : CapturedAlpha::Premultiplied);
}

Image RenderTexture::readImage() const { return read(true); }

bool RenderTexture::saveToFile(const std::filesystem::path& file, bool withAlpha) const
{
    // Without alpha the premultiplied pixels are read: white at alpha 128 comes back as grey 128,
    // just what it gives over black.
    const Image image = read(withAlpha);
    std::string error;
    const std::vector<std::uint8_t> png = encodePng(image, withAlpha, &error);
    if (png.empty()) {
        log("render texture: cannot save {}: {}", file.string(), error);
        return false;
    }
    return FileUtils::shared().writeFile(file, { reinterpret_cast<const char*>(png.data()), png.size() });
}

Texture2D* RenderTexture::getTexture() const { return m_texture.get(); }

} // namespace kite
