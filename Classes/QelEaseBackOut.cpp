/*
 * Wraps the action in the engine's back-out easing, without extra settings.
 */
#include "QelEaseBackOut.h"

kite::EaseBackOut* QelEaseBackOut::applyAction(kite::ActionInterval* action)
{
    return kite::EaseBackOut::create(action);
}
