#pragma once

// The 768 x 1024 portrait design space in which every layout constant of the game is written,
// and its conversion into window points at the point of use. The factors are read from the
// director's window size on every call, which is always 320 x 480.

#include "engine/base/Geometry.h"

namespace DesignSpace {

// winW / 768.
float factorX();
// winH / 1024, as a multiplication by 1/1024 (exact).
float factorY();
// (winW / 768 + winH / 1024) / 2: the uniform scale of buttons and most movable pictures.
float factorAverage();
// The window point of the design point (x, y).
kite::Vec2 point(float x, float y);

} // namespace DesignSpace
