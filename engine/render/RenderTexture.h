#pragma once

// An offscreen picture to draw into: a framebuffer with a texture of w x h pixels, one pixel per
// window point. Between begin() and end() everything the renderer draws lands here, with the
// points 0..w x 0..h mapped over it; the game uses it to save what the screen shows. Needs a
// current GL context; survives a context loss (the contents are then blank).

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

#include <filesystem>

namespace kite {

class Node;
class Renderer;
class Texture2D;

class RenderTexture : public Ref {
public:
    // Null when the size is not positive or GL cannot make the framebuffer.
    static RenderTexture* create(int width, int height);

    // Starts drawing into the texture, cleared to `clearColor` (transparent by default).
    // `renderer` is borrowed until end().
    void begin(Renderer& renderer, Color4F clearColor = { 0.f, 0.f, 0.f, 0.f });
    void end();
    // begin(), `node` and its children visited as at the top of the scene, end().
    void render(Node& node, Renderer& renderer);

    // The contents, upright (top row first) with straight alpha.
    Image readImage() const;
    // Writes the contents as a PNG, replacing `file` atomically and reporting it as a `file`
    // event. Without alpha the picture is stored as composed over black.
    bool saveToFile(const std::filesystem::path& file, bool withAlpha) const;

    Texture2D* getTexture() const;
    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }

private:
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    bool createFramebuffer();
    // Recreates the framebuffer when the context it lived in has been lost.
    void ensureFramebuffer();
    Image read(bool straightAlpha) const;

    int m_width;
    int m_height;
    RefPtr<Texture2D> m_texture;
    unsigned m_framebuffer = 0;
    unsigned m_generation = 0;
    Renderer* m_activeRenderer = nullptr;

    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&... args);
};

} // namespace kite
