/*
 * Converts design coordinates into window points, one factor per axis; at 320 x 480 the design
 * centre (384, 512) becomes (160, 240).
 */
#include "DesignSpace.h"

#include "engine/scene/Director.h"

namespace DesignSpace {

float factorX() { return kite::Director::shared().getWinSize().width / 768.0f; }

float factorY() { return kite::Director::shared().getWinSize().height * (1.0f / 1024.0f); }

float factorAverage() { return (factorX() + factorY()) / 2.0f; }

kite::Vec2 point(float x, float y) { return { factorX() * x, factorY() * y }; }

} // namespace DesignSpace
