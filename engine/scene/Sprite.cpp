/*
 * Shows a rectangle of a texture as one tinted quad at the node's place. The factories that take a
 * picture end in initWithTexture, and setTextureRect makes the content size follow the rectangle,
 * so anchor and bounding box fit what is seen. Drawing turns the rectangle into texture
 * coordinates and passes the quad to the renderer.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace kite {

Sprite::Sprite() { setAnchorPoint({ 0.5f, 0.5f }); }

Sprite::~Sprite() = default;

Sprite* Sprite::create()
{
    Sprite* sprite = makeAutoreleased<Sprite>();
    return sprite->init() ? sprite : nullptr;
}

Sprite* Sprite::create(std::string_view file)
{
    return createWithTexture(TextureCache::shared().addImage(file));
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    // A null texture still gives a sprite, with an empty size, and draw skips it.
    const Size size = texture ? texture->contentSize() : Size {};
    return createWithTexture(texture, Rect { 0.f, 0.f, size.width, size.height });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, Rect rect)
{
    Sprite* sprite = makeAutoreleased<Sprite>();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

bool Sprite::initWithTexture(Texture2D* texture, Rect rect)
{
    if (!init()) return false;
    m_texture = texture;
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    m_texture = texture;
    // Only a sprite that never had a rectangle takes the texture's full size; otherwise the new
    // texture is shown through the existing rectangle.
    if (!m_hasRect && texture) {
        const Size size = texture->contentSize();
        setTextureRect({ 0.f, 0.f, size.width, size.height });
    }
}

void Sprite::setTextureRect(Rect rect)
{
    m_textureRect = rect;
    m_hasRect = true;
    setContentSize(rect.size);
}

void Sprite::setDisplayTexture(Texture2D* texture)
{
    // Unlike setTexture, this resets the rectangle to the whole new texture, or to nothing for
    // null.
    m_texture = texture;
    const Size size = texture ? texture->contentSize() : Size {};
    setTextureRect({ 0.f, 0.f, size.width, size.height });
}

std::string Sprite::file() const { return m_texture ? m_texture->name() : std::string {}; }

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    if (!m_texture || !m_texture->valid()) return;
    const Size size = getContentSize();
    const Size texSize = m_texture->contentSize();
    const std::uint8_t opacity = getDisplayedOpacity();
    // The texture size is a divisor below, so zero must not get past here.
    if (size.width <= 0.f || size.height <= 0.f || texSize.width <= 0.f || texSize.height <= 0.f
        || opacity == 0)
        return;

    // A rectangle from x = 32, 64 wide, in a texture 256 wide gives u from 0.125 to 0.375.
    float u0 = m_textureRect.minX() / texSize.width;
    float u1 = m_textureRect.maxX() / texSize.width;
    // v = 0 is the top row of the picture; the rectangle's origin is its top-left corner.
    float vTop = m_textureRect.minY() / texSize.height;
    float vBottom = m_textureRect.maxY() / texSize.height;
    if (m_texture->isFlippedVertically()) {
        vTop = 1.f - vTop;
        vBottom = 1.f - vBottom;
    }
    // Flipping swaps texture coordinates and leaves the corners alone, so the node's geometry does
    // not change.
    if (m_flipX) std::swap(u0, u1);
    if (m_flipY) std::swap(vTop, vBottom);

    const Color3B color = getDisplayedColor();
    Renderer::Quad quad;
    quad.corners = { nodeToWorld.apply(Vec2 { 0.f, 0.f }), nodeToWorld.apply(Vec2 { size.width, 0.f }),
        nodeToWorld.apply(Vec2 { 0.f, size.height }), nodeToWorld.apply(Vec2 { size.width, size.height }) };
    // Must match the order of the corners: bottom-left, bottom-right, top-left, top-right. Node
    // space has y up, so y = 0 takes vBottom.
    quad.uv = { Vec2 { u0, vBottom }, Vec2 { u1, vBottom }, Vec2 { u0, vTop }, Vec2 { u1, vTop } };
    quad.color = { color.r, color.g, color.b, opacity };
    renderer.drawQuad(m_texture.get(), quad, m_blendMode);
}

void Sprite::dumpExtra(nlohmann::json& out) const { out["file"] = file(); }

} // namespace kite
