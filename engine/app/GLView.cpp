/*
 * Converts between surface pixels and design points. Scales are worked out on each call, so a new
 * frame or design size affects the next conversion.
 */
#include "engine/app/GLView.h"

namespace kite {

GLView* GLView::create(Size frameSizePixels)
{
    return makeAutoreleased<GLView>(frameSizePixels);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    m_designSize = {width, height};
    m_policy = policy;
}

float GLView::scaleX() const
{
    // An empty design size falls back to 1, avoiding division by zero.
    return m_designSize.width > 0.f ? m_frameSize.width / m_designSize.width : 1.f;
}

float GLView::scaleY() const
{
    return m_designSize.height > 0.f ? m_frameSize.height / m_designSize.height : 1.f;
}

// With an 800 x 600 frame and a 400 x 300 design, pixel (200, 100) becomes (100, 250). A frame
// with zero width or height has scale 0, and that axis counts as pixel 0.
Vec2 GLView::convertViewToWindow(Vec2 pixelsTopLeft) const
{
    const float sx = scaleX();
    const float sy = scaleY();
    const float x = sx > 0.f ? pixelsTopLeft.x / sx : 0.f;
    const float yFromTop = sy > 0.f ? pixelsTopLeft.y / sy : 0.f;
    return {x, m_designSize.height - yFromTop};
}

} // namespace kite
