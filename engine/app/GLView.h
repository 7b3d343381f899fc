#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace kite {

enum class ResolutionPolicy {
    // The design resolution is stretched over the whole surface, independently in x and y.
    ExactFit,
};

// The drawing surface as the game sees it: a frame size in pixels and a design resolution in
// points mapped over it. The player owns the real surface and keeps the frame size up to date.
class GLView : public Ref {
public:
    static GLView* create(Size frameSizePixels);
    explicit GLView(Size frameSizePixels) : m_frameSize(frameSizePixels), m_designSize(frameSizePixels) {}

    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    Size getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    // A location on the surface in pixels with the origin top-left, as windowing systems report
    // touches, converted to design points with the origin bottom-left.
    Vec2 convertViewToWindow(Vec2 pixelsTopLeft) const;
    // Pixels per design point along each axis.
    float scaleX() const;
    float scaleY() const;

private:
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
};

} // namespace kite
