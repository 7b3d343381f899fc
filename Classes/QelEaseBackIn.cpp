/*
 * Wraps the action in the engine's back-in easing, without extra settings.
 */
#include "QelEaseBackIn.h"

kite::EaseBackIn* QelEaseBackIn::applyAction(kite::ActionInterval* action)
{
    return kite::EaseBackIn::create(action);
}
