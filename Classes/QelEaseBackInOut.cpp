/*
 * Wraps the action in the engine's back-in-out easing, without extra settings.
 */
#include "QelEaseBackInOut.h"

kite::EaseBackInOut* QelEaseBackInOut::applyAction(kite::ActionInterval* action)
{
    return kite::EaseBackInOut::create(action);
}
