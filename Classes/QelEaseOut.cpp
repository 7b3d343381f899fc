/*
 * Wraps the action in the engine's ease-out, passing the rate unchanged.
 */
#include "QelEaseOut.h"

kite::EaseOut* QelEaseOut::applyEaseOut(kite::ActionInterval* action, float rate)
{
    return kite::EaseOut::create(action, rate);
}
