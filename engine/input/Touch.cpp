/*
 * Converts the stored window points through the Director at each call, without caching the result.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Director.h"

namespace kite {

Vec2 Touch::getLocationInView() const { return Director::shared().convertToUI(m_location); }

Vec2 Touch::getPreviousLocationInView() const { return Director::shared().convertToUI(m_previous); }

} // namespace kite
