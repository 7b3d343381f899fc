#pragma once

// Reading pixels back from GL: screenshots of the frame and render textures' contents.
// Needs a current GL context; reads the framebuffer bound at the time of the call.

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace kite {

enum class CapturedAlpha {
    // Colours divided by alpha: the Image convention, for pictures saved with their alpha.
    Straight,
    // As drawn: colours already multiplied by alpha, which is the picture composed over black
    // (what an RGB file without alpha should show).
    Premultiplied,
};

// The lower-left `pixels` of the bound framebuffer as an upright image (top row first).
Image readFramebuffer(Size pixels, CapturedAlpha alpha = CapturedAlpha::Straight);

} // namespace kite
