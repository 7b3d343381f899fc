#pragma once

// The one sprite batch over OpenGL ES 2. Quads are queued in draw order; consecutive quads with
// the same texture and blend mode go out in one draw call from one vertex upload and a static
// index buffer. Coordinates are window points; the projection maps the window (320 x 480 points
// for the game) over the whole surface (exact fit). Colours are premultiplied everywhere:
// textures on upload, vertex colours here, blending ONE, ONE_MINUS_SRC_ALPHA.
// Needs a current GL context for its whole life; one renderer per context.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace kite {

class Texture2D;

enum class BlendMode : std::uint8_t {
    Alpha, // premultiplied: ONE, ONE_MINUS_SRC_ALPHA
    Additive, // ONE, ONE (particles that glow)
};

class Renderer {
public:
    struct Quad {
        // Window-space corners: bottom-left, bottom-right, top-left, top-right.
        std::array<Vec2, 4> corners;
        // Texture coordinates of the same corners (0..1, v = 0 at the top row of the image).
        std::array<Vec2, 4> uv;
        // Tint x opacity, not yet premultiplied; the batch premultiplies it.
        Color4B color;
    };

    // Quads one draw call (and one vertex upload) can take; a longer run is split.
    static constexpr int kMaxQuadsPerBatch = 8192;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when the shaders did not build (the reason was logged); nothing is drawn then.
    bool ok() const;

    // Draws into the default framebuffer: sets the viewport to the surface and the projection to
    // `windowPoints`, then clears.
    void beginFrame(Size surfacePixels, Size windowPoints, Color4F clearColor = { 0.f, 0.f, 0.f, 1.f });
    // `texture` may be null: the quad is filled with its colour (colour layers). An invalid
    // texture (a picture that failed to load) draws nothing.
    void drawQuad(const Texture2D* texture, const Quad& quad, BlendMode blend = BlendMode::Alpha);
    // Sends the queued quads to GL.
    void flush();
    void endFrame();

    // Redirects drawing into `framebuffer` (a render texture's) of `pixels`, with `points` mapped
    // over it, until the matching popTarget; targets nest. Works inside or outside a frame.
    void pushTarget(unsigned framebuffer, Size pixels, Size points, std::optional<Color4F> clearColor);
    void popTarget();

    int drawCallsLastFrame() const { return m_drawCallsLastFrame; }
    int quadsLastFrame() const { return m_quadsLastFrame; }

    // Drops every GL object name (the context is gone) and creates them again in the
    // current context.
    void recreateAfterContextLoss();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_drawCallsLastFrame = 0;
    int m_quadsLastFrame = 0;
};

} // namespace kite
