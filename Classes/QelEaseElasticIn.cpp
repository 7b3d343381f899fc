/*
 * Wraps the action in the engine's elastic-in easing, passing the period unchanged.
 */
#include "QelEaseElasticIn.h"

kite::EaseElasticIn* QelEaseElasticIn::applyEaseElasticIn(kite::ActionInterval* action, float period)
{
    return kite::EaseElasticIn::create(action, period);
}
