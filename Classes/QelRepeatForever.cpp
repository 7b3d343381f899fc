/*
 * Wraps the action in the engine's endless repeat, without a count.
 */
#include "QelRepeatForever.h"

kite::RepeatForever* QelRepeatForever::applyRepeatForever(kite::ActionInterval* action)
{
    return kite::RepeatForever::create(action);
}
