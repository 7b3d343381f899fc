#pragma once

// A picture on screen: a texture (shared, from the texture cache) and the rectangle of it that is
// shown, which is also the sprite's content size. Tint and opacity multiply the picture.

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace kite {

class Texture2D;

class Sprite : public Node {
public:
    // An empty sprite (no texture, size zero).
    static Sprite* create();
    // The picture `file` (bare name) from the texture cache. A missing picture gives a sprite
    // that shows nothing and has size zero; the cache logs it.
    static Sprite* create(std::string_view file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, Rect rect);
    bool initWithTexture(Texture2D* texture, Rect rect);

    // Keeps the texture rectangle (and so the size); a sprite that had no texture takes the whole
    // new picture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // In texture points, origin top-left; also sets the content size.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return m_textureRect; }
    // Shows a whole picture: texture and rectangle both (frame animations).
    void setDisplayTexture(Texture2D* texture);

    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipY() const { return m_flipY; }
    void setBlendMode(BlendMode mode) { m_blendMode = mode; }
    BlendMode getBlendMode() const { return m_blendMode; }

    // The bare name of the picture shown (empty for generated textures).
    std::string file() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "Sprite"; }
    void dumpExtra(nlohmann::json& out) const override;

    Sprite();

protected:
    ~Sprite() override;

private:
    RefPtr<Texture2D> m_texture;
    Rect m_textureRect;
    bool m_hasRect = false;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blendMode = BlendMode::Alpha;
};

} // namespace kite
