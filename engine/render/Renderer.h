#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kite {

class Texture2D;

enum class BlendMode : std::uint8_t {
    Alpha,    // premultiplied: ONE, ONE_MINUS_SRC_ALPHA
    Additive, // ONE, ONE (particles that glow)
};

// The one sprite batch. Quads are queued in draw order; consecutive quads with the same
// texture and blend mode go out in one draw call. Coordinates are window points; the
// projection maps the 320 x 480 window over the whole surface (exact fit).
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

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Sets the viewport to the surface and the projection to `windowPoints`, then clears.
    void beginFrame(Size surfacePixels, Size windowPoints, Color4F clearColor = {0.f, 0.f, 0.f, 1.f});
    // `texture` may be null: the quad is filled with its colour (colour layers).
    void drawQuad(const Texture2D* texture, const Quad& quad, BlendMode blend = BlendMode::Alpha);
    void flush();
    void endFrame();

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
