/*
 * Wraps the action in the engine's bounce-out easing, without extra settings.
 */
#include "QelEaseBounceOut.h"

kite::EaseBounceOut* QelEaseBounceOut::applyEaseBounceOut(kite::ActionInterval* action)
{
    return kite::EaseBounceOut::create(action);
}
