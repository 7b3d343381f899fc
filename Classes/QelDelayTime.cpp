/*
 * Hands the duration on unchanged to the engine's delay action.
 */
#include "QelDelayTime.h"

kite::DelayTime* QelDelayTime::applyDelayTime(float duration) { return kite::DelayTime::create(duration); }
